#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine::Controls
{

/// Fixed colours of the classic look, packed with red in the lowest byte.
namespace Palette
{
inline constexpr uint32_t Black = 0xFF000000;
inline constexpr uint32_t White = 0xFFFFFFFF;
inline constexpr uint32_t Face = 0xFFC8D0D4;
inline constexpr uint32_t Shadow = 0xFF808080;
inline constexpr uint32_t Navy = 0xFF6A240A; ///< Captions and selected items.
} // namespace Palette

/// The entries of ControlsLook::colors that the engine's controls read.
enum class LookColor : size_t
{
    Window = 5,
    WindowFrame = 6,
    Selection = 13,
    Face = 15,
    Shadow = 16,
    Highlight = 20,
    DarkShadow = 21,
    Light = 22,
};

/// Colours, sizes in pixels and times in seconds that all controls share.
struct ControlsLook
{
    std::array<uint32_t, 28> colors = {
        0xFFC8D0D4, 0xFFA56E3A, 0xFF6A240A, 0xFF808080, 0xFFC8D0D4, 0xFFFFFFFF, 0xFF000000,
        0xFF000000, 0xFF000000, 0xFFFFFFFF, 0xFFC8D0D4, 0xFFC8D0D4, 0xFF808080, 0xFF6A240A,
        0xFFFFFFFF, 0xFFC8D0D4, 0xFF808080, 0xFF808080, 0xFF000000, 0xFFC8D0D4, 0xFFFFFFFF,
        0xFF404040, 0xFFC8D0D4, 0xFF000000, 0xFFE1FFFF, 0xFFB5B5B5, 0xFF800000, 0xFFF0CAA6,
    };

    double buttonRepeatDelay = 0.5;
    double buttonRepeatInterval = 0.04;
    double caretBlinkPeriod = 0.4;
    uint32_t caretColor = Palette::Black;

    int32_t thumbLength = 16;
    int32_t arrowLength = 16;
    int32_t arrowBreadth = 16;
    int32_t captionHeight = 18;

    uint32_t GetColor(LookColor index) const { return colors[static_cast<size_t>(index)]; }
};

} // namespace Engine::Controls
