#pragma once

#include "engine/geometry/matrix.h"
#include "engine/geometry/rect.h"

class CPlaceFile;

/// How the menu's scenes lie on the screen: as high as it and centred, or stretched over a wider one.
class MenuView
{
public:
    /// Throws Engine::CException for a place without a size.
    void Fit(const CPlaceFile& place, Engine::CPoint screenSize);

    const Engine::CMatrix23& GetTransform() const { return m_transform.matrix; }
    Engine::CVector2 ToScreen(Engine::CVector2 point) const { return m_transform.matrix.TransformPoint(point); }
    Engine::CRectF ToScreen(const Engine::CRectF& rect) const;
    Engine::CVector2 ToScene(Engine::CVector2 point) const { return m_transform.inverse.TransformPoint(point); }
    Engine::CVector2 SizeToScene(Engine::CVector2 size) const { return m_transform.inverse.TransformDirection(size); }
    float HeightToScreen(float height) const { return m_transform.matrix.TransformDirection({0, height}).y; }

    /// How many times its size a box of the scene could grow about a point of the scene and still lie on the screen:
    /// below 1 where it reaches past an edge already, infinite where it grows towards none.
    float RoomToGrow(const Engine::CRectF& box, Engine::CVector2 center) const;

private:
    Engine::Geometry::CTransform2D m_transform;
    Engine::CVector2 m_screen;
};
