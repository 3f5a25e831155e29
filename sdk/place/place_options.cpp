#include "sdk/place/place_options.h"

#include "sdk/place/place_format.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kHeaderChunk = 0xEBACB;
constexpr uint32_t kHeaderVersion = 0x110;
constexpr uint32_t kOptionsChunk = 0xA1A1;
constexpr uint32_t kVersionWithFlagWord = 0x102;
constexpr uint32_t kItemChunk = 0x1515;
constexpr uint32_t kItemVersion = 0x101;

void SerializeItems(CArchive& archive, std::vector<CPlaceOptions::Item>& items)
{
    std::vector<CPlaceOptions::Item> stored = items;
    std::erase_if(stored, [](const CPlaceOptions::Item& item) { return item.transient; });
    stored.resize(archive.SerializeCount<CPlaceException>(stored.size(), kMinRecordBytes));
    for (CPlaceOptions::Item& item : stored)
    {
        const RequiredChunk chunk(archive, kItemChunk, kItemVersion);
        archive.Serialize(item.value1, item.value2);
    }
    if (archive.IsReading())
        items = std::move(stored);
}

} // namespace

void PlaceHeaderValues::Serialize(CArchive& archive)
{
    const RequiredChunk chunk(archive, kHeaderChunk, kHeaderVersion);
    archive.Serialize(factor, color2, color1);
}

void CPlaceOptions::Serialize(CArchive& archive)
{
    const RequiredChunk chunk(archive, kOptionsChunk, kVersionWithFlagWord);
    archive.Serialize(values[0]);
    auto& on = switches;
    if (chunk.Version() >= kVersionWithFlagWord)
        SerializeFlagWord(archive,
                          {{on[0], 0}, {on[1], 1}, {on[2], 2}, {on[3], 3}, {on[4], 4}, {on[5], 5}, {on[6], 6}});
    else
        archive.Serialize(on[0], on[1], on[2], on[3]);
    archive.Serialize(values[1], values[2], values[3], values[4]);
    SerializeItems(archive, items);
}

} // namespace PlaceSDK
