#pragma once

#include "tests/support/chapter/test_chapter.h"
#include "tests/support/game/player.h"
#include "tests/support/graphics/pictures.h"

#include <gmock/gmock.h>

#include <vector>

namespace Testing
{

/// The real game, playing a chapter that the test has made. Furnish the hall, then start.
class ChapterTest : public testing::Test
{
protected:
    /// Starts the game in the chapter, with these further attributes in "Settings.xml". A second start resumes it.
    void Start(std::string_view settings = {});
    /// Changes or adds files of the package once the chapter is written into it, at the first start.
    virtual void AlterPackage(AlteredPackage& /*package*/) {}

    /// What the screen shows now at a point of the current location.
    uint32_t ColorAt(Engine::CPoint locationPoint);
    /// What it shows now over a rectangle of the current location, row by row from the top left.
    std::vector<uint32_t> ColorsIn(const Engine::CRect& locationRect);
    /// The box round the pixels of that colour above the panel, in game coordinates.
    Engine::CRect FindOnScreen(uint32_t color);
    /// Waits as long as the skip button takes to charge, in the chapter's own settings.
    void WaitForTheSkipButtonToCharge();
    /// Clicks the button "skip" at once and again once it has charged: only the second click opens the lock, which
    /// shows `opened`, however far its puzzle is.
    void ExpectSkipToWaitForItsCharge(std::string_view opened = "prize");
    /// With DUSK_SCREENSHOTS set to a folder, saves the screen there as NAME.png.
    void SaveScreenshot(std::string_view name);

    Engine::CPoint windowSize{1024, 768};

    TestChapter chapter;
    Authoring::CLogicBuilder& logic = chapter.logic;
    TestRoom& hall = chapter.Hall();

    GameRunner game;
    Player player{game};
};

} // namespace Testing
