#pragma once

#include "engine/core/string.h"

#include <vector>

namespace Engine
{

/// An attribute of an XML element. When the whole value does not parse, the Get forms throw CException and the
/// TryGet forms return false and leave their target alone.
class CXMLAttr
{
public:
    CXMLAttr(std::string_view name, std::string_view value) : m_name(name), m_value(value) {}

    const CString& GetName() const { return m_name; }
    const CString& GetValue() const { return m_value; }

    /// Decimal; a number beyond 32 bits gives the nearest one that fits.
    bool TryGetIntValue(int32_t& value) const;
    int32_t GetIntValue() const;

    bool TryGetFloatValue(float& value) const;
    float GetFloatValue() const;

    /// "yes", "on", "1", "true" or "no", "off", "0", "false", in any case.
    bool TryGetBoolValue(bool& value) const;
    bool GetBoolValue() const;

private:
    CString m_name;
    CString m_value;
};

/// The attributes of an element, in document order. Names are compared exactly.
class CXMLAttrList
{
public:
    void Add(std::string_view name, std::string_view value) { m_attributes.emplace_back(name, value); }

    int GetCount() const { return static_cast<int>(m_attributes.size()); }
    const CXMLAttr& operator[](int index) const { return m_attributes[static_cast<size_t>(index)]; }
    auto begin() const { return m_attributes.begin(); }
    auto end() const { return m_attributes.end(); }

    /// For a name that is absent these give -1, null, false and the empty string.
    int IndexOf(std::string_view name) const;
    const CXMLAttr* TryGet(std::string_view name) const;
    bool Has(std::string_view name) const { return IndexOf(name) >= 0; }
    CString GetValueOrEmpty(std::string_view name) const;

    /// For a name that is absent these throw CException.
    int Find(std::string_view name) const;
    const CXMLAttr& Get(std::string_view name) const { return (*this)[Find(name)]; }

    /// For optional attributes. One that is present must parse.
    int32_t GetIntOr(std::string_view name, int32_t fallback) const;
    float GetFloatOr(std::string_view name, float fallback) const;
    bool GetBoolOr(std::string_view name, bool fallback) const;

private:
    std::vector<CXMLAttr> m_attributes;
};

} // namespace Engine
