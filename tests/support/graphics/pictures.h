#pragma once

#include "engine/core/color.h"
#include "engine/geometry/rect.h"
#include "engine/image/bitmap_data.h"

#include <gtest/gtest.h>

#include <string>

namespace Testing
{
// Packed colours.
inline constexpr uint32_t kBlack = 0xFF000000;
inline constexpr uint32_t kRed = 0xFF0000FF;
inline constexpr uint32_t kGreen = 0xFF00FF00;
inline constexpr uint32_t kBlue = 0xFFFF0000;
inline constexpr uint32_t kWhite = 0xFFFFFFFF;

/// The mean of a packed colour's red, green and blue, 0 to 255: how light it looks, for telling dark from light.
constexpr float Lightness(uint32_t packed)
{
    return float(Engine::RedOf(packed) + Engine::GreenOf(packed) + Engine::BlueOf(packed)) / 3;
}

/// Whether no channel differs by more than the tolerance.
testing::AssertionResult SameColor(uint32_t actual, uint32_t expected, int tolerance = 0);
/// The same for every pixel; a failure tells how many differ and names the first.
testing::AssertionResult SamePicture(const Engine::Graphics::CBitmapData& actual,
                                     const Engine::Graphics::CBitmapData& expected, int tolerance = 0);

/// The smallest rectangle around the pixels that have another colour than the background; empty when there are none.
Engine::CRect BoundsOfDrawing(const Engine::Graphics::CBitmapData& picture, uint32_t background = kBlack);
/// The same around the pixels in which two pictures of one size differ: what one draw added to the other.
Engine::CRect BoundsOfDifference(const Engine::Graphics::CBitmapData& one, const Engine::Graphics::CBitmapData& other);
/// For composing an expected picture.
void FillRect(Engine::Graphics::CBitmapData& picture, const Engine::CRect& rect, uint32_t color);

/// Writes the picture where a person can look at it. Throws when that fails.
void SavePng(const Engine::Graphics::CBitmapData& picture, const std::string& path);
} // namespace Testing
