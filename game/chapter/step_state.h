#pragma once

#include "engine/geometry/rect.h"
#include "game/chapter/cursor_kind.h"
#include "game/chapter/fwd.h"

#include <optional>
#include <vector>

/// What the stages of a step tell each other. It stays as the last step left it, for the drawing.
struct StepState
{
    double time = 0;
    double step = 0;
    double logicTime = 0;
    /// 0 while the logic stands still.
    double logicStep = 0;
    /// Button edges show in every step of a frame; only the last one acts on them.
    bool isLastStep = false;

    /// A stage that uses a press up clears it.
    bool leftPress = false;
    /// Something that is no quest object, a lock's own part or the map, has answered this frame's press: it is no miss.
    /// A press shows in every step of its frame, and the part may answer it in the first of them.
    bool pressAnswered = false;
    bool rightPress = false;
    /// The press was made while the last frame showed another room, or a change of room in which the old room still
    /// showed: the panel, the bar and the dialogs take it, the room that stands now does not.
    bool pressBeforeRoom = false;
    /// The left press as the room takes it: its objects, the close-ups they open and their pieces, its empty space.
    bool RoomPress() const { return leftPress && !pressBeforeRoom; }
    /// What the player carried as this frame's press came, before a lock's piece took it: the press is a use of it.
    const CQuestObject* carriedAtPress = nullptr;
    /// The story has answered that use, with its line for the thing there or as a wrong use.
    bool useAnswered = false;
    /// A room press made with nothing from the panel in hand. Only such a press takes hold of a piece that the player
    /// drags, turns or draws on: one made with a thing is a use of it, which the story answers, and the piece stays.
    bool EmptyHandedPress() const { return RoomPress() && !carriedAtPress; }
    bool leftRelease = false;
    bool leftDown = false;
    /// The left button went down under a press that the room did not take, and has not come up since.
    bool holdBeforeRoom = false;
    /// What a piece of the room drags, or lets go of: only what a press that the room took began.
    bool RoomHold() const { return leftDown && !holdBeforeRoom; }
    bool RoomRelease() const { return leftRelease && !holdBeforeRoom; }
    /// The left button went down under a press made while a conversation showed, and has not come up since: the click
    /// that it ends was the line's, and no button of the bar takes it.
    bool holdOverTalk = false;
    /// A conversation has taken this frame's press: the later steps of the frame, in which the line may be gone and
    /// the room under it back, see none.
    bool pressSpent = false;
    /// The left button went down at the frame's poll, whatever a stage has made of the press since.
    bool leftPressRead = false;
    /// The frame's left press as no conversation has taken it yet.
    bool UnspentPress() const { return leftPressRead && !pressSpent; }

    /// The cursor on the screen, in the location, on the map and on the inventory panel.
    Engine::CVector2 screenCursor;
    Engine::CVector2 locationCursor;
    Engine::CPoint locationPixel;
    Engine::CPoint workspaceCursor;
    Engine::CPoint panelCursor;

    /// While an inventory object is carried: the area of the location that it touches.
    bool isCarrying = false;
    Engine::CRectF useRect;

    bool overPanel = false;
    bool overHud = false;
    /// Either of the two, or a dialog, has the cursor: a click is no empty click. Open dialogs set it.
    bool overInterface = false;

    /// No scene of the chapter holds the player up, and the map is not disabled.
    bool inputAllowed = false;
    bool locationSceneRuns = false;

    /// The chapter is to make the next move itself. Dialogs take it for a press of their closing button.
    bool hintRequested = false;
    /// `leftPress` and `locationCursor` come from that move, and the open lock is to obey them.
    bool inputInjected = false;

    /// Debug keys: find one thing, find everything on the list.
    bool debugClickOne = false;
    bool debugClickAll = false;

    /// Hovered objects write it.
    CursorKind cursorKind = CursorKind::None;

    /// Of the current location, from the bottom up.
    std::vector<CQuestObject*> hovered;
    std::vector<CQuestObject*> active;
    CQuestObject* clicked = nullptr;
    /// Something is under the cursor, but the tutorial lets none of it be clicked now. A press there is a miss, so that
    /// the player sees it come to nothing; it keeps what the player carries and counts towards no freeze.
    bool refusedByTutorial = false;
    /// A thing that the tutorial lets be clicked is drawn under the cursor, but a fade runs on it and it takes no
    /// click. A press there is no miss: the player aimed at something that is there.
    bool overFadingObject = false;

    /// Where the tutorial's balloon points, on the screen.
    static constexpr Engine::CPoint kNoTutorialTarget{-1, -1};
    Engine::CPoint tutorialTarget = kNoTutorialTarget;
    /// Whether the balloon hangs below its point or stands above it; unset, the balloon chooses by the point.
    std::optional<bool> tutorialBelow;
    /// For a thing in the room: where it is drawn on the screen, and the points from which the balloon may point at it
    /// from above and from below.
    struct TutorialAim
    {
        Engine::CRectF bounds;
        Engine::CPoint above;
        Engine::CPoint below;
    };
    std::optional<TutorialAim> tutorialAim;

    /// Some object on screen draws itself.
    bool drawQuestObjects = false;
};
