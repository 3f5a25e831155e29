#include "engine/app/demo/demo_recorder.h"

#include "engine/app/standard_application.h"
#include "engine/core/archive.h"
#include "engine/geometry/random.h"
#include "engine/graphics/graphics.h"

namespace Engine
{
bool CDemoRecorder::Open(std::string_view path)
{
    m_file = Platform::OpenForWriting(path);
    if (!m_file)
        return false;

    const uint32_t seed = CRandom::ClockSeed();
    CFileStream stream(m_file.get());
    CArchive(stream, CArchive::Mode::Write).Write(DemoHeader{.seed = static_cast<int32_t>(seed)});
    CRandom::Instance().Seed(seed);
    return true;
}

void CDemoRecorder::Write(CDemoCommand command)
{
    CFileStream stream(m_file.get());
    CArchive archive(stream, CArchive::Mode::Write);
    SerializeDemoCommand(archive, command, kDemoVersion);
    // A demo is wanted most when the run ends in a crash.
    std::fflush(m_file.get());
}

void CDemoRecorder::OnInputPolled()
{
    DemoInputState input{m_application.GetMouse().GetState(), m_application.GetKeyboard().GetState()};
    Write(CDemoCommandInput::Between(m_lastInput, input));
    m_lastInput = std::move(input);
}

void CDemoRecorder::OnTickBegin()
{
    Write(CDemoCommandTickBegin{});
}

void CDemoRecorder::Step(double time, double length)
{
    Write(CDemoCommandStep{time, length, m_application.IsLastStep()});
    CLiveFrameDriver::Step(time, length);
}

void CDemoRecorder::Update(double time, double length)
{
    Write(CDemoCommandSyncRandom{CRandom::Instance().GetDrawCount()});
    Write(CDemoCommandUpdate{time, length});
    CLiveFrameDriver::Update(time, length);
}

void CDemoRecorder::FrameEnd(double time, double length)
{
    Write(CDemoCommandFrameEnd{time, length});
    CLiveFrameDriver::FrameEnd(time, length);
}

void CDemoRecorder::SetGraphics(Graphics::CGraphics& graphics)
{
    const Graphics::GraphicsModeParams& mode = graphics.GetMode();
    const int32_t flags = (mode.fullscreen ? CDemoCommandGraphicsMode::kFullScreen : 0) |
                          (mode.colorBits > 16 ? CDemoCommandGraphicsMode::kTrueColor : 0);
    Write(
        CDemoCommandGraphicsMode{mode.gameWidth, mode.gameHeight, mode.backBufferWidth, mode.backBufferHeight, flags});
}

bool CDemoRecorder::Draw()
{
    Write(CDemoCommandDraw{});
    return CLiveFrameDriver::Draw();
}
} // namespace Engine
