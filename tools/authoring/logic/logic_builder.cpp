#include "tools/authoring/logic/logic_builder.h"

#include "engine/core/archive.h"
#include "sdk/logic/ho_controller.h"

namespace Authoring
{

using namespace LogicSDK;
using Engine::CString;
using Engine::FormatString;
using Engine::PlaceFileRef;
using Engine::PlaceObjectRef;

CLogicBuilder::CLogicBuilder() : m_page(m_document.CreatePage())
{
    m_document.SetController(std::make_unique<CLogicHOController>(&m_document));
    m_document.activePage = &m_page;
}

CLogicNode CLogicBuilder::Object(const PlaceObjectRef& object)
{
    CLogicBaseController& controller = m_document.GetController();
    if (CLogicBlock* known = FindObjectBlockByPlaceObject(controller, object))
        return CLogicNode(*known);
    return Insert(controller.CreateObjectBlockForPlaceObject(object));
}

CLogicNode CLogicBuilder::Location(std::string_view name, std::string_view placeFile)
{
    return Add(BlockKind::Location, name).Set("PlaceFile", PlaceFileRef{placeFile});
}

CLogicNode CLogicBuilder::Click(const CLogicNode& object, std::string_view name)
{
    return Add(BlockKind::Action, name.empty() ? "click_" + object.GetBlock().GetName() : CString(name)).AlsoOn(object);
}

CLogicNode CLogicBuilder::Use(const CLogicNode& item, const CLogicNode& object, std::string_view name)
{
    const CString ownName = FormatString("%s_on_%s", item.GetBlock().GetName(), object.GetBlock().GetName());
    const CLogicNode action = Click(object, name.empty() ? ownName.AsView() : name);
    Connect(item.GetBlock().Pin(ObjectPin::Uses), action.GetBlock().Pin(ActionPin::Item));
    return action;
}

CLogicNode CLogicBuilder::Start(int searchIndex)
{
    return Add(BlockKind::Init, "start").Set(PropertyName::kHiddenObjectIndex, searchIndex);
}

CLogicNode CLogicBuilder::ChapterEnd()
{
    // No search index here: a summator that leads to a terminator with one is taken for the end of a search.
    return Add(BlockKind::Terminator, "chapter_end").Set("ChapterEnd", true);
}

CLogicNode CLogicBuilder::Message(std::string_view name, std::string_view textId)
{
    return Add(BlockKind::Message, name).Set("MessageTextID", textId);
}

CLogicNode CLogicBuilder::Speech(std::string_view name, std::string_view textId, const CLogicNode& person)
{
    const auto placeObject = person.GetBlock().GetProperties().Get<PlaceObjectRef>(PropertyName::kPlaceObject);
    person.Set("Person", true);
    return Message(name, textId).Set("MessageBox", true).Set(PropertyName::kPerson, placeObject);
}

CLogicNode CLogicBuilder::MiniGame(std::string_view name, std::string_view className, std::string_view placeFile,
                                   std::string_view menuPlaceFile)
{
    return ActionObject(name, ActionObjectType::MiniGame)
        .Set("MiniGameClass", className)
        .Set("PlaceFile", PlaceFileRef{placeFile})
        .Set("MenuPlaceFile", PlaceFileRef{menuPlaceFile});
}

CLogicNode CLogicBuilder::Lock(std::string_view name, std::string_view className, std::string_view placeFile)
{
    return ActionObject(name, ActionObjectType::Controller)
        .Set("Class", className)
        .Set("PlaceFile", PlaceFileRef{placeFile});
}

CLogicNode CLogicBuilder::Search(std::string_view name, std::string_view logicFile, int searchIndex)
{
    return ActionObject(name, ActionObjectType::HiddenObjectScene)
        .Set("LogicFile", logicFile)
        .Set(PropertyName::kHiddenObjectIndex, searchIndex);
}

CLogicNode CLogicBuilder::ListToFind(const std::vector<CLogicNode>& objects, int searchIndex)
{
    const CLogicNode start = Start(searchIndex);
    const CLogicNode allFound = AllOf(FormatString("all_found_%d", searchIndex));
    for (const CLogicNode& object : objects)
    {
        start.Activate(object.Set("ClassicHiddenObject", true).Inactive());
        Click(object).PickUp(object).Trigger(allFound);
    }
    return allFound.Trigger(SearchEnd(searchIndex));
}

CLogicNode CLogicBuilder::SearchEnd(int searchIndex)
{
    return Add(BlockKind::Terminator, "search_end").Set(PropertyName::kHiddenObjectIndex, searchIndex);
}

CLogicNode CLogicBuilder::AllOf(std::string_view name)
{
    return Add(BlockKind::Summator, name);
}

CLogicNode CLogicBuilder::AnyOf(std::string_view name)
{
    return Add(BlockKind::Summator, name).Set(PropertyName::kSummatorType, AsEnum(SummatorType::Or));
}

CLogicNode CLogicBuilder::Counter(std::string_view name, const CLogicNode& holder)
{
    return Add(BlockKind::Counter, name).CountUp(holder);
}

CLogicNode CLogicBuilder::Once(std::string_view name)
{
    return Add(BlockKind::Memory, name);
}

CLogicNode CLogicBuilder::Every(std::string_view name, int count)
{
    return Once(name).Set("MaxCounter", count);
}

CLogicNode CLogicBuilder::If(std::string_view name, ConditionOperation operation)
{
    return Add(BlockKind::Condition, name).Set(PropertyName::kConditionBlockOperation, AsEnum(operation));
}

CLogicNode CLogicBuilder::Add(BlockKind kind, std::string_view name)
{
    std::unique_ptr<CLogicBlock> block = m_document.CreateBlockOfKind(kind);
    if (!block)
        throw CLogicException("Unknown block kind %d", static_cast<int>(kind));
    block->SetName(name);
    m_document.GetController().InitBlockProperties(*block);
    return Insert(std::move(block));
}

std::vector<uint8_t> CLogicBuilder::Write()
{
    Engine::CMemoryStream stream;
    Engine::CArchive(stream, Engine::CArchive::Mode::Write).Serialize(m_document);
    return stream.CopyBytes();
}

CLogicNode CLogicBuilder::Insert(std::unique_ptr<CLogicBlock> block)
{
    return CLogicNode(m_document.InsertBlock(m_page, std::move(block)));
}

CLogicNode CLogicBuilder::ActionObject(std::string_view name, ActionObjectType type)
{
    return Add(BlockKind::ActionObject, name)
        .Set(PropertyName::kActionObjectType, AsEnum(type))
        .Set(PropertyName::kActionObjectFlags, AsFlags(Engine::Flags(ActionObjectFlag::Enabled)));
}

} // namespace Authoring
