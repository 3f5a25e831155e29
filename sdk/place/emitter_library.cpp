#include "sdk/place/emitter_library.h"

#include "sdk/place/message_reporter.h"
#include "sdk/place/object_iterator.h"
#include "sdk/place/place_document.h"
#include "sdk/place/place_format.h"
#include "sdk/place/place_glim_object.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kLibraryChunk = 0x0AB2;
constexpr uint32_t kLibraryVersion = 0x101;
constexpr uint32_t kReservedChunk = 0x1A09;

struct StoredEntry
{
    static constexpr size_t kMinBytes = 6;

    uint32_t id = 0;
    CString fileName;
    CString emitterName;

    void Serialize(CArchive& archive) { archive.Serialize(id, fileName, emitterName); }
};

std::vector<CPlaceGlimObject*> CollectObjectsWithEmitter(const CPlaceDocument& document)
{
    std::vector<CPlaceGlimObject*> objects;
    for (CPlaceObjectIterator it(document); it.Next();)
    {
        auto* object = it.GetCurrent().QueryInterface<CPlaceGlimObject>();
        if (object && object->GetEmitter())
            objects.push_back(object);
    }
    return objects;
}

std::vector<StoredEntry> DescribeEmitters(CPlaceDocument& document)
{
    std::vector<StoredEntry> entries;
    for (const CPlaceGlimObject* object : CollectObjectsWithEmitter(document))
    {
        const CPlaceGlimEmitter* emitter = object->GetEmitter();
        entries.push_back({document.GetWriteID(emitter), emitter->GetFile().GetName(), emitter->GetName()});
    }
    return entries;
}

bool HasEmitter(const CPlaceEmitterFile& file, std::string_view name)
{
    for (int index = 0; index < file.GetEmitterCount(); ++index)
    {
        if (file.GetEmitterName(index) == name)
            return true;
    }
    return false;
}

} // namespace

CPlaceEmitterFile* CPlaceEmitterLibrary::FindFile(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(m_files, [&](const auto& file) { return EqualsNoCase(file->GetName(), name); });
    return found != m_files.end() ? found->get() : nullptr;
}

CPlaceEmitterFile& CPlaceEmitterLibrary::GetOrAddFile(std::string_view name)
{
    if (CPlaceEmitterFile* file = FindFile(name))
        return *file;
    return *m_files.emplace_back(m_document.GetFactory().CreateEmitterFile(name));
}

void CPlaceEmitterLibrary::RemoveFile(const CPlaceEmitterFile& file)
{
    for (CPlaceGlimObject* object : CollectObjectsWithEmitter(m_document))
    {
        if (&object->GetEmitter()->GetFile() == &file)
            object->RemoveEmitter();
    }
    std::erase_if(m_entries, [&](const auto& entry) { return entry.second.file == &file; });
    std::erase_if(m_files, [&](const auto& listed) { return listed.get() == &file; });
}

void CPlaceEmitterLibrary::Clear()
{
    while (!m_files.empty())
        RemoveFile(*m_files.front());
}

const CPlaceEmitterLibrary::Entry& CPlaceEmitterLibrary::UseEntry(uint32_t id)
{
    const auto found = m_entries.find(id);
    if (found == m_entries.end())
        throw CException("Can't find emitter by ID '%d'", static_cast<int32_t>(id));
    found->second.used = true;
    return found->second;
}

void CPlaceEmitterLibrary::ResolveGlimEmitters() const
{
    std::vector<CString> messages;
    for (const auto& [id, entry] : m_entries)
    {
        if (!entry.used || HasEmitter(*entry.file, entry.emitterName))
            continue;
        const CString message =
            FormatString("Unable to find glim emitter '%s' in '%s'", entry.emitterName, entry.file->GetName());
        if (std::ranges::find(messages, message) == messages.end())
            messages.push_back(message);
    }
    for (const CString& message : messages)
        m_document.GetReporter().Report(message);
}

void CPlaceEmitterLibrary::Serialize(CArchive& archive)
{
    std::vector<StoredEntry> entries = DescribeEmitters(m_document);
    std::vector<CString> fileNames;
    for (const auto& file : m_files)
        fileNames.push_back(file->GetName());

    const RequiredChunk chunk(archive, kLibraryChunk, kLibraryVersion);
    SerializeReserved(archive);
    archive.SerializeVector<CPlaceException>(entries, StoredEntry::kMinBytes);
    SerializeReservedChunk(archive, kReservedChunk, kLibraryVersion);
    archive.SerializeVector<CPlaceException>(fileNames);
    if (archive.IsWriting())
        return;

    ReplaceFiles(fileNames);
    ClearEntries();
    for (const StoredEntry& entry : entries)
    {
        CPlaceEmitterFile* file = FindFile(entry.fileName);
        if (!file)
            throw CException("Unknown glim filename '%s'", entry.fileName);
        m_entries[entry.id] = {file, entry.emitterName};
    }
}

void CPlaceEmitterLibrary::ReplaceFiles(const std::vector<CString>& names)
{
    std::vector<const CPlaceEmitterFile*> named;
    for (const CString& name : names)
        named.push_back(&GetOrAddFile(name));
    for (size_t index = m_files.size(); index-- > 0;)
    {
        if (std::ranges::find(named, m_files[index].get()) == named.end())
            RemoveFile(*m_files[index]);
    }
}

} // namespace PlaceSDK
