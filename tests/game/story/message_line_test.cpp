#include "engine/controls/base_control.h"
#include "engine/controls/static.h"
#include "engine/core/string.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/text_object.h"
#include "game/chapter/block_handlers.h"
#include "game/chapter/chapter_dialogs.h"
#include "game/chapter/chapter_hud.h"
#include "game/chapter/chapter_logic.h"
#include "game/chapter/chapter_resources.h"
#include "game/chapter/part_game.h"
#include "game/chapter/quest_object_list.h"
#include "game/common/puzzle_static.h"
#include "game/interface/quest_msg_box_dlg.h"
#include "game/objects/quest_object.h"
#include "sdk/logic/logic_block.h"
#include "sdk/logic/logic_document.h"
#include "tests/support/game/game_runner.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Testing;

namespace
{

/// The message line is one line high, so that it keeps clear of the close button of a close-up: every text that it
/// can show must be drawn on one line of its width on the narrowest screen, shrunk if need be but still easily read.
/// The conversations of the chapter are read here too.
class MessageLineTest : public testing::TestWithParam<int>
{
protected:
    void Start()
    {
        game.Start(fmt::format("move_to_game='1' move_to_game_chapter='{}'", GetParam()));
        ASSERT_TRUE(game.RunUntilScreen<CPartGame>());
    }

    CPartGame& Chapter() const { return game.Screen<CPartGame>(); }

    /// Every text of the chapter that goes to the message line, with where it comes from.
    std::vector<std::pair<std::string, CString>> CollectMessages() const
    {
        std::vector<std::pair<std::string, CString>> messages;
        const auto add = [&](const std::string& source, const CString& textOrId) {
            if (textOrId.IsEmpty())
                return;
            const bool isId = game.App().GetLocaleManager().HasString(textOrId);
            if (isId)
                messages.emplace_back(source + " " + textOrId.c_str(), Chapter().GetText(textOrId));
            else
                messages.emplace_back(source, textOrId);
        };
        for (const CQuestObject* object : Chapter().GetQuestObjects().GetAll())
            add(std::string(object->GetBlockName()), object->settings.clickMessage);

        // A message block says its text on the line unless it opens a conversation; a dusted picture says its own
        // when it is rubbed by hand, and a lock its miss.
        const CChapterLogic& logic = Chapter().GetLogic();
        for (LogicSDK::CLogicDocument* document : logic.GetAllDocuments())
        {
            for (const LogicSDK::CLogicBlock* block : document->GetBlocks())
            {
                const CSettings& properties = block->GetProperties();
                const bool opensConversation =
                    logic.FindHandler<CMessageBlockHandler>(*block) && properties.GetOr("MessageBox", false);
                for (const char* name : {"MessageTextID", "MissMessageTextID"})
                {
                    if (properties.Has(name) && !(opensConversation && name == std::string_view("MessageTextID")))
                        add(std::string(block->GetName()), properties.GetString(name));
                }
            }
        }
        for (const char* family : {"INCORRECT_CLICK_MESSAGE_", "INCORRECT_USE_MESSAGE_"})
        {
            for (int index = 1; game.App().GetLocaleManager().HasString(fmt::format("{}{}", family, index)); ++index)
                add(family, CString(fmt::format("{}{}", family, index)));
        }
        add("hidden-object scenes", "HINT_MESSAGES_HO");
        return messages;
    }

    /// The words that the people of the chapter say in its conversations.
    std::vector<CString> CollectSpokenLines() const
    {
        std::vector<CString> lines;
        const CChapterLogic& logic = Chapter().GetLogic();
        for (LogicSDK::CLogicDocument* document : logic.GetAllDocuments())
        {
            for (const LogicSDK::CLogicBlock* block : document->GetBlocks())
            {
                const CSettings& properties = block->GetProperties();
                if (logic.FindHandler<CMessageBlockHandler>(*block) && properties.GetOr("MessageBox", false) &&
                    properties.Has("MessageTextID"))
                    lines.push_back(Chapter().GetText(properties.GetString("MessageTextID")));
            }
        }
        return lines;
    }

