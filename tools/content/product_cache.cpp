#include "tools/content/product_cache.h"

#include "engine/core/archive.h"

#include <fstream>
#include <random>

using namespace Engine;

namespace Content
{
namespace
{

void Serialize(CArchive& archive, Products& products)
{
    products.resize(archive.SerializeCount(products.size(), 1));
    for (Product& product : products)
    {
        archive.SerializeAs<CString>(product.name);
        archive.Serialize(product.localised);
        product.bytes.resize(archive.SerializeCount(product.bytes.size(), 1));
        archive.SerializeBytes(product.bytes.data(), product.bytes.size());
    }
}

} // namespace

ProductCache::ProductCache(std::filesystem::path folder, const std::vector<std::filesystem::path>& toolFolders)
    : m_folder(std::move(folder))
{
    for (const std::filesystem::path& toolFolder : toolFolders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(toolFolder))
            if (entry.is_regular_file())
                m_toolHash += std::hash<std::string>()(ReadFile(entry.path()));
}

std::filesystem::path ProductCache::PathFor(const Job& job) const
{
    const size_t hash = std::hash<std::string>()(fmt::format("{} {} {}", m_toolHash, job.name, job.fingerprint));
    return m_folder / fmt::format("{:016x}", hash);
}

std::optional<Products> ProductCache::Find(const Job& job) const
{
    const std::filesystem::path path = PathFor(job);
    if (!std::filesystem::exists(path))
        return std::nullopt;

    const std::string file = ReadFile(path);
    CMemoryStream stream(std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
    CArchive archive(stream, CArchive::Mode::Read);
    Products products;
    Serialize(archive, products);
    return products;
}

void ProductCache::Store(const Job& job, Products products) const
{
    CMemoryStream stream;
    CArchive archive(stream, CArchive::Mode::Write);
    Serialize(archive, products);
    ReplaceFile(PathFor(job), stream.Bytes());
}

void ReplaceFile(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    std::filesystem::create_directories(path.parent_path());
    const std::string draft = fmt::format("{}.{}", path.string(), std::random_device()());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    stream.close();
    if (!stream)
        throw CException("%s: cannot be written", path.string());
    std::filesystem::rename(draft, path);
}

} // namespace Content
