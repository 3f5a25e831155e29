#include "engine/graphics/column_log.h"

#include "engine/core/log.h"

namespace Engine::Graphics
{
void LogInColumns(std::string_view section, std::span<const std::string> entries, std::string_view separator)
{
    constexpr size_t kColumns = 4;
    const ScopedLogSection logSection(section);
    const size_t rows = (entries.size() + kColumns - 1) / kColumns;
    for (size_t row = 0; row < rows; ++row)
    {
        std::string line = entries[row];
        for (size_t index = row + rows; index < entries.size(); index += rows)
            line.append(separator).append(entries[index]);
        CLog::Instance().WriteLine("%s", line);
    }
}
} // namespace Engine::Graphics
