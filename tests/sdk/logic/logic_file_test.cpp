#include "engine/reflection/property_type.h"
#include "engine/reflection/registry.h"
#include "sdk/logic/block_iterator.h"
#include "sdk/logic/ho_controller.h"
#include "sdk/logic/message_persons.h"
#include "tests/sdk/logic/logic_testing.h"
#include "tests/support/captured_log.h"
#include "tests/support/damage.h"

namespace LogicSDK
{
namespace
{

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

/// The values that the refusal tests spoil.
struct Fields
{
    uint32_t version = 0xA000;
    std::string controller = "LogicSDK::CLogicHOController";
    int firstKind = 1;
    int sourceAlias = -1;
    int targetBlock = 0;
    int targetAlias = 0;
    int targetPin = 2;
    int shape = 7;
    int activePage = 0;
    uint32_t pinChunk = 0xCDCD;
    int pinProperties = 0;
};

/// Lays out, field by field, a page with an object "door" that has an alias, a message "hello", a location "hall" and
/// an init block "start" with one connector to the door.
class CHandMadeFile
{
public:
    explicit CHandMadeFile(const Fields& fields) : f(fields), v(fields.version)
    {
        Words({0x43474F4C, v});
        if (v < 0x5000)
            View();
        Words({0xC0C0, 0x1003, 6, 0});
        bytes.insert(bytes.end(), 2, 0);
        NoProperties();
        Words({1});
        Text(f.controller);
        Page();
        if (v > 0x3000)
        {
            Words({1});
            Text("note");
        }
        if (v >= 0x5000)
            View();
    }

    std::vector<uint8_t> bytes;

private:
    static constexpr uint32_t kOne = 0x3F800000;
    static constexpr uint32_t kTwo = 0x40000000;

    void Words(std::initializer_list<int64_t> words)
    {
        for (const int64_t word : words)
            bytes.insert(bytes.end(), {uint8_t(word), uint8_t(word >> 8), uint8_t(word >> 16), uint8_t(word >> 24)});
    }

    void WordsSince(uint32_t version, std::initializer_list<int64_t> words)
    {
        if (v >= version)
            Words(words);
    }

