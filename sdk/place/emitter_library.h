#pragma once

#include "engine/core/string.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine
{
class CArchive;
}

namespace PlaceSDK
{

class CPlaceDocument;

/// A particle file that a document uses. This form knows only its name; the engine's also loads it.
class CPlaceEmitterFile
{
public:
    explicit CPlaceEmitterFile(std::string_view name) : m_name(name) {}
    virtual ~CPlaceEmitterFile() = default;

    const Engine::CString& GetName() const { return m_name; }
    virtual int GetEmitterCount() const { return 0; }
    virtual std::string_view GetEmitterName(int) const { return {}; }

private:
    Engine::CString m_name;
};

/// The particle files of a document and, while it is read, the emitters that its objects name by ID.
class CPlaceEmitterLibrary
{
public:
    struct Entry
    {
        CPlaceEmitterFile* file = nullptr;
        Engine::CString emitterName;
        bool used = false;
    };

    explicit CPlaceEmitterLibrary(CPlaceDocument& document) : m_document(document) {}

    /// In the order of first use.
    const std::vector<std::unique_ptr<CPlaceEmitterFile>>& GetFiles() const { return m_files; }
    /// Ignores case.
    CPlaceEmitterFile* FindFile(std::string_view name) const;
    /// The entry of that name, made through the document's factory when there is none.
    CPlaceEmitterFile& GetOrAddFile(std::string_view name);
    /// Objects whose emitter came from the file lose it.
    void RemoveFile(const CPlaceEmitterFile& file);
    void Clear();

    /// Marks the entry as used. Throws Engine::CException for an ID that the file did not list.
    const Entry& UseEntry(std::uint32_t id);
    /// Reports the used emitters that their particle files lack.
    void ResolveGlimEmitters() const;
    void ClearEntries() { m_entries.clear(); }

    void Serialize(Engine::CArchive& archive);

private:
    void ReplaceFiles(const std::vector<Engine::CString>& names);

    CPlaceDocument& m_document;
    std::vector<std::unique_ptr<CPlaceEmitterFile>> m_files;
    std::map<std::uint32_t, Entry> m_entries;
};

} // namespace PlaceSDK
