#include "engine/core/xml_attribute.h"

#include "engine/core/exception.h"
#include "engine/core/number_reader.h"

#include <algorithm>
#include <charconv>

namespace Engine
{
namespace
{

constexpr std::string_view kTrueWords[] = {"yes", "on", "1", "true"};
constexpr std::string_view kFalseWords[] = {"no", "off", "0", "false"};

/// Like the C library, takes leading white space and a plus sign, but pays no heed to the user's locale.
template <class Number>
std::errc ParseWhole(std::string_view text, Number& number)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return end == text.data() + text.size() ? error : std::errc::invalid_argument;
}

} // namespace

bool CXMLAttr::TryGetIntValue(int32_t& value) const
{
    int32_t parsed = 0;
    const std::errc error = ParseWhole(m_value, parsed);
    if (error == std::errc::invalid_argument)
        return false;
    if (error == std::errc::result_out_of_range)
        parsed = m_value.FindChar('-') >= 0 ? INT32_MIN : INT32_MAX;
    value = parsed;
    return true;
}

int32_t CXMLAttr::GetIntValue() const
{
    int32_t value = 0;
    if (!TryGetIntValue(value))
        throw CXMLValueException(
            FormatString("CXMLAttr : GetIntValue() : FAILED : Can't parse '%s' as int value", m_value), m_name,
            CXMLValueException::Kind::Int);
    return value;
}

bool CXMLAttr::TryGetFloatValue(float& value) const
{
    double parsed = 0.0;
    std::size_t end = 0;
    if (!ParseCNumber(m_value, end, parsed) || end != static_cast<std::size_t>(m_value.Length()))
        return false;
    value = static_cast<float>(parsed);
    return true;
}

float CXMLAttr::GetFloatValue() const
{
    float value = 0.0f;
    if (!TryGetFloatValue(value))
        throw CXMLValueException(
            FormatString("CXMLAttr : GetFloatValue() : FAILED : Can't parse '%s' as float value", m_value), m_name,
            CXMLValueException::Kind::Float);
    return value;
}

bool CXMLAttr::TryGetBoolValue(bool& value) const
{
    const auto matches = [this](std::string_view word) { return EqualsNoCase(m_value, word); };
    const bool isTrue = std::ranges::any_of(kTrueWords, matches);
    if (!isTrue && std::ranges::none_of(kFalseWords, matches))
        return false;
    value = isTrue;
    return true;
}

bool CXMLAttr::GetBoolValue() const
{
    bool value = false;
    if (!TryGetBoolValue(value))
        throw CXMLValueException(
            FormatString("CXMLAttr : GetBoolValue() : FAILED : Can't parse '%s' as bool value", m_value), m_name,
            CXMLValueException::Kind::Bool);
    return value;
}

int CXMLAttrList::IndexOf(std::string_view name) const
{
    const auto found =
        std::ranges::find_if(m_attributes, [name](const CXMLAttr& attribute) { return attribute.GetName() == name; });
    return found == end() ? -1 : static_cast<int>(found - begin());
}

const CXMLAttr* CXMLAttrList::TryGet(std::string_view name) const
{
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &(*this)[index];
}

CString CXMLAttrList::GetValueOrEmpty(std::string_view name) const
{
    const CXMLAttr* const attribute = TryGet(name);
    return attribute ? attribute->GetValue() : CString();
}

int CXMLAttrList::Find(std::string_view name) const
{
    const int index = IndexOf(name);
    if (index < 0)
        throw CException("CXMLAttrList : FAILED : Can't find attribute '%s'", name);
    return index;
}

int32_t CXMLAttrList::GetIntOr(std::string_view name, int32_t fallback) const
{
    const CXMLAttr* const attribute = TryGet(name);
    return attribute ? attribute->GetIntValue() : fallback;
}

float CXMLAttrList::GetFloatOr(std::string_view name, float fallback) const
{
    const CXMLAttr* const attribute = TryGet(name);
    return attribute ? attribute->GetFloatValue() : fallback;
}

bool CXMLAttrList::GetBoolOr(std::string_view name, bool fallback) const
{
    const CXMLAttr* const attribute = TryGet(name);
    return attribute ? attribute->GetBoolValue() : fallback;
}

} // namespace Engine
