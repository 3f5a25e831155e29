#pragma once

#include "engine/core/in_file.h"
#include "engine/core/pak_format.h"
#include "engine/core/string.h"
#include "platform/files.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine
{

class CPakFile;
struct PakEntry;

/// A file of the game's content, as a read-only stream, wherever the file manager has found it.
/// While it is closed it reads as empty.
class CFile : public CStream
{
public:
    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    /// Writes a line to the log when the file cannot be opened. Throws CException for a package entry that claims more
    /// bytes than its package holds.
    bool Open(std::string_view name);
    /// For loaders that cannot go on without the file: throws CException as well.
    void OpenOrThrow(std::string_view name);
    void Close();

    bool IsOpen() const { return m_active != nullptr; }
    /// As it was given to `Open`.
    const CString& GetName() const { return m_name; }

    /// The whole file when it lies in a mapped package, else empty. Valid as long as the package is mounted.
    std::span<const uint8_t> GetMappedBytes() const
    {
        return m_memory ? m_memory->Bytes() : std::span<const uint8_t>();
    }

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void*, int32_t) override { return 0; }
    void Seek(int32_t offset, SeekOrigin origin = SeekOrigin::Start) override;
    int32_t Tell() override { return m_active ? m_active->Tell() : 0; }
    int32_t Size() override { return m_active ? m_active->Size() : 0; }

private:
    friend class CFileManager;

    bool OpenOnDisk(std::string_view path);
    bool OpenEntry(const std::shared_ptr<const CPakFile>& package, const PakEntry& entry);
    /// Throws CException, leaving the file closed, for an entry that the package cannot hold.
    void OpenRange(const PakEntry& entry);

    std::shared_ptr<const CPakFile> m_package;
    Platform::FileHandle m_handle;
    std::optional<CFileStream> m_disk;
    std::optional<CInFile> m_range;
    std::optional<CMemoryStream> m_memory;
    CStream* m_active = nullptr;
    CString m_name;
};

/// A package that could not be mounted, or was mounted without all of its bytes.
struct TroubledPackage
{
    CString path;
    PakTrouble trouble = PakTrouble::None;
};

/// Finds content by name: in the mounted packages first, then, if loose files are allowed, in the search folders.
/// Names ignore case and take either slash. Mount at start-up; opening is safe from any thread afterwards.
class CFileManager
{
public:
    using CFile = Engine::CFile;

    static CFileManager& Instance();

    /// Mounts a package at that place in the search order, or last when the index is negative.
    /// The log tells why a package is refused, and so does `GetTroubledPackages`.
    bool AddPakFile(std::string_view path, int index = -1);
    /// In the order in which they were added.
    const std::vector<TroubledPackage>& GetTroubledPackages() const { return m_troubled; }

    /// Off at first. With no search folders a loose file's name is taken as its path.
    void SetAllowLooseFiles(bool allow) { m_allowLooseFiles = allow; }
    bool AreLooseFilesAllowed() const { return m_allowLooseFiles; }

    /// Leaves "data" as the only search folder.
    void ResetFolders();
    /// The folder added last is searched first. A name cannot lead out of a folder.
    void AddFolder(std::string_view folder);

    /// Forgets all packages and folders and forbids loose files. Open files stay readable.
    void Reset() { *this = CFileManager(); }

    /// Unlike `CFile::Open` these write nothing to the log.
    bool OpenFile(std::string_view name, CFile& file) const;
    bool Exists(std::string_view name) const;

    /// Once a load has made its own copies, the memory of the packages' pages that it read can go back to the system.
    void ReleaseResidentPages() const;

private:
    bool OpenLooseFile(std::string_view name, CFile& file) const;

    std::vector<std::shared_ptr<const CPakFile>> m_packages;
    std::vector<TroubledPackage> m_troubled;
    std::vector<CString> m_folders;
    bool m_allowLooseFiles = false;
};

} // namespace Engine