    /// The width of the text in a conversation on this screen.
    int32_t GetSpokenLineWidth() const
    {
        auto dialog = BuildDialog<CQuestMsgBoxDlg>(Chapter(), GetDialogLayer(Chapter(), "msgbox"),
                                                   Chapter().GetResources().fonts.smallWhite);
        dialog->LayoutCharacterDialog(0, game.App().GetGraphics().GetHeight());
        const int32_t width = dialog->GetChildByID(CQuestMsgBoxDlg::kText).GetClientRect().Width();
        DestroyDialog(dialog);
        return width;
    }

    GameRunner game;
};

TEST_P(MessageLineTest, EveryMessageIsDrawnOnOneLineOfTheNarrowestScreenAndLegibly)
{
    constexpr float kUnbounded = 1e6f;
    // Four fifths of the font's size still reads well on the bar; the text object's measure may differ from the
    // font's by a part of a pixel.
    constexpr float kSmallestScale = 0.8f;
    constexpr float kSlack = 1;
    Start();
    auto& line = dynamic_cast<CPuzzleStatic&>(Chapter().GetHud().GetControl(HudControl::MessageLine));
    ASSERT_NE(line.GetFont(), nullptr);
    const int32_t width = line.GetClientRect().Width();
    // The banner begins 10 pixels clear of the back button, 156 wide and 7 off the screen's left edge, and reaches the
    // right edge; the text keeps 36 in from either end of it.
    ASSERT_EQ(width, 1024 - (156 - 7 + 10) - 2 * 36);

    Graphics::CTextObject layout(game.App().GetGraphics());
    layout.SetFont(CRefPointer<Graphics::CFont>(line.GetFont()));
    const auto messages = CollectMessages();
    EXPECT_GT(messages.size(), 10u);
    for (const auto& [source, text] : messages)
    {
        line.SetControlText(text.AsView());
        const float unbroken = layout.MeasureText(text.AsView(), kUnbounded, Graphics::TextFlag::WordWrap).x;
        const float scale = line.GetTextScale();
        const std::string where = fmt::format("Chapter {}, {}: \"{}\" is {} pixels wide, the line {}",
                                              Chapter().GetChapterNumber() + 1, source, text.c_str(), unbroken, width);
        EXPECT_LE(unbroken * scale, static_cast<float>(width) + kSlack) << where;
        EXPECT_GE(scale, kSmallestScale) << where;
    }
}

/// A conversation is as wide as the screen, so a line that wraps on one screen may not on another; on none of the usual
/// sizes may its last word stand alone.
TEST_P(MessageLineTest, NoSpokenLineLeavesItsLastWordAloneOnAUsualScreen)
{
    // From the narrowest screen, the game's, to the widest that it uses.
    constexpr int32_t kScreenWidths[] = {1024, 1280, 1366, 1440, 1600, 1680};
    Start();
    const int32_t narrowest = GetSpokenLineWidth();
    ASSERT_EQ(game.App().GetGraphics().GetWidth(), kScreenWidths[0]);
    Graphics::CTextObject text(game.App().GetGraphics());
    text.SetFont(Chapter().GetResources().fonts.smallWhite);

    const auto lines = CollectSpokenLines();
    EXPECT_GT(lines.size(), 5u);
    for (const CString& line : lines)
    {
        const std::string_view words = line.AsView();
        const std::string_view allButTheLast = words.substr(0, words.rfind(' '));
        for (const int32_t screen : kScreenWidths)
        {
            const auto width = static_cast<float>(narrowest + screen - kScreenWidths[0]);
            const auto height = [&](std::string_view part) {
                return text.MeasureText(part, width, Graphics::TextFlag::WordWrap).y;
            };
            EXPECT_EQ(height(words), height(allButTheLast)) << "On a screen " << screen << " wide: " << words;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Chapters, MessageLineTest, testing::Range(1, 7));

} // namespace
