#include "engine/video/video.h"

#include "engine/core/exception.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_queue.h"
#include "engine/video/video_decoder_vp8.h"

namespace Engine
{
using namespace Graphics;

namespace
{
/// The side of the picture that a 1920 x 1080 film takes: 16 MiB, which any header may ask for.
constexpr int kPictureSideWithoutFrames = 2048;
} // namespace

void CVideo::Open(CStream& stream, CGraphics& graphics, CRefPointer<Sound::CSample> sample, bool inMemory)
{
    Close();
    if (inMemory)
        m_memoryCopy = CMemoryStream(stream.ReadToEnd());
    m_decoder = std::make_unique<CVideoDecoderVP8>();
    m_decoder->Init(inMemory ? m_memoryCopy : stream);
    m_graphics = &graphics;
    m_syncSample = std::move(sample);
    CreateTexture();
}

void CVideo::CreateTexture()
{
    const CPoint size = GetSize();
    const int side = RoundUpToPowerOfTwo(std::max(size.x, size.y));
    // Only the header sizes the frame picture, before anything is decoded. A damaged header may overstate its frames
    // and still play, as long as the picture costs no more than a full-HD film's would; past that, only frames that
    // state such a size can justify the memory, so a few forged bytes cannot take a gigabyte.
    const CPoint largest = m_decoder->GetLargestPicture();
    if (side > std::max(kPictureSideWithoutFrames, RoundUpToPowerOfTwo(std::max(largest.x, largest.y))))
        throw CException("CVideo::Open() : FAILED : A film of %dx%d whose frames hold pictures of %dx%d at most",
                         size.x, size.y, largest.x, largest.y);
    const int deviceSide = m_graphics->GetMaxTextureSide();
    if (side > deviceSide)
        throw CException("CVideo::Open() : FAILED : A film of %dx%d needs a texture of %dx%d, larger than the %dx%d "
                         "that the device makes",
                         size.x, size.y, side, side, deviceSide, deviceSide);

    const auto bitmap = MakeRef<CBitmap>();
    if (size.x == 0 || size.y == 0 || !bitmap->Create(side, side))
        throw CException("CVideo::Open() : FAILED : Can't make a picture of %dx%d", size.x, size.y);
    m_frameTexture = m_textures.emplace(*m_graphics).Create({.source = bitmap, .releaseSourcePixels = false});
}

void CVideo::Close()
{
    m_frameTexture.Reset();
    m_textures.reset();
    m_decoder.reset();
}

bool CVideo::Update(double time)
{
    if (m_syncSample && m_syncSample->GetDuration() > 0.0)
        m_currentTime = m_syncSample->GetPlayPosition(false);
    else
    {
        m_startTime = m_startTime.value_or(time);
        m_currentTime = time - *m_startTime;
    }
    return m_decoder->DecodeFrame(m_currentTime);
}

void CVideo::Draw(CVector2 position, CVector2 size)
{
    CHardwareTexture& texture = *m_frameTexture->GetTexture();
    m_decoder->UpdateTexture(texture);

    const float u = static_cast<float>(GetSize().x) / static_cast<float>(texture.GetWidth());
    const float v = static_cast<float>(GetSize().y) / static_cast<float>(texture.GetHeight());
    const uint32_t color = PackedWhiteWithAlpha(m_graphics->GetDrawAlpha());
    const CVector2 end = position + size;

    m_graphics->SetTextureFilter(kLinearFilter);
    m_graphics->GetRenderQueue().DrawTexturedQuad({{{position.x, position.y, 0, color, 0, 0},
                                                    {end.x, position.y, 0, color, u, 0},
                                                    {end.x, end.y, 0, color, u, v},
                                                    {position.x, end.y, 0, color, 0, v}}},
                                                  m_frameTexture);
    m_graphics->SetTextureFilter(kPointFilter);
}
} // namespace Engine
