#include "game/app/loading_display.h"

#include "engine/graphics/graphics.h"
#include "game/app/blank_screen.h"
#include "game/common/game_cursor.h"
#include "game/common/game_services.h"
#include "game/common/screen_drawing.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

using namespace Engine;
using namespace Engine::Graphics;

namespace
{
/// The share of the load that each of the two fades takes.
constexpr float kFadeShare = 0.15f;
/// The bar ends in this many ever fainter columns, which keep clear of the picture's last ones.
constexpr int kSoftEndColumns = 20;
constexpr int kBarMargin = 2;

CPlaceFile* MadeResident(CPlaceFile* place)
{
    if (place)
    {
        place->GetDocument().FlagSpritesAndMeshes();
        place->SetResident(true);
        place->SetSpriteFilesResident();
        place->SetFlagOnSpriteLists();
    }
    return place;
}
} // namespace

LoadingDisplay::LoadingDisplay(const IGameServices& app) : m_app(app) {}
LoadingDisplay::~LoadingDisplay() = default;

void LoadingDisplay::SetGlobalPlace(CPlaceFile* place)
{
    m_globalPlace = MadeResident(place);
}

void LoadingDisplay::SetPlace(CPlaceFile* place)
{
    m_place = MadeResident(place);
}

void LoadingDisplay::SetTitleFont(CRefPointer<CFont> font)
{
    m_titleFont = std::move(font);
}

float LoadingDisplay::GetOverlayOpacity(float progress)
{
    const float shown = std::min(std::min(progress, 1.0f - progress) / kFadeShare, 1.0f);
    return 1.0f - shown * (2.0f - shown);
}

void LoadingDisplay::Draw(float progress) const
{
    CGraphics& graphics = m_app.GetGraphics();
    graphics.SetCursorMode(GameCursor::Arrow);
    ClearToBlack(graphics);

    if (CPlaceFile* place = m_place.IsAlive() ? m_place.Get() : m_globalPlace.Get())
        DrawPlace(*place, progress);
    if (!m_title.IsEmpty())
        DrawTitle();
    if (!graphics.IsSoftwareRenderer())
        m_app.FadeToBlack(GetOverlayOpacity(progress));
}

void LoadingDisplay::DrawPlace(CPlaceFile& place, float progress) const
{
    CGraphics& graphics = m_app.GetGraphics();
    const CVector2 screen = graphics.GetSize().ToVector2();
    const CVector2 size = ToVector(std::max(place.GetWidth(), 1), std::max(place.GetHeight(), 1));
    const ScopedTransform stretched(graphics, CMatrix23::Scaling(screen.x / size.x, screen.y / size.y));

    CPlaceObjectNode* const bar = place.FindObject("fill");
    if (bar)
        bar->SetHidden(true);
    place.DrawAllLayers();
    if (bar)
        DrawBar(bar->AsSpriteObject(), progress);
}

void LoadingDisplay::DrawBar(const CPlaceSpriteNode& bar, float progress) const
{
    const CDrawParams& sprite = *bar.GetDrawParams();
    const CPoint corner = bar.GetPixelRect().TopLeft();
    const CPoint size = sprite.GetFrameSize();
    const int filled = FloatToInt(static_cast<float>(size.x) * progress);

    CDrawList list(m_app.GetGraphics());
    if (filled > 0)
        list.Draw(sprite.At(corner).Cropped(0, 0, filled, size.y).Smooth());
    for (int column = 0; column < kSoftEndColumns && filled + column < size.x - kBarMargin; ++column)
    {
        const float opacity = 1.0f - static_cast<float>(column) / kSoftEndColumns;
        list.DrawCroppedAtFColoredSmooth(sprite, ToVector(corner.x + filled + column, corner.y), filled + column, 0,
                                         size.y, PackedWhiteWithAlpha(opacity));
    }
    list.Flush();
}

void LoadingDisplay::DrawTitle() const
{
    const CVector2 screen = m_app.GetGraphics().GetSize().ToVector2();
    CTextObject text(m_app.GetGraphics());
    text.SetFont(m_titleFont);
    text.LayoutInRect(m_title.AsView(), 0, 0, screen.x, screen.y, TextFlag::Center | TextFlag::VCenter,
                      DrawFlag::Smooth);
}
