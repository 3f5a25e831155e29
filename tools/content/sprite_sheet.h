#pragma once

#include "tools/authoring/sprite/sprite_file_writer.h"
#include "tools/content/rasteriser.h"

namespace Content
{

/// Gathers drawings into one sprite file. Large paintings are stored lossy, everything else exact.
class SpriteSheet
{
public:
    /// Reads the element's d:fps, d:trim and d:exact.
    void Add(std::string_view name, std::vector<Picture> frames, const Element& element);

    bool IsEmpty() const { return m_names.empty(); }
    bool Contains(const std::string& name) const { return m_names.contains(name); }
    std::vector<uint8_t> ToBytes() const { return m_writer.ToBytes(); }

private:
    SprSDK::CompressionProfile& PaintingProfile();

    Authoring::CSpriteFileWriter m_writer;
    SprSDK::CompressionProfile* m_paintingProfile = nullptr;
    std::set<std::string> m_names;
};

} // namespace Content
