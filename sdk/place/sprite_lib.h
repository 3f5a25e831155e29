#pragma once

#include "engine/core/string.h"
#include "sdk/place/sprite_reference.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine
{
class CArchive;
class CStream;
} // namespace Engine

namespace Engine::Graphics
{
class CDrawParams;
}

namespace PlaceSDK
{
class IMessageReporter;
}

namespace SprSDK
{

class CPlaceSpriteFile;
class CSprSpriteSet;
class CSprite;

/// One sprite of a listed sprite file, by name. Objects and map cells point at these.
class CFileChunk
{
public:
    CFileChunk(CPlaceSpriteFile& file, std::string_view name);
    ~CFileChunk();

    const Engine::CString& GetName() const { return m_name; }
    CPlaceSpriteFile& GetFile() const { return m_file; }
    /// Null until the file is loaded, and when it has no sprite of this name.
    CSprite* GetSprite() const { return m_sprite; }
    /// Null unless the engine loaded the sprite.
    Engine::Graphics::CDrawParams* GetDrawParams() const { return m_drawParams.get(); }
    void SetDrawParams(std::unique_ptr<Engine::Graphics::CDrawParams> drawParams);

private:
    friend class CPlaceSpriteFile;
    friend class CSprSpriteLib;

    void Serialize(Engine::CArchive& archive, int listVersion);

    CPlaceSpriteFile& m_file;
    Engine::CString m_name;
    CSprite* m_sprite = nullptr;
    std::unique_ptr<Engine::Graphics::CDrawParams> m_drawParams;
    /// As last read or written.
    std::uint32_t m_identifier = 0;
    /// Editor state, kept and written back.
    std::int32_t m_valueA = -1;
    std::int32_t m_valueB = -1;
};

/// One ".spr" file of a sprite library with the references into it.
class CPlaceSpriteFile
{
public:
    explicit CPlaceSpriteFile(std::string_view name);
    virtual ~CPlaceSpriteFile();

    const Engine::CString& GetName() const { return m_name; }
    const std::vector<std::unique_ptr<CFileChunk>>& GetReferences() const { return m_references; }
    /// Compares exactly.
    CFileChunk* FindReference(std::string_view spriteName) const;
    CFileChunk& AddReference(std::string_view spriteName);

    /// Reads the sprite set without making textures, unless it has one already. Throws PlaceSDK::CPlaceException.
    void Load() { LoadSpriteFile(m_name); }
    void LoadSpriteFile(std::string_view path);
    void Read(Engine::CStream& stream);

protected:
    /// Gives every sprite of the set to the reference of its name, adding those that are missing.
    void MatchReferences(const CSprSpriteSet& sprites);

private:
    Engine::CString m_name;
    std::unique_ptr<CSprSpriteSet> m_spriteSet;
    std::vector<std::unique_ptr<CFileChunk>> m_references;
};

/// The document or map that a sprite library belongs to.
class ISpriteLibOwner
{
public:
    virtual void EnumerateReferences(const PlaceSDK::SpriteRefVisitor& visitor) = 0;
    /// Names what uses the reference, for the message about a missing sprite.
    virtual std::string DescribeUses(const CFileChunk& reference) = 0;

protected:
    ~ISpriteLibOwner() = default;
};

/// The sprite files that a place or a map uses.
class CSprSpriteLib
{
public:
    /// From this list version on, the list and its references are wrapped in chunks.
    static constexpr int kChunkedListVersion = 0x1003;

    CSprSpriteLib() = default;
    virtual ~CSprSpriteLib() = default;

    void SetOwner(ISpriteLibOwner* owner) { m_owner = owner; }

    const std::vector<std::unique_ptr<CPlaceSpriteFile>>& GetFiles() const { return m_files; }
    /// Compares exactly.
    CPlaceSpriteFile* FindFile(std::string_view name) const;
    /// The reference of that name, listing it and its file when they are new.
    CFileChunk& GetOrAddReference(std::string_view fileName, std::string_view spriteName);
    /// The owner loses every reference into the file.
    void RemoveFile(const CPlaceSpriteFile& file);
    void Clear();

    /// Loads every file without textures; one that fails is reported and does not stop the others.
    void LoadAll(PlaceSDK::IMessageReporter& reporter);
    /// Throws Engine::CException listing the sprites that are in use but not in their files.
    void CheckReferecenes() const;

    /// Reading replaces the list, but keeps the entries whose names it finds again.
    void SerializeEmbedded(Engine::CArchive& archive, int listVersion);
    /// The reference that the list just read stores under the identifier, or null.
    CFileChunk* FindById(std::uint32_t identifier) const;
    /// Stores a reference as its identifier in the list, which must have been read or written first.
    void SerializeReference(Engine::CArchive& archive, CFileChunk*& reference) const;

protected:
    virtual std::unique_ptr<CPlaceSpriteFile> CreateFile(std::string_view name);

private:
    void WriteFiles(Engine::CArchive& archive, int listVersion);
    void ReadFiles(Engine::CArchive& archive, int listVersion);
    const CPlaceSpriteFile& MergeFile(std::unique_ptr<CPlaceSpriteFile> read);

    ISpriteLibOwner* m_owner = nullptr;
    std::vector<std::unique_ptr<CPlaceSpriteFile>> m_files;
    std::unordered_map<std::uint32_t, CFileChunk*> m_registry;
};

} // namespace SprSDK
