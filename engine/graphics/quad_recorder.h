#pragma once

#include "engine/graphics/quad.h"
#include "engine/graphics/render_state_cache.h"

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
    };

    void Add(QuadRecord record);
    bool Contains(const Entry& entry) const;
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    /// Keeps the list, but no quad is found in it any more.
    void ClearIndex();
    void Clear();

private:
    static constexpr std::size_t kBucketCount = 512;

    std::vector<Entry> m_entries;
    /// Positions in the list, one per distinct key.
    std::array<std::vector<std::size_t>, kBucketCount> m_buckets;
};

} // namespace Engine::Graphics
