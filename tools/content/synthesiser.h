#pragma once

#include "tools/content/element.h"

namespace Content
{

constexpr int kSampleRate = 44100;

/// Plays a <sound> into interleaved 16-bit stereo. A looping sound ends with its last beat, and what still rings
/// then is heard at its start.
std::vector<int16_t> Synthesise(const Element& sound, int transposition, bool looping);

} // namespace Content
