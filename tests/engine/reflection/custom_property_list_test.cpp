#include "engine/core/archive.h"
#include "engine/core/color.h"
#include "engine/geometry/vector.h"
#include "engine/reflection/custom_property_list.h"
#include "engine/reflection/property_type_registry.h"
#include "tests/support/damage.h"
#include "tests/support/matchers.h"

namespace Engine
{
namespace
{

using namespace std::string_literals;
using PlaceSDK::CPlaceException;
using Testing::ThrowsWith;

std::string Word(uint32_t value)
{
    return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
}

std::string Text(const std::string& text)
{
    return char(text.size()) + text;
}

std::string Chunk(uint32_t id, uint32_t version, const std::string& body)
{
    return Word(id) + Word(version) + Word(uint32_t(body.size())) + body;
}

/// A file of the oldest kind with the one property "p".
std::string FileWithOneProperty(int typeId, uint32_t keyInList, const std::string& value)
{
    return Chunk(0xC0C0, 0x1002, Word(1) + Word(0xF00DF00D) + Text("p") + Word(typeId)) +
           Chunk(0xCDCD, 0x101, Word(1) + Word(keyInList) + value);
}

struct Document
{
    void Read(const std::string& bytes)
    {
        CMemoryStream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        CArchive(stream, CArchive::Mode::Read).Serialize(schema, list);
    }

    std::string Write()
    {
        CMemoryStream stream;
        CArchive(stream, CArchive::Mode::Write).Serialize(schema, list);
        return {stream.Bytes().begin(), stream.Bytes().end()};
    }

