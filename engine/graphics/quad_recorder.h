#pragma once

#include "engine/graphics/quad.h"
#include "engine/graphics/render_state_cache.h"

#include <cstdint>
#include <vector>

namespace Engine::Graphics
{

/// A quad as it would be drawn.
struct QuadRecord
{
    Quad quad;
    CRefPointer<CTextureHandle> texture;
    RecorderBlend blend;
};

/// The quads of one frame: in drawing order, and hashed so that another frame's quads are found quickly.
class QuadRecorder
{
public:
    struct Entry
    {
        QuadRecord record;
        /// Everything that shows, with the texture by its serial number: equal keys draw the same.
        std::array<std::uint32_t, 28> key;
        std::uint32_t hash;
        /// The next entry with the same bucket and another key, or kNoEntry.
        std::uint32_t nextInBucket;
    };

    QuadRecorder();

    void Add(QuadRecord record);
    bool Contains(const Entry& entry) const;
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    /// Keeps the list, but no quad is found in it any more.
    void ClearIndex();
    void Clear();

private:
    static constexpr std::size_t kBucketCount = 512;
    static constexpr std::uint32_t kNoEntry = UINT32_MAX;

    std::vector<Entry> m_entries;
    /// Each bucket's first entry, which chains one entry per distinct key through the list. The chains run through the
    /// entries, so that the index owns no blocks of its own whose number would hang on which buckets earlier frames
    /// happened to fill.
    std::array<std::uint32_t, kBucketCount> m_firstInBucket;
};

} // namespace Engine::Graphics
