#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Testing
{

using FileBytes = std::vector<uint8_t>;

/// A copy of a package, to be changed by a test. Names are in lower case with forward slashes.
class AlteredPackage
{
public:
    explicit AlteredPackage(const std::string& path);

    void RemoveFolder(std::string_view prefix);
    void Save(const std::string& path) const;

    std::map<std::string, FileBytes> files;
};

} // namespace Testing
