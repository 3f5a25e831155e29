#include "sdk/place/sprite_lib.h"

#include "engine/core/file_manager.h"
#include "engine/graphics/draw_params.h"
#include "sdk/place/message_reporter.h"
#include "sdk/place/place_format.h"
#include "sdk/spr/sprite_set.h"

#include <unordered_set>

using namespace Engine;
using PlaceSDK::CPlaceException;

namespace SprSDK
{
namespace
{

constexpr uint32_t kListChunk = 0x9090;
constexpr uint32_t kVersionWithTotal = 0x1003;
constexpr uint32_t kReferenceChunk = 0x2020;
constexpr uint32_t kReferenceVersion = 0x101;

constexpr size_t kMinFileBytes = 5;
constexpr size_t kMinReferenceBytes = 29;

template <class Item>
Item* FindByName(const std::vector<std::unique_ptr<Item>>& items, std::string_view name)
{
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item->GetName() == name; });
    return found != items.end() ? found->get() : nullptr;
}

} // namespace

CFileChunk::CFileChunk(CPlaceSpriteFile& file, std::string_view name) : m_file(file), m_name(name) {}

CFileChunk::~CFileChunk() = default;

void CFileChunk::SetDrawParams(std::unique_ptr<Graphics::CDrawParams> drawParams)
{
    m_drawParams = std::move(drawParams);
}

void CFileChunk::Serialize(CArchive& archive, int listVersion)
{
    const auto serializeFields = [&] {
        archive.Serialize(m_identifier, m_name);
        PlaceSDK::SerializeReserved(archive, 2);
        archive.Serialize(m_valueA, m_valueB);
        PlaceSDK::SerializeReserved(archive, 2);
    };
    if (listVersion < CSprSpriteLib::kChunkedListVersion)
        return serializeFields();
    const PlaceSDK::RequiredChunk chunk(archive, kReferenceChunk, kReferenceVersion, "CFileChunk:Error");
    serializeFields();
}

CPlaceSpriteFile::CPlaceSpriteFile(std::string_view name) : m_name(name) {}

CPlaceSpriteFile::~CPlaceSpriteFile() = default;

CFileChunk* CPlaceSpriteFile::FindReference(std::string_view spriteName) const
{
    return FindByName(m_references, spriteName);
}

CFileChunk& CPlaceSpriteFile::AddReference(std::string_view spriteName)
{
    return *m_references.emplace_back(std::make_unique<CFileChunk>(*this, spriteName));
}

void CPlaceSpriteFile::LoadSpriteFile(std::string_view path)
{
    if (m_spriteSet)
        return;
    CFileManager::CFile file;
    if (!file.Open(path))
        throw CPlaceException("CPlaceSpriteFile::LoadSpriteFile() : FAILED : Can't open '%s'", path);
    Read(file);
}

void CPlaceSpriteFile::Read(CStream& stream)
{
    stream.Seek(0);
    CArchive archive(stream, CArchive::Mode::Read);
    auto sprites = std::make_unique<CSprSpriteSet>();
    sprites->ReadFile(archive);
    MatchReferences(*sprites);
    m_spriteSet = std::move(sprites);
}

void CPlaceSpriteFile::MatchReferences(const CSprSpriteSet& sprites)
{
    for (const auto& reference : m_references)
        reference->m_sprite = nullptr;
    for (const auto& sprite : sprites.GetSprites())
    {
        CFileChunk* reference = FindReference(sprite->name);
        (reference ? *reference : AddReference(sprite->name)).m_sprite = sprite.get();
    }
}

std::unique_ptr<CPlaceSpriteFile> CSprSpriteLib::CreateFile(std::string_view name)
{
    return std::make_unique<CPlaceSpriteFile>(name);
}

CPlaceSpriteFile* CSprSpriteLib::FindFile(std::string_view name) const
{
    return FindByName(m_files, name);
}

CFileChunk& CSprSpriteLib::GetOrAddReference(std::string_view fileName, std::string_view spriteName)
{
    CPlaceSpriteFile* file = FindFile(fileName);
    if (!file)
        file = m_files.emplace_back(CreateFile(fileName)).get();
    CFileChunk* reference = file->FindReference(spriteName);
    return reference ? *reference : file->AddReference(spriteName);
}

void CSprSpriteLib::RemoveFile(const CPlaceSpriteFile& file)
{
    const auto isInFile = [&](const CFileChunk* reference) { return reference && &reference->GetFile() == &file; };
    if (m_owner)
    {
        m_owner->EnumerateReferences([&](CFileChunk*& reference) {
            if (isInFile(reference))
                reference = nullptr;
        });
    }
    std::erase_if(m_registry, [&](const auto& entry) { return isInFile(entry.second); });
    std::erase_if(m_files, [&](const auto& listed) { return listed.get() == &file; });
}

