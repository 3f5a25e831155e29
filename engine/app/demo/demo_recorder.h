#pragma once

#include "engine/app/demo/demo_file.h"
#include "engine/app/frame_driver.h"
#include "platform/files.h"

namespace Engine
{
/// A frame driver that writes every call into a demo file before it passes it on. A failed write throws CException.
class CDemoRecorder final : public CLiveFrameDriver
{
public:
    using CLiveFrameDriver::CLiveFrameDriver;

    /// Starts the file and seeds the shared random generator. Unless it succeeds, the recorder must not be installed.
    bool Open(std::string_view path);

    void OnInputPolled() override;
    void OnTickBegin() override;
    void Step(double time, double length) override;
    void Update(double time, double length) override;
    void FrameEnd(double time, double length) override;
    void SetGraphics(Graphics::CGraphics& graphics) override;
    bool Draw() override;

private:
    void Write(CDemoCommand command);

    Platform::FileHandle m_file;
    DemoInputState m_lastInput;
};
} // namespace Engine
