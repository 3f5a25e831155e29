#include "game/chapter/chapter_drawing.h"

#include "engine/controls/controls_manager.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file.h"
#include "engine/input/mouse.h"
#include "game/chapter/chapter_activities.h"
#include "game/chapter/chapter_books.h"
#include "game/chapter/chapter_clock.h"
#include "game/chapter/chapter_ending.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_notices.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/character_dialog.h"
#include "game/chapter/empty_clicks.h"
#include "game/chapter/hint_indicators.h"
#include "game/chapter/idle_hints.h"
#include "game/chapter/location.h"
#include "game/chapter/location_change.h"
#include "game/chapter/location_drawing.h"
#include "game/chapter/lock_praise.h"
#include "game/chapter/map_screen.h"
#include "game/chapter/panel_drawing.h"
#include "game/chapter/part_game.h"
#include "game/chapter/pause_menu.h"
#include "game/chapter/person_view.h"
#include "game/chapter/scoped_view.h"
#include "game/chapter/tutorial_balloon.h"
#include "game/chapter/way_back.h"
#include "game/common/game_services.h"
#include "game/common/puzzle_dlg.h"
#include "game/common/screen_drawing.h"
#include "game/interface/inventory_list.h"
#include "game/interface/inventory_panel.h"
#include "game/interface/tutorial.h"
#include "particles/glim_file.h"
#include "sdk/place/place_file.h"

#include <algorithm>

using Engine::CMatrix23;
using Engine::Controls::CBaseControl;

namespace
{

constexpr Engine::CPoint kMapIconShift{-10, 10};
constexpr double kArrowFramesPerSecond = 25;

class CChapterPainter
{
public:
    explicit CChapterPainter(CPartGame& game)
        : m_game(game), m_app(game.GetApplication()), m_graphics(game.GetGraphics()), m_view(game.GetView()),
          m_change(game.GetLocationChange()), m_hud(game.GetHud()), m_map(game.GetMapScreen()),
          m_location(*game.GetCurrentLocation()), m_screen(m_graphics.GetTransform2D().matrix)
    {
    }

    void Draw()
    {
        m_carriedClip = GetCarriedClip();
        m_carriedAt = GetCarriedCenter();
        m_graphics.SetClearColor({0, 0, 0, 1});
        m_graphics.gClear(Engine::Graphics::ClearFlag::Color);
        if (!m_map.IsOpen() || m_map.GetFade() != 1.0f)
            DrawWorld();

        UseScreen();
        DrawBar();
        DrawMapArrow();
        m_game.GetResources().particles.screen->DrawEmitters();
        for (const HudControl id : kAboveEffects)
            Render(&m_hud.GetControl(id));
        DrawTutorial(false);
        DrawNotices();

        if (m_map.IsOpen())
            DrawMap();
        UseScreen();
        if (!m_map.IsOpen())
        {
            DrawMenuButton(false);
            m_hud.DrawHoverTips();
        }
        DrawCarriedObject();
        DrawModalDialogs();

        if (!m_game.IsDialogOpen() && !m_map.IsOpen())
            m_game.GetEmptyClicks().DrawCursorFreezeIndicator();
        m_game.GetEnding().DrawFades();
    }

private:
    static constexpr HudControl kAboveEffects[] = {HudControl::MessageLine, HudControl::Notebook, HudControl::Guide,
                                                   HudControl::ScrollLeft};

    void UseScreen()
    {
        m_view.Apply(m_screen);
        m_graphics.EnableBlend();
        m_graphics.SetAlphaBlendFunc();
        m_graphics.SetDrawAlpha(1);
    }

    /// Does nothing for null.
    void Render(CBaseControl* control)
    {
        if (control)
            m_app.GetControlsManager().Render(control);
    }

    /// One of the two locations of a running change lies on the other's place.
    bool LiesOn(const CLocation* closeUp, const CLocation* under) const
    {
        return closeUp && under && !m_location.settings.simpleCrossFade &&
               closeUp->GetBackgroundPlace() == &under->GetPlace();
    }

    /// A close-up fades in over the old location; any other location is uncovered as that fades out.
    float GetCurrentAlpha() const { return LiesOn(&m_location, m_change.GetPrevious()) ? 1 - m_change.GetFade() : 1; }

