#include "engine/graphics/quad_recorder.h"

#include "engine/geometry/block_hash.h"

#include <algorithm>
#include <bit>

namespace Engine::Graphics
{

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
    Entry entry{std::move(record), key, HashBlock(std::as_bytes(std::span(key)))};
    if (!Contains(entry))
        m_buckets[entry.hash % kBucketCount].push_back(m_entries.size());
    m_entries.push_back(std::move(entry));
}

bool QuadRecorder::Contains(const Entry& entry) const
{
    return std::ranges::any_of(m_buckets[entry.hash % kBucketCount],
                               [&](std::size_t index) { return m_entries[index].key == entry.key; });
}

void QuadRecorder::ClearIndex()
{
    for (auto& bucket : m_buckets)
        bucket.clear();
}

void QuadRecorder::Clear()
{
    ClearIndex();
    m_entries.clear();
}

} // namespace Engine::Graphics
