#include "engine/app/graphics_drivers.h"

#include "engine/graphics/opengl/opengl_driver.h"

namespace Engine
{
std::vector<GraphicsDriverEntry> GetDriverList()
{
    return {
        {DriverId::OpenGL, "OpenGL", "OpenGL", Graphics::CreateGraphics_OGL},
    };
}
} // namespace Engine
