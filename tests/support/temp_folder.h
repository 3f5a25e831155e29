#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Testing
{

/// A fresh folder that is removed with everything in it when the scope ends.
class TempFolder
{
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return m_path; }
    std::string Path(std::string_view name) const { return m_path + '/' + std::string(name); }

    /// Both make the folders on the way and return the file's full path.
    std::string Write(std::string_view name, std::string_view text) const;
    std::string Write(std::string_view name, std::span<const uint8_t> bytes) const;

    /// Empty when there is no such file.
    std::string ReadText(std::string_view name) const;
    std::vector<uint8_t> ReadBytes(std::string_view name) const;

private:
    std::string m_path;
};

} // namespace Testing
