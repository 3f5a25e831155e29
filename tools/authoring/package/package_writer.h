#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Authoring
{

struct PackageOptions
{
    bool scrambleIndex = false;
    /// Such a package cannot be mapped into memory, so it is slower to read.
    bool substituteEntries = false;
};

/// Collects files and writes them as a package. The same files give the same bytes, in whatever order they are added.
/// Failures throw Engine::CException.
class CPackageWriter
{
public:
    explicit CPackageWriter(PackageOptions options = {}) : m_options(options) {}

    /// Refuses a name that is empty, longer than 64 bytes or, but for case and slashes, already there.
    void Add(std::string_view name, std::span<const uint8_t> bytes);
    void Add(std::string_view name, std::string_view text);

    /// Adds every file below the folder, named by its path from there.
    void AddFolder(std::string_view folder);

    std::vector<uint8_t> ToBytes() const;
    void Save(std::string_view path) const;

private:
    struct File
    {
        std::string name;
        std::vector<uint8_t> bytes;
    };

    std::vector<uint8_t> BuildIndex() const;

    PackageOptions m_options;
    std::map<std::string, File> m_files;
};

} // namespace Authoring
