#include "engine/controls/button.h"
#include "engine/controls/control_classes.h"
#include "engine/controls/controls_builder.h"
#include "engine/controls/edit.h"
#include "engine/controls/progress_bar.h"
#include "engine/controls/screen_fade_control.h"
#include "engine/controls/static.h"
#include "engine/locale/locale_manager.h"
#include "engine/reflection/property_values.h"
#include "engine/reflection/registration.h"
#include "sdk/place/place_layer_node.h"
#include "sdk/place/place_resource_holder.h"
#include "tests/engine/controls/controls_fixture.h"
#include "tools/authoring/place/place_writer.h"
#include "tools/authoring/sprite/sprite_file_writer.h"

namespace Engine::Controls
{
namespace
{

using testing::ElementsAre;
using Testing::ThrowsWith;

constexpr uint32_t kFrameColors[] = {0xFF0000FF, 0xFF00FFFF, 0xFFFF0000, 0xFFFF00FF};

struct CBuiltDialog : CListeningDialog
{
    void OnControlsBuilt() override { childrenWhenBuilt = GetChildren().size(); }
    size_t childrenWhenBuilt = 0;
};

struct CPlainButton : CButton
{
};

class BuilderTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        Reflection::RegisterOnce([] {
            Reflection::Class<CBuiltDialog>("CBuiltDialog").Base<CDialog>().Constructor<>();
            Reflection::Class<CPlainButton>("CPlainButton").Base<CButton>().Constructor<>();
        });
        places = MakeRef<PlaceResourceHolder>(manager->GetGraphics());
        builder = std::make_unique<CControlsBuilder>(*manager);

        Authoring::CSpriteFileWriter sprites;
        for (int frame = 0; frame < 4; ++frame)
        {
            const Graphics::CBitmapData picture(40, 20, kFrameColors[frame]);
            sprites.AddFrame("four", picture);
            if (frame < 2)
                sprites.AddFrame("two", picture);
        }
        sprites.Save(folder.Path("faces.spr"));
    }

    Authoring::SpriteBuilder Region(std::string_view className, std::string_view layer = "main")
    {
        return place.Layer(layer).Region("region").Box(100, 100, 300, 200).Property("class", className);
    }

    Authoring::SpriteBuilder Sprite(std::string_view className, std::string_view sprite, float left, float top)
    {
        return place.Layer("main")
            .Sprite("sprite", "faces.spr", sprite)
            .Box(left, top, 40, 20)
            .Property("class", className);
    }

    CRefPointer<CDialog> Build(std::string_view layer = "main")
    {
        place.Save(folder.Path("dialog.place"));
        return builder->CreateControl(manager->GetDesktop(), places->Load("dialog.place")->GetLayer(layer));
    }

    Authoring::CPlaceWriter place{800, 600};
    CRefPointer<PlaceResourceHolder> places;
    std::unique_ptr<CControlsBuilder> builder;
};

TEST_F(BuilderTest, BuildsALocalisedDialogThatWorks)
{
    CLocaleManager locale;
    folder.Write("Locale.xml", "<locales active='DE'><locale lang='DE'><strings><string id='NAME'>Jürgen</string>"
                               "<string id='OK'>Fertig</string></strings></locale></locales>");
    locale.Load("Locale.xml", false);
    builder->SetLocaleManager(&locale);

    Region("class CBuiltDialog").Property("visible", true).Property("clone", 5);
    Region("Engine::Controls::CStatic")
        .Box(0, 0, 1, 1)
        .Property("text_id", LocaleStringRef{"OK"})
        .Property("text", "Hi");
    Region("Engine::Controls::CEdit")
        .Box(110, 120, 100, 30)
        .Property("id", 1)
        .Property("text_id", LocaleStringRef{"NAME"});
    Region("CPlainButton")
        .Box(110, 160, 100, 30)
        .Property("id", 2)
        .Property("text_id", LocaleStringRef{"OK"})
        .Property("default", true);
    const CRefPointer<CDialog> root = Build();
    const auto& built = dynamic_cast<CBuiltDialog&>(*root);
    root->SetFont(font.Get());

    EXPECT_EQ(built.childrenWhenBuilt, 3u);
    EXPECT_EQ(root->GetStyle(), Style::Visible);
    EXPECT_EQ(root->GetChildAt(0)->GetText(), "Hi");
    EXPECT_EQ(root->GetChildByID(1).GetRect(), CRect(10, 20, 110, 50));
    EXPECT_EQ(root->GetChildByID(2).GetStyle(), 0x68000018u);
    EXPECT_EQ(root->GetChildByID(2).GetText(), "Fertig");

    Type(u" Weiß");
    Tap(Key::Return);
    Click(150, 170);
    EXPECT_EQ(root->GetChildByID(1).GetText(), "Jürgen Weiß");
    EXPECT_THAT(built.commands, ElementsAre(2, 2));
    EXPECT_EQ(manager->GetCapture(), nullptr);
}

