#include "game/interface/book_page.h"

#include "engine/locale/locale_manager.h"
#include "engine/reflection/property_values.h"
#include "sdk/place/place_object_node.h"

const Engine::CString* FindBookText(const CPlaceObjectNode& object, const Engine::CLocaleManager& locale)
{
    constexpr std::string_view kText = "Text";
    if (!object.HasProperty(kText))
        return nullptr;
    const auto* reference = object.GetProperties().Find<Engine::LocaleStringRef>(kText);
    return &locale.FindStringOrThrow(reference ? reference->id : object.GetStringProperty(kText));
}
