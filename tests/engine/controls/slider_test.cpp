#include "engine/controls/slider.h"

#include "tests/engine/controls/controls_fixture.h"

namespace Engine::Controls
{
namespace
{

class SliderTest : public ControlsTest
{
protected:
    /// Its thumb travels 200 pixels, from x = 16.
    void SetUp() override
    {
        ControlsTest::SetUp();
        slider->CreateArrowButtons();
        slider->Create(*manager, dialog.Get(), 0, 0, 248, 16, {}, kTabChild, 1);
        slider->GetChangeEvent().Add([this](CBaseControl&, const CEventArgs&) {
            changes.push_back(slider->GetPosition());
            return true;
        });
    }

    CRefPointer<CSlider> slider = MakeRef<CSlider>();
    std::vector<int32_t> changes;
};

TEST_F(SliderTest, DraggingReportsEachNewPosition)
{
    slider->SetPosition(50);
    Press(120, 8);
    for (const int x : {121, 122, 700, 0})
        MoveTo(x, 300);
    Release();
    MoveTo(120, 8);
    EXPECT_THAT(changes, testing::ElementsAre(51, 100, 0));
    EXPECT_EQ(dialog->notifications.size(), 3u);
}

TEST_F(SliderTest, AClickOnTheTrackCentresTheThumbThere)
{
    slider->SetRange(10, 20);
    Click(124, 8);
    EXPECT_EQ(slider->GetThumbOffset(), 100);
    EXPECT_EQ(slider->GetPosition(), 15);
}

TEST_F(SliderTest, StepsWithKeysAndArrowButtons)
{
    for (const Key key : {Key::Left, Key::Right, Key::End, Key::Left, Key::Home})
        Tap(key);
    Click(240, 8);
    Click(240, 8);
    Click(8, 8);
    EXPECT_THAT(changes, testing::ElementsAre(1, 100, 99, 0, 1, 2, 1));
    EXPECT_THAT(dialog->commands, testing::IsEmpty());
}

TEST_F(SliderTest, TheThumbKeepsToThePositionWhenTheTrackChangesLength)
{
    slider->SetPosition(50);
    slider->SetRect(0, 0, 148, 16);
    EXPECT_EQ(slider->GetThumbOffset(), 50);
    slider->SetRect(0, 0, 348, 16);
    EXPECT_EQ(slider->GetThumbOffset(), 150);
    EXPECT_EQ(slider->GetPosition(), 50);
}

} // namespace
} // namespace Engine::Controls
