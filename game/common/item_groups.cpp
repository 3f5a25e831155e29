#include "game/common/item_groups.h"

#include "engine/graphics/spr_file.h"
#include "sdk/place/place_file.h"

using Engine::CString;
using Engine::Graphics::CSprFile;

namespace ItemGroups
{

void EnableAll(const CPlaceFile& place)
{
    for (CSprFile* file : place.GetSpriteFiles())
        file->SetImagesUsed(true);
}

bool EnableOnly(const CPlaceFile& place, std::span<const CString> keep, const CPlaceFile* other)
{
    bool anyDisabled = false;
    for (CSprFile* file : place.GetSpriteFiles())
    {
        if (!other || !Contains(*other, *file))
            anyDisabled |= DisableUnlessNamed(*file, keep);
    }
    return anyDisabled;
}

bool Contains(const CPlaceFile& place, const CSprFile& file)
{
    return std::ranges::count(place.GetSpriteFiles(), &file) != 0;
}

bool DisableUnlessNamed(CSprFile& file, std::span<const CString> keep)
{
    if (std::find(keep.begin(), keep.end(), file.GetName()) != keep.end())
        return false;
    file.SetImagesUsed(false);
    return true;
}

} // namespace ItemGroups