    void DrawWorld()
    {
        const LocationView& view = m_view.GetLocationView();
        m_view.Apply(view.transform.toScreen);
        if (m_game.GetPersonView().GetFade() > 0)
            DrawLocationDarkened(m_location, view);
        else if (!m_change.IsLoadingDeferred())
            DrawCurrentLocation(view);
        DrawChapterScenes();
        if (m_change.IsLocationTransitionRunning())
            DrawPreviousLocation(*m_change.GetPrevious());

        m_view.Apply(view.transform.toScreen);
        m_game.GetResources().particles.location->DrawEmitters();
        if (m_change.IsLocationTransitionRunning() && m_change.IsLoadingDeferred())
            m_app.FadeToBlack(1 - m_change.GetFade());
        m_app.FadeToBlack(m_change.GetFadeFromBlack());
        DrawPanel(m_game);
    }

    void DrawCurrentLocation(const LocationView& view)
    {
        // The place under a close-up is the old location's, which is not drawn again: it must not dip to black.
        LocationDrawing drawing{.alpha = GetCurrentAlpha(), .backgroundAlpha = 1};
        if (m_carriedClip && ShowsCarriedObject())
            drawing.underFrame = [this, alpha = drawing.alpha] {
                const ScopedView screen(m_game, m_screen);
                DrawCarriedObjectNow(m_carriedClip, m_carriedAt, alpha);
                m_carriedInWindow = alpha;
            };
        DrawLocation(m_location, view, drawing);
    }

    void DrawChapterScenes()
    {
        const CScenePlayer& player = m_game.GetScenePlayer();
        if (!player.IsAnyScenePlaying(true))
            return;
        for (const auto& scene : player.GetScenes())
        {
            if (scene->GetWeight() != 0 && scene->GetPlace())
                DrawLayersNamed(*scene->GetPlace(), scene->GetName(), scene->GetWeight());
        }
    }

    static void DrawLayersNamed(CPlaceFile& place, std::string_view name, float alpha)
    {
        for (const auto& layer : place.GetDocument().GetLayers())
        {
            if (layer->GetName() == name)
                place.DrawLayer(*layer->GetNode(), 0, 0, alpha);
        }
    }

    void DrawPreviousLocation(const CLocation& previous)
    {
        const float alpha = m_change.IsLoadingDeferred() ? 1 : m_change.GetFade();
        m_game.GetWayBack().UpdateBackButtonAlpha(m_change.GetFade());
        DrawLocation(previous, m_change.GetPreviousView(),
                     {.alpha = alpha,
                      .backgroundAlpha = alpha,
                      .skipBackground = LiesOn(&previous, &m_location),
                      .skipOwnPlace = LiesOn(&m_location, &previous)});
    }

    void DrawBar()
    {
        for (const HudControl id : {HudControl::Map, HudControl::Hint, HudControl::Notebook})
        {
            m_hud.GetControl(id).SetVisible(true);
            m_hud.GetControl(id).SetColor({1, 1, 1, 1});
        }
        std::array<CBaseControl*, std::size(kAboveEffects)> later{};
        std::ranges::transform(kAboveEffects, later.begin(), [&](HudControl id) { return &m_hud.GetControl(id); });
        m_app.GetControlsManager().RenderTree(&m_hud.GetBar(), later);
        GetSprite("map_inv").DrawNowCenteredAt(m_hud.GetControlCenter(HudControl::Map) + kMapIconShift);

        m_location.GetHintIndicators().DrawHintIndicators(GetCurrentAlpha(), HintPass::Button);
        if (const CLocation* previous = m_change.GetPrevious())
            previous->GetHintIndicators().DrawHintIndicators(m_change.GetFade(), HintPass::Button);
    }

    Engine::Graphics::CDrawParams& GetSprite(std::string_view name) const
    {
        return m_game.GetResources().sprites.game->GetAnimSprite(name);
    }

