#pragma once

#include "engine/core/string.h"

#include <string_view>

namespace Engine
{
class CSettings;
}
class IGameServices;

/// A click on a Skip that is still filling still answers, or it reads as a button that does not work: with how long it
/// has to go, in whole seconds and never fewer than one. The close-up's Skip and a mini-game's frame say it alike, and
/// while the words stand they count down with the charge.
namespace SkipWaitWords
{
/// Empty once the Skip has filled, `charge` going from 0 to 1 in `chargeTime` seconds.
Engine::CString Say(IGameServices& app, float charge, float chargeTime);
} // namespace SkipWaitWords

/// How long a line stands for its words to be read: a reader first finds it, then goes through it at a steady pace, a
/// word at a time.
float ReadingTime(const Engine::CSettings& tuning, std::string_view text);
