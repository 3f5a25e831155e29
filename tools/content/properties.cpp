#include "tools/content/properties.h"

#include "engine/core/color.h"
#include "engine/geometry/vector.h"
#include "engine/reflection/custom_property_list.h"
#include "engine/reflection/property_values.h"

using namespace Engine;

namespace Content
{
namespace
{

bool SetTyped(CCustomPropertyList& properties, std::string_view name, std::string_view type, std::string_view value,
              const Element& where)
{
    const std::vector<std::string> fields = Split(value, "|");
    const auto field = [&](size_t index) { return index < fields.size() ? CString(fields[index]) : CString(); };

    if (type == "string")
        properties.Set(name, CString(value));
    else if (type == "enum")
        properties.Set(name, EnumValue{RoundToInt(where.ToNumber(value))});
    else if (type == "flags")
        properties.Set(name, FlagsValue{RoundToInt(where.ToNumber(value))});
    else if (type == "float")
        properties.Set(name, where.ToNumber(value));
    else if (type == "color")
        properties.Set(name, CColor::FromRGBA(where.ToColor(value)));
    else if (type == "vector")
        properties.Set(name, CVector2{where.ToNumber(field(0)), where.ToNumber(field(1))});
    else if (type == "text")
        properties.Set(name, LocaleStringRef{value});
    else if (type == "font")
        properties.Set(name, LocaleFontRef{value});
    else if (type == "file")
        properties.Set(name, PlaceFileRef{value});
    else if (type == "layer")
        properties.Set(name, PlaceLayerRef{field(0), field(1)});
    else if (type == "object" && fields.size() > 2)
        properties.Set(name, PlaceObjectRef{field(0), field(1), {fields.begin() + 2, fields.end()}});
    else if (type == "scene")
        properties.Set(name, PlaceSceneRef{field(0), field(1)});
    else if (type == "interval")
        properties.Set(name, PlaceSceneIntervalRef{field(0), field(1), field(2)});
    else if (type == "sample")
        properties.Set(name, SampleRef{field(0), field(1)});
    else if (type == "music")
        properties.Set(name, MusicRef{field(0), field(1)});
    else
        return false;
    return true;
}

} // namespace

void SetProperty(CCustomPropertyList& properties, std::string_view name, std::string_view text, const Element& where)
{
    const size_t colon = text.find(':');
    if (colon != text.npos && SetTyped(properties, name, text.substr(0, colon), text.substr(colon + 1), where))
        return;

    const bool isNumber = text.find_first_not_of("-.0123456789") == text.npos && !text.empty();
    if (text == "true" || text == "false")
        properties.Set(name, text == "true");
    else if (!isNumber)
        properties.Set(name, CString(text));
    else if (text.find('.') == text.npos)
        properties.Set(name, RoundToInt(where.ToNumber(text)));
    else
        properties.Set(name, where.ToNumber(text));
}

} // namespace Content
