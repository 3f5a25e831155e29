#pragma once

#include "engine/controls/controls_manager.h"
#include "engine/controls/dialog.h"
#include "engine/graphics/font.h"
#include "engine/graphics/spr_file_manager.h"
#include "tests/support/content_folder.h"
#include "tests/support/graphics/test_graphics.h"
#include "tests/support/matchers.h"

namespace Engine::Geometry
{
void PrintTo(const CRect& rect, std::ostream* out);
}

namespace Engine::Controls
{

inline constexpr uint32_t kChild = Style::Visible | Style::Child;
inline constexpr uint32_t kTabChild = kChild | Style::TabStop;

/// A dialog that notes what its children tell it.
class CListeningDialog : public CDialog
{
public:
    bool MessageHandler(ControlMessage& message) override;

    std::vector<int32_t> commands;                          ///< Sender IDs.
    std::vector<std::pair<int32_t, int32_t>> notifications; ///< Sender IDs and codes.
    int dismissedMenus = 0;
};

/// A desktop of 800 x 600 with a dialog over all of it, worked through the keyboard and mouse devices.
/// In its font every character is a block of 6 x 20 that advances by 8; it has Latin-1, except for '#'.
class ControlsTest : public testing::Test
{
protected:
    void SetUp() override;

    template <class Control>
    CRefPointer<Control> Add(CBaseControl& parent, const CRect& rect, uint32_t style, int32_t id = 0,
                             std::string_view text = {})
    {
        const auto control = MakeRef<Control>();
        control->Create(*manager, &parent, rect.left, rect.top, rect.Width(), rect.Height(), text, style, id);
        return control;
    }

    /// Polls the devices and hands their input to the controls.
    void Tick();
    /// Updates the controls in steps of 1/128 s.
    void Wait(double seconds);

    // Each takes as many ticks as a player would need.
    void MoveTo(int x, int y);
    void Press(int x, int y);
    void Release();
    void Click(int x, int y);
    void Tap(Key key);
    void TapWithShift(Key key);
    /// All within one tick.
    void Type(std::u16string_view text);

    /// Draws on a backdrop of kBackdrop, for Pixel() to look at.
    void Render(CBaseControl* control = nullptr, CBaseControl* excluded = nullptr);
    uint32_t Pixel(int x, int y) const;
    std::vector<uint32_t> Row(int x, int y, int count) const;
    static constexpr uint32_t kBackdrop = 0xFF008000;

    CInput& Keyboard() const { return graphics->GetKeyboard(); }
    CMouse& Mouse() const { return graphics->GetMouse(); }

    Testing::ContentFolder folder;
    Testing::TestGraphics graphics{800, 600};
    CRefPointer<Graphics::CFont> font;
    std::unique_ptr<CControlsManager> manager;
    CRefPointer<CListeningDialog> dialog;

private:
    void CreateBlockFont();

    Graphics::SprResourceHolder m_sprites{*graphics};
    Testing::Picture m_frame;
    double m_time = 1.0;
};

} // namespace Engine::Controls
