#pragma once

#include "engine/core/string.h"
#include "engine/reflection/value.h"

#include <string_view>

namespace Engine
{

class CArchive;

/// The numbers are stored in files.
enum class PropertyTypeId
{
    String = 0,
    Int = 1,
    Float = 2,
    Bool = 3,
    ControlPoint = 4,
    Link = 5,
    Color = 6,
    Enum = 7,
    Flags = 8,
    PlaceObject = 9,
    PlaceLayer = 10,
    PlaceFile = 11,
    PlaceScene = 12,
    PlaceSceneInterval = 13,
    LocaleString = 14,
    LocaleFont = 15,
    Sample = 16,
    Music = 17,
    SampleBankPart = 18,
};

/// One of the types that a custom property can have; property_values.h lists the values. There is one object per
/// type, so types compare by address. A value of another class throws "Unable to convert".
class CPropertyType
{
public:
    static const CPropertyType& Get(PropertyTypeId id);
    /// The type whose values are of this class; throws "Unable to convert" when there is none.
    static const CPropertyType& Get(const TypeId& valueType);
    template <class T>
    static const CPropertyType& Get()
    {
        return Get(TypeIdOf<T>());
    }
    /// Null for a number that names no type.
    static const CPropertyType* Find(int id);

    PropertyTypeId GetId() const { return m_id; }
    std::string_view GetName() const { return m_name; }
    TypeId& GetValueType() const { return m_valueType; }
    /// Enumerations and flag sets keep the names of their values in the schema.
    bool HasEnumNames() const { return m_id == PropertyTypeId::Enum || m_id == PropertyTypeId::Flags; }

    /// A copy of `holder`, or the type's empty value when that is empty.
    virtual Reflection::CValue CreateValue(const Reflection::CValue& holder = {}) const = 0;
    /// Links are never equal, not even to themselves.
    virtual bool Equals(const Reflection::CValue& a, const Reflection::CValue& b) const = 0;
    virtual void Serialize(CArchive& archive, Reflection::CValue& value) const = 0;

    /// By the formatter and the parser of the value's class; throw `CReflectionException` where it has none.
    CString Format(const Reflection::CValue& value) const;
    Reflection::CValue Parse(std::string_view text) const;

protected:
    constexpr CPropertyType(PropertyTypeId id, std::string_view name, TypeId& valueType)
        : m_id(id), m_name(name), m_valueType(valueType)
    {
    }

    ~CPropertyType() = default;

private:
    PropertyTypeId m_id;
    std::string_view m_name;
    TypeId& m_valueType;
};

} // namespace Engine
