#pragma once

#include "engine/core/string.h"
#include "engine/reflection/value.h"

#include <string_view>
#include <vector>

namespace Engine
{

class CStream;

/// A table of named, typed values: the game's tuning values, and the custom properties of places, sprites and logic.
/// A missing name throws "Can't find setting named '%s'", a value of another type "Unable to convert".
class CSettings
{
public:
    struct Entry
    {
        CString name;
        Reflection::CValue value;
    };

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// Null when the name is missing.
    const Reflection::CValue* Find(std::string_view name) const;
    const Reflection::CValue& Get(std::string_view name) const;

    /// Null when the name is missing or its value is of another type.
    template <class T>
    const T* Find(std::string_view name) const
    {
        const Reflection::CValue* value = Find(name);
        return value ? value->TryGet<T>() : nullptr;
    }

    template <class T>
    const T& Get(std::string_view name) const
    {
        return Reflection::GetValue<T>(Get(name));
    }

    /// For optional settings: only a missing name gives the fallback.
    template <class T>
    T GetOr(std::string_view name, T fallback) const
    {
        const Reflection::CValue* value = Find(name);
        return value ? Reflection::GetValue<T>(*value) : fallback;
    }

    int GetInt(std::string_view name) const { return Get<int>(name); }
    float GetFloat(std::string_view name) const { return Get<float>(name); }
    bool GetBool(std::string_view name) const { return Get<bool>(name); }
    const CString& GetString(std::string_view name) const { return Get<CString>(name); }

    /// Sorted by name, in byte order.
    const std::vector<Entry>& GetEntries() const { return m_entries; }

    /// How many values are control points.
    int CountPointValues() const;
    /// The name of the control point with this index among the control points; empty when there are fewer.
    CString GetPointEntryName(int index) const;

    /// Throws when the name is taken. The reference holds until the next value is added.
    Reflection::CValue& AddValue(std::string_view name, Reflection::CValue value);
    void CopyFrom(const CSettings& other) { m_entries = other.m_entries; }
    void Clear() { m_entries.clear(); }

    /// Adds the attributes of the first element under the root. The text decides the type: with a "." a float, else
    /// with a "," a `CColor` of 0..255 channels, else with "0x" an unsigned, else an int.
    void LoadFromXML(std::string_view path);
    void LoadFromXML(CStream& stream);

protected:
    Reflection::CValue& GetForWriting(std::string_view name);

private:
    std::vector<Entry> m_entries;
};

namespace Reflection
{
/// The value of a setting when it is a `T`, else null.
template <class T>
const T* CastSettingValue(const CValue& value)
{
    return value.TryGet<T>();
}
} // namespace Reflection

} // namespace Engine
