#include "engine/reflection/geometry_types.h"

#include "engine/core/color.h"
#include "engine/core/exception.h"
#include "engine/core/number_reader.h"
#include "engine/geometry/vector.h"
#include "engine/reflection/value_type.h"

namespace Engine::Reflection
{
namespace
{

template <class V>
V RefuseText(std::string_view)
{
    throw CTypeFormatException();
}

bool ReadComponent(std::string_view text, std::size_t& position, float& component)
{
    SkipBlanks(text, position);
    const bool found = ParseFloatToken(text, position, component);
    SkipBlanks(text, position);
    return found;
}

CVector2 ParseVector2(std::string_view text)
{
    CVector2 vector;
    std::size_t position = 0;
    const bool found = ReadComponent(text, position, vector.x) && MatchToken(text, position, ",") &&
                       ReadComponent(text, position, vector.y);
    if (!found || position != text.size())
        throw CTypeFormatException();
    return vector;
}

template <class Operator>
CPoint CombineWrapping(const CPoint& a, const CPoint& b)
{
    const auto combine = [](int64_t first, int64_t second) { return static_cast<int32_t>(Operator()(first, second)); };
    return {combine(a.x, b.x), combine(a.y, b.y)};
}

/// Rotations have no meaningful sum or difference.
CAXYZ NoRotation(const CAXYZ&, const CAXYZ&)
{
    return {};
}

} // namespace

void RegisterColorType()
{
    ValueType<CColor>("Engine::CColor")
        .Equality()
        .Sums()
        .Formatter([](const CColor&) { return CString(); })
        .Parser(&RefuseText<CColor>);
}

void RegisterGeometryTypes()
{
    ValueType<CAXYZ>("Engine::Geometry::CAXYZ")
        .Equality()
        .Sums(&NoRotation, &NoRotation)
        .Formatter([](const CAXYZ& v) { return FormatString("%f, %f, %f, %f", v.angle, v.x, v.y, v.z); })
        .Parser(&RefuseText<CAXYZ>);
    ValueType<CVector2>("Engine::Geometry::CVector2")
        .Equality()
        .Sums()
        .Formatter([](const CVector2& v) { return FormatString("%f, %f", v.x, v.y); })
        .Parser(&ParseVector2);
    ValueType<CVector3>("Engine::Geometry::CVector3").Equality().Sums().Formatter([](const CVector3& v) {
        return FormatString("%f, %f, %f", v.x, v.y, v.z);
    });
    ValueType<CVector4>("Engine::Geometry::CVector4").Equality().Sums().Formatter([](const CVector4& v) {
        return FormatString("%f, %f, %f, %f", v.x, v.y, v.z, v.w);
    });
    ValueType<CPoint>("Engine::Geometry::CPoint")
        .Equality()
        .Sums(&CombineWrapping<std::plus<>>, &CombineWrapping<std::minus<>>)
        .Formatter([](const CPoint& point) { return FormatString("%d, %d", point.x, point.y); })
        .Parser(&RefuseText<CPoint>);
}

} // namespace Engine::Reflection
