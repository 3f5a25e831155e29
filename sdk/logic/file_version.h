#pragma once

#include <cstdint>

/// The versions of ".logic" files, each named for what it was the first to have.
namespace LogicSDK::FileVersion
{

constexpr uint32_t kLocationOutput = 0x2000;
constexpr uint32_t kSpareBlockWord = 0x3000;
constexpr uint32_t kStringList = 0x3001;
constexpr uint32_t kSelection = 0x4001;
constexpr uint32_t kViewAtEnd = 0x5000;
constexpr uint32_t kObjectTestedPin = 0x5000;
constexpr uint32_t kMessageOutput = 0x6000;
constexpr uint32_t kColors = 0x7000;
constexpr uint32_t kAliases = 0x8000;
/// Neither the spare word of blocks nor the empty property list of pins.
constexpr uint32_t kNoSpareFields = 0x8001;
constexpr uint32_t kComments = 0x9000;
constexpr uint32_t kPinCounts = 0xA000;
constexpr uint32_t kCurrent = 0xA000;

} // namespace LogicSDK::FileVersion
