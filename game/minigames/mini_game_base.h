#pragma once

#include "engine/geometry/matrix.h"
#include "engine/input/key.h"
#include "game/common/mini_game_start.h"
#include "game/common/part.h"
#include "game/minigames/count_plate.h"
#include "game/minigames/frame_line.h"

#include <optional>
#include <span>

namespace Engine::Graphics
{
class SprResourceHolder;
}

namespace Particles
{
class CGlimEmitterInstance;
class CGlimFile;
class CGlimFileLocalManager;
} // namespace Particles

class CMiniGameMenuDlg;
class CPlaceLayerNode;
class CPlaceObjectNode;
class CQuestHintDlg;
class CScenePlayer;
class MapResourceHolder;
class PlaceChecks;
class PlaceResourceHolder;

/// A puzzle that the application runs over the chapter. The base owns what all games share: the place, the frame with
/// its close, skip and hint buttons and its count plate, the opening and closing, and the caption and countdown after a
/// win or a loss.
///
/// A game implements `Draw`, in the coordinates of its place, and overrides `Start`, `Step` and `Unload`, calling the
/// base first. Its `Start` ends with `m_app.RunLoadingJob`, which gives the files their textures.
/// Faulty content throws Engine::CException.
class MiniGameBase : public CPart
{
public:
    explicit MiniGameBase(IGameServices* app);
    ~MiniGameBase() override;

    // For the application.

    /// Before `Start`.
    void Configure(const MiniGameStart& start) { m_start = start; }
    const MiniGameStart& GetStartValues() const { return m_start; }

    void Start() override;
    /// Animates the place.
    void Update(double time, double dt) override;
    void Step(double time, double dt) override;
    /// These two go round `Draw`.
    void BeginDraw();
    void EndDraw();
    /// Destroys the frame and the hint balloon.
    virtual void Unload();
    /// After `Unload` when memory is short: gives up the textures of all sprite files but the named ones.
    void Close(std::span<const Engine::CString> keep);

    /// Won or skipped, though the caption and the closing may still be to come.
    bool IsCompleted() const { return m_start.canComplete && m_won; }
    bool IsSkipped() const { return m_skipped; }
    /// Won, skipped or closed: the player has nothing left to play, though the caption and the closing may still
    /// be to come.
    bool IsDecided() const { return IsCompleted() || m_failed; }
    /// The game is over, by a win or by a loss or the close button. The first of the two counts when both are set.
    bool IsFinished() const { return m_finished; }
    bool IsFailFinished() const { return m_failFinished; }
    bool SilencesMusic() const { return m_silenceMusic; }
    /// How dark the chapter behind is, from 0 to 1; the application covers it with half of that.
    float GetBackdrop() const { return m_backdrop; }
    /// Seconds since the first step.
    double GetElapsedTime() const { return m_timeline ? m_timeline->GetElapsed() : 0.0; }

    /// Open, and neither showing a caption nor closing.
    bool IsPlaying() const { return m_state == State::Playing && !m_closed; }
    /// The frame is busy with a command, or the hint is coming or going: a game ignores the player meanwhile.
    bool IsInputBlocked() const;
    /// Where the top left corner of the place is on the screen.
    Engine::CPoint GetOrigin() const { return m_origin; }
    const Engine::CString& GetCaptionText() const { return m_captionText; }
    /// Where the caption of a win stands, plate and all, once the frame is open: in the coordinates of the place. That
    /// is the middle of the frame, or the place's point "caption" where the win would stand under the middle.
    Engine::CRectF GetWinCaptionPlate() const;
    /// How much of the caption, and of the whole frame, shows: from 0 to 1.
    float GetCaptionAlpha() const { return m_captionAlpha; }
    float GetFrameAlpha() const { return m_alpha; }
    /// All three are there from `Start` on, the dialogs until `Unload`.
    CPlaceFile& GetPlaceFile() const { return *m_placeFile; }
    CMiniGameMenuDlg& GetMenuDialog() const { return *m_menuDialog; }
    CQuestHintDlg& GetHintBalloon() const { return *m_hintBalloon; }

protected:
    enum class State
    {
        Playing = 0,
        CaptionIn = 1,
        CaptionOut = 2,
        /// Opening or closing.
        Transition = 3,
    };

    /// For all that `Start` looks up in the place: `Checked().Sprite("anim", "stroke")`.
    PlaceChecks Checked() const;

    // Input.

