#include "sdk/logic/ho_controller.h"

#include "engine/core/exception.h"
#include "sdk/logic/block_properties.h"

#include <optional>

namespace LogicSDK
{
namespace
{

using Engine::CColor;
using Engine::CString;
using Engine::PlaceObjectRef;

constexpr float kThinLine = 1.0f;
constexpr float kThickLine = 3.0f;

constexpr CColor Opaque(uint8_t red, uint8_t green, uint8_t blue)
{
    return CColor::FromRGBA(Engine::PackRGBA(red, green, blue, 255));
}

struct StyleOfSource
{
    PinRole pin;
    std::optional<CColor> color;
    float width;
};

constexpr StyleOfSource kConnectorStyles[] = {
    {ActionObjectPin::Consequences, Opaque(0, 0, 255), kThinLine},
    {ActionPin::Consequences, Opaque(255, 0, 0), kThinLine},
    {ObjectPin::Uses, Opaque(160, 160, 160), kThickLine},
    {SummatorPin::Output, Opaque(208, 121, 132), kThinLine},
    {CounterPin::Each, Opaque(255, 0, 0), kThinLine},
    {LocationPin::Output, Opaque(0, 114, 54), kThinLine},
    {ConditionPin::False, Opaque(0, 0, 255), kThinLine},
    {InitPin::Output, std::nullopt, kThinLine},
    {MessagePin::Output, std::nullopt, kThinLine},
};

const PlaceObjectRef* FindPlaceObject(const CLogicBlock& block)
{
    return block.GetProperties().Find<PlaceObjectRef>(PropertyName::kPlaceObject);
}

} // namespace

std::unique_ptr<CLogicObjectBlock> CLogicHOController::CreateObjectBlockForPlaceObject(const PlaceObjectRef& object)
{
    if (const CLogicBlock* existing = FindObjectBlockByPlaceObject(*this, object))
    {
        throw CLogicException("Block with PlaceObject = '%s:%s:%s' already exists with name '%s'", object.file,
                              object.layer, object.path.empty() ? CString() : object.path.front(), existing->GetName());
    }

    auto block = GetDocument().CreateBlock<CLogicObjectBlock>();
    InitBlockProperties(*block);
    block->GetProperties().Set(PropertyName::kPlaceObject, object);
    block->SetName(GetBlockCaption(*block));
    return block;
}

void CLogicHOController::InitBlockProperties(CLogicBlock& block)
{
    const auto bind = [this](std::string_view property, std::string_view enumeration) {
        GetDocument().GetSchema().SetEnumNames(property, enumeration);
    };

    Engine::CCustomPropertyList& properties = block.GetProperties();
    switch (block.GetRoot().GetKind())
    {
    case BlockKind::Object:
        properties.Set(PropertyName::kInitFlags, AsFlags(InitFlags{InitFlag::Active, InitFlag::Visible}));
        bind(PropertyName::kInitFlags, "EObjectBlockInitFlags");
        break;
    case BlockKind::Summator:
        SetSummatorType(block, SummatorType::And);
        bind(PropertyName::kSummatorType, "ESummatorBlockTypes");
        break;
    case BlockKind::Location:
        properties.Set(PropertyName::kLocationInitFlags, AsFlags(Engine::Flags(LocationInitFlag::Active)));
        bind(PropertyName::kLocationInitFlags, "ELocationBlockFlags");
        break;
    case BlockKind::ActionObject:
        properties.Set(PropertyName::kActionObjectType, AsEnum(ActionObjectType::MiniGame));
        bind(PropertyName::kActionObjectType, "EActionObjectBlockType");
        break;
    default:
        break;
    }
}

void CLogicHOController::InitConnectorProperties(CLogicConnector& connector)
{
    const CLogicPin& source = connector.GetSourcePin();
    if (!source.GetOwner().IsAlias() && (source.Is(ActionPin::Consequences) || source.Is(MessagePin::Output)))
        SetConnectorFlags(connector, {});
}

void CLogicHOController::GetDefaultColour(CColor& color) const
{
    color = Opaque(169, 219, 185);
}

void CLogicHOController::GetConnectorStyle(const CLogicConnector& connector, ConnectorStyle& style) const
{
    style.width = kThickLine;
    for (const StyleOfSource& candidate : kConnectorStyles)
    {
        if (connector.GetSourcePin().Is(candidate.pin))
            style = {candidate.color.value_or(style.color), candidate.width};
    }
}

CString CLogicHOController::GetBlockCaption(const CLogicBlock& block) const
{
    const PlaceObjectRef* object = FindPlaceObject(block);
    return object && !object->path.empty() ? object->path.back() : CString();
}

CLogicObjectBlock* FindObjectBlockByPlaceObject(const CLogicBaseController& controller, const PlaceObjectRef& object)
{
    for (CLogicObjectBlock* block : controller.GetDocument().GetBlocks<CLogicObjectBlock>())
    {
        const PlaceObjectRef* candidate = FindPlaceObject(*block);
        if (candidate && *candidate == object)
            return block;
    }
    return nullptr;
}

} // namespace LogicSDK
