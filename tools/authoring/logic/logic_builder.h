#pragma once

#include "sdk/logic/logic_document.h"
#include "tools/authoring/logic/logic_node.h"

namespace Authoring
{

/// Writes one ".logic" document. It sees to the controller, the ports and every property that the game requires.
///
///     CLogicBuilder logic;
///     const auto key = logic.Object({hall, "workspace", {"brass_key"}});
///     const auto chest = logic.Object({hall, "workspace", {"chest"}});
///     const auto map = logic.Object({hall, "workspace", {"star_map"}}).Hidden().Inactive();
///     logic.Click(key).PickUp(key);
///     logic.Use(key, chest).UsesUpItem().Reveal(map);
///     package.Add("logic/chapter1.logic", logic.Write());
///
/// Blocks are stored in the order in which they are made, which is also their number in saved games.
class CLogicBuilder
{
public:
    CLogicBuilder();

    /// The block of a place object, made on first mention: visible, active and named after the object.
    CLogicNode Object(const Engine::PlaceObjectRef& object);
    /// Active at first.
    CLogicNode Location(std::string_view name, std::string_view placeFile);

    /// Actions: a plain click, and an inventory object applied to an object. Without a name they get one from their
    /// objects.
    CLogicNode Click(const CLogicNode& object, std::string_view name = {});
    CLogicNode Use(const CLogicNode& item, const CLogicNode& object, std::string_view name = {});

    /// Fires when the chapter starts; in the document of a hidden-object scene, when the search of that index does.
    CLogicNode Start(int searchIndex = 0);
    CLogicNode ChapterEnd();

    /// A text on the message line, and one that a person says in a box.
    CLogicNode Message(std::string_view name, std::string_view textId);
    CLogicNode Speech(std::string_view name, std::string_view textId, const CLogicNode& person);

    /// Enabled at first. A mini-game is started with Play, a lock and a search with Trigger.
    CLogicNode MiniGame(std::string_view name, std::string_view className, std::string_view placeFile,
                        std::string_view menuPlaceFile);
    CLogicNode Lock(std::string_view name, std::string_view className, std::string_view placeFile);
    /// Give it one consequence made with PickUp: the prize that the result dialog shows.
    CLogicNode Search(std::string_view name, std::string_view logicFile, int searchIndex = 0);

    /// The whole of a search in the scene's own document: its start activates the objects, a click finds each, and
    /// the last one ends it. An object belongs to one search only. Returns the summator that ends it.
    CLogicNode ListToFind(const std::vector<CLogicNode>& objects, int searchIndex = 0);
    /// For searches that are put together by hand: what their summator must trigger.
    CLogicNode SearchEnd(int searchIndex = 0);

    /// Fires once all of its inputs have, and whenever any of them does.
    CLogicNode AllOf(std::string_view name);
    CLogicNode AnyOf(std::string_view name);
    /// Counts what its inputs pick up on `holder`, the object that stands for them all in the inventory. For the
    /// chapter's own document only.
    CLogicNode Counter(std::string_view name, const CLogicNode& holder);
    /// Fires on the first event, or on every n-th; the others leave through Otherwise.
    CLogicNode Once(std::string_view name);
    CLogicNode Every(std::string_view name, int count);
    /// Holds when all of its Tests do, or any of them.
    CLogicNode If(std::string_view name, LogicSDK::ConditionOperation operation = LogicSDK::ConditionOperation::All);

    /// A block with nothing but the controller's default properties.
    CLogicNode Add(LogicSDK::BlockKind kind, std::string_view name);

    LogicSDK::CLogicDocument& GetDocument() { return m_document; }
    /// The bytes of the file.
    std::vector<uint8_t> Write();

private:
    CLogicNode Insert(std::unique_ptr<LogicSDK::CLogicBlock> block);
    CLogicNode ActionObject(std::string_view name, LogicSDK::ActionObjectType type);

    LogicSDK::CLogicDocument m_document;
    LogicSDK::CLogicPage& m_page;
};

} // namespace Authoring
