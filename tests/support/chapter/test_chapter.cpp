#include "tests/support/chapter/test_chapter.h"

#include "engine/core/color.h"
#include "tools/authoring/place/animation_builder.h"
#include "tools/authoring/sprite/sprite_file_writer.h"

using Authoring::CLogicNode;
using Engine::CRect;
using Engine::PackRGBA;

namespace Testing
{
namespace
{

constexpr const char* kMapPath = "place/chapter3/map.place";
constexpr const char* kItemSprites = "spr/chapter3/items.spr";
constexpr size_t kRoomsOnMap = 3;
constexpr CRect kWholeRoom{0, 0, TestRoom::kWidth, TestRoom::kHeight};

/// In the order of Paint, then the two sprites that mark a way back.
constexpr std::pair<const char*, uint32_t> kPaints[] = {
    {"red", PackRGBA(255, 0, 0, 255)},       {"green", PackRGBA(0, 255, 0, 255)},    {"blue", PackRGBA(0, 0, 255, 255)},
    {"white", PackRGBA(255, 255, 255, 255)}, {"grey", PackRGBA(100, 100, 100, 255)}, {"back", PackRGBA(0, 0, 0, 255)},
    {"exit", PackRGBA(0, 0, 0, 255)},
};

const char* SpriteOf(Paint paint)
{
    return kPaints[static_cast<size_t>(paint)].first;
}

template <class Builder>
Builder Cover(const Builder& object, const CRect& box)
{
    const Engine::CRectF area = box.ToRectF();
    return object.Box(area.left, area.top, area.Width(), area.Height());
}

FileBytes MakePaints()
{
    constexpr int kItemFrames = 4;
    Authoring::CSpriteFileWriter writer;
    for (const auto& [name, color] : kPaints)
    {
        for (int frame = 0; frame < kItemFrames; ++frame)
            writer.AddFrame(name, Engine::Graphics::CBitmapData(40, 40, color));
    }
    writer.Sprite(TestRoom::kFramelessSprite);
    return writer.ToBytes();
}

std::string Numbered(const char* kind, size_t number)
{
    return kind + std::to_string(number);
}

} // namespace

TestRoom::TestRoom(std::string file, Authoring::CLogicBuilder& roomLogic)
    : logic(roomLogic), m_path("place/chapter3/" + file + ".place"), m_spriteFile("spr/chapter3/" + file + ".spr")
{
    Cover(place.Layer("workspace").Region("bg"), kWholeRoom);
    Authoring::SubScene(place, "main", 1);
}

Authoring::SpriteBuilder TestRoom::Picture(std::string_view name, const CRect& box, Paint paint)
{
    return Cover(place.Layer("bg").Sprite(name, m_spriteFile, SpriteOf(paint)), box);
}

Authoring::SpriteBuilder TestRoom::FramePicture(std::string_view name, const CRect& box, Paint paint)
{
    return Cover(place.Layer("frame").Sprite(name, m_spriteFile, SpriteOf(paint)), box);
}

void TestRoom::Area(std::string_view name, const CRect& box)
{
    Cover(place.Layer("bg").Region(name), box);
}

CLogicNode TestRoom::Object(std::string_view name, const CRect& box, Paint paint)
{
    Picture(name, box, paint);
    return logic.Object(Reference(name));
}

CLogicNode TestRoom::Item(std::string_view name, const CRect& box, Paint paint)
{
    Cover(place.Layer("bg").Sprite(name, kItemSprites, SpriteOf(paint)), box);
    const CLogicNode item = logic.Object(Reference(name));
    logic.Click(item).PickUp(item);
    return item;
}

Engine::PlaceObjectRef TestRoom::Reference(std::string_view name) const
{
    return {m_path, "bg", {name}};
}

TestChapter::TestChapter()
{
    Cover(m_map.Layer("bg").Sprite("paper", kItemSprites, "white"), {0, 0, 1024, 768});
    Cover(m_map.Layer("title").Region("title"), {300, 20, 724, 80});
    Authoring::SubScene(m_map, "main", 1);

    m_rooms.emplace_back("location0", logic);
    AddRoom("hall", Paint::Grey);
}

TestRoom& TestChapter::AddLocation(std::string_view name, TestRoom& room, const TestRoom& backTo,
                                   std::string_view backSprite)
{
    room.m_block = logic.Location(name, room.Path());
    const std::string back = std::string(name) + "_" + std::string(backSprite);
    Cover(room.place.Layer("bg").Sprite(back, room.SpriteFile(), backSprite), {100, 0, 120, 20});
    logic.Click(logic.Object(room.Reference(back))).MoveTo(backTo.Block());
    return room;
}

TestRoom& TestChapter::AddRoom(std::string_view name, Paint wall)
{
    const size_t number = m_rooms.size();
    TestRoom& room = m_rooms.emplace_back(Numbered("location", number), logic);
    room.Picture("wall", kWholeRoom, wall);
    AddLocation(name, room, Hall(), "back");

    if (number <= kRoomsOnMap)
    {
        const int left = static_cast<int>(number) * 300 - 230;
        Cover(m_map.Layer("locations").Region(name), {left, 200, left + 200, 400});
        Cover(m_map.Layer("locations_pic").Sprite(name, kItemSprites, SpriteOf(wall)), {left, 200, left + 200, 400});
        Cover(m_map.Layer("names").Region(name), {left, 420, left + 200, 460});
        room.Block().Set("MapPlaceObject", Engine::PlaceObjectRef{kMapPath, "locations", {name}});
    }
    return room;
}

void TestChapter::AddMapStoryPicture(std::string_view name, const CRect& box, Paint paint)
{
    Cover(m_map.Layer("story").Sprite(name, kItemSprites, SpriteOf(paint)), box);
}

TestRoom& TestChapter::AddCloseUp(std::string_view name, TestRoom& under, const CRect& window, Paint paint)
{
    TestRoom& room = m_rooms.emplace_back(Numbered("location", m_rooms.size()), logic);
    room.Picture("rect", window, paint);
    AddLocation(name, room, under, "exit");
    room.Block().Set("BgPlaceFile", Engine::PlaceFileRef{under.Path()}).Set("ExitOnEmptyClick", true);
    return room;
}

TestRoom& TestChapter::AddScene(std::string_view name, Paint wall)
{
    TestRoom& scene = m_scenes.emplace_back(Numbered("ho", m_scenes.size() + 1), m_sceneLogic.emplace_back());
    scene.Picture("wall", kWholeRoom, wall);
    return AddLocation(name, scene, Hall(), "back");
}

std::string TestChapter::LogicFileOf(const TestRoom& scene) const
{
    size_t index = 0;
    while (&m_scenes.at(index) != &scene)
        ++index;
    return Numbered("logic/chapter3_ho", index + 1) + ".logic";
}

void TestChapter::WriteInto(AlteredPackage& package)
{
    for (const char* prefix : {"logic/chapter3", "place/chapter3/location", "place/chapter3/ho", "place/chapter3/anim"})
        package.RemoveFolder(prefix);
    package.files.erase("place/chapter3/loading.place");

    const FileBytes paints = MakePaints();
    const auto write = [&](TestRoom& room) {
        package.files[room.Path()] = room.place.ToBytes();
        package.files[room.SpriteFile()] = paints;
    };
    std::ranges::for_each(m_rooms, write);
    for (TestRoom& scene : m_scenes)
    {
        write(scene);
        package.files[LogicFileOf(scene)] = scene.logic.Write();
    }
    constexpr std::string_view kNoTutorial = "<tutorial/>";
    package.files["xml/tutorial.xml"].assign(kNoTutorial.begin(), kNoTutorial.end());
    package.files[kItemSprites] = paints;
    package.files[kMapPath] = m_map.ToBytes();
    package.files["logic/chapter3.logic"] = logic.Write();
}

} // namespace Testing
