#pragma once

#include "platform/files.h"

#include <cstdint>
#include <string_view>

namespace Engine
{

class CArchive;
class CStream;

/// A small file of persistent state, written whole and read whole: an identifier, a version and what `Serialize`
/// adds, all scrambled, followed by a checksum. Every failure is logged and answered with false.
/// A refused file may leave the object half read.
class CConfigFile
{
public:
    CConfigFile(uint32_t id, int32_t version) : m_id(id), m_version(version) {}
    virtual ~CConfigFile() = default;

    virtual bool Load(std::string_view path);
    /// A save that fails or is interrupted leaves the old file as it was.
    virtual bool Save(std::string_view path);
    /// Why the last `Save` could not write the file; None after one that did, or one that failed before writing.
    Platform::WriteFailure GetSaveFailure() const { return m_saveFailure; }

    bool LoadFromMemory(CStream& stream);
    bool SaveToMemory(CStream& stream);

    /// The version is that of the file, which may be older than the object's.
    virtual bool Serialize(CArchive& archive, int32_t version) = 0;

    uint32_t GetID() const { return m_id; }
    int32_t GetVersion() const { return m_version; }

    /// Cleared by every successful `Load` and `Save`.
    bool IsChanged() const { return m_changed; }
    void SetChanged() { m_changed = true; }

protected:
    /// Writes the identifier and the version once more, or reads them and tells whether both are exactly this object's.
    bool SerializeIdentity(CArchive& archive) const;

private:
    bool ReadBody(CArchive& archive);

    uint32_t m_id;
    int32_t m_version;
    bool m_changed = false;
    Platform::WriteFailure m_saveFailure = Platform::WriteFailure::None;
};

} // namespace Engine
