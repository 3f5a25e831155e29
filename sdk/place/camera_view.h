#pragma once

#include "engine/geometry/matrix.h"

namespace Engine::Graphics
{
class CGraphics;
}

namespace Particles
{
class CGlimFileLocalManager;
}

namespace PlaceSDK
{
class CPlaceCameraObject;
}

/// Makes all drawing go through a camera for as long as it lives.
class ScopedCameraView
{
public:
    /// The view is a rectangle of the current 2D space. `particles` may be null.
    ScopedCameraView(Engine::Graphics::CGraphics& graphics, Particles::CGlimFileLocalManager* particles,
                     const PlaceSDK::CPlaceCameraObject& camera, Engine::CVector2 viewSize,
                     Engine::CVector2 viewOffset);
    ~ScopedCameraView();
    ScopedCameraView(const ScopedCameraView&) = delete;
    ScopedCameraView& operator=(const ScopedCameraView&) = delete;

    /// False for a camera or a view without an area; nothing is set up then.
    bool ShowsAnything() const;

private:
    void SetFlatView();
    void SetPerspectiveView();
    void SetTransform2D(const Engine::CMatrix23& matrix);
    void SwitchDepth(bool on);

    Engine::Graphics::CGraphics& m_graphics;
    Particles::CGlimFileLocalManager* m_particles;
    const PlaceSDK::CPlaceCameraObject& m_camera;
    Engine::CVector2 m_viewSize;
    Engine::CVector2 m_viewOffset;
    Engine::CVector2 m_extent;

    Engine::CMatrix23 m_savedTransform;
    Engine::CMatrix34 m_savedView;
    Engine::CMatrix44 m_savedProjection;
    bool m_savedCulling = false;
};
