#include "engine/sound/decoders/sample_decoder.h"

#include "engine/core/archive.h"
#include "engine/sound/decoders/ogg_decoder.h"
#include "engine/sound/decoders/wav_decoder.h"

namespace Engine::Sound
{
namespace
{

constexpr std::string_view kExtensions[] = {".ogg", ".wav", ""};

bool HasExtension(std::string_view name, std::string_view extension)
{
    return !extension.empty() && name.ends_with(extension) && name.find(extension) == name.size() - extension.size();
}

} // namespace

std::unique_ptr<CSampleDecoderBase> CSampleDecoderBase::CreateDecoderByFileFormat(CStream& input, std::string_view name)
{
    const int32_t position = input.Tell();
    uint32_t magic = 0;
    input.Read(&magic, sizeof magic);
    input.Seek(position);

    if (magic == FourCC("RIFF"))
        return std::make_unique<CSampleDecoderWav>(name);
    if (magic == FourCC("OggS"))
        return std::make_unique<CSampleDecoderOgg>(name);
    throw CException("Sound::CSampleDecoderBase::CreateDecoderByFileFormat(...) : FAILED: Can't delete sample format");
}

std::unique_ptr<CSampleDecoderBase> CSampleDecoderBase::CreateForFile(std::string_view name)
{
    CFile file;
    for (const std::string_view extension : kExtensions)
        if (HasExtension(name, extension) && file.Open(name))
            return CreateDecoderByFileFormat(file, name);
    for (const std::string_view extension : kExtensions)
        if (file.Open(CString::Concat(name, extension)))
            return CreateDecoderByFileFormat(file, file.GetName());
    return std::make_unique<CSampleDecoderWav>(name);
}

bool CSampleDecoderBase::Open()
{
    Close();
    m_opened = m_file.Open(m_name) && BeginDecoding();
    if (!m_opened)
        Close();
    return m_opened;
}

void CSampleDecoderBase::Close()
{
    EndDecoding();
    m_copy.reset();
    m_file.Close();
    m_opened = false;
}

void CSampleDecoderBase::CopyFileToMemory()
{
    if (!m_file.IsOpen())
        return;

    const int32_t position = m_file.Tell();
    const int32_t size = m_file.Size();
    m_file.Seek(0);
    std::vector<uint8_t> bytes = m_file.ReadToEnd();
    m_file.Close();
    if (std::ssize(bytes) != size)
        throw CException("CopyFileToMemory() : FAILED : Unable to read sample file from disk to memory");
    m_copy.emplace(std::move(bytes)).Seek(position);
}

} // namespace Engine::Sound
