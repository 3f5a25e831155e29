#include "engine/reflection/property_type.h"

#include "engine/core/archive.h"
#include "engine/core/packed_color.h"
#include "engine/geometry/vector.h"
#include "engine/reflection/property_values.h"
#include "engine/reflection/registry.h"
#include "engine/reflection/services.h"

#include <unordered_set>

namespace Engine
{
namespace
{

using PlaceSDK::CPlaceException;
using Reflection::CValue;
using Reflection::GetValue;

/// The body of a value that the archive knows by itself.
template <class T>
void SerializeBody(CArchive& archive, T& value)
{
    archive.Serialize(value);
}

void SerializeBody(CArchive& archive, CColor& color)
{
    SerializePacked(archive, color);
}

void SerializeBody(CArchive& archive, LinkValue& link)
{
    archive.Serialize(link.id);
    archive.SerializeVector<CPlaceException>(link.targets);
    if (archive.IsWriting())
        return;

    std::unordered_set<int> seen;
    std::erase_if(link.targets, [&](int target) { return !seen.insert(target).second; });
}

void SerializeBody(CArchive& archive, PlaceObjectRef& object)
{
    archive.Serialize(object.file, object.layer);
    archive.SerializeVector<CPlaceException>(object.path);
}

/// A property type with values of `T`, stored as the given members, or as a whole where none are given.
template <class T, auto... kMembers>
class CTypedProperty final : public CPropertyType
{
public:
    constexpr CTypedProperty(PropertyTypeId id, std::string_view name) : CPropertyType(id, name, TypeIdOf<T>()) {}

    CValue CreateValue(const CValue& holder) const override
    {
        return CValue(holder.IsEmpty() ? T{} : GetValue<T>(holder));
    }

    bool Equals(const CValue& a, const CValue& b) const override
    {
        if constexpr (std::equality_comparable<T>)
            return GetValue<T>(a) == GetValue<T>(b);
        else
            return false;
    }

    void Serialize(CArchive& archive, CValue& value) const override
    {
        T* held = value.TryGet<T>();
        if (!held)
            Reflection::ThrowUnableToConvert();

        if constexpr (sizeof...(kMembers) == 0)
            SerializeBody(archive, *held);
        else
            archive.Serialize(held->*kMembers...);
    }
};

using Id = PropertyTypeId;
using Interval = PlaceSceneIntervalRef;

constexpr CTypedProperty<CString> kString(Id::String, "string");
constexpr CTypedProperty<int> kInt(Id::Int, "int");
constexpr CTypedProperty<float> kFloat(Id::Float, "float");
constexpr CTypedProperty<bool> kBool(Id::Bool, "bool");
constexpr CTypedProperty<CVector2, &CVector2::x, &CVector2::y> kControlPoint(Id::ControlPoint, "control point");
constexpr CTypedProperty<LinkValue> kLink(Id::Link, "link");
constexpr CTypedProperty<CColor> kColor(Id::Color, "color");
constexpr CTypedProperty<EnumValue, &EnumValue::value> kEnum(Id::Enum, "enum");
constexpr CTypedProperty<FlagsValue, &FlagsValue::value> kFlags(Id::Flags, "flags");
constexpr CTypedProperty<PlaceObjectRef> kObject(Id::PlaceObject, "place object");
constexpr CTypedProperty<PlaceLayerRef, &PlaceLayerRef::file, &PlaceLayerRef::layer> kLayer(Id::PlaceLayer,
                                                                                            "place layer");
constexpr CTypedProperty<PlaceFileRef, &PlaceFileRef::file> kFile(Id::PlaceFile, "place file");
constexpr CTypedProperty<PlaceSceneRef, &PlaceSceneRef::file, &PlaceSceneRef::scene> kScene(Id::PlaceScene,
                                                                                            "place scene");
constexpr CTypedProperty<Interval, &Interval::file, &Interval::scene, &Interval::interval> kInterval(
    Id::PlaceSceneInterval, "place scene interval");
constexpr CTypedProperty<LocaleStringRef, &LocaleStringRef::id> kLocaleString(Id::LocaleString, "locale string");
constexpr CTypedProperty<LocaleFontRef, &LocaleFontRef::id> kLocaleFont(Id::LocaleFont, "locale font");
constexpr CTypedProperty<SampleRef, &SampleRef::part, &SampleRef::sample> kSample(Id::Sample, "sample");
constexpr CTypedProperty<MusicRef, &MusicRef::part, &MusicRef::music> kMusic(Id::Music, "music");
constexpr CTypedProperty<SampleBankPartRef, &SampleBankPartRef::part> kBankPart(Id::SampleBankPart, "sample bank part");

/// In the order of their ids.
constexpr const CPropertyType* kTypes[] = {
    &kString, &kInt,  &kFloat, &kBool,     &kControlPoint, &kLink,       &kColor,  &kEnum,  &kFlags,   &kObject,
    &kLayer,  &kFile, &kScene, &kInterval, &kLocaleString, &kLocaleFont, &kSample, &kMusic, &kBankPart};

} // namespace

const CPropertyType& CPropertyType::Get(PropertyTypeId id)
{
    return *kTypes[static_cast<int>(id)];
}

const CPropertyType& CPropertyType::Get(const TypeId& valueType)
{
    for (const CPropertyType* type : kTypes)
    {
        if (&type->m_valueType == &valueType)
            return *type;
    }
    Reflection::ThrowUnableToConvert();
}

const CPropertyType* CPropertyType::Find(int id)
{
    return id >= 0 && id < std::ssize(kTypes) ? kTypes[id] : nullptr;
}

CString CPropertyType::Format(const CValue& value) const
{
    Reflection::RegisterReflection();
    return Reflection::GetClass(m_valueType).GetFormatter().Format(value);
}

CValue CPropertyType::Parse(std::string_view text) const
{
    Reflection::RegisterReflection();
    return Reflection::GetClass(m_valueType).GetParser().Parse(text);
}

} // namespace Engine
