#include "tests/support/game/threads_sheet.h"

#include "game/chapter/chapter_books.h"
#include "game/chapter/part_game.h"
#include "game/interface/notebook_pages.h"
#include "sdk/place/place_object_node.h"

#include <set>

namespace Testing
{

namespace
{
/// The threads are the first sheet of the notebook's second page, after the page of clues.
constexpr int kThreadsPage = 1;
constexpr int kThreadsSheet = 0;
} // namespace

std::optional<size_t> CountSpoolsOnThreadsSheet(const CPartGame& game)
{
    NoteBookPage* page = game.GetBooks().GetNoteBookPages().GetPage(kThreadsPage);
    const NoteBookEntry* threads = page ? page->GetEntry(kThreadsSheet) : nullptr;
    if (!threads)
        return std::nullopt;
    std::set<const CPlaceObjectNode*> spools;
    for (const CPlaceObjectNode* object : threads->objects)
    {
        if (object->GetName() == "spool")
            spools.insert(object);
    }
    return spools.size();
}

} // namespace Testing