    /// The left button went down. True in every step of the tick; see `IGameServices::IsLastStep`.
    ///
    /// A press on a button, such as the frame's Hint, Skip and Close, is the button's alone: the game hears neither
    /// that press, nor the button held after it, nor its release.
    bool WasClicked() const { return WasPressed(Engine::MouseButton::Left); }
    bool WasPressed(Engine::MouseButton button) const;
    bool WasReleased() const;
    bool IsButtonDown() const;
    /// A new board has come in under the pointer, as the next round of a game is dealt. Nothing that the mouse still
    /// has queued was made over it, nor the press of a button held now: the game hears neither, nor that button's hold
    /// or release. A button held then reads as held, not as a fresh press.
    void BeginNewBoard();
    /// In the place's coordinates, whatever the zoom.
    Engine::CVector2 GetCursorPos() const;
    Engine::CPoint GetCursorPixel() const;
    /// Shows the cursor that the control under the mouse asks for.
    void ShowControlsCursor() const;

    /// The game's words on the frame's line, which it opens with; see FrameLine.
    const Engine::CString& GetLineText() const { return m_frameLine.GetGameWords(); }
    void SetLineText(std::string_view text) { m_frameLine.SetGameWords(text); }
    /// Answers a move on the frame's line, in place of the game's words for as long as the remark takes to read.
    void SayOnLine(std::string_view remark);
    /// Takes the answer down before its time, once a move has made it untrue; the Skip's words stay.
    void HushLine() { m_frameLine.HushAnswer(); }
    /// Whether a remark stands on the line in place of the game's words.
    bool IsLineSaying() const { return m_frameLine.IsSaying(); }

    // The end.

    /// Does nothing a second time, or when the game cannot be won.
    void Complete();
    /// Shows the caption that was set before.
    void Fail();
    void SetCaptionText(std::string_view text) { m_captionText = text; }

    // Tuning values of this place: "place/a/b.place" and "speed" make the key "place_a_b_place_speed".

    Engine::CString MakeParamKey(std::string_view name) const;
    int32_t GetIntParam(std::string_view name) const;
    /// Throws for a value outside the limits, which are both included.
    int32_t GetIntParam(std::string_view name, int32_t min, int32_t max) const;
    float GetFloatParam(std::string_view name) const;

    // Drawing and sound.

    Engine::Graphics::CGraphics& GetGraphics() const { return m_app.GetGraphics(); }
    /// Clipped to the layer's object "clip", if it has one. A missing layer draws nothing.
    void DrawClippedLayer(std::string_view layerName) const;
    /// Not clipped when the rectangle is empty.
    void DrawLayerInRect(const CPlaceLayerNode& layer, const Engine::CRect& clip) const;
    /// A sprite, clipped as its layer would be; other objects draw nothing.
    void DrawObjectClipped(CPlaceObjectNode& object) const;
    /// This chapter's "minigame-NAME.glim", into `m_glimFiles`.
    Engine::CRefPointer<Particles::CGlimFile> LoadChapterGlimFile(std::string_view name) const;
    /// Starts a particle effect now, at a point of the place. The file keeps it until it has died down.
    Particles::CGlimEmitterInstance& SpawnEffect(Particles::CGlimFile& file, std::string_view name,
                                                 Engine::CVector2 at) const;
    /// An effect of the sound part "minigame".
    void PlayFX(std::string_view id) const;
    /// A caption in the one look of every frame, centred on the point: the large face on a dark plate, which keeps it
    /// readable over a light board as over a dark one. Lines wider than `width` wrap.
    void DrawCaptionText(std::string_view text, Engine::CVector2 center, float width, float alpha) const;
    /// Where that caption's plate stands within `bounds` of the place: as near as it fits to the place's point
    /// "caption", or in the middle of the bounds without one.
    Engine::CRectF PlaceCaptionPlate(std::string_view text, float width, const Engine::CRectF& bounds) const;
    /// In the coordinates of the place: a game whose work moves about puts the caption where it hides none of it.
    void SetCaptionPoint(Engine::CVector2 point) { m_captionPoint = point; }
    /// In the coordinates of the place: the plate keeps within them rather than within the whole frame.
    void SetCaptionBounds(const Engine::CRectF& bounds) { m_captionBounds = bounds; }
    /// These two start the opening and the closing.
    void PlayOpenSound();
    void PlayCloseSound();

    MiniGameStart m_start;

