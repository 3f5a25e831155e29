#pragma once

#include "engine/geometry/matrix.h"
#include "engine/geometry/rect.h"
#include "game/common/timeline.h"

class CPlaceFile;
class PlaceResourceHolder;

namespace Engine
{
class CStandardApplication;
}

/// Loads and plays one of the screensaver's backgrounds. A click fades it out for good.
class CBackgroundScenePlayer
{
public:
    /// Backgrounds count from 0.
    CBackgroundScenePlayer(Engine::CStandardApplication& application, int32_t background);
    ~CBackgroundScenePlayer();

    void Update(double time, double dt);
    void Step(double dt);
    void Draw() const;

    /// From the scene to the screen: the workspace fills the screen's height but for a band at the bottom.
    /// Throws Engine::CException for a workspace without width or height.
    static Engine::CMatrix23 ComputeView(Engine::CPoint screen, const Engine::CRectF& workspace);

private:
    void LoadScene();

    Engine::CStandardApplication& m_application;
    int32_t m_background;
    Engine::CRefPointer<PlaceResourceHolder> m_placeHolder;
    /// Null before the first update and after the fade.
    Engine::CRefPointer<CPlaceFile> m_place;
    /// The object "workspace" of the layer "bg": its corner and its size on the screen.
    Engine::CRectF m_workspace;
    Engine::CRefPointer<CTimeline> m_sceneClock;
    bool m_exitRequested = false;
    float m_brightness = 1.0f;
};
