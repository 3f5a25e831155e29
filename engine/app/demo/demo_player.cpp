#include "engine/app/demo/demo_player.h"

#include "engine/app/standard_application.h"
#include "engine/controls/controls_manager.h"
#include "engine/core/archive.h"
#include "engine/core/thread.h"
#include "engine/core/timer.h"
#include "engine/geometry/random.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file_manager.h"
#include "engine/graphics/text_object.h"
#include "platform/files.h"

namespace Engine
{
namespace
{
constexpr int kFastForwardFactor = 100;
/// In seconds. A smaller lead over the recording is carried to the next frame.
constexpr double kShortestWait = 0.01;
constexpr float kInfoFontPoints = 12.0f;

std::u16string AsciiCharacters()
{
    std::u16string characters;
    for (char16_t character = u' '; character < 128; ++character)
        characters += character;
    return characters;
}
} // namespace

CDemoPlayer::CDemoPlayer(CStandardApplication& application) : m_application(application) {}
CDemoPlayer::~CDemoPlayer() = default;

bool CDemoPlayer::Load(std::string_view path)
{
    const Platform::FileHandle file = Platform::OpenForReading(path);
    if (!file)
        return false;
    CMemoryStream stream(CFileStream(file.get()).ReadToEnd());
    CArchive archive(stream, CArchive::Mode::Read);
    const auto header = archive.Read<DemoHeader>();
    CRandom::Instance().Seed(static_cast<uint32_t>(header.seed));

    try
    {
        for (CDemoCommand command; stream.BytesLeft() > 0; m_commands.push_back(command))
            SerializeDemoCommand(archive, command, header.version);
    }
    catch (const CException&)
    {
        // A damaged or cut list plays up to its last whole command.
    }
    return true;
}

void CDemoPlayer::Tick()
{
    ReadViewerKeys();
    // With nothing to keep pace with, the frame loop would spin.
    if (m_paused || m_next == m_commands.size())
        Sleep(kShortestWait);
    if (m_paused)
        return DrawFrame();

    while (m_next < m_commands.size())
    {
        const CDemoCommand& command = m_commands[m_next++];
        std::visit([this](const auto& fields) { Execute(fields); }, command);
        if (std::holds_alternative<CDemoCommandDraw>(command))
            return;
    }
}

void CDemoPlayer::ReadViewerKeys()
{
    // The keyboard's state is the recording's; only its device knows of the viewer.
    KeyStates keys{};
    if (CKeyboardDevice* device = m_application.GetKeyboard().GetDevice())
        device->GetState(keys);

    const bool spaceIsDown = keys[static_cast<size_t>(Key::Space)];
    if (spaceIsDown && !m_spaceWasDown)
        m_paused = !m_paused;
    m_spaceWasDown = spaceIsDown;
    m_fastForward = keys[static_cast<size_t>(Key::Right)];
}

void CDemoPlayer::Execute(const CDemoCommandStep& step)
{
    if (Controls::CControlsManager* controls = m_application.FindControlsManager())
        controls->Update(step.time, step.length);
    m_application.SetLastStep(step.lastStep);
    m_application.Step(step.time, step.length);
}

void CDemoPlayer::Execute(const CDemoCommandUpdate& update)
{
    Pace(update.time);
    m_application.Update(update.time, update.length);
}

void CDemoPlayer::Execute(const CDemoCommandFrameEnd& frameEnd)
{
    m_application.FrameEnd(frameEnd.time, frameEnd.length);
}

void CDemoPlayer::Execute(const CDemoCommandInput& input)
{
    input.ApplyTo(m_input);
    m_application.GetMouse().SetState(m_input.mouse);
    m_application.GetKeyboard().SetState(m_input.keyboard);
    m_application.PollInput();
    if (Controls::CControlsManager* controls = m_application.FindControlsManager())
        controls->ProcessInput();
}

void CDemoPlayer::Execute(const CDemoCommandSyncRandom& sync)
{
    if (sync.drawCount != CRandom::Instance().GetDrawCount())
        throw CException("CDemoCommandSyncRandom::Execute(...) : FAILED : Random syncronization lost");
}

void CDemoPlayer::Pace(double recordedTime)
{
    m_replayTime = recordedTime;
    const double now = CTimer::Instance().NowSeconds();
    if (!m_pacing)
    {
        m_pacing = {now - recordedTime, recordedTime, recordedTime};
        return;
    }

    const double real = now - m_pacing->clockOffset;
    const double lead = (recordedTime - m_pacing->lastRecorded) - (real - m_pacing->lastReal);
    const double speed = m_fastForward ? 1.0 / kFastForwardFactor : 1.0;
    if (!(speed * lead >= kShortestWait))
        return;
    Sleep(speed * lead);
    m_pacing = {m_pacing->clockOffset - (1.0 - speed) * lead, recordedTime, real + lead};
}

void CDemoPlayer::WaitUntilActive()
{
    while (!m_application.IsActive())
        if (m_application.GetGraphics().ProcessMessages(true))
            return;
}

bool CDemoPlayer::ShouldDraw()
{
    return ++m_frameCount % kFastForwardFactor == 0 || !m_fastForward;
}

void CDemoPlayer::DrawFrame()
{
    if (!ShouldDraw() || !m_application.BeginFrame())
        return;
    m_application.RenderFrame();
    DrawInfo();
    m_application.EndFrame();
}

void CDemoPlayer::DrawInfo()
{
    Graphics::CGraphics& graphics = m_application.GetGraphics();
    if (!m_font)
    {
        m_fontSprites = m_application.CreateSprHolder();
        m_font = graphics.GenerateFont("Arial", kInfoFontPoints, AsciiCharacters(), *m_fontSprites, "info_font");
    }
    graphics.SetTransform2D({});
    graphics.SetDrawAlpha(1.0f);

    const CString info =
        FormatString("Time: %.3lf%s%s", m_replayTime, m_fastForward ? " >>>" : "", m_paused ? "\nPaused" : "");
    for (const auto& [corner, color] : {std::pair(11.0f, kPackedBlack), std::pair(10.0f, kPackedWhite)})
    {
        Graphics::CTextObject text(graphics);
        text.SetFont(m_font);
        text.color = color;
        text.Layout(info.AsView(), {corner, corner}, {0.0f, 0.0f});
    }
}
} // namespace Engine
