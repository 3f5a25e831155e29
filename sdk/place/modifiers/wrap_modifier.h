#pragma once

#include "engine/scene/point_list.h"
#include "sdk/place/modifiers/sprite_modifier.h"

namespace PlaceSDK
{

/// Warps the sprite with a lattice, each of whose cells is a bicubic Bezier patch.
class CPlaceMeshWrapModifier final : public CSpriteMeshModifier
{
public:
    /// Indices into a lattice point's handles, which are offsets from its position.
    enum Handle
    {
        kLeft,
        kTop,
        kRight,
        kBottom,
    };

    using CSpriteMeshModifier::CSpriteMeshModifier;

    /// Cells across and down. Each can be set once; when both are, the lattice is made regular.
    int GetSegmentsX() const { return m_segments.x; }
    int GetSegmentsY() const { return m_segments.y; }
    void SetSegmentsX(int count) { SetOnce(m_segments.x, count); }
    void SetSegmentsY(int count) { SetOnce(m_segments.y, count); }
    void ResetGrid();

    void Serialize(Engine::CArchive& archive, int fileVersion) override;
    void Apply(double time, double step) override;
    std::string_view GetAnimClassName() const override { return "CAniMeshWrapModifier"; }
    /// Does nothing before the lattice has its size.
    void RefreshAnimObject() override;

    /// Columns and rows of the mesh in each cell.
    int segmentSplitX = 4;
    int segmentSplitY = 4;
    /// Row by row from the top left. With a wrong number of points the sprite is drawn unwarped.
    Engine::Scene::PointList lattice;

private:
    using Patch = std::array<std::array<Engine::CVector2, 4>, 4>;

    static Engine::CVector2 CoonsInteriorPoint(int column, int row, const Patch& patch);

    void SetOnce(int& stored, int count);
    int64_t CountLatticePoints() const { return (int64_t{m_segments.x} + 1) * (int64_t{m_segments.y} + 1); }
    Patch BuildPatch(int column, int row) const;
    void WarpCell(int column, int row) const;

    Engine::CPoint m_segments;
};

} // namespace PlaceSDK