    CPropertyTypeRegistry schema;
    CCustomPropertyList list{schema};
};

struct StoredValue
{
    Reflection::CValue value;
    std::string body;
};

/// In the order of the type ids.
std::vector<StoredValue> ValuesOfEveryType()
{
    using Reflection::CValue;
    return {
        {CValue(CString("hi")), "\x02hi"},
        {CValue(-2), "\xFE\xFF\xFF\xFF"},
        {CValue(1.0f), Word(0x3F800000)},
        {CValue(true), "\x01"},
        {CValue(CVector2(2.0f, -1.0f)), Word(0x40000000) + Word(0xBF800000)},
        {CValue(LinkValue{9, {3, 5}}), Word(9) + Word(2) + Word(3) + Word(5)},
        {CValue(CColor{1.0f, 0.0f, 0.2f, 1.0f}), "\xFF\x00\x33\xFF"s},
        {CValue(EnumValue{4}), Word(4)},
        {CValue(FlagsValue{0x210}), Word(0x210)},
        {CValue(PlaceObjectRef{"f", "l", {"g", "o"}}), Text("f") + Text("l") + Word(2) + Text("g") + Text("o")},
        {CValue(PlaceLayerRef{"f", "l"}), Text("f") + Text("l")},
        {CValue(PlaceFileRef{"f"}), Text("f")},
        {CValue(PlaceSceneRef{"f", "s"}), Text("f") + Text("s")},
        {CValue(PlaceSceneIntervalRef{"f", "s", "i"}), Text("f") + Text("s") + Text("i")},
        {CValue(LocaleStringRef{"ID"}), Text("ID")},
        {CValue(LocaleFontRef{"serif"}), Text("serif")},
        {CValue(SampleRef{"p", "s"}), Text("p") + Text("s")},
        {CValue(MusicRef{"p", "m"}), Text("p") + Text("m")},
        {CValue(SampleBankPartRef{"p"}), Text("p")},
    };
}

std::string NameOf(int typeId)
{
    return {char('a' + typeId)};
}

std::string FileWithEveryType()
{
    std::string schema = Word(19);
    std::string list = Word(19);
    int id = 0;
    for (const StoredValue& stored : ValuesOfEveryType())
    {
        schema += Word(id + 1) + Text(NameOf(id)) + Word(id) + (id == 7 ? Text("EKind") : id == 8 ? Text("") : "");
        list += Word(++id) + stored.body;
    }
    return Chunk(0xC0C0, 0x1003, schema + Text("note") + Text("")) + Chunk(0xCDCD, 0x101, list);
}

TEST(CustomProperties, EveryTypeIsWrittenAndReadInItsStoredForm)
{
    const std::vector<StoredValue> values = ValuesOfEveryType();
    Document written;
    for (int id = 18; id >= 0; --id)
        written.list.Set(NameOf(id), values[id].value);
    written.schema.SetEnumNames("h", "EKind");
    written.schema.EditorTexts()[0] = "note";
    EXPECT_EQ(written.Write(), FileWithEveryType());

    Document read;
    read.Read(FileWithEveryType());
    for (int id = 0; id <= 18; ++id)
    {
        const CPropertyType& type = read.schema.FindOrThrow(NameOf(id));
        const bool isLink = type.GetId() == PropertyTypeId::Link;
        EXPECT_EQ(type.Equals(read.list.Get(NameOf(id)), values[id].value), !isLink) << type.GetName();
    }
    EXPECT_EQ(read.Write(), FileWithEveryType());
}

TEST(CustomProperties, OldFilesWithAnyKeysLoadAndLinksDropRepeats)
{
    Document document;
    document.Read(FileWithOneProperty(5, 0xF00DF00D, Word(7) + Word(4) + Word(5) + Word(3) + Word(5) + Word(3)));
    EXPECT_EQ(document.list.Get<LinkValue>("p").id, 7);
    EXPECT_THAT(document.list.Get<LinkValue>("p").targets, testing::ElementsAre(5, 3));
}

TEST(CustomProperties, RefusesBrokenFiles)
{
    for (const std::string& file : {
             Chunk(0xC0C1, 0x1003, Word(0)),
             Chunk(0xC0C0, 0x1002, Word(0)) + Chunk(0xCDCE, 0x101, Word(0)),
             Chunk(0xC0C0, 0x1002, Word(0x7FFFFFFF)),
             FileWithOneProperty(19, 0xF00DF00D, Word(0)),
             FileWithOneProperty(1, 77, Word(0)),
             FileWithOneProperty(5, 0xF00DF00D, Word(0) + Word(0x10000000)),
         })
        EXPECT_THROW(Document().Read(file), CPlaceException);

    const std::string file = FileWithEveryType();
    Testing::ExpectSurvivesDamage(std::vector<uint8_t>(file.begin(), file.end()), [](auto bytes) {
        Document().Read({bytes.begin(), bytes.end()});
    });
}

TEST(CustomProperties, ANameHasOneTypeInAFile)
{
    Document document;
    document.list.Set("Delay", 1.0f);
    document.list.Set("Delay", 2.0f);
    CCustomPropertyList other(document.schema);
    EXPECT_THAT([&] { other.Set("Delay", 3); }, ThrowsWith("Property types don't match"));
    EXPECT_THAT([&] { other.AddDefault("Speed"); }, ThrowsWith("Can't find setting named 'Speed'"));
    EXPECT_THAT([&] { document.list.AddDefault("Delay"); }, ThrowsWith("Setting named 'Delay' has been already added"));
    EXPECT_THAT([&] { document.list.Assign("Delay", Reflection::CValue(3)); }, ThrowsWith("Unable to convert"));
    EXPECT_EQ(document.list.GetFloat("Delay"), 2.0f);
}

TEST(CustomProperties, CopyingBetweenFilesMergesTheirSchemas)
{
    Document source, fresh, otherNames, otherType;
    source.list.Set("Kind", EnumValue{2});
    source.schema.SetEnumNames("Kind", "EKind");
    fresh.list.CopyFrom(source.list);
    EXPECT_EQ(fresh.Write(), source.Write());

    otherNames.list.Set("Kind", EnumValue{});
    otherType.list.Set("Kind", FlagsValue{});
    otherType.schema.SetEnumNames("Kind", "EKind");
    EXPECT_THAT([&] { otherNames.list.CopyFrom(source.list); },
                ThrowsWith("Property enum names are different: '' and 'EKind' for property 'Kind'"));
    EXPECT_THAT([&] { otherType.list.CopyFrom(source.list); },
                ThrowsWith("Property types are different for property 'Kind'"));
}

TEST(CustomProperties, ControlPointsAreNumberedByName)
{
    Document document;
    document.list.Set("z", CVector2());
    document.list.Set("m", 1);
    document.list.Set("a", CVector2());
    EXPECT_EQ(document.list.CountPointValues(), 2);
    EXPECT_EQ(document.list.GetPointEntryName(1), "z");
    EXPECT_EQ(document.list.GetPointEntryName(2), "");
}

} // namespace
} // namespace Engine
