#include "tools/content/mesh_settings.h"

#include "engine/core/float_to_int.h"
#include "engine/reflection/registration.h"
#include "sdk/place/modifiers/sprite_modifier.h"

using namespace Engine;
using Reflection::CValue;

namespace Content
{
namespace
{

CValue ReadLike(const CValue& present, std::string_view text, const Element& where)
{
    if (present.Is<bool>())
        return CValue(text == "true");
    if (present.Is<int>())
        return CValue(RoundToInt(where.ToNumber(text)));
    if (present.Is<float>())
        return CValue(where.ToNumber(text));

    const std::vector<float> numbers = where.ToNumbers(text);
    if (numbers.size() != 2)
        where.Fail("'%s' must be two numbers", text);
    const CVector2 pair = {numbers[0], numbers[1]};
    return present.Is<CPoint>() ? CValue(CPoint::FromVector2(pair)) : CValue(pair);
}

} // namespace

PlaceSDK::CPlaceObject& SetUpMesh(const Authoring::MeshBuilder& mesh, SprSDK::CFileChunk& sprite,
                                  const Element& element)
{
    auto& modifier = dynamic_cast<PlaceSDK::CSpriteMeshModifier&>(
        mesh.AddModifier("PlaceSDK::CPlaceMesh" + element.Text("d:mesh") + "Modifier"));
    modifier.SetSprite(&sprite);

    PlaceSDK::CPlaceBaseMeshModifier& reflected = modifier;
    const CValue instance = Reflection::BoxObject(reflected);
    for (const std::string& setting : Split(element.Text("d:settings", ""), " "))
    {
        const std::vector<std::string> halves = Split(setting, "=");
        const auto* property =
            halves.size() == 2 ? Reflection::GetObjectClass(reflected).FindProperty(halves[0]) : nullptr;
        if (!property)
            element.Fail("'%s' is no setting of this modifier", setting);
        property->SetValue(instance, ReadLike(property->GetValue(instance), halves[1], element));
    }
    return mesh.Smooth().Blend(element.Flag("d:additive") ? PlaceSDK::BlendMode::AddAlpha : PlaceSDK::BlendMode::Alpha);
}

} // namespace Content
