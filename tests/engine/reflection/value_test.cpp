#include "engine/core/color.h"
#include "engine/geometry/vector.h"
#include "engine/reflection/primitive_types.h"
#include "engine/reflection/property_values.h"
#include "engine/reflection/registry.h"
#include "engine/reflection/value_type.h"
#include "tests/support/matchers.h"

#include <climits>
#include <cmath>

namespace Engine::Reflection
{
namespace
{

using Testing::ThrowsWith;

class ValueTest : public testing::Test
{
protected:
    ValueTest() { RegisterReflection(); }

    template <class T>
    static T Calculate(CValue (CCalculator::*operation)(const CValue&, const CValue&) const, T a, T b)
    {
        return GetValue<T>((GetClass<T>().GetCalculator()->*operation)(CValue(a), CValue(b)));
    }

    static CString Format(const CValue& value) { return value.GetClass().GetFormatter().Format(value); }

    template <class T>
    static T Parse(std::string_view text)
    {
        return GetValue<T>(GetClass<T>().GetParser().Parse(text));
    }
};

TEST_F(ValueTest, CopiesShareNothingWhereverTheValueLives)
{
    const CValue original(PlaceObjectRef{"hall.place", "main", {"desk", "key"}});
    CValue copy(std::string(100, 'x'));
    copy = original;
    copy.TryGet<PlaceObjectRef>()->path.pop_back();
    CValue moved = std::move(copy);
    EXPECT_EQ(GetValue<PlaceObjectRef>(moved).path.size(), 1u);
    EXPECT_EQ(GetValue<PlaceObjectRef>(original).path.size(), 2u);

    moved = CValue(std::string("short"));
    EXPECT_EQ(GetValue<std::string>(CValue(moved)), "short");
}

TEST_F(ValueTest, NeverConvertsBetweenTypes)
{
    int number = 0;
    for (const CValue& value : Arguments(1.0f, 1u, LongInt{1}, true, &number))
        EXPECT_THAT([&] { GetValue<int>(value); }, ThrowsWith("Unable to convert"));
    EXPECT_THAT([] { GetValue<int>(CValue()); }, ThrowsWith("Unable to convert"));
    EXPECT_THAT([&] { GetValue<const int*>(CValue(&number)); }, ThrowsWith("Unable to convert"));
    EXPECT_THAT([] { Compare(CValue(1), CValue(1.0f)); }, ThrowsWith("Unable to convert"));
}

TEST_F(ValueTest, IntegersWrapAndRefuseImpossibleDivisions)
{
    EXPECT_EQ(Calculate<signed char>(&CCalculator::Add, 100, 100), -56);
    EXPECT_EQ(Calculate(&CCalculator::Subtract, 0u, 1u), 4294967295u);
    EXPECT_EQ(Calculate<unsigned short>(&CCalculator::Multiply, 65535, 65535), 1);
    EXPECT_EQ(Calculate(&CCalculator::Add, LongInt{INT_MAX}, LongInt{1}).value, INT_MIN);
    EXPECT_EQ(Calculate(&CCalculator::Divide, -7, 2), -3);
    EXPECT_EQ(Calculate(&CCalculator::Divide, 0u, UINT_MAX), 0u);
    EXPECT_EQ(Calculate(&CCalculator::Add, CPoint(INT_MAX, 1), CPoint(1, 2)), CPoint(INT_MIN, 3));
    EXPECT_THROW(Calculate(&CCalculator::Divide, 1, 0), CCalculationNotPermittedException);
    EXPECT_THROW(Calculate(&CCalculator::Divide, LLONG_MIN, -1LL), CCalculationNotPermittedException);
}

TEST_F(ValueTest, OtherTypesCalculateAndCompareInTheirOwnWay)
{
    EXPECT_FALSE(Calculate(&CCalculator::Subtract, true, true));
    EXPECT_EQ(GetValue<CVector2>(Subtract(CValue(CVector2(5, 3)), CValue(CVector2(1, 4)))), CVector2(4, -1));
    EXPECT_EQ(Calculate(&CCalculator::Add, CAXYZ(1, 0, 1, 0), CAXYZ(2, 0, 0, 1)), CAXYZ(0, 1, 0, 0));
    EXPECT_THROW(Calculate(&CCalculator::Multiply, CColor(), CColor()), CCalculationNotPermittedException);
    EXPECT_THROW(Calculate<CString>(&CCalculator::Subtract, "a", "b"), CCalculationNotPermittedException);

    EXPECT_TRUE(Compare(CValue(), CValue()));
    EXPECT_FALSE(Compare(CValue(), CValue(0)));
    EXPECT_FALSE(Compare(CValue(NAN), CValue(NAN)));
    EXPECT_TRUE(GetClass<CString>().GetComparator()->LessOrEqual(CValue(CString("z")), CValue(CString("\xE9"))));
    EXPECT_THROW(GetClass<CVector2>().GetComparator()->LessOrEqual(CValue(CVector2()), CValue(CVector2())),
                 CComparisonOperatorNotSupportedException);
}

TEST_F(ValueTest, GeometryTypesAreBareValuesThatMixWithNoOtherType)
{
    const auto holdsTheCommonRules = [](auto value) {
        using V = decltype(value);
        const CClassDescriptor& type = GetClass<V>();
        SCOPED_TRACE(type.GetTypeName().c_str());
        EXPECT_FALSE(type.IsAbstract());
        EXPECT_TRUE(type.GetBases().empty());
        EXPECT_TRUE(type.GetProperties().empty());
        ASSERT_TRUE(type.GetPointerType() && type.GetConstPointerType());
        EXPECT_FALSE(type.GetPointerType()->GetComparator());
        ASSERT_TRUE(type.GetConstPointerType()->GetComparator());
        EXPECT_EQ(GetValue<const V*>(type.GetConstPointerType()->CreateInstance()), nullptr);

        EXPECT_TRUE(type.GetComparator()->Equal(CValue(value), CValue(V(value))));
        EXPECT_THROW(type.GetComparator()->LessOrEqual(CValue(value), CValue(value)),
                     CComparisonOperatorNotSupportedException);
        EXPECT_THROW(type.GetCalculator()->Multiply(CValue(value), CValue(value)), CCalculationNotPermittedException);
        EXPECT_THROW(type.GetCalculator()->Divide(CValue(value), CValue(value)), CCalculationNotPermittedException);
        EXPECT_THAT([&] { type.GetCalculator()->Add(CValue(value), CValue(1.0f)); }, ThrowsWith("Unable to convert"));
        EXPECT_THAT([&] { type.GetCalculator()->Subtract(CValue(1.0f), CValue(value)); },
                    ThrowsWith("Unable to convert"));
    };
    holdsTheCommonRules(CAXYZ(1, 0, 1, 0));
    holdsTheCommonRules(CVector2(1, 2));
    holdsTheCommonRules(CVector3(1, 2, 3));
    holdsTheCommonRules(CVector4(1, 2, 3, 4));
    holdsTheCommonRules(CPoint(1, 2));

    EXPECT_EQ(Calculate(&CCalculator::Add, CVector3(1, 2, 3), CVector3(4, 5, 6.5f)), CVector3(5, 7, 9.5f));
    EXPECT_EQ(Calculate(&CCalculator::Subtract, CVector4(1, 2, 3, 4), CVector4(4, 3, 2, 1)), CVector4(-3, -1, 1, 3));
    EXPECT_EQ(Calculate(&CCalculator::Subtract, CPoint(INT_MIN, 0), CPoint(1, 0)), CPoint(INT_MAX, 0));
    EXPECT_THAT([] { Subtract(CValue(CVector2(1, 2)), CValue(CVector3(1, 2, 3))); }, ThrowsWith("Unable to convert"));
    EXPECT_THAT([] { GetClass<CAXYZ>().GetCalculator()->Add(CValue(CAXYZ()), CValue(CVector2())); },
                ThrowsWith("Unable to convert"));

    EXPECT_THROW(Parse<CAXYZ>("0, 1, 0, 0"), CTypeFormatException);
    EXPECT_THAT([] { Parse<CVector3>("1, 2, 3"); },
                ThrowsWith("Can't find parser for type 'Engine::Geometry::CVector3'"));
    EXPECT_THAT([] { Parse<CVector4>("1, 2, 3, 4"); },
                ThrowsWith("Can't find parser for type 'Engine::Geometry::CVector4'"));
}

TEST_F(ValueTest, FormatsValues)
{
    EXPECT_EQ(Format(CValue(-12)), "-12");
    EXPECT_EQ(Format(CValue(1.5f)), "1.500000");
    EXPECT_EQ(Format(CValue(false)), "false");
    EXPECT_EQ(Format(CValue(CPoint(3, 4))), "3, 4");
    EXPECT_EQ(Format(CValue(CColor{1, 1, 1, 1})), "");
    EXPECT_EQ(Format(CReflectionRegistry::Instance().FindClass("Engine::Geometry::CAXYZ")->CreateInstance()),
              "0.000000, 1.000000, 0.000000, 0.000000");
    EXPECT_THAT([] { Format(CValue('c')); }, ThrowsWith("Can't find formatter for type 'char'"));
}

TEST_F(ValueTest, ParsesWholeTextsOnly)
{
    EXPECT_EQ(Parse<int>(" \t-42\r\n"), -42);
    EXPECT_EQ(Parse<float>(".5"), 0.5f);
    EXPECT_EQ(Parse<float>("-12."), -12.0f);
    EXPECT_TRUE(Parse<bool>(" true"));
    EXPECT_EQ(Parse<CString>(" a "), " a ");
    EXPECT_EQ(Parse<CVector2>("1 , -2.5 "), CVector2(1.0f, -2.5f));

    for (const char* text : {"", "-", "+5", "4 2", "12a", "1.0"})
        EXPECT_THROW(Parse<int>(text), CTypeFormatException) << text;
    for (const char* text : {" ", ".", "-.", "1e3", "x"})
        EXPECT_THROW(Parse<float>(text), CTypeFormatException) << text;
    for (const char* text : {"1", "1,", "1 2", "1,2,3"})
        EXPECT_THROW(Parse<CVector2>(text), CTypeFormatException) << text;
    EXPECT_THROW(Parse<bool>("True"), CTypeFormatException);
    EXPECT_THROW(Parse<CPoint>("1, 2"), CTypeFormatException);
    EXPECT_THAT([] { Parse<double>("1"); }, ThrowsWith("Can't find parser for type 'double'"));
}

TEST_F(ValueTest, EnumerationsKeepTheFirstShortNameOfEachValue)
{
    enum class Side
    {
        Left = -1,
        Right,
    };
    const CClassDescriptor& side = Enum<Side>("Test::Side")
                                       .Enumerator("Test::Right", Side::Right)
                                       .Enumerator("Starboard", Side::Right)
                                       .Enumerator("Left", Side::Left)
                                       .GetDescriptor();
    EXPECT_EQ(side.GetEnumerators(), (std::map<int, CString>{{-1, "Left"}, {0, "Right"}}));
    EXPECT_TRUE(side.GetComparator()->LessOrEqual(CValue(Side::Left), side.CreateInstance()));
}

TEST_F(ValueTest, EnumerationsAndTheirPointersAreReadOnlyAsWhatWasBoxed)
{
    enum class Mode
    {
        Off,
        On,
    };
    Enum<Mode>("Test::Mode").Enumerator("Test::On", Mode::On);
    Mode on = Mode::On;
    EXPECT_EQ(GetValue<Mode>(CValue(Mode::On)), Mode::On);
    EXPECT_EQ(GetValue<const Mode*>(CValue(static_cast<const Mode*>(&on))), &on);
    EXPECT_EQ(GetValue<Mode*>(CValue(&on)), &on);

    const Mode* none = nullptr;
    for (const CValue& other : {CValue(5), CValue(Mode::On), CValue(&on), CValue(CString("On")), CValue()})
    {
        EXPECT_THAT([&] { none = GetValue<const Mode*>(other); }, ThrowsWith("Unable to convert"));
    }
    EXPECT_THAT([] { GetValue<Mode>(CValue(1)); }, ThrowsWith("Unable to convert"));
    EXPECT_EQ(none, nullptr);
}

} // namespace
} // namespace Engine::Reflection
