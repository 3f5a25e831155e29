#include "engine/sound/decoders/ogg_decoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace Engine::Sound
{
namespace
{

constexpr int kLittleEndian = 0;
constexpr int kWordBytes = 2;
constexpr int kSigned = 1;

/// Failures are negative, and a damaged file can claim any length.
int64_t ToFrames(ogg_int64_t count)
{
    return std::clamp<int64_t>(count, 0, UINT32_MAX);
}

/// A chained file plays on for as long as its links keep the first one's channels and rate.
bool GoesOnFrom(const vorbis_info& first, const vorbis_info* link)
{
    return link && link->channels == first.channels && link->rate == first.rate;
}

/// Of the links that play.
int64_t ChainLength(OggVorbis_File& vorbis)
{
    const vorbis_info& first = *ov_info(&vorbis, 0);
    int64_t length = 0;
    for (int link = 0; link < ov_streams(&vorbis) && GoesOnFrom(first, ov_info(&vorbis, link)); ++link)
        length += ToFrames(ov_pcm_total(&vorbis, link));
    return std::min<int64_t>(length, UINT32_MAX);
}

} // namespace

CSampleDecoderOgg::CSampleDecoderOgg(std::string_view name) : CSampleDecoderBase(name) {}

CSampleDecoderOgg::~CSampleDecoderOgg()
{
    EndDecoding();
}

bool CSampleDecoderOgg::BeginDecoding()
{
    auto vorbis = std::make_unique<OggVorbis_File>();
    if (ov_open_callbacks(this, vorbis.get(), nullptr, 0, {ReadInput, SeekInput, nullptr, TellInput}) < 0)
        return false;
    m_vorbis = std::move(vorbis);
    m_failed = false;

    const vorbis_info* const info = ov_info(m_vorbis.get(), 0);
    if (!info || info->channels > 2 || info->rate <= 0 || info->rate > INT32_MAX)
        return false;
    m_info = {MakeSampleFormat(info->channels, 16), static_cast<int32_t>(info->rate), ChainLength(*m_vorbis)};
    // The library leaves a chained file on its last link.
    Seek(0);
    return true;
}

void CSampleDecoderOgg::EndDecoding()
{
    if (m_vorbis)
        ov_clear(m_vorbis.get());
    m_vorbis.reset();
}

int64_t CSampleDecoderOgg::GetPosition()
{
    return m_vorbis ? ToFrames(ov_pcm_tell(m_vorbis.get())) : 0;
}

void CSampleDecoderOgg::Seek(int64_t frame)
{
    if (m_vorbis && !m_failed && ov_pcm_seek(m_vorbis.get(), frame) != 0)
        m_failed = true;
}

int32_t CSampleDecoderOgg::Read(std::span<uint8_t> buffer)
{
    if (!m_vorbis)
        return 0;
    // A decoder that the library failed to set up keeps its half-made tables, and decoding with them again divides
    // by zero.
    if (m_failed)
        return OV_EBADLINK;
    // The packets of the last page may hold more than the end that the page gives.
    const int64_t framesLeft = std::max<int64_t>(GetLength() - GetPosition(), 0);
    buffer = buffer.first(
        static_cast<size_t>(std::min<int64_t>(std::ssize(buffer), framesLeft * BytesPerFrame(GetFormat()))));
    if (buffer.empty())
        return 0;

    int link = 0;
    const long bytes = ov_read(m_vorbis.get(), reinterpret_cast<char*>(buffer.data()), static_cast<int>(buffer.size()),
                               kLittleEndian, kWordBytes, kSigned, &link);
    // A hole is a page lost on the way, after which decoding goes on.
    m_failed = bytes < 0 && bytes != OV_HOLE;
    if (bytes > 0 && !GoesOnFrom(*ov_info(m_vorbis.get(), 0), ov_info(m_vorbis.get(), link)))
        return 0;
    return static_cast<int32_t>(bytes);
}

size_t CSampleDecoderOgg::ReadInput(void* buffer, size_t size, size_t count, void* decoder)
{
    CStream& input = static_cast<CSampleDecoderOgg*>(decoder)->Input();
    return static_cast<size_t>(input.Read(buffer, static_cast<int32_t>(size * count))) / size;
}

int CSampleDecoderOgg::SeekInput(void* decoder, int64_t offset, int origin)
{
    CStream& input = static_cast<CSampleDecoderOgg*>(decoder)->Input();
    const int64_t target = offset + (origin == SEEK_CUR ? input.Tell() : origin == SEEK_END ? input.Size() : 0);
    if (target < 0 || target > INT32_MAX)
        return -1;
    input.Seek(static_cast<int32_t>(target));
    return 0;
}

long CSampleDecoderOgg::TellInput(void* decoder)
{
    return static_cast<CSampleDecoderOgg*>(decoder)->Input().Tell();
}

} // namespace Engine::Sound
