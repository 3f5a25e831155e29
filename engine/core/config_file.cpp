#include "engine/core/config_file.h"

#include "engine/core/archive.h"
#include "engine/core/keystream.h"
#include "engine/core/log.h"
#include "platform/files.h"

namespace Engine
{
namespace
{

constexpr int32_t kChecksumSize = 4;
constexpr int32_t kSmallestFile = 12;
constexpr KeystreamSeed kBodySeed{0x3B, 0xE1, 0x97};

constexpr uint32_t kChecksumWords[] = {0x9E3779B1, 0x7F4A7C16, 0xF39CC064, 0x5CEDC838, 0x082276B0, 0xBF3A2720,
                                       0xD1B54A40, 0x8CB92B80, 0x2545F500, 0xC2B2AE00, 0x27D4EC00, 0x16566800,
                                       0x85EBD000, 0x632BE000, 0xA0764000, 0xE7038000, 0x4F6D0000};

// Each word has its lowest bit in another place, so no choice of them cancels out: a damaged byte always shows.
static_assert([] {
    for (size_t i = 0; i < std::size(kChecksumWords); ++i)
        if (std::countr_zero(kChecksumWords[i]) != static_cast<int>(i))
            return false;
    return true;
}());

uint32_t Checksum(std::span<const uint8_t> bytes)
{
    uint32_t checksum = 0;
    size_t word = 0;
    for (const uint8_t byte : bytes)
    {
        for (int bit = 0; bit < 8; ++bit)
        {
            checksum ^= (byte >> bit & 1) ? kChecksumWords[word] : 0;
            word = word + 1 < std::size(kChecksumWords) ? word + 1 : 0;
        }
    }
    return checksum;
}

template <class... Arguments>
bool Refuse(const char* format, const Arguments&... arguments)
{
    CLog::Instance().WriteLine(format, arguments...);
    return false;
}

} // namespace

bool CConfigFile::Load(std::string_view path)
{
    const Platform::FileHandle file = Platform::OpenForReading(path);
    if (!file)
        return Refuse("CConfigFile::Load(...) : Cannot open file '%s' for reading", path);

    CFileStream disk(file.get());
    const int32_t size = disk.Size();
    if (size < kSmallestFile)
        return Refuse("CConfigFile::Load() : Wrong file size '%s'", path);

    try
    {
        CMemoryStream contents(disk.ReadToEnd());
        if (contents.Size() != size)
            return Refuse("CConfigFile::Load() : Error while reading file '%s'", path);
        if (!LoadFromMemory(contents))
            return false;
    }
    catch (const std::bad_alloc&)
    {
        return Refuse("CConfigFile::Load() : Cannot allocate memory '%s'", path);
    }
    m_changed = false;
    return true;
}

bool CConfigFile::Save(std::string_view path)
{
    m_saveFailure = Platform::WriteFailure::None;
    CMemoryStream contents;
    if (!SaveToMemory(contents))
        return Refuse("CConfigFile::Save() : Cannot save file '%s'", path);

    const Platform::ReplaceResult result = Platform::ReplaceFile(path, contents.Bytes(), &m_saveFailure);
    if (result == Platform::ReplaceResult::CannotOpen)
        return Refuse("CConfigFile::Save(...) : Cannot open file '%s' for writing", path);
    if (result == Platform::ReplaceResult::CannotWrite)
        return Refuse("CConfigFile::Save() : Cannot write file '%s'", path);
    m_changed = false;
    return true;
}

bool CConfigFile::LoadFromMemory(CStream& stream)
{
    if (stream.Size() < kSmallestFile)
        return false;

    try
    {
        stream.Seek(0);
        CArchive stored(stream, CArchive::Mode::Read);
        std::vector<uint8_t> bytes(static_cast<size_t>(stream.Size() - kChecksumSize));
        stored.ReadBytes(bytes.data(), bytes.size());
        ApplyKeystream(bytes, kBodySeed);
        if (stored.Read<uint32_t>() != Checksum(bytes))
            return Refuse("CConfigFile::LoadFromMemory() : Invalid file CRC");

        CMemoryStream body(std::move(bytes));
        CArchive archive(body, CArchive::Mode::Read);
        return ReadBody(archive);
    }
    catch (const CException& error)
    {
        return Refuse("CConfigFile::LoadFromMemory() : Exception : %s", error.GetMessage());
    }
}

bool CConfigFile::SaveToMemory(CStream& stream)
{
    try
    {
        CMemoryStream body;
        CArchive archive(body, CArchive::Mode::Write);
        SerializeIdentity(archive);
        if (!Serialize(archive, m_version))
            return Refuse("CConfigFile::SaveToMemory() : Serialize() : FAILED");

        std::vector<uint8_t> bytes = body.CopyBytes();
        ApplyKeystream(bytes, kBodySeed);
        CArchive stored(stream, CArchive::Mode::Write);
        stored.WriteBytes(bytes.data(), bytes.size());
        stored.Write(Checksum(body.Bytes()));
        return true;
    }
    catch (const CException& error)
    {
        return Refuse("CConfigFile::SaveToMemory() : Exception : %s", error.GetMessage());
    }
}

bool CConfigFile::SerializeIdentity(CArchive& archive) const
{
    uint32_t id = m_id;
    int32_t version = m_version;
    archive.Serialize(id, version);
    return id == m_id && version == m_version;
}

bool CConfigFile::ReadBody(CArchive& archive)
{
    if (archive.Read<uint32_t>() != m_id)
        return Refuse("CConfigFile::LoadFromMemory(...) : Incompatible file ID!");
    const int32_t version = archive.ReadInt32();
    if (version > m_version)
        return Refuse("CConfigFile::LoadFromMemory(...) : Incompatible file version!");
    return Serialize(archive, version) || Refuse("CConfigFile::LoadFromMemory(...) : Serialize() : FAILED");
}

} // namespace Engine
