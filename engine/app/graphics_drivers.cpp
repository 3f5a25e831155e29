#include "engine/app/graphics_drivers.h"

#include "engine/graphics/d3d8/d3d8_driver.h"
#include "engine/graphics/opengl/opengl_driver.h"
#include "engine/graphics/software/software_driver.h"

namespace Engine
{
std::vector<GraphicsDriverEntry> GetDriverList()
{
    return {
        {DriverId::Direct3D8, "D3D8", "Direct3D 8", Graphics::CreateGraphics_D3D8},
        {DriverId::OpenGL, "OpenGL", "OpenGL", Graphics::CreateGraphics_OGL},
        {DriverId::Software, "SFTW", "Software Emulation", Graphics::CreateGraphics_SFTW, false},
    };
}
} // namespace Engine
