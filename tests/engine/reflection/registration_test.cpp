#include "engine/core/referenced.h"
#include "engine/reflection/registration.h"
#include "engine/reflection/services.h"
#include "tests/support/matchers.h"

namespace Engine::Reflection
{
namespace
{

using Testing::ThrowsWith;

class CNeverDefined;

struct CStyle : CAttribute
{
    explicit CStyle(int styleBits) : bits(styleBits) {}

    int bits;
};

struct CEditable : CAttribute
{
};

struct IMark
{
};

class CWidget : public CReferenced
{
public:
    float GetWidth() const { return m_width; }
    void SetWidth(float width) { m_width = width; }

private:
    float m_width = 1.0f;
};

class CLabelled
{
public:
    virtual ~CLabelled() = default;

    const CString& GetLabel() { return m_label; }
    void SetLabel(const CString& label) { m_label = label; }

private:
    CString m_label;
};

struct CSign : CWidget, CLabelled
{
    CSign(CNeverDefined* signOwner, int signNumber) : owner(signOwner), number(signNumber)
    {
        if (number < 0)
            throw CException("Bad number");
    }

    CNeverDefined* owner;
    int number;
};

struct CUnregisteredSign : CSign
{
    CUnregisteredSign() : CSign(nullptr, 0) {}
};

struct CKnob : CWidget
{
};

struct CCountingAllocator final : IAllocator
{
    void* Allocate(std::size_t size) override { return size <= available ? memory : nullptr; }
    void Free(void*) override { ++frees; }

    alignas(std::max_align_t) char memory[256];
    std::size_t available = sizeof memory;
    int frees = 0;
};

class RegistrationTest : public testing::Test
{
protected:
    RegistrationTest()
    {
        RegisterOnce([] {
            RegisterReflection();
            // Before its bases, which must not matter.
            Class<CSign>("Test::Signs::CSign")
                .Base<CWidget>()
                .Base<CLabelled>()
                .Base<IMark>()
                .Constructor<CNeverDefined*, int>("pOwner", {"number", 1});
            Class<CWidget>("Test::CWidget")
                .Abstract()
                .Base<CReferenced>()
                .Constructor<>()
                .Property<CEditable>("Width", &CWidget::GetWidth, &CWidget::SetWidth);
            Class<CLabelled>("CLabelled")
                .Attribute<CStyle>(7)
                .Property("Label", &CLabelled::GetLabel, &CLabelled::SetLabel);
            Class<CKnob>("CKnob").Base<CWidget>().Attribute<CStyle>(3).ConstructorIgnoring<CNeverDefined*>("pTarget");
        });
    }

    static const CClassDescriptor* Find(std::string_view name)
    {
        return CReflectionRegistry::Instance().FindClass(name);
    }

    static constexpr CNeverDefined* kNoOwner = nullptr;
};

TEST_F(RegistrationTest, CreatesAClassWithTwoBasesByNameAndSetsItsProperties)
{
    const CClassDescriptor* signClass = Find("Test::Signs::CSign");
    ASSERT_TRUE(signClass);
    CLabelled* labelled = CreateInstanceAs<CLabelled>(*signClass, Arguments(kNoOwner, 12, true));
    const CRefPointer<CSign> sign = DynamicCast<CSign>(labelled);
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->number, 12);
    EXPECT_EQ(&GetObjectClass(*labelled), signClass);

