#include "game/chapter/book_pictures.h"

#include "engine/graphics/spr_file.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/part_game.h"
#include "game/common/item_groups.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_sprite_node.h"

namespace
{
void AddSpriteFiles(CPlaceObjectNode& object, std::vector<Engine::CString>& names)
{
    if (object.IsGroup())
    {
        for (CPlaceObjectNode& child : object.GetChildren())
            AddSpriteFiles(child, names);
    }
    else if (const auto* sprite = object.IsSprite() ? object.AsSpriteObject().GetDrawParams() : nullptr)
    {
        names.push_back(sprite->GetSprFile()->GetName());
    }
}
} // namespace

void SelectBookPictures(const CPartGame& game, const CPlaceFile& place, std::span<CPlaceObjectNode* const> objects)
{
    const ChapterResources& resources = game.GetResources();
    std::vector<Engine::CString> needed = resources.itemSprites;
    for (const auto& shared : {resources.sprites.notebook, resources.sprites.guide})
    {
        if (shared)
            needed.push_back(shared->GetName());
    }
    for (CPlaceObjectNode* object : objects)
        AddSpriteFiles(*object, needed);

    ItemGroups::EnableAll(place);
    ItemGroups::EnableOnly(place, needed);
}
