#pragma once

#include "engine/app/demo/demo_file.h"
#include "engine/app/frame_driver.h"
#include "engine/core/referenced.h"

#include <optional>

namespace Engine
{
namespace Graphics
{
class CFont;
class SprResourceHolder;
} // namespace Graphics

/// Plays a demo file back at its recorded pace, a frame each tick, with the time drawn over it. Space pauses, and the
/// right arrow winds forward. A replay whose random numbers stray from the recording's throws CException.
class CDemoPlayer final : public ITickOverride
{
public:
    explicit CDemoPlayer(CStandardApplication& application);
    ~CDemoPlayer() override;

    /// Reads the file up to its last good command and seeds the shared random generator. False when it cannot be
    /// opened; throws CException when it is no demo, or a newer one.
    bool Load(std::string_view path);

    void Tick() override;

private:
    /// In seconds.
    struct Pacing
    {
        double clockOffset = 0.0;
        double lastRecorded = 0.0;
        double lastReal = 0.0;
    };

    void Execute(const CDemoCommandStep& step);
    void Execute(const CDemoCommandUpdate& update);
    void Execute(const CDemoCommandFrameEnd& frameEnd);
    void Execute(const CDemoCommandInput& input);
    void Execute(const CDemoCommandDraw&) { DrawFrame(); }
    void Execute(const CDemoCommandTickBegin&) { WaitUntilActive(); }
    void Execute(const CDemoCommandGraphicsMode&) {}
    void Execute(const CDemoCommandSyncRandom& sync);

    void ReadViewerKeys();
    void Pace(double recordedTime);
    void WaitUntilActive();
    bool ShouldDraw();
    void DrawFrame();
    void DrawInfo();

    CStandardApplication& m_application;
    std::vector<CDemoCommand> m_commands;
    size_t m_next = 0;
    DemoInputState m_input;

    bool m_fastForward = false;
    bool m_paused = false;
    bool m_spaceWasDown = false;
    int m_frameCount = 0;
    double m_replayTime = 0.0;
    std::optional<Pacing> m_pacing;

    CRefPointer<Graphics::SprResourceHolder> m_fontSprites;
    CRefPointer<Graphics::CFont> m_font;
};
} // namespace Engine