    void DrawMapArrow()
    {
        const CIdleHints& idle = m_game.GetIdleHints();
        if (idle.GetMapHintAlpha() <= 0)
            return;
        Engine::Graphics::CDrawParams& arrow = GetSprite("arrow");
        arrow.SetFramePingPong(Engine::FloatToInt(m_game.GetClock().GetInterfaceTime() * kArrowFramesPerSecond));
        arrow.DrawNowCenteredAtFColored(idle.GetMapButtonPoint(), Engine::PackedWhiteWithAlpha(idle.GetMapHintAlpha()));
    }

    /// A balloon that points at the map lies above the map, any other below it. While someone speaks, the
    /// balloon would cover the conversation that it asked for, so it waits.
    void DrawTutorial(bool aboveMap)
    {
        const Tutorial* tutorial = m_game.GetTutorial();
        if (!tutorial || (tutorial->GetMapLocationToClick() != Tutorial::kNone) != aboveMap)
            return;
        if (m_game.GetCharacterDialog().GetDialog() || m_game.GetPersonView().GetFade() > 0)
            return;
        const ScopedTransform plain(m_graphics, {});
        m_game.GetTutorialBalloon().DrawTutorialBalloon();
    }

    void DrawNotices()
    {
        const CChapterNotices& notices = m_game.GetNotices();
        Render(notices.GetMessageBalloon());
        DrawFlights();
        // Over what flies from the lock to the panel as it is won, and over the dark of a change of location, which
        // its own alpha follows.
        m_game.GetLockPraise().Draw();
        if (CPuzzleDlg* dialog = m_game.GetCharacterDialog().GetDialog();
            dialog || m_game.GetPersonView().GetFade() > 0)
            m_app.GetControlsManager().Render(dialog);
        Render(notices.GetNothingToDoDialog());
        Render(notices.GetLocationCompleteDialog());
        Render(notices.GetHiddenResultDialog());
    }

    void DrawFlights()
    {
        CInventoryPanel& panel = m_game.GetInventoryPanel();
        const bool listFadesIn = panel.GetList().IsShown() && m_change.IsLocationTransitionRunning();
        const ScopedDrawAlpha alpha(m_graphics, listFadesIn ? 1 - panel.GetList().GetAlpha() : 1);
        panel.DrawFlights();
    }

    void DrawMenuButton(bool onMap)
    {
        m_hud.LayoutMenuButton(onMap);
        Render(&m_hud.GetMenuButton());
    }

    void DrawMap()
    {
        UseScreen();
        DrawMenuButton(false);
        m_view.Apply(m_view.GetWorkspace().toScreen);
        m_map.Draw();

        UseScreen();
        const ScopedDrawAlpha alpha(m_graphics, m_map.GetFade());
        DrawMenuButton(true);
        DrawTutorial(true);
    }

    bool ShowsCarriedObject() const
    {
        return m_game.GetInventoryPanel().GetSelected() && !m_location.IsBlockingSceneRunning() &&
               !m_game.GetActivities().HasMiniGameRecord();
    }

    /// Over all but a close-up's window; there the location has drawn it already, under the frame, as strong as the
    /// window. While the close-up fades in over its room, the rest of it is the room's, where the thing was until
    /// then: whole at the pointer, fading out with the room, so that it neither lies at full strength in a window
    /// that hardly shows yet nor drops out of sight as the close-up opens.
    void DrawCarriedObject()
    {
        if (!ShowsCarriedObject())
            return;
        if (!m_carriedInWindow)
            DrawCarriedObjectNow(m_carriedClip, m_carriedAt);
        else if (*m_carriedInWindow < 1)
        {
            // Where the window's copy lies whole at the pointer, the two faint copies would show it fainter than
            // either; where the window cuts it, what lies past the cut fades with the room.
            const Engine::CVector2 hand = GetHand();
            const bool wholeAtHand = m_carriedAt == hand && IsWholeInWindow(hand);
            DrawCarriedObjectNow(std::nullopt, hand, wholeAtHand ? 1 : 1 - *m_carriedInWindow);
        }
    }

    /// Its way back to the panel starts where it shows the more strongly.
    void DrawCarriedObjectNow(const std::optional<Engine::CRectF>& clip, const Engine::CVector2& at, float alpha = 1)
    {
        CInventoryPanel& panel = m_game.GetInventoryPanel();
        if (!m_carriedInWindow || alpha >= *m_carriedInWindow)
            panel.SetSelectedSeenAt(at);
        panel.DrawSelected(at, m_game.GetResources().inventoryItemScale, clip, alpha);
    }

