#pragma once

#include "engine/core/referenced.h"
#include "engine/image/pixel_format.h"

#include <string>
#include <vector>

namespace Engine::Graphics
{
/// A pixel format that the device can hold. Each driver derives its own record with the device's codes.
class TextureFormat : public CReferenced
{
public:
    explicit TextureFormat(const PixelFormat& format) : m_format(format) {}

    const PixelFormat& GetPixelFormat() const { return m_format; }
    /// "DXT5", "PVRTC4" or "R5G6B5A0".
    std::string GetName() const;

private:
    PixelFormat m_format;
};

/// The formats that a driver offers, in its order of preference.
class CTextureFormatList
{
public:
    void Add(CRefPointer<TextureFormat> format) { m_formats.push_back(std::move(format)); }
    void Clear() { m_formats.clear(); }
    bool IsEmpty() const { return m_formats.empty(); }
    const CRefPointer<TextureFormat>& Get(int index) const { return m_formats.at(static_cast<size_t>(index)); }
    void Log() const;

    /// The index of the format that best holds `wanted` on a display of `totalBits`; negative `alphaBits` mean 8.
    /// Throws only when the list is empty.
    int Choose(const PixelFormat& wanted, int totalBits, int alphaBits) const;

private:
    std::vector<CRefPointer<TextureFormat>> m_formats;
};
} // namespace Engine::Graphics
