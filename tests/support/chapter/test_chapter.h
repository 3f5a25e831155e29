#pragma once

#include "engine/geometry/rect.h"
#include "tests/support/chapter/altered_package.h"
#include "tools/authoring/logic/logic_builder.h"
#include "tools/authoring/place/place_writer.h"

#include <deque>
#include <optional>

namespace Testing
{

/// The plain pictures that a test chapter is made of.
enum class Paint
{
    Red,
    Green,
    Blue,
    White,
    Grey,
};

/// One place file of a test chapter, with the logic that its objects belong to.
class TestRoom
{
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 668;
    /// A sprite of every room's file that has no frames at all: an authoring fault.
    static constexpr const char* kFramelessSprite = "blank";

    TestRoom(std::string file, Authoring::CLogicBuilder& logic);

    /// A sprite in the layer "bg", above the earlier ones. Each room's pictures lie in a sprite file of its own.
    Authoring::SpriteBuilder Picture(std::string_view name, const Engine::CRect& box, Paint paint = Paint::White);
    /// A sprite in the layer "frame", which a close-up draws over all that its window shows.
    Authoring::SpriteBuilder FramePicture(std::string_view name, const Engine::CRect& box, Paint paint = Paint::White);
    /// A rectangle without a picture in the layer "bg", such as the "window" of a close-up.
    void Area(std::string_view name, const Engine::CRect& box);
    /// The same with its object block, which bears the same name.
    Authoring::CLogicNode Object(std::string_view name, const Engine::CRect& box, Paint paint = Paint::White);
    /// An object that a click puts into the inventory.
    Authoring::CLogicNode Item(std::string_view name, const Engine::CRect& box, Paint paint = Paint::White);
    Engine::PlaceObjectRef Reference(std::string_view name) const;

    /// Its location block.
    const Authoring::CLogicNode& Block() const { return *m_block; }
    const std::string& Path() const { return m_path; }
    const std::string& SpriteFile() const { return m_spriteFile; }

    Authoring::CPlaceWriter place{kWidth, kHeight};
    /// The chapter's document or, in a hidden-object scene, the scene's own.
    Authoring::CLogicBuilder& logic;

private:
    friend class TestChapter;

    std::string m_path;
    std::string m_spriteFile;
    std::optional<Authoring::CLogicNode> m_block;
};

/// A small chapter of coloured boxes, made in code. It takes the place of the game's first chapter and uses the
/// game's own interface, sounds and texts. It has no tutorial.
class TestChapter
{
public:
    TestChapter();

    Authoring::CLogicBuilder logic;

    /// Location 1, "hall", where play begins. Its wall is grey.
    TestRoom& Hall() { return m_rooms[1]; }
    /// The next location. Its back button leads to the hall, and the first three are on the map.
    TestRoom& AddRoom(std::string_view name, Paint wall);
    /// A window over another location, which a click beside it leaves.
    TestRoom& AddCloseUp(std::string_view name, TestRoom& under, const Engine::CRect& window, Paint paint);
    /// The next hidden-object scene. Start its search with `logic.Search(name, LogicFileOf(scene))`.
    TestRoom& AddScene(std::string_view name, Paint wall);
    std::string LogicFileOf(const TestRoom& scene) const;

    /// A picture of the map's layer "story", named after a thing of the story.
    void AddMapStoryPicture(std::string_view name, const Engine::CRect& box, Paint paint);

    /// Replaces the first chapter's files.
    void WriteInto(AlteredPackage& package);

private:
    TestRoom& AddLocation(std::string_view name, TestRoom& room, const TestRoom& backTo, std::string_view backSprite);

    std::deque<Authoring::CLogicBuilder> m_sceneLogic;
    std::deque<TestRoom> m_rooms;
    std::deque<TestRoom> m_scenes;
    Authoring::CPlaceWriter m_map{1024, 768};
};

} // namespace Testing
