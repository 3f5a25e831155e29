#include "engine/core/color.h"
#include "engine/core/exception.h"
#include "engine/core/file_manager.h"
#include "engine/core/number_reader.h"
#include "engine/core/xml_file.h"
#include "engine/reflection/settings.h"

#include <charconv>

namespace Engine
{
namespace
{

using Reflection::CValue;

constexpr std::string_view kHexPrefix = "0x";

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// The number at the start of the text, whatever follows it; 0 when there is none.
template <class Number, class... Base>
Number LeadingNumber(std::string_view text, Base... base)
{
    std::size_t position = 0;
    SkipBlanks(text, position);
    Number value = 0;
    // One sign at most: "+-5" holds no number.
    if (MatchToken(text, position, "+") && text.substr(position).starts_with('-'))
        return value;
    std::from_chars(text.data() + position, text.data() + text.size(), value, base...);
    return value;
}

/// The hexadecimal digits at the start, most significant first; only the lowest 32 bits of a longer number are kept.
unsigned int ReadHexDigits(std::string_view text)
{
    constexpr unsigned int kDigitBits = 4;
    unsigned int value = 0;
    for (const char character : text)
    {
        unsigned int digit = 0;
        if (std::from_chars(&character, &character + 1, digit, 16).ec != std::errc())
            break;
        value = value << kDigitBits | digit;
    }
    return value;
}

/// As the C library's atof: the number at the start, whatever follows it; 0 when there is none.
double LeadingReal(std::string_view text)
{
    double value = 0.0;
    std::size_t position = 0;
    ParseCNumber(text, position, value);
    return value;
}

/// The last number stands for the channels that are left out.
CColor ReadColor(std::string_view text)
{
    CColor color;
    for (float* channel : {&color.r, &color.g, &color.b, &color.a})
    {
        *channel = static_cast<float>(LeadingReal(text) / 255.0);
        if (const std::size_t comma = text.find(','); comma != std::string_view::npos)
            text.remove_prefix(comma + 1);
    }
    return color;
}

CValue ReadValue(std::string_view text)
{
    if (Contains(text, "."))
        return CValue(static_cast<float>(LeadingReal(text)));
    if (Contains(text, ","))
        return CValue(ReadColor(text));
    if (Contains(text, kHexPrefix))
        return CValue(ReadHexDigits(text.substr(text.find(kHexPrefix) + kHexPrefix.size())));
    return CValue(LeadingNumber<int>(text));
}

} // namespace

void CSettings::LoadFromXML(std::string_view path)
{
    CFile file;
    file.OpenOrThrow(path);
    LoadFromXML(file);
}

void CSettings::LoadFromXML(CStream& stream)
{
    CXMLFile document;
    if (!document.Parse(stream) || !document.GetRoot() || document.GetRoot()->GetChildren().empty())
        throw CException("CXMLFile::Parse(...) : FAILED : Can't parse xml file");

    for (const CXMLAttr& attribute : document.GetRoot()->GetChildren().front().GetAttributes())
        AddValue(attribute.GetName(), ReadValue(attribute.GetValue()));
}

} // namespace Engine
