#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace Testing
{

using FileReader = std::function<void(std::span<const uint8_t> bytes)>;

/// Feeds a reader a small valid file, then its truncations and copies with seeded damage. The reader must take the
/// valid file; for the others it may return or throw Engine::CException, but not crash or ask for absurd memory.
void ExpectSurvivesDamage(std::span<const uint8_t> validFile, const FileReader& read, int damagedCopies = 600);

} // namespace Testing
