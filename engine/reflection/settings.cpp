#include "engine/reflection/settings.h"

#include "engine/geometry/vector.h"
#include "engine/reflection/name_table.h"

namespace Engine
{

using Reflection::CValue;

const CValue* CSettings::Find(std::string_view name) const
{
    const Entry* entry = Reflection::FindByName(m_entries, name);
    return entry ? &entry->value : nullptr;
}

const CValue& CSettings::Get(std::string_view name) const
{
    return Reflection::GetSettingByName(m_entries, name).value;
}

CValue& CSettings::GetForWriting(std::string_view name)
{
    return Reflection::GetSettingByName(m_entries, name).value;
}

int CSettings::CountPointValues() const
{
    const auto isPoint = [](const Entry& entry) { return entry.value.Is<CVector2>(); };
    return static_cast<int>(std::ranges::count_if(m_entries, isPoint));
}

CString CSettings::GetPointEntryName(int index) const
{
    int points = 0;
    for (const Entry& entry : m_entries)
    {
        if (entry.value.Is<CVector2>() && points++ == index)
            return entry.name;
    }
    return {};
}

CValue& CSettings::AddValue(std::string_view name, CValue value)
{
    return Reflection::InsertSetting(m_entries, Entry{name, std::move(value)}).value;
}

} // namespace Engine