TEST_F(BuilderTest, ClonesCountTheirIDsUp)
{
    Region("Engine::Controls::CDialog");
    Region("Engine::Controls::CStatic").Property("id", 100).Property("clone", 3);
    Region("Engine::Controls::CStatic").Property("id", 200).Property("clone", 0);
    Region("Engine::Controls::CStatic").Property("clone", 2);

    std::vector<int32_t> ids;
    for (const auto& child : Build()->GetChildren())
        ids.push_back(child->GetID());
    EXPECT_THAT(ids, ElementsAre(100, 101, 102, 0, 0));
}

TEST_F(BuilderTest, NamesWhatIsWrongWithALayer)
{
    place.Layer("empty");
    Region("CButton", "unscoped");
    Region("Engine::CColor", "foreign");
    Region("Engine::Controls::CEditBase", "abstract");
    Region("Engine::Controls::CButton", "rootless");
    Region("Engine::Controls::CDialog", "untranslated").Property("text_id", "TITLE").Property("text", "Title");

    const std::pair<const char*, const char*> cases[] = {
        {"empty", "Layer 'empty' is empty"},
        {"unscoped", "Can't find reflector for class 'CButton'"},
        {"foreign", "Class 'Engine::CColor' must be derived from Controls::CBaseControl"},
        {"abstract", "Can't create a control of class 'Engine::Controls::CEditBase'"},
        {"rootless", "Layer 'rootless' must begin with a dialog"},
        {"untranslated", "LocaleManager wasn't found (text_id = TITLE)"},
    };
    for (const auto& [layer, message] : cases)
        EXPECT_THAT([&] { Build(layer); }, ThrowsWith(message));
    EXPECT_EQ(manager->GetDesktop()->GetChildren().size(), 1u);
}

TEST_F(BuilderTest, SpriteButtonsShowTheFrameOfTheirState)
{
    Region("Engine::Controls::CDialog").Property("visible", true);
    Sprite("Engine::Controls::CButton", "four", 100, 100);
    Sprite("Engine::Controls::CButton", "two", 140, 100);
    Sprite("Engine::Controls::CButton", "four", 180, 100).Property("disabled", true);
    Sprite("Engine::Controls::CButton", "four", 220, 100).Property("check", true);
    Build();
    const auto faces = [&] {
        Render();
        return std::array{Pixel(120, 110), Pixel(160, 110), Pixel(200, 110), Pixel(240, 110)};
    };

    const auto [normal, focused, pressed, disabled] = kFrameColors;
    EXPECT_THAT(faces(), ElementsAre(focused, normal, disabled, kBackdrop));
    Click(240, 110);
    Press(120, 110);
    EXPECT_THAT(faces(), ElementsAre(pressed, normal, disabled, normal));
    Release();
    Press(160, 110);
    EXPECT_THAT(faces(), ElementsAre(normal, normal, disabled, normal));
}

TEST_F(BuilderTest, PicturesMoveWithTheirDialog)
{
    Sprite("Engine::Controls::CDialog", "four", 100, 100).Property("visible", true);
    Sprite("Engine::Controls::CStatic", "four", 130, 100);
    const CRefPointer<CDialog> root = Build();
    dynamic_cast<CStatic&>(*root->GetChildAt(0)).SetImageIndex(9);
    root->SetRect(300, 200, 340, 220);

    Render();
    EXPECT_THAT(Row(299, 210, 2), ElementsAre(kBackdrop, kFrameColors[0]));
    EXPECT_THAT(Row(329, 210, 2), ElementsAre(kFrameColors[0], kFrameColors[3]));
    EXPECT_THAT(Row(339, 210, 2), ElementsAre(kFrameColors[3], kBackdrop));
}

TEST_F(BuilderTest, AProgressBarChangesFrameAtItsPosition)
{
    Region("Engine::Controls::CDialog").Property("visible", true);
    Sprite("Engine::Controls::CProgressBar", "two", 100, 100);
    dynamic_cast<CProgressBar&>(*Build()->GetChildAt(0)).SetPosition(30);
    Render();
    EXPECT_THAT(Row(111, 110, 2), ElementsAre(kFrameColors[0], kFrameColors[1]));
    EXPECT_EQ(Pixel(139, 110), kFrameColors[1]);
}

TEST_F(BuilderTest, AFadeDarkensTheWholeDesktopAndReportsItsEnd)
{
    Region("Engine::Controls::CDialog").Property("visible", true);
    Region("Engine::Controls::CScreenFadeControl")
        .Property("visible", false)
        .Property("fade_amount", 0.5)
        .Property("fade_duration", 1.0);
    auto& fade = dynamic_cast<CScreenFadeControl&>(*Build()->GetChildAt(0));
    int ends = 0;
    fade.GetEndEvent().Add([&](CBaseControl&, const CEventArgs&) { return ++ends > 0; });
    Render();
    EXPECT_NEAR(GreenOf(Pixel(5, 5)), 64, 1);

    fade.SetCommand(CScreenFadeControl::Command::FadeIn);
    fade.SetCommand(CScreenFadeControl::Command::FadeOut);
    Wait(0.5);
    EXPECT_EQ(ends, 0);
    Wait(0.5);
    EXPECT_EQ(ends, 1);
    Render();
    EXPECT_EQ(Pixel(795, 595), Palette::Black);
}

} // namespace
} // namespace Engine::Controls
