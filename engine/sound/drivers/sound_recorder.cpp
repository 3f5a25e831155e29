#include "engine/sound/drivers/sound_recorder.h"

#include "engine/core/archive.h"
#include "platform/files.h"

namespace Engine::Sound
{
namespace
{

void WriteWaveHeader(CArchive& archive, uint32_t dataBytes)
{
    constexpr uint32_t kHeaderBytesInsideRiff = 36;
    constexpr int32_t kFormatBytes = 16;
    constexpr uint16_t kPcmTag = 1;
    constexpr uint16_t kChannels = 2;
    constexpr int32_t kRate = 44100;
    constexpr uint16_t kBits = 16;
    constexpr uint16_t kFrameBytes = kChannels * kBits / 8;

    archive.Write(FourCC("RIFF"));
    archive.Write(kHeaderBytesInsideRiff + dataBytes);
    archive.Write(FourCC("WAVE"));

    archive.Write(FourCC("fmt "));
    archive.WriteInt32(kFormatBytes);
    archive.WriteWord(kPcmTag);
    archive.WriteWord(kChannels);
    archive.WriteInt32(kRate);
    archive.WriteInt32(kRate * kFrameBytes);
    archive.WriteWord(kFrameBytes);
    archive.WriteWord(kBits);

    archive.Write(FourCC("data"));
    archive.Write(dataBytes);
}

} // namespace

void SoundRecorder::WriteWaveFile(std::string_view path) const
{
    const Platform::FileHandle file = Platform::OpenForWriting(path);
    if (!file)
        throw CException("Unable to create wave file '%s'", path);
    // Unbuffered, so that a full disk shows as a short write.
    std::setbuf(file.get(), nullptr);

    CFileStream stream(file.get());
    CArchive archive(stream, CArchive::Mode::Write);
    WriteWaveHeader(archive, static_cast<uint32_t>(m_chunks.size() * sizeof(MixedChunk)));
    for (const MixedChunk& chunk : m_chunks)
        archive.WriteBytes(chunk.data(), sizeof chunk);
}

} // namespace Engine::Sound