    Engine::CRefPointer<Engine::Graphics::SprResourceHolder> m_spriteHolder;
    Engine::CRefPointer<PlaceResourceHolder> m_placeHolder;
    Engine::CRefPointer<MapResourceHolder> m_mapHolder;
    /// Every step advances the effects of these files; drawing them is left to the game.
    Engine::CRefPointer<Particles::CGlimFileLocalManager> m_glimFiles;
    /// The file that the starter named, or null.
    Engine::CRefPointer<Particles::CGlimFile> m_glimFile;
    Engine::CRefPointer<CPlaceFile> m_placeFile;
    Engine::CRefPointer<CPlaceFile> m_menuPlaceFile;
    /// A game that uses it also updates it.
    Engine::CRefPointer<CScenePlayer> m_scenePlayer;
    Engine::CRefPointer<Engine::Graphics::CFont> m_fontSmall;
    Engine::CRefPointer<Engine::Graphics::CFont> m_fontMedium;
    Engine::CRefPointer<Engine::Graphics::CFont> m_fontLarge;
    /// A game that repeats loads it after the base's `Start`; the win and the skip fill it.
    CountPlate m_countPlate;

    State m_state = State::Transition;
    bool m_opening = false;
    bool m_closing = false;
    bool m_closed = false;
    bool m_won = false;
    bool m_failed = false;
    bool m_skipped = false;
    /// Cleared, the next caption leads back to play instead of closing the game.
    bool m_closeAfterCaption = true;
    /// The chapter's music stays off, during the game and after it.
    bool m_silenceMusic = false;
    Engine::CString m_captionText;
    /// "minigame_complete" and silence when empty.
    Engine::CString m_winSound;
    Engine::CString m_loseSound;

    /// Seconds from a win or a loss to the end: in all, and those left.
    double m_finishDelay = 0;
    double m_countdown = 0;
    /// How long a caption takes to come and go, and how long the next one stays in between.
    double m_waitAfterWin = 0;
    float m_captionDelay = 0;
    float m_fadeTime = 0;
    float m_fadeOutDelay = 0;

    float m_alpha = 0;
    float m_zoom = 0;
    float m_captionAlpha = 0;
    /// From the place to the screen, with the zoom.
    Engine::CMatrix23 m_localTransform;

private:
    void LoadFiles();
    void ReadTuning();
    void BuildMenu();
    void BuildHintBalloon();
    void Layout();
    void UpdateTransforms();
    void DestroyDialogs();

    bool IsPointerOnButton() const;
    /// Whether the mouse's last press was made once a frame had shown the game.
    bool WasPressMadeOverTheFrame() const;
    void HandleShortcuts();
    void StepTransition();
    void StepCaption();
    float GetSkipChargeTime() const;
    void ChargeSkipButton(double dt);
    void AnswerEarlySkip(double dt);
    void SpendMenuOnceWon();
    void CountDown(double dt);
    void HandleBalloonCommand();
    void HandleMenuCommand(int32_t command);
    bool Skip();
    void GiveUp();
    void OnHint();
    void DrawCaption() const;

    Engine::CRefPointer<CMiniGameMenuDlg> m_menuDialog;
    Engine::CRefPointer<CQuestHintDlg> m_hintBalloon;
    FrameLine m_frameLine;
    /// The three slices that a caption stands on.
    Engine::Graphics::CDrawParams* m_captionPlate = nullptr;
    /// In the coordinates of the place; the middle of the frame without one.
    std::optional<Engine::CVector2> m_captionPoint;
    /// The whole frame without them.
    std::optional<Engine::CRectF> m_captionBounds;

    Engine::CPoint m_origin;
    Engine::CMatrix23 m_menuTransform;
    Engine::CMatrix23 m_savedTransform;
    TweenRef m_captionTween;
    TweenRef m_zoomTween;
    TweenRef m_alphaTween;

    float m_fadeMinZoom = 0;
    float m_fadeInDelay = 0;
    float m_captionDelaySetting = 0;
    float m_backdrop = 0;
    float m_skipCharge = 0;
    bool m_finished = false;
    bool m_failFinished = false;
    /// The left button's last press was not the game's: it opened the game, went to a button, or was made before the
    /// game showed or over a board that has been dealt anew since.
    bool m_pressElsewhere = true;
    /// The mouse's poll count at the end of the first frame that showed the game, however faint.
    std::optional<int64_t> m_shownAfter;
};
