#pragma once

#include "game/common/menu/menu_button.h"

/// A button of any width. Its sprite has three frames (left end, middle, right end) for each look; the frame reaches
/// beyond the button's sides.
class CMenuResizebleButton : public CMenuButton
{
public:
    CMenuResizebleButton() : CMenuResizebleButton(false, kOverhang) {}

    void Draw(Context& context) override;

protected:
    CMenuResizebleButton(bool pulses, int32_t overhang) : m_pulses(pulses), m_overhang(overhang) {}

    bool IsAttentionClearedByPress() const override { return false; }

private:
    static constexpr int32_t kOverhang = 18;

    void DrawFace(Context& context, const Engine::CRect& rect) const;

    bool m_pulses;
    int32_t m_overhang;
};

/// The same within its own rectangle, and with a text that pulses.
class CMenuResizebleButton2 : public CMenuResizebleButton
{
public:
    CMenuResizebleButton2() : CMenuResizebleButton(true, 0) {}
};

/// A text alone, aligned as a static's is.
class CMenuTextButton : public CMenuButton
{
public:
    Engine::CPoint GetContentSize(bool withMargins) const override;
    void Draw(Context& context) override;

protected:
    bool IsAttentionClearedByPress() const override { return false; }
};

/// A check box: the sprite's frames are clear and checked.
class CMenuCheckButton : public CMenuButton
{
public:
    void Draw(Context& context) override;

protected:
    void PostCreate() override;
    bool IsAttentionClearedByPress() const override { return false; }
};

/// A radio button: the sprite's frames are clear and checked, and stand in the button's lower right corner.
class CMenuRadioButton : public CMenuButton
{
public:
    void Draw(Context& context) override;

protected:
    void PostCreate() override;
    bool IsAttentionClearedByPress() const override { return false; }
};

/// A button with one frame of an icon in its middle and a text that keeps still.
class CMenuExtrasButton : public CMenuButton
{
public:
    void Draw(Context& context) override;
};

/// A picture that can be clicked.
class CMenuSocialButton : public CMenuButton
{
public:
    void Draw(Context& context) override;
};
