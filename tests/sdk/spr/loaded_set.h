#pragma once

#include "engine/core/archive.h"
#include "engine/image/bitmap.h"
#include "sdk/spr/sprite_set.h"

namespace Testing
{

/// A sprite set read from a file's bytes, with every page decoded.
struct LoadedSet : SprSDK::CSprSpriteSet
{
    explicit LoadedSet(std::span<const uint8_t> file, bool mapped = false)
    {
        Engine::CMemoryStream stream(file);
        Engine::CArchive archive(stream, Engine::CArchive::Mode::Read);
        ReadFile(archive);
        for (const auto& image : GetImages())
            image->LoadImageFromSprFile(stream, mapped ? file.data() : nullptr);
    }

    Engine::Graphics::CBitmapData Render(std::string_view name, size_t frameIndex = 0) const
    {
        using Engine::Graphics::CBitmap;
        const SprSDK::CSpriteFrame& frame = FindSprite(name)->frames.at(frameIndex);
        const auto canvas = Engine::MakeRef<CBitmap>();
        const auto page = Engine::MakeRef<CBitmap>();
        canvas->Create(frame.width, frame.height);
        for (const SprSDK::CSpritePart& part : frame.parts)
        {
            page->GetData() = part.image->GetData();
            const auto copy = part.turned ? &CBitmap::CopyRectTransposed : &CBitmap::CopyRect;
            std::invoke(copy, *canvas, Engine::CPoint(part.x, part.y), *page, Engine::CPoint(part.left, part.top),
                        Engine::CPoint(part.Width(), part.Height()));
        }
        return canvas->GetData();
    }
};

inline std::vector<uint8_t> FileOf(SprSDK::CSprSpriteSet& set)
{
    Engine::CMemoryStream stream;
    Engine::CArchive archive(stream, Engine::CArchive::Mode::Write);
    set.WriteFile(archive);
    return stream.CopyBytes();
}

} // namespace Testing
