#pragma once

#include "tools/content/job.h"

namespace Content
{

/// Keeps the products of jobs in a folder, under a hash of the job and of the tools that did it.
/// Several builds may share the folder at once.
class ProductCache
{
public:
    /// A change to any file under the tool folders makes everything stale.
    ProductCache(std::filesystem::path folder, const std::vector<std::filesystem::path>& toolFolders);

    std::optional<Products> Find(const Job& job) const;
    void Store(const Job& job, Products products) const;

private:
    std::filesystem::path PathFor(const Job& job) const;

    std::filesystem::path m_folder;
    size_t m_toolHash = 0;
};

/// Readers see the old file or the new one, never a part of it.
void ReplaceFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

} // namespace Content
