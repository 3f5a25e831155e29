#include "tests/engine/controls/controls_fixture.h"

#include "tools/authoring/sprite/sprite_file_writer.h"

namespace Engine::Geometry
{

void PrintTo(const CRect& rect, std::ostream* out)
{
    *out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

} // namespace Engine::Geometry

namespace Engine::Controls
{

bool CListeningDialog::MessageHandler(ControlMessage& message)
{
    if (message.type == MessageType::Command)
        commands.push_back(message.commandSenderID);
    else if (message.type == MessageType::Notify)
        notifications.emplace_back(message.notifySenderID, message.notifyCode);
    else if (message.type == MessageType::MenuDismissed)
        ++dismissedMenus;
    return CDialog::MessageHandler(message);
}

void ControlsTest::SetUp()
{
    CreateBlockFont();
    manager = std::make_unique<CControlsManager>(*graphics);
    manager->CreateDesktop();
    dialog = Add<CListeningDialog>(*manager->GetDesktop(), manager->GetDesktop()->GetRect(), Style::Visible);
    dialog->SetFont(font.Get());
}

void ControlsTest::CreateBlockFont()
{
    CLocaleFont description{.id = "blocks", .sprite = "blocks"};
    Authoring::CSpriteFileWriter writer;
    for (char16_t symbol = u' '; symbol <= u'ÿ'; ++symbol)
    {
        if (symbol == u'#')
            continue;
        description.characters.push_back({.symbol = symbol, .advance = 8});
        writer.AddFrame("blocks", Graphics::CBitmapData(6, 20, Palette::White));
    }
    writer.Save(folder.Path("font.spr"));
    font = graphics->CreateFont(*m_sprites.Load("font.spr"), description);
}

void ControlsTest::Tick()
{
    graphics.PollInput();
    manager->ProcessInput();
}

void ControlsTest::Wait(double seconds)
{
    constexpr double kStep = 1.0 / 128;
    for (const double end = m_time + seconds; m_time < end; m_time += kStep)
        manager->Update(m_time, kStep);
}

void ControlsTest::MoveTo(int x, int y)
{
    Mouse().OnMove(x, y);
    Tick();
}

void ControlsTest::Press(int x, int y)
{
    MoveTo(x, y);
    Mouse().OnButtonDown(MouseButton::Left);
    Tick();
}

void ControlsTest::Release()
{
    Mouse().OnButtonUp(MouseButton::Left);
    Tick();
}

void ControlsTest::Click(int x, int y)
{
    Press(x, y);
    Release();
}

void ControlsTest::Tap(Key key)
{
    Keyboard().OnKeyDown(key);
    if (key == Key::Return || key == Key::Space)
        Keyboard().OnChar(key == Key::Return ? u'\r' : u' ');
    Tick();
    Keyboard().OnKeyUp(key);
    Tick();
}

void ControlsTest::TapWithShift(Key key)
{
    Keyboard().OnKeyDown(Key::LeftShift);
    Tap(key);
    Keyboard().OnKeyUp(Key::LeftShift);
    Tick();
}

void ControlsTest::Type(std::u16string_view text)
{
    for (const char16_t character : text)
        Keyboard().OnChar(character);
    Tick();
}

void ControlsTest::Render(CBaseControl* control, CBaseControl* excluded)
{
    m_frame = graphics.Render([&] { manager->Render(control, excluded); }, kBackdrop);
}

uint32_t ControlsTest::Pixel(int x, int y) const
{
    return m_frame.At(x, y);
}

std::vector<uint32_t> ControlsTest::Row(int x, int y, int count) const
{
    std::vector<uint32_t> pixels;
    for (int offset = 0; offset < count; ++offset)
        pixels.push_back(Pixel(x + offset, y));
    return pixels;
}

} // namespace Engine::Controls
