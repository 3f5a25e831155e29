#include "sdk/place/place_mesh_object.h"

#include "engine/reflection/registry.h"
#include "sdk/place/modifiers/mesh_modifier.h"
#include "sdk/place/place_format.h"

using namespace Engine;

namespace PlaceSDK
{

CPlaceMeshObject::CPlaceMeshObject(CPlaceDocument& document) : CPlaceObject(document, ObjectKind::Mesh) {}

CPlaceMeshObject::~CPlaceMeshObject()
{
    // The animated object lists the modifiers, so it lets go first.
    ReleaseAnimObject();
    while (!m_modifiers.empty())
        m_modifiers.pop_back();
}

std::unique_ptr<CPlaceBaseMeshModifier> CPlaceMeshObject::CreateModifier(std::string_view className)
{
    const Reflection::CClassDescriptor* type = Reflection::CReflectionRegistry::Instance().FindClass(className);
    const auto arguments = Reflection::Arguments(this);
    if (!type || type->IsAbstract() || !type->IsDerivedFrom(Reflection::GetClass<CPlaceBaseMeshModifier>()) ||
        !type->FindConstructor(arguments))
        throw CException("Can't find modifier by type name '%s'", className);
    return std::unique_ptr<CPlaceBaseMeshModifier>(
        Reflection::CreateInstanceAs<CPlaceBaseMeshModifier>(*type, arguments));
}

CPlaceBaseMeshModifier& CPlaceMeshObject::AddModifier(std::unique_ptr<CPlaceBaseMeshModifier> modifier)
{
    return *m_modifiers.emplace_back(std::move(modifier));
}

void CPlaceMeshObject::RemoveModifier(const CPlaceBaseMeshModifier& modifier)
{
    std::erase_if(m_modifiers, [&](const auto& listed) { return listed.get() == &modifier; });
}

void CPlaceMeshObject::AnimateModifiers(double time, double step)
{
    for (MeshDrawRange& range : m_ranges)
        range.texture = nullptr;
    for (const auto& modifier : m_modifiers)
        modifier->Apply(time, step);
}

void CPlaceMeshObject::DiscardGeometry()
{
    for (const auto& modifier : m_modifiers)
        modifier->DiscardGeometry();
}

void CPlaceMeshObject::Refresh()
{
    for (const auto& modifier : m_modifiers)
        modifier->OnSplineChanged();
}

void CPlaceMeshObject::Validate()
{
    for (const auto& modifier : m_modifiers)
        modifier->Validate();
}

void CPlaceMeshObject::EnumSpriteRefs(const SpriteRefVisitor& visitor)
{
    for (const auto& modifier : m_modifiers)
        modifier->EnumSpriteRefs(visitor);
}

void CPlaceMeshObject::Serialize(CArchive& archive, int documentVersion)
{
    CPlaceObject::Serialize(archive, documentVersion);
    if (documentVersion >= PlaceVersion::MeshFlags)
        SerializeBlendWord(archive, {{m_style.smooth, 0}, {m_style.updateOnlyOnScreen, 1}}, m_style.blendMode);

    const size_t count = archive.SerializeCount<CPlaceException>(m_modifiers.size(), kMinRecordBytes);
    for (size_t index = 0; index < count; ++index)
    {
        if (archive.IsWriting())
            WriteModifier(archive, *m_modifiers[index], documentVersion);
        else
            ReadModifier(archive, documentVersion);
    }
}

void CPlaceMeshObject::WriteModifier(CArchive& archive, CPlaceBaseMeshModifier& modifier, int documentVersion)
{
    archive.WriteString(Reflection::GetObjectClass(modifier).GetTypeName());
    modifier.Serialize(archive, documentVersion);
}

void CPlaceMeshObject::ReadModifier(CArchive& archive, int documentVersion)
{
    auto modifier = CreateModifier(archive.ReadString());
    modifier->Serialize(archive, documentVersion);
    AddModifier(std::move(modifier));
}

} // namespace PlaceSDK