    void Text(const std::string& text)
    {
        bytes.push_back(uint8_t(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    void NoProperties() { Words({0xCDCD, 0x101, 4, 0}); }

    void View()
    {
        Words({kTwo, kOne, 0});
        WordsSince(0x4001, {f.activePage});
    }

    void Page()
    {
        NoProperties();
        Words({1});
        Text("page");
        if (v >= 0x9000)
        {
            Words({1});
            Text("why");
            Words({1, 2, 3, 4, 0xFF00FF00});
        }

        Words({4});
        Block(f.firstKind, "door");
        WordsSince(0x8000, {1, kTwo, kTwo, 0, 0, 1, 9, 0});
        for (const auto& [kind, name] : {std::pair(6, "hello"), {5, "hall"}, {10, "start"}})
        {
            Block(kind, name);
            WordsSince(0x8000, {0});
        }

        const int idlePins = (v < 0x5000 ? 3 : 4) + (v < 0x6000 ? 1 : 2) + (v < 0x2000 ? 1 : 2);
        for (int pin = 0; pin < idlePins; ++pin)
            Pin(pin == 2 ? 1 : 0, 0);
        Pin(0, 1);
        Connection();
    }

    void Block(int kind, const char* name)
    {
        Words({kind});
        if (v >= 0x3000 && v <= 0x8000)
            Words({0xDEAD});
        Text(name);
        Words({kOne, kTwo, 2, 1, 0, 77});
        NoProperties();
        WordsSince(0x7000, {0xFF0000FF});
        WordsSince(0x4001, {1});
    }

    void Pin(int incoming, int outgoing)
    {
        WordsSince(0xA000, {incoming, outgoing});
        if (v <= 0x8000)
            Words({f.pinChunk, 0x101, 4, f.pinProperties});
        Words({outgoing});
    }

    void Connection()
    {
        WordsSince(0x8000, {f.sourceAlias});
        Words({f.targetBlock});
        WordsSince(0x8000, {f.targetAlias});
        Words({f.targetPin, f.shape, 42, 5, 6, 3});
        bytes.push_back(1);
        Words({kOne, kTwo});
        WordsSince(0x7000, {0xFFFF0000, 2});
        NoProperties();
    }

    Fields f;
    uint32_t v;
};

/// Every kind of block, shape and property, with aliases and comments.
std::vector<uint8_t> RichFile()
{
    Authoring::CLogicBuilder logic;
    const auto key = logic.Object(InHall("key")).Set("Tint", CColor{1, 0, 0, 1}).Set("Spot", CVector2(1, 2));
    const auto counter = logic.Counter("keys", key);
    logic.Click(key).PickUp(key).Trigger(counter).With("PlaySoundFX", SampleRef{"game", "clink"});
    const auto condition = logic.If("has_key").Tests(key, ConditionFlag::Found).Trigger(logic.Once("once"));
    logic.Start().Trigger(condition).Activate(logic.Location("hall", "hall.place")).After(1.0f);
    logic.Lock("vault", "CVault", "hall.place").Trigger(logic.Speech("hello", "HELLO", key));
    logic.AllOf("done").Trigger(logic.ChapterEnd());

    CLogicDocument& document = logic.GetDocument();
    CLogicBlock& alias = document.CreateAlias(counter.GetBlock());
    alias.isSelected = true;
    for (int shape = 0; shape < 8; ++shape)
        document.CreateConnector(alias.Pin(CounterPin::All), document.CreateAlias(key.GetBlock()).Pin(ObjectPin::Input),
                                 shape);
    document.CreateComment(document.CreatePage()).text = "empty page";
    document.GetProperties().Set("Author", CString("me"));
    for (int id = 0; const CPropertyType* type = CPropertyType::Find(id); ++id)
        document.GetProperties().Set(type->GetName(), *type, type->CreateValue());
    document.strings = {"a", "b"};
    return logic.Write();
}

TEST(LogicFile, LoadsEveryStoredVersion)
{
    for (const uint32_t version : {0x1FFF, 0x2000, 0x2FFF, 0x3000, 0x3001, 0x4000, 0x4001, 0x4FFF, 0x5000, 0x6000,
                                   0x7000, 0x8000, 0x8001, 0x9000, 0xA000})
    {
        SCOPED_TRACE(FormatString("%x", version).c_str());
        CLogicDocument document;
        Read(document, CHandMadeFile({.version = version}).bytes);
        ASSERT_THAT(Wiring(document), ElementsAre("start.0 > door.2 0"));

        const CLogicPage& page = *document.GetPages().at(0);
        EXPECT_EQ(document.viewZoom, 2.0f);
        EXPECT_EQ(document.activePage == &page, version > 0x4000);
        EXPECT_EQ(document.strings.size(), version > 0x3000);
        EXPECT_EQ(page.GetComments().size(), version >= 0x9000);

        const CLogicBlock& door = *page.GetBlocks()[0];
        EXPECT_EQ(door.marks.Bits(), 0x12);
        EXPECT_EQ(door.tag, 77);
        EXPECT_EQ(door.color.g, version >= 0x7000 ? 0.0f : 1.0f);

        const CLogicConnector& connector = *door.GetAllIncoming().at(0);
        EXPECT_EQ(connector.GetTargetPin().GetOwner().IsAlias(), version >= 0x8000);
        EXPECT_EQ(std::tuple(connector.value, connector.targetPort, connector.sourcePort), std::tuple(42, 5, 6));
        EXPECT_EQ(connector.shape.bends[1], 2.0f);
    }
}

TEST(LogicFile, WritesWhatItRead)
{
    CLogicDocument document;
    for (const auto& file : {RichFile(), RichFile(), CHandMadeFile({}).bytes})
    {
        Read(document, file);
        EXPECT_EQ(Write(document), file);
    }
}

TEST(LogicFile, RefusesWhatDoesNotExist)
{
    const std::pair<Fields, const char*> cases[] = {
        {{.version = 0xA001}, "LogicSDK is outdated"},
        {{.controller = "CNoSuchClass"}, "controller 'CNoSuchClass'"},
        {{.controller = "int"}, "controller 'int'"},
        {{.controller = "LogicSDK::CLogicBaseController"}, "controller"},
        {{.firstKind = 8}, "block kind 8"},
        {{.sourceAlias = 0}, "alias 0"},
        {{.targetBlock = 4}, "block 4"},
        {{.targetAlias = -2}, "alias -2"},
        {{.targetPin = 4}, "pin 4"},
        {{.shape = 8}, "shape 8"},
        {{.version = 0x4001, .activePage = 1}, "page 1"},
        {{.version = 0x8000, .pinChunk = 0}, "Custom properties chunk expected"},
        {{.version = 0x8000, .pinProperties = 1}, "Invalid number of custom properties"},
    };
    CLogicDocument document;
    for (const auto& [fields, message] : cases)
    {
        const std::vector<uint8_t> file = CHandMadeFile(fields).bytes;
        EXPECT_THAT([&] { Read(document, file); }, ThrowsWith<CLogicException>(message));
    }
    EXPECT_THAT([&] { Read(document, std::vector<uint8_t>(8)); }, ThrowsWith<CLogicException>("Invalid logic file ID"));
}

TEST(LogicFile, KnowsItsControllersByTheirFullNames)
{
    RegisterLogic();
    CLogicDocument document;
    Reflection::CReflectionRegistry& registry = Reflection::CReflectionRegistry::Instance();
    const Reflection::CClassDescriptor* base = registry.FindClass("LogicSDK::CLogicBaseController");
    ASSERT_NE(base, nullptr);
    // Not flagged abstract: it is only that nothing can make one.
    EXPECT_FALSE(base->IsAbstract());
    EXPECT_EQ(base->FindConstructor(Reflection::Arguments(&document)), nullptr);
    for (const char* name : {"LogicSDK::CLogicNullController", "LogicSDK::CLogicHOController"})
    {
        const Reflection::CClassDescriptor* controller = registry.FindClass(name);
        ASSERT_NE(controller, nullptr) << name;
        EXPECT_TRUE(controller->IsDerivedFrom(*base)) << name;
        EXPECT_NE(controller->FindConstructor(Reflection::Arguments(&document)), nullptr) << name;
    }
    EXPECT_EQ(registry.FindClass("CLogicHOController"), nullptr);
}

TEST(LogicFile, SurvivesDamage)
{
    for (const auto& file : {RichFile(), CHandMadeFile({.version = 0x4001}).bytes})
    {
        ExpectSurvivesDamage(file, [](std::span<const uint8_t> bytes) {
            CLogicDocument document;
            Read(document, bytes);
            document.MergeAliasConnectors();
            document.RemoveAllChildren();
            document.RewriteConnectors();
            ConnectMessagePersons(document.GetController(), document);
            document.GetController().Validate();
            Write(document);
        });
    }
}

TEST(LogicFile, LeavesOutAndLogsAConnectorBetweenPages)
{
    Authoring::CLogicBuilder logic;
    const auto far = logic.Message("far", "FAR");
    logic.Start().Trigger(far).Trigger(logic.Message("near", "NEAR"));
    CLogicDocument& document = logic.GetDocument();
    document.InsertBlock(document.CreatePage(), document.RemoveBlockAt(*far.GetBlock().GetPage(), 0));

    const CapturedLog log;
    CLogicDocument read;
    Read(read, logic.Write());
    EXPECT_THAT(Wiring(read), ElementsAre("start.0 > near.0 0"));
    EXPECT_THAT(log.Text(), testing::HasSubstr("from 'start' to 'far'"));
}

TEST(LogicDocument, WalksPagesAndAliasesAndDeletesBlocksWithTheirConnectors)
{
    CLogicDocument document;
    CLogicPage& first = document.CreatePage();
    document.CreatePage();
    CLogicBlock& memory = document.InsertBlock(document.CreatePage(), document.CreateBlock<CLogicMemoryBlock>());
    CLogicBlock& init = document.InsertBlock(first, document.CreateBlock<CLogicInitBlock>());
    CLogicBlock& alias = document.CreateAlias(init);
    const auto walk = [&](CLogicBlockIterator::Range range) {
        std::vector<CLogicBlock*> blocks;
        for (CLogicBlockIterator iterator(document, range); iterator.Next();)
            blocks.push_back(&iterator.Current());
        return blocks;
    };
    EXPECT_THAT(walk({}), ElementsAre(&init, &memory));
    EXPECT_THAT(walk({.withAliases = true}), ElementsAre(&init, &alias, &memory));
    EXPECT_THAT(walk({.firstPage = 1, .onePage = true}), ElementsAre());

    CLogicPin& input = memory.Pin(MemoryPin::Input);
    CLogicConnector& ofAlias = document.CreateConnector(alias.Pin(InitPin::Output), input);
    CLogicConnector& ofBlock = document.CreateConnector(init.Pin(InitPin::Output), input);
    EXPECT_THAT(alias.Pin(InitPin::Output).GetOutgoing(), ElementsAre(&ofBlock, &ofAlias));
    EXPECT_FALSE(CLogicInitBlock::Cast(&alias));
    EXPECT_THROW(init.Pin(MemoryPin::Input), CLogicException);

    document.DeleteBlock(init);
    EXPECT_THAT(input.GetIncoming(), ElementsAre());
}

} // namespace
} // namespace LogicSDK