    bool IsWholeInWindow(const Engine::CVector2& at) const
    {
        const Engine::CVector2 half =
            m_game.GetInventoryPanel().GetSelectedSize(m_game.GetResources().inventoryItemScale) * 0.5f;
        return m_carriedClip && m_carriedClip->Contains(at - half) && m_carriedClip->Contains(at + half);
    }

    Engine::CVector2 GetHand() const
    {
        return (m_graphics.GetMouse().GetPosition() + m_game.GetInventoryPanel().GetGrabOffset()).ToVector2();
    }

    /// Where the pointer puts the thing in hand. In a close-up, within the window it is at the pointer, where a click
    /// would use it; beside the window it stays whole within it, as a puzzle keeps a held piece on its board, at the
    /// nearest place where none of it is cut: never out of sight, nor half hidden under the gilt. One larger than the
    /// window keeps to the window's middle.
    Engine::CVector2 GetCarriedCenter() const
    {
        const CInventoryPanel& panel = m_game.GetInventoryPanel();
        const Engine::CVector2 hand = GetHand();
        if (!m_carriedClip || m_carriedClip->Contains(hand))
            return hand;
        const Engine::CRectF& window = *m_carriedClip;
        const Engine::CVector2 half = panel.GetSelectedSize(m_game.GetResources().inventoryItemScale) * 0.5f;
        const auto keep = [](float at, float low, float high, float margin) {
            return high - low >= 2 * margin ? std::clamp(at, low + margin, high - margin) : (low + high) / 2;
        };
        return {keep(hand.x, window.left, window.right, half.x), keep(hand.y, window.top, window.bottom, half.y)};
    }

    /// In a close-up the thing in hand belongs to what lies in its window: it shows through the window alone, and
    /// under the moulding and the buttons of the frame, which cover its cut. Over the interface, where it goes back,
    /// it shows whole, as it does anywhere in a room.
    std::optional<Engine::CRectF> GetCarriedClip() const
    {
        if (!m_location.GetBackgroundPlace() || m_hud.Covers(m_graphics.GetMouse().GetPosition().ToVector2()))
            return std::nullopt;
        const std::optional<Engine::CRectF> window = m_location.FindWindow();
        if (!window)
            return std::nullopt;
        const ViewTransform& view = m_view.GetLocation();
        return Engine::CRectF::FromPoints(view.ToScreen(window->TopLeft()), view.ToScreen(window->BottomRight()));
    }

    void DrawOverDarkness(CPuzzleDlg& dialog, float darkness)
    {
        m_app.FadeToBlack(darkness * m_game.GetSettings().GetFloat("render_black_max_alpha"));
        Render(&dialog);
    }

    void DrawModalDialogs()
    {
        const CChapterBooks& books = m_game.GetBooks();
        if (m_game.GetPersonView().GetFade() == 0)
        {
            for (CPuzzleDlg* book : {books.GetNotebookDialog(), books.GetGuideDialog()})
            {
                if (book)
                    DrawOverDarkness(*book, 1 - book->GetHiddenFraction());
            }
            if (books.GetGuideDialog())
                Render(books.GetPictureDialog());
        }
        if (const CPauseMenu& pause = m_game.GetPauseMenu(); pause.IsVisible())
            DrawOverDarkness(pause.GetDialog(), pause.GetDialog().GetAlpha());
    }

    CPartGame& m_game;
    IGameServices& m_app;
    Engine::Graphics::CGraphics& m_graphics;
    const CChapterView& m_view;
    const CLocationChange& m_change;
    CChapterHud& m_hud;
    CMapScreen& m_map;
    const CLocation& m_location;
    CMatrix23 m_screen;
    std::optional<Engine::CRectF> m_carriedClip;
    Engine::CVector2 m_carriedAt;
    /// How strongly the location has drawn the thing in hand in its window, if it has.
    std::optional<float> m_carriedInWindow;
};

} // namespace

void DrawChapter(CPartGame& game)
{
    CChapterPainter(game).Draw();
}
