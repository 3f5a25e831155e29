#include "engine/reflection/custom_property_list.h"

#include "engine/core/archive.h"
#include "engine/reflection/property_type_registry.h"

#include <algorithm>

namespace Engine
{
namespace
{

using PlaceSDK::CPlaceException;

constexpr uint32_t kPropertiesChunk = 0xCDCD;
constexpr uint32_t kPropertiesVersion = 0x101;
/// A key and a bool.
constexpr size_t kMinEntryBytes = 5;

} // namespace

using Reflection::CValue;

CValue& CCustomPropertyList::AddDefault(std::string_view name)
{
    return AddValue(name, m_schema->GetValueOfProperty(name));
}

CValue& CCustomPropertyList::AddCopy(std::string_view name, const CValue& value)
{
    return AddValue(name, m_schema->FindOrThrow(name).CreateValue(value));
}

void CCustomPropertyList::Assign(std::string_view name, const CValue& value)
{
    GetForWriting(name) = m_schema->FindOrThrow(name).CreateValue(value);
}

void CCustomPropertyList::Set(std::string_view name, const CPropertyType& type, const CValue& value)
{
    const CPropertyType* knownType = m_schema->Find(name);
    if (!knownType)
        m_schema->AddProperty(name, type);
    else if (knownType != &type)
        throw CException("Property types don't match");

    if (Has(name))
        Assign(name, value);
    else
        AddCopy(name, value);
}

void CCustomPropertyList::Set(std::string_view name, const CValue& value)
{
    Set(name, CPropertyType::Get(value.GetType()), value);
}

void CCustomPropertyList::CopyFrom(const CCustomPropertyList& other)
{
    for (const Entry& entry : other.GetEntries())
        m_schema->MergeProperty(entry.name, *other.m_schema);
    CSettings::CopyFrom(other);
}

void CCustomPropertyList::Serialize(CArchive& archive)
{
    const ScopedChunk chunk(archive, kPropertiesChunk, kPropertiesVersion);
    if (!chunk.HasExpectedId())
        throw CPlaceException();

    if (archive.IsReading())
        ReadEntries(archive);
    else
        WriteEntries(archive);
}

void CCustomPropertyList::WriteEntries(CArchive& archive)
{
    archive.SerializeCount(GetEntries().size(), kMinEntryBytes);
    for (const Entry& entry : GetEntries())
    {
        archive.Write(m_schema->GetKey(entry.name));
        m_schema->FindOrThrow(entry.name).Serialize(archive, GetForWriting(entry.name));
    }
}

void CCustomPropertyList::ReadEntries(CArchive& archive)
{
    // A negative count stands for an empty list.
    const size_t count = archive.CheckCount<CPlaceException>(std::max(archive.ReadInt32(), 0), kMinEntryBytes);
    for (size_t index = 0; index < count; ++index)
    {
        const CString& name = m_schema->GetNameOfKey(archive.Read<uint32_t>());
        m_schema->FindOrThrow(name).Serialize(archive, AddDefault(name));
    }
}

} // namespace Engine
