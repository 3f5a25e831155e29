#include "tests/support/chapter/altered_package.h"

#include "engine/core/exception.h"
#include "engine/core/pak_file.h"
#include "tools/authoring/package/package_writer.h"

namespace Testing
{

AlteredPackage::AlteredPackage(const std::string& path)
{
    Engine::CPakFile package;
    if (!package.Open(path) || package.GetMappedBytes().empty())
        throw Engine::CException("Can't map package '%s'", path);
    for (const auto& [name, entry] : package.GetEntries())
    {
        const auto bytes = package.GetMappedBytes().subspan(entry.offset, entry.size);
        files[name].assign(bytes.begin(), bytes.end());
    }
}

void AlteredPackage::RemoveFolder(std::string_view prefix)
{
    std::erase_if(files, [&](const auto& file) { return file.first.starts_with(prefix); });
}

void AlteredPackage::Save(const std::string& path) const
{
    Authoring::CPackageWriter writer;
    for (const auto& [name, bytes] : files)
        writer.Add(name, bytes);
    writer.Save(path);
}

} // namespace Testing
