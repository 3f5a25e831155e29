#pragma once

#include "engine/core/stream.h"
#include "engine/graphics/texture_manager.h"
#include "engine/sound/sample.h"
#include "engine/video/video_decoder.h"

#include <optional>

namespace Engine
{
/// Plays one video, once. Times are in seconds. A damaged file throws CException, from Open or from Update.
class CVideo
{
public:
    /// With a sample, its play position paces the picture. Unless `inMemory`, the stream must last until Close.
    void Open(CStream& stream, Graphics::CGraphics& graphics, CRefPointer<Sound::CSample> sample, bool inMemory);
    void Close();

    // These are for an open video.

    /// Without a sample, the video starts at the first time given. True when it has ended.
    bool Update(double time);
    void Draw(CVector2 position, CVector2 size);
    CPoint GetSize() const { return m_decoder->GetSize(); }
    double GetDuration() const { return m_decoder->GetDuration(); }
    /// Where the last update found the video; negative before the first.
    double GetCurrentTime() const { return m_currentTime; }

private:
    void CreateTexture();

    Graphics::CGraphics* m_graphics = nullptr;
    CMemoryStream m_memoryCopy;
    std::unique_ptr<CVideoDecoder> m_decoder;
    std::optional<Graphics::CTextureList> m_textures;
    CRefPointer<Graphics::CTextureHandle> m_frameTexture;
    CRefPointer<Sound::CSample> m_syncSample;
    std::optional<double> m_startTime;
    double m_currentTime = -1.0;
};
} // namespace Engine
