#include "game/chapter/logic_dump.h"

#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/part_game.h"
#include "sdk/logic/logic_document.h"

#include <algorithm>
#include <cstdio>

using namespace Engine;
using namespace LogicSDK;

namespace
{

using Dialog = std::vector<const CLogicBlock*>;

/// The start and the messages that single connections chain to it in one direction. A ring ends where it closes.
Dialog FollowChain(const CLogicBlock& start, bool forward)
{
    Dialog chain{&start};
    for (;;)
    {
        const auto links = forward ? chain.back()->GetAllOutgoing() : chain.back()->GetAllIncoming();
        if (links.size() != 1)
            return chain;
        const CLogicBlock* next = forward ? &links.front()->GetTargetBlock() : &links.front()->GetSourceBlock();
        if (next->GetKind() != BlockKind::Message || std::ranges::count(chain, next) != 0)
            return chain;
        chain.push_back(next);
    }
}

bool IsBlockInDialogs(const std::vector<Dialog>& dialogs, const CLogicBlock* block)
{
    return std::ranges::any_of(dialogs, [&](const Dialog& dialog) { return std::ranges::count(dialog, block) != 0; });
}

CString TextOf(const CPartGame& game, const Dialog& dialog)
{
    CString text;
    for (const CLogicBlock* line : dialog)
    {
        const CString& id = line->GetProperties().GetString("MessageTextID");
        text += FormatString("%s%s : %s", text.IsEmpty() ? "" : "\n", id, game.GetText(id));
    }
    return text;
}

void WriteLogicDocumentFile(CLogicDocument& document, std::string_view name)
{
    const CString path = FormatString("logic_check/%s", name);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        return;
    CFileStream stream(file.get());
    CArchive(stream, CArchive::Mode::Write).Serialize(document);
}

} // namespace

void DumpDialogs(const CPartGame& game)
{
    std::vector<Dialog> dialogs;
    for (const CLogicMessageBlock* message : game.GetLogic().GetDocument().GetBlocks<CLogicMessageBlock>())
    {
        if (message->GetProperties().GetOr("MessageBox", false) && !IsBlockInDialogs(dialogs, message))
            dialogs.push_back(FollowChain(*FollowChain(*message, false).back(), true));
    }

    const ScopedLogSection all("Dump dialogs");
    int number = 0;
    for (const Dialog& dialog : dialogs)
    {
        // The section opens first, so that a line without its text names the dialog it stopped in.
        const ScopedLogSection one(FormatString("Dialog %i", ++number));
        CLog::Instance().WriteLine("%s", TextOf(game, dialog));
    }
}

void DumpLogic(const CPartGame& game)
{
    const int chapter = game.GetChapterNumber() + 1;
    WriteLogicDocumentFile(game.GetLogic().GetDocument(), FormatString("chapter%i.logic", chapter));

    int number = 0;
    for (const CChapterLogic::SceneDocument& scene : game.GetLogic().GetSceneDocuments())
        WriteLogicDocumentFile(*scene.document, FormatString("chapter%i_ho%i.logic", chapter, ++number));
}