void CSprSpriteLib::Clear()
{
    while (!m_files.empty())
        RemoveFile(*m_files.back());
}

void CSprSpriteLib::LoadAll(PlaceSDK::IMessageReporter& reporter)
{
    for (const auto& file : m_files)
    {
        try
        {
            file->Load();
        }
        catch (const CException& error)
        {
            reporter.Report(error.GetMessage());
        }
    }
}

void CSprSpriteLib::CheckReferecenes() const
{
    if (!m_owner)
        return;
    std::unordered_set<const CFileChunk*> used;
    m_owner->EnumerateReferences([&](const CFileChunk* reference) { used.insert(reference); });

    CString missing;
    for (const auto& file : m_files)
    {
        for (const auto& reference : file->GetReferences())
        {
            if (!reference->GetSprite() && used.contains(reference.get()))
                missing += FormatString("Can't find sprite '%s', empty assigned: %s\r\n", reference->GetName(),
                                        m_owner->DescribeUses(*reference));
        }
    }
    if (!missing.IsEmpty())
        throw CException("SprSDK::CSprSpriteLib::CheckReferecenes() : FAILED : %s", missing);
}

CFileChunk* CSprSpriteLib::FindById(uint32_t identifier) const
{
    const auto found = m_registry.find(identifier);
    return identifier != 0 && found != m_registry.end() ? found->second : nullptr;
}

void CSprSpriteLib::SerializeReference(CArchive& archive, CFileChunk*& reference) const
{
    if (archive.IsWriting())
        archive.Write<uint32_t>(reference ? reference->m_identifier : 0);
    else
        reference = FindById(archive.Read<uint32_t>());
}

void CSprSpriteLib::SerializeEmbedded(CArchive& archive, int listVersion)
{
    const auto serializeFiles = archive.IsWriting() ? &CSprSpriteLib::WriteFiles : &CSprSpriteLib::ReadFiles;
    if (listVersion < kChunkedListVersion)
        return (this->*serializeFiles)(archive, listVersion);

    const PlaceSDK::RequiredChunk chunk(archive, kListChunk, kVersionWithTotal);
    if (chunk.Version() >= kVersionWithTotal)
    {
        size_t total = 0;
        for (const auto& file : m_files)
            total += file->GetReferences().size();
        archive.SerializeCount<CPlaceException>(total, kMinReferenceBytes);
    }
    (this->*serializeFiles)(archive, listVersion);
}

void CSprSpriteLib::WriteFiles(CArchive& archive, int listVersion)
{
    uint32_t identifier = 0;
    archive.SerializeCount(m_files.size(), kMinFileBytes);
    for (const auto& file : m_files)
    {
        archive.WriteString(file->GetName());
        archive.SerializeCount(file->GetReferences().size(), kMinReferenceBytes);
        for (const auto& reference : file->GetReferences())
        {
            reference->m_identifier = ++identifier;
            reference->Serialize(archive, listVersion);
        }
    }
}

void CSprSpriteLib::ReadFiles(CArchive& archive, int listVersion)
{
    std::vector<std::unique_ptr<CPlaceSpriteFile>> read(archive.SerializeCount<CPlaceException>(0, kMinFileBytes));
    for (auto& file : read)
    {
        file = CreateFile(archive.ReadString());
        for (size_t left = archive.SerializeCount<CPlaceException>(0, kMinReferenceBytes); left > 0; --left)
            file->AddReference({}).Serialize(archive, listVersion);
    }

    m_registry.clear();
    std::unordered_set<const CPlaceSpriteFile*> named;
    for (auto& file : read)
        named.insert(&MergeFile(std::move(file)));
    for (size_t index = m_files.size(); index-- > 0;)
    {
        if (!named.contains(m_files[index].get()))
            RemoveFile(*m_files[index]);
    }
}

const CPlaceSpriteFile& CSprSpriteLib::MergeFile(std::unique_ptr<CPlaceSpriteFile> read)
{
    const CPlaceSpriteFile* existing = FindFile(read->GetName());
    for (const auto& reference : read->GetReferences())
        m_registry.try_emplace(reference->m_identifier,
                               existing ? existing->FindReference(reference->GetName()) : reference.get());
    return existing ? *existing : *m_files.emplace_back(std::move(read));
}

} // namespace SprSDK
