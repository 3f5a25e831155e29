#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{
/// A few named texts, grouped under keys, that outlive the process. Every call goes to the file.
class KeyStore
{
public:
    /// The file need not exist, but its folder must.
    explicit KeyStore(std::string_view path) : m_path(path) {}

    std::optional<std::string> Get(std::string_view key, std::string_view name) const;
    /// False when the file cannot be written; it is then as it was.
    bool Set(std::string_view key, std::string_view name, std::string_view value) const;

private:
    using Values = std::map<std::pair<std::string, std::string>, std::string>;

    Values Read() const;

    std::string m_path;
};
} // namespace Platform
