#pragma once

#include <cstddef>
#include <optional>

class CPartGame;

namespace Testing
{

/// The spools that the notebook's sheet of threads lists, each counted once: the sheet is filled again after a save has
/// been looked at, so that one spool can stand on it twice. Nothing when the notebook has no such sheet.
std::optional<size_t> CountSpoolsOnThreadsSheet(const CPartGame& game);

} // namespace Testing
