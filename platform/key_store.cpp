#include "platform/key_store.h"

#include "platform/files.h"

#include <fstream>
#include <iomanip>
#include <sstream>

// A line of the file holds three quoted texts: the key, the name and the value.

namespace Platform
{
std::optional<std::string> KeyStore::Get(std::string_view key, std::string_view name) const
{
    const Values values = Read();
    const auto found = values.find({std::string(key), std::string(name)});
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

bool KeyStore::Set(std::string_view key, std::string_view name, std::string_view value) const
{
    Values values = Read();
    values[{std::string(key), std::string(name)}] = value;

    std::ostringstream lines;
    for (const auto& [place, text] : values)
        lines << std::quoted(place.first) << ' ' << std::quoted(place.second) << ' ' << std::quoted(text) << '\n';
    const std::string contents = lines.str();
    return ReplaceFile(m_path, std::vector<uint8_t>(contents.begin(), contents.end())) == ReplaceResult::Done;
}

KeyStore::Values KeyStore::Read() const
{
    Values values;
    std::ifstream file(m_path);
    for (std::string key, name, value; file >> std::quoted(key) >> std::quoted(name) >> std::quoted(value);)
        values[{key, name}] = value;
    return values;
}
} // namespace Platform
