#include "engine/graphics/quad_recorder.h"

#include "engine/geometry/block_hash.h"

#include <bit>
#include <cstdint>
#include <utility>

namespace Engine::Graphics
{

QuadRecorder::QuadRecorder()
{
    ClearIndex();
}

void QuadRecorder::Add(QuadRecord record)
{
    struct Key
    {
        Quad quad;
        std::uint32_t textureSerial;
        BlendFunc blend;
        std::uint32_t blending;
    };

    const CHardwareTexture* texture = record.texture ? record.texture->GetTexture() : nullptr;
    const auto key = std::bit_cast<decltype(Entry::key)>(
        Key{record.quad, texture ? texture->GetSerial() : 0, record.blend.func, record.blend.enabled});
    Entry entry{std::move(record), key, HashBlock(std::as_bytes(std::span(key))), kNoEntry};
    if (!Contains(entry))
    {
        std::uint32_t& first = m_firstInBucket[entry.hash % kBucketCount];
        entry.nextInBucket = std::exchange(first, static_cast<std::uint32_t>(m_entries.size()));
    }
    m_entries.push_back(std::move(entry));
}

bool QuadRecorder::Contains(const Entry& entry) const
{
    for (std::uint32_t index = m_firstInBucket[entry.hash % kBucketCount]; index != kNoEntry;
         index = m_entries[index].nextInBucket)
        if (m_entries[index].key == entry.key)
            return true;
    return false;
}

void QuadRecorder::ClearIndex()
{
    m_firstInBucket.fill(kNoEntry);
}

void QuadRecorder::Clear()
{
    ClearIndex();
    m_entries.clear();
}

} // namespace Engine::Graphics
