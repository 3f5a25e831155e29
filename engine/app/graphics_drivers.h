#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine
{
namespace Graphics
{
class CGraphics;
class CGraphicsWindow;
} // namespace Graphics

enum class DriverId
{
    OpenGL = 1,
    Direct3D8 = 3,
    Software = 4,
};

struct GraphicsDriverEntry
{
    DriverId id;
    /// As the option "driver" names it.
    std::string_view name;
    /// For the log.
    std::string_view displayName;
    std::function<std::unique_ptr<Graphics::CGraphics>(Graphics::CGraphicsWindow&)> create;
    bool hardware = true;
    /// A disabled driver is tried only when it is asked for by name.
    bool enabled = true;
};

/// The engine's drivers, in the order in which they are tried.
std::vector<GraphicsDriverEntry> GetDriverList();
} // namespace Engine
