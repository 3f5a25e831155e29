#include "engine/app/frame_driver.h"

#include "engine/app/standard_application.h"

namespace Engine
{
void CLiveFrameDriver::Step(double time, double length)
{
    m_application.Step(time, length);
}

void CLiveFrameDriver::Update(double time, double length)
{
    m_application.Update(time, length);
}

void CLiveFrameDriver::FrameEnd(double time, double length)
{
    m_application.FrameEnd(time, length);
}

bool CLiveFrameDriver::Draw()
{
    return m_application.DrawFrame();
}
} // namespace Engine
