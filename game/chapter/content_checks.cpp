#include "game/chapter/content_checks.h"

#include "engine/core/float_to_int.h"
#include "engine/core/log.h"
#include "engine/graphics/anim_sprite.h"
#include "engine/graphics/draw_params.h"
#include "engine/graphics/spr_file.h"
#include "engine/reflection/property_values.h"
#include "engine/sound/sound_part.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/location_list.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/logic_document.h"
#include "sdk/place/place_sprite_node.h"

#include <utility>

using namespace Engine;
using namespace LogicSDK;
using Graphics::CDrawParams;

namespace
{

/// What a narrow screen cuts off at either side.
constexpr int kInvisibleStrip = 75;
/// A frame no wider than this is probably the wrong one.
constexpr int kSuspiciousWidth = 10;
constexpr char kSound[] = "PlaySoundFX";

struct FrameRule
{
    int frames;
    const char* complaint;
};

constexpr FrameRule kLocation0Rule{3, "Loc0 Object: %s (%s %i frames, should have 3: Inventory,Shadow,toFind)"};
constexpr FrameRule kPartRule{2, "Part Object: %s (%s %i frames, should have 2: onLocation,Inventory)"};
constexpr FrameRule kItemRule{4, "Inv  Object: %s (%s %i frames, should have 4: onLocation,Inventory,Shadow,toFind)"};

const CDrawParams* SpriteOf(const CPlaceObjectNode* node)
{
    const auto* sprite = dynamic_cast<const CPlaceSpriteNode*>(node);
    return sprite ? sprite->GetDrawParams() : nullptr;
}

void CheckInventorySprite(const CQuestObject& object, const CDrawParams& sprite)
{
    CLog& log = CLog::Instance();
    const CString& name = object.settings.displayName;
    const std::string_view spriteName = object.GetPlaceObject().AsSpriteObject().GetSpriteName();

    const FrameRule& rule = object.settings.inLocation0 ? kLocation0Rule : object.holder ? kPartRule : kItemRule;
    const int frames = sprite.GetFrameCount();
    if (frames != rule.frames)
        log.WriteLine(rule.complaint, name, spriteName, frames);
    if (sprite.GetAnimSprite() && sprite.GetAnimSprite()->GetFile().GetName().Find("items.spr") < 0)
        log.WriteLine("     Object: %s (%s sprite not in items.spr)", name, spriteName);

    for (const auto& [label, picture] : {std::pair{"    ", &sprite}, {"Pick", SpriteOf(object.settings.pickupTwin)}})
    {
        if (picture && picture->GetFrameWidth() <= kSuspiciousWidth)
            log.WriteLine("%s Object: %s (%s incorrect frame? sprite size to small: %ix%i)", label, name, spriteName,
                          picture->GetFrameWidth(), picture->GetFrameHeight());
    }
}

void CheckSpriteFrames(const CPartGame& game)
{
    const ScopedLogSection section("Check sprite frames errors");
    for (const CQuestObject* object : game.GetQuestObjects().GetAll())
    {
        const CDrawParams* sprite = object->GetSprite();
        if (!sprite)
            continue;
        // A bare handle counts as one frame; a sprite of a file may have none at all, which draws nothing.
        const int frames = sprite->GetFrameCount();
        if (object->settings.classicHiddenObject && frames != 1 && frames != 2)
            CLog::Instance().WriteLine("HO   Object: %s (%i frames, should have 1 or 2)", object->settings.displayName,
                                       frames);
        else if (!object->settings.classicHiddenObject && object->settings.hasInventoryPosition)
            CheckInventorySprite(*object, *sprite);
    }
}

double AreaOf(const CRect& rect)
{
    return (static_cast<double>(rect.right) - rect.left) * (static_cast<double>(rect.bottom) - rect.top);
}

void CheckInvisibleZones(const CPartGame& game)
{
    const ScopedLogSection section("Check objects in invisible zones");
    const CPoint screen = game.GetView().GetScreenSize();
    const std::pair<const char*, CRect> strips[] = {{"left", {0, 0, kInvisibleStrip, screen.y}},
                                                    {"right", {screen.x - kInvisibleStrip, 0, screen.x, screen.y}}};

    for (const CQuestObject* object : game.GetQuestObjects().GetAll())
    {
        const CRect rect = object->GetPlaceObject().GetPixelRect();
        for (const auto& [side, strip] : strips)
        {
            if (object->location != game.GetLocations().GetAt(0) && rect.Intersects(strip))
                CLog::Instance().WriteLine("Object %s (%i%%) at %s invisible part.", object->settings.displayName,
                                           FloatToInt(AreaOf(rect.ClippedTo(strip)) * 100.0 / AreaOf(rect)), side);
        }
    }
}

void CheckPlaceErrors(const CPartGame& game)
{
    const ScopedLogSection section("Check object place etc errors");
    for (const CQuestObject* object : game.GetQuestObjects().GetAll())
    {
        const CPlaceObjectNode* twin = object->settings.pickupTwin;
        if (object->settings.hasInventoryPosition && twin &&
            (twin->GetObject().GetFlags().flipX || twin->GetObject().GetFlags().flipY))
            CLog::Instance().WriteLine("Pickup Object %s have FlipX or FlipY.", object->GetPlaceObject().GetName());
    }
}

const CString& LogSample(const char* owner, const CLogicBlock& block, const CSettings& properties)
{
    CLog::Instance().Write("%s %s ", owner, block.GetName());
    const CString& sample = properties.Get<SampleRef>(kSound).sample;
    CLog::Instance().WriteLine("Sample: %s", sample);
    return sample;
}

/// Returns the number of faults.
int CheckSamplesOf(const CLogicBlock& block, const Sound::CSoundPart& sounds)
{
    int faults = 0;
    const auto requireSample = [&](const CString& sample) {
        if (sounds.FindFX(sample))
            return;
        CLog::Instance().WriteLine("Сэмпл не найден: %s", sample);
        ++faults;
    };

    if (block.GetProperties().Has(kSound))
    {
        const CString& sample = LogSample("Block:", block, block.GetProperties());
        if (block.GetKind() != BlockKind::Action && block.GetKind() != BlockKind::Memory)
        {
            CLog::Instance().WriteLine("Сэмпл указан не на Action или Memory блоке: %s, %s", block.GetName(), sample);
            ++faults;
        }
        requireSample(sample);
    }
    for (const CLogicConnector* connection : block.GetAllOutgoing())
    {
        if (connection->GetProperties().Has(kSound))
            requireSample(LogSample("Connector from", block, connection->GetProperties()));
    }
    return faults;
}

bool CheckSamples(const CPartGame& game)
{
    const ScopedLogSection section("Check samples");
    int faults = 0;
    for (const CLogicDocument* document : game.GetLogic().GetAllDocuments())
    {
        for (const CLogicBlock* block : document->GetBlocks())
            faults += CheckSamplesOf(*block, *game.GetResources().chapterSounds);
    }
    return faults == 0;
}

} // namespace

void CheckChapterContent(const CPartGame& game)
{
    CheckSpriteFrames(game);
    CheckInvisibleZones(game);
    CheckPlaceErrors(game);
    if (!CheckSamples(game))
        throw CException("Не найдены некоторые сэмплы. См.log.");
}