    signClass->FindProperty("Width")->SetValue(CValue(labelled), CValue(2.5f));
    signClass->FindProperty("Label")->SetValue(BoxObject(*labelled), CValue(CString("Exit")));
    EXPECT_EQ(sign->GetWidth(), 2.5f);
    EXPECT_EQ(sign->GetLabel(), "Exit");
    EXPECT_EQ(GetValue<CString>(signClass->FindProperty("Label")->GetValue(CValue(sign.Get()))), "Exit");
}

TEST_F(RegistrationTest, BoxedPointersConvertUpDownAndAcross)
{
    CSign registered(nullptr, 1);
    CUnregisteredSign unregistered;
    for (CSign* sign : {&registered, static_cast<CSign*>(&unregistered)})
    {
        const CValue asSecondBase(static_cast<CLabelled*>(sign));
        EXPECT_EQ(GetValue<CSign*>(asSecondBase), sign);
        EXPECT_EQ(GetValue<const CReferenced*>(asSecondBase), sign);
        EXPECT_EQ(GetValue<CLabelled*>(CValue(static_cast<CWidget*>(sign))), sign);
        EXPECT_TRUE(asSecondBase.GetObjectClass().Is<CSign>());
        EXPECT_THAT([&] { GetValue<CKnob*>(asSecondBase); }, ThrowsWith("Unable to convert"));

        void* pointer = asSecondBase.GetPointer();
        ASSERT_TRUE(DowncastWalk(TypeIdOf<CSign>(), TypeIdOf<CLabelled>(), pointer));
        EXPECT_EQ(pointer, sign);
    }

    const CValue null(static_cast<CSign*>(nullptr));
    EXPECT_EQ(GetValue<CKnob*>(null), nullptr);
    EXPECT_TRUE(null.GetObjectClass().Is<CSign>());
    EXPECT_EQ(GetValue<CSign*>(CValue(5)), nullptr);
}

TEST_F(RegistrationTest, RefusesCreationThatDoesNotFit)
{
    const CClassDescriptor& sign = GetClass<CSign>();
    EXPECT_THROW(GetClass<CWidget>().CreateInstance(), int);
    EXPECT_THROW(GetClass<CLabelled>().CreateInstance(), int);
    EXPECT_THROW(sign.CreateInstance(Arguments(kNoOwner)), int);
    EXPECT_THROW(sign.CreateInstance(Arguments(kNoOwner, 1.0f)), int);
    EXPECT_THROW(GetClass<int>().CreateInstance(Arguments(1)), int);
    EXPECT_THROW(CreateInstanceAs<CKnob>(sign, Arguments(kNoOwner, 1)), int);
    EXPECT_THROW(CreateInstanceAs<IMark>(sign, Arguments(kNoOwner, 1)), int);
}

TEST_F(RegistrationTest, TakesMemoryFromAnAllocatorAndReturnsItOnFailure)
{
    CCountingAllocator allocator;
    CKnob* knob = CreateInstanceAs<CKnob>(GetClass<CKnob>(), Arguments(kNoOwner), &allocator);
    EXPECT_EQ(static_cast<void*>(knob), allocator.memory);
    knob->~CKnob();

    const CClassDescriptor& sign = GetClass<CSign>();
    EXPECT_THAT([&] { sign.CreateInstance(Arguments(kNoOwner, -1), &allocator); }, ThrowsWith("Bad number"));
    EXPECT_THAT([&] { sign.GetConstructors()[0]->Invoke(Arguments(3, 1), &allocator); },
                ThrowsWith("Unable to convert"));
    EXPECT_EQ(allocator.frees, 2);

    allocator.available = 0;
    EXPECT_EQ(GetValue<CSign*>(sign.CreateInstance(Arguments(kNoOwner, 1), &allocator)), nullptr);
}

TEST_F(RegistrationTest, PropertiesRefuseWrongValuesAndObjects)
{
    CKnob knob;
    const CProperty& width = *GetClass<CKnob>().FindProperty("Width");
    const CValue readOnly(&std::as_const(knob));
    EXPECT_THAT([&] { width.SetValue(CValue(&knob), CValue(3)); }, ThrowsWith("Unable to convert"));
    EXPECT_THROW(width.SetValue(readOnly, CValue(3.0f)), CInvokeNotImplementedException);
    // The value is looked at before the object.
    EXPECT_THAT([&] { width.SetValue(readOnly, CValue(3)); }, ThrowsWith("Unable to convert"));
    EXPECT_EQ(GetValue<float>(width.GetValue(readOnly)), 1.0f);

    CLabelled stranger;
    for (const CValue& object : Arguments(&stranger, 4, static_cast<CKnob*>(nullptr)))
        EXPECT_THAT([&] { width.GetValue(object); }, ThrowsWith("Unable to convert"));
}

TEST_F(RegistrationTest, InheritsMembersAndAttributesInBaseOrder)
{
    const CClassDescriptor& sign = GetClass<CSign>();
    std::vector<const CProperty*> properties;
    sign.CollectProperties(properties);
    ASSERT_EQ(properties.size(), 2u);
    EXPECT_EQ(properties[0]->GetName(), "Width");
    EXPECT_TRUE(properties[0]->FindAttribute<CEditable>());
    EXPECT_FALSE(properties[1]->FindAttribute<CEditable>());

    EXPECT_EQ(sign.FindAttribute<CStyle>()->bits, 7);
    EXPECT_FALSE(GetClass<CWidget>().FindAttribute<CStyle>());
    EXPECT_TRUE(sign.IsDerivedFrom(GetClass<CReferenced>()));
    EXPECT_FALSE(sign.IsDerivedFrom(sign));

    const ParameterList takesFloat{{"", &TypeIdOf<float>()}};
    EXPECT_EQ(sign.FindMethod("SetWidth", takesFloat, true), &properties[0]->GetSetter());
    EXPECT_FALSE(sign.FindMethod("SetWidth", takesFloat, false));
    EXPECT_FALSE(sign.FindMethod("SetWidth", {}, true));
}

TEST_F(RegistrationTest, NamesSplitAtTheLastScopeOutsideBrackets)
{
    struct CPair
    {
    };
    const CClassDescriptor& pair = Class<CPair>("A::B::CPair<X::Y COMMA Z>").GetDescriptor();
    EXPECT_EQ(pair.GetScope(), "A::B");
    EXPECT_EQ(pair.GetShortName(), "CPair<X::Y, Z>");
    EXPECT_EQ(pair.GetConstPointerType()->GetTypeName(), "const A::B::CPair<X::Y, Z> *");
    EXPECT_EQ(Find("A::B::CPair<X::Y, Z>"), &pair);
    EXPECT_FALSE(Find("CSign"));
    EXPECT_FALSE(Find("cknob"));
    EXPECT_FALSE(Find("CKnob *"));
}

TEST_F(RegistrationTest, ReportsADuplicateNameOnce)
{
    struct CTwin
    {
    };
    const CClassDescriptor& first = Class<CTwin>("CTwin").Constructor<>().GetDescriptor();
    const CClassDescriptor& second = Class<CTwin>("CTwin").GetDescriptor();
    EXPECT_NE(&first, &second);
    EXPECT_THAT([] { Find("int"); }, ThrowsWith<CReflectionException>("Duplicate type name found 'CTwin'"));
    EXPECT_TRUE(Find("int"));
}

TEST_F(RegistrationTest, OnlyPointersToConstCompare)
{
    CKnob knobs[2];
    const CKnob* first = knobs;
    EXPECT_TRUE(Compare(CValue(first), CValue(&knobs[0])));
    EXPECT_FALSE(Compare(CValue(first), CValue(first + 1)));
    EXPECT_FALSE(GetClass<const CKnob*>().GetComparator()->LessOrEqual(CValue(first + 1), CValue(first)));
    EXPECT_THROW(Compare(CValue(&knobs[0]), CValue(&knobs[0])), CComparisonNotPermittedException);
}

} // namespace
} // namespace Engine::Reflection
