#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine::Scene
{
/// Bits of `Key::flags`. The others are stored and loaded unchanged.
namespace KeyFlag
{
constexpr int32_t Selected = 0x01;
constexpr int32_t InHandleSelected = 0x20;
constexpr int32_t OutHandleSelected = 0x40;
} // namespace KeyFlag

/// What every key record begins with.
struct Key
{
    double time = 0.0;
    int32_t flags = 0;

    bool IsSelected() const { return (flags & KeyFlag::Selected) != 0; }
};

enum class KeyDirection
{
    Backward = 0,
    Forward = 1,
};

/// Modes of `DeleteKeys`.
namespace DeleteMode
{
constexpr int All = 0;
constexpr int Selected = 0x01;
} // namespace DeleteMode

/// Modes of `SelectKeys`.
namespace SelectMode
{
constexpr int Select = 0;
constexpr int Deselect = 1;
constexpr int ClearAll = 0x02;
} // namespace SelectMode

/// Flags of `FindKeysInBox`.
namespace FindFlag
{
constexpr int SelectedOnly = 0x01;
constexpr int UnselectedOnly = 0x02;
constexpr int Keys = 0x20; ///< Without it nothing is searched.
constexpr int FirstKeyOnly = 0x40;
} // namespace FindFlag

/// Flags of `RemapKeyTimes`.
namespace RemapFlag
{
constexpr int Selected = 0x01;
constexpr int All = 0x02;
constexpr int SlideUnselected = 0x04; ///< An unselected key moves as far as the selected key before it did.
constexpr int FromLast = 0x08;
} // namespace RemapFlag

enum class FindResult
{
    Searched = 1,
    NotSupported = 2,
};

enum class KeyPart
{
    Key = 0,
    InHandle = 1,
    OutHandle = 2,
};

struct KeyHit
{
    int index = 0;
    KeyPart kind = KeyPart::Key;

    bool operator==(const KeyHit&) const = default;
};
using KeyHits = std::vector<KeyHit>;

/// A rectangle in the curve editor, edges included. The two values may come in either order.
struct KeyBox
{
    double startTime = 0.0;
    double endTime = 0.0;
    float lowValue = 0.0f;
    float highValue = 0.0f;

    bool HoldsTime(double time) const { return startTime <= time && time <= endTime; }
    bool HoldsValue(float value) const
    {
        return (lowValue <= value && value <= highValue) || (highValue <= value && value <= lowValue);
    }
};

using TimeMapping = std::function<double(double)>;
} // namespace Engine::Scene
