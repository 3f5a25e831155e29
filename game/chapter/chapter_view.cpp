#include "game/chapter/chapter_view.h"

#include "engine/core/exception.h"
#include "engine/graphics/graphics.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/location.h"
#include "game/chapter/part_game.h"
#include "game/common/screen_drawing.h"
#include "game/interface/inventory_panel.h"
#include "sdk/logic/logic_block.h"
#include "sdk/place/place_file.h"

using Engine::CMatrix23;
using Engine::CPoint;
using Engine::CVector2;

namespace
{

/// A free area wider than this stretches the background instead of leaving bars.
constexpr CPoint kWidestUnstretched{5, 3};
constexpr int kWindowMargin = 30;
constexpr int kPanelShift = 7;

bool IsWider(CPoint size, CPoint other)
{
    return int64_t{size.x} * other.y > int64_t{other.x} * size.y;
}

CVector2 Ratio(CPoint size, CPoint other)
{
    return {static_cast<float>(size.x) / static_cast<float>(other.x),
            static_cast<float>(size.y) / static_cast<float>(other.y)};
}

/// Scales a picture to the height of an area, and to its width too if asked.
CVector2 FitScale(CPoint area, CPoint picture, bool stretch)
{
    const CVector2 ratio = Ratio(area, picture);
    return {stretch ? ratio.x : ratio.y, ratio.y};
}

/// The scales divide by both sides. A flipped rectangle has a negative side, and is scaled by it.
void RequireArea(CPoint size, const CPlaceFile& place)
{
    if (size.x == 0 || size.y == 0)
        throw Engine::CException("Empty view rectangle in place file '%s'", place.GetName());
}

const CPlaceObjectNode& GetViewRectangle(const CPlaceFile& place, std::string_view layer)
{
    const CPlaceObjectNode& node = place.GetLayer(layer).GetObject("bg");
    RequireArea(node.GetObject().GetScreenSize(), place);
    return node;
}

CMatrix23 ScaleOnto(const CVector2& from, const CVector2& to, float scale)
{
    return {scale, 0, to.x - scale * from.x, 0, scale, to.y - scale * from.y};
}

LocationView FitBackground(const CPlaceFile& place, CPoint freeArea)
{
    const CPlaceObjectNode& background = GetViewRectangle(place, "workspace");
    const CPoint size = background.GetObject().GetScreenSize();
    const CVector2 corner = background.GetPixelRect().TopLeft().ToVector2();
    const CVector2 scale = FitScale(freeArea, size, IsWider(freeArea, kWidestUnstretched));
    const float margin = (static_cast<float>(freeArea.x) - static_cast<float>(size.x) * scale.x) / 2;

    LocationView view;
    view.background = {scale.x, 0, margin - corner.x * scale.x, 0, scale.y, -corner.y * scale.y};
    view.transform.Set(view.background);
    view.scale = scale;
    return view;
}

/// Some close-ups are windows of their own size rather than part of the painting.
void PlaceAsWindow(LocationView& view, const CLocation& location, CPoint screen, int panelHeight)
{
    if (!location.GetLocationBlock())
        return;
    const Engine::CSettings& properties = location.GetLocationBlock()->GetProperties();
    const bool unscaled =
        properties.GetOr("TransformLikeMiniGame", false) || properties.Has("TransformLikeMiniGameUpper");
    if (!unscaled && !properties.GetOr("TransformWindowAboveInventory", false))
        return;

    // Only the frame's centre and height are read, and a flat frame is simply not scaled.
    const Engine::CRectF window = location.GetPlace().GetLayer("rect").GetObject("bg").GetBounds();
    const bool raised = !unscaled || properties.GetOr("TransformLikeMiniGameUpper", false);
    const CVector2 center = CPoint(screen.x / 2, screen.y / 2 - (raised ? panelHeight / 2 : 0)).ToVector2();

    float scale = 1.0f;
    if (!unscaled)
    {
        const float fit = static_cast<float>(screen.y - panelHeight - kWindowMargin) / window.Height();
        scale = fit < 1.0f ? fit : 1.0f;
        view.scale = {scale, scale};
    }
    view.transform.Set(ScaleOnto(window.Center(), center, scale));
}

} // namespace

CPoint CChapterView::GetScreenSize() const
{
    return m_game.GetGraphics().GetSize();
}

LocationView CChapterView::PlaceLocation(const CLocation& location, bool withBackground, LocationZoom zoom) const
{
    const CPoint screen = GetScreenSize();
    const int panelHeight = m_game.GetInventoryPanel().GetLayout().cellArea.Height();

    LocationView view = FitBackground(location.GetPlace(), {screen.x, screen.y - panelHeight});
    PlaceAsWindow(view, location, screen, panelHeight);
    if (withBackground)
        view.transform.Set(view.transform.toScreen * location.GetFadeTransform(zoom.progress, zoom.overshoot));
    return view;
}

void CChapterView::ComputeLocationView(const CLocation& location, bool withBackground, LocationZoom zoom)
{
    m_location = PlaceLocation(location, withBackground, zoom);
}

void CChapterView::ComputeWorkspaceView(const CLocation& location)
{
    const CPlaceFile& map = *m_game.GetResources().places.map;
    const CPoint mapSize{map.GetWidth(), map.GetHeight()};
    RequireArea(mapSize, map);

    const CPoint screen = GetScreenSize();
    const CVector2 scale = FitScale(screen, mapSize, IsWider(screen, mapSize));
    const int width = GetViewRectangle(location.GetPlace(), "workspace").GetObject().GetScreenSize().x;
    const float margin = (static_cast<float>(screen.x) - scale.x * static_cast<float>(width)) / 2;
    m_workspace.Set({scale.x, 0, margin, 0, scale.y, 0});
}

void CChapterView::ComputeInterfaceView()
{
    const CPoint screen = GetScreenSize();
    const CPoint panel = m_game.GetInventoryPanel().GetPanelRect().Size();
    const CPoint corner{(screen.x - panel.x) / 2 + kPanelShift, screen.y - panel.y};
    m_interface.Set(CMatrix23::Translation(corner.ToVector2()));
}

void CChapterView::Relayout()
{
    ComputeInterfaceView();
    if (const CLocation* location = m_game.GetCurrentLocation())
    {
        ComputeLocationView(*location, location->GetBackgroundPlace() != nullptr);
        ComputeWorkspaceView(*location);
    }
}

float CChapterView::GetAbovePanelOffset(int margin, int height) const
{
    const int panelHeight = m_game.GetInventoryPanel().GetPanelRect().Height();
    if (panelHeight + height > GetScreenSize().y)
        return 0;
    return static_cast<float>(panelHeight) / 2 - static_cast<float>(margin);
}

void CChapterView::Apply(const CMatrix23& matrix) const
{
    m_game.GetGraphics().SetTransform2D(matrix);
    ApplyToParticles(matrix);
}

void CChapterView::ApplyToParticles(const CMatrix23& matrix) const
{
    SetParticleTransform(m_game.GetGraphics(), matrix);
}
