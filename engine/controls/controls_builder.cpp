#include "engine/controls/controls_builder.h"

#include "engine/controls/control_classes.h"
#include "engine/core/exception.h"
#include "engine/locale/locale_manager.h"
#include "engine/reflection/class_descriptor.h"
#include "engine/reflection/property_values.h"
#include "engine/reflection/registry.h"
#include "sdk/place/place_layer_node.h"

namespace Engine::Controls
{
namespace
{

using Reflection::CClassDescriptor;

int32_t ReadInt(const CPlaceObjectNode& object, std::string_view name, int32_t fallback)
{
    return object.HasProperty(name) ? object.GetIntProperty(name) : fallback;
}

const CClassDescriptor& FindControlClass(const CPlaceObjectNode& object)
{
    constexpr std::string_view kKeyword = "class ";
    std::string_view name = object.GetStringProperty("class");
    if (name.starts_with(kKeyword))
        name.remove_prefix(kKeyword.size());

    const CClassDescriptor* found = Reflection::CReflectionRegistry::Instance().FindClass(name);
    if (!found)
        throw CException("Can't find reflector for class '%s'", name);
    if (!found->IsDerivedFrom(Reflection::GetClass<CBaseControl>()))
        throw CException("Class '%s' must be derived from Controls::CBaseControl", name);
    if (found->IsAbstract() || !found->FindConstructor({}))
        throw CException("Controls::CControlsBuilder::CreateControlFromPlaceObject(...) : FAILED : Can't create a "
                         "control of class '%s'",
                         name);
    return *found;
}

const CString& ReadTextID(const CPlaceObjectNode& object)
{
    const auto* reference = object.GetProperties().Find<LocaleStringRef>("text_id");
    return reference ? reference->id : object.GetStringProperty("text_id");
}

} // namespace

CControlsBuilder::CControlsBuilder(CControlsManager& manager) : m_manager(manager)
{
    RegisterControls();
}

CRefPointer<CDialog> CControlsBuilder::CreateControl(CBaseControl* parent, CPlaceLayerNode& layer,
                                                     const CPlaceObjectNode* reference)
{
    const PlaceNodeList objects = layer.GetObjects();
    if (objects.IsEmpty())
        throw CException("Controls::CControlsBuilder::CreateControl(...) : FAILED : Layer '%s' is empty",
                         layer.GetName());

    const CRefPointer<CBaseControl> first = CreateControlFromPlaceObject(objects[0], reference, parent);
    const CRefPointer<CDialog> root(dynamic_cast<CDialog*>(first.Get()));
    if (!root)
    {
        first->Destroy();
        throw CException("Controls::CControlsBuilder::CreateControl(...) : FAILED : Layer '%s' must begin with a "
                         "dialog, not with '%s'",
                         layer.GetName(), objects[0].GetStringProperty("class"));
    }

    for (int index = 1; index < objects.GetCount(); ++index)
        CreateChildren(objects[index], objects[0], *root);
    root->OnControlsBuilt();
    return root;
}

void CControlsBuilder::CreateChildren(CPlaceObjectNode& object, const CPlaceObjectNode& rootObject, CDialog& root)
{
    const int32_t count = ReadInt(object, "clone", 1);
    for (int32_t copy = 0; copy < count; ++copy)
    {
        const CRefPointer<CBaseControl> child = CreateControlFromPlaceObject(object, &rootObject, &root);
        if (child->GetID() != 0)
            child->SetID(static_cast<int32_t>(int64_t{child->GetID()} + copy));
    }
}

CRefPointer<CBaseControl> CControlsBuilder::CreateControlFromPlaceObject(CPlaceObjectNode& object,
                                                                         const CPlaceObjectNode* reference,
                                                                         CBaseControl* parent)
{
    const CClassDescriptor& controlClass = FindControlClass(object);
    const int32_t id = ReadInt(object, "id", 0);
    const CString text = ReadText(object);
    const auto* defaultStyle = controlClass.FindAttribute<CDefaultStyleAttribute>();

    const CRefPointer<CBaseControl> control(Reflection::CreateInstanceAs<CBaseControl>(controlClass));
    control->CreateFromPlaceObject(m_manager, parent, object, reference, text,
                                   defaultStyle ? defaultStyle->GetStyle() : 0, id);
    return control;
}

CString CControlsBuilder::ReadText(const CPlaceObjectNode& object) const
{
    CString text;
    if (object.HasProperty("text_id"))
    {
        if (!m_locale)
            throw CException("Controls::CControlsBuilder::CreateControlFromPlaceObject(...) : LocaleManager wasn't "
                             "found (text_id = %s)",
                             ReadTextID(object));
        text = m_locale->FindStringOrThrow(ReadTextID(object));
    }
    return object.HasProperty("text") ? object.GetStringProperty("text") : text;
}

} // namespace Engine::Controls
