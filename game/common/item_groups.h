#pragma once

#include "engine/core/string.h"

#include <span>

namespace Engine::Graphics
{
class CSprFile;
}

class CPlaceFile;

/// Which of a place's sprite files have textures, for playing in little memory. A change takes effect with the next
/// `LoadWithProgress`. Names are those of `CSprFile::GetName` and must match exactly.
namespace ItemGroups
{

void EnableAll(const CPlaceFile& place);
/// Switches off every sprite file that is neither named nor shared with `other`. True when there was one.
bool EnableOnly(const CPlaceFile& place, std::span<const Engine::CString> keep, const CPlaceFile* other = nullptr);
bool Contains(const CPlaceFile& place, const Engine::Graphics::CSprFile& file);
/// True when the file was switched off.
bool DisableUnlessNamed(Engine::Graphics::CSprFile& file, std::span<const Engine::CString> keep);

} // namespace ItemGroups
