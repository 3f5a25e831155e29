#pragma once

#include "engine/controls/dialog.h"
#include "game/common/menu/menu_control.h"

class CMenuDialogManager;

/// A window of the front end. It opens and closes with a fade, during which it takes no input, and keeps the ID of the
/// button that was clicked for its owner to poll.
class CMenuDialog : public Engine::Controls::CDialog, public CMenuControl
{
public:
    static constexpr int32_t kNoCommand = -1;

    void FadeIn(double delay = 0.0);
    /// The dialog is hidden once it has faded.
    void FadeOut();
    bool IsFading() const { return m_fading; }
    bool IsClosing() const { return m_fading && !m_fadingIn; }

    bool IsBlocked() const { return HasStyle(Engine::Controls::Style::InputDisabled); }
    void SetBlocked(bool blocked) { SetStyleBits(Engine::Controls::Style::InputDisabled, blocked); }

    /// A later click replaces an earlier one.
    int32_t GetPendingCommand() const { return m_pendingCommand; }
    void SetPendingCommand(int32_t command) { m_pendingCommand = command; }
    int32_t TakePendingCommand() { return std::exchange(m_pendingCommand, kNoCommand); }

    /// Asks the manager to dim the screen under the dialog.
    void SetDarkenBelow(bool darken) { m_darkenBelow = darken; }
    bool IsDarkeningBelow() const { return m_darkenBelow; }
    float GetDarkenValue() const { return m_darkenValue; }

    void SetDialogManager(CMenuDialogManager* manager);

    /// A direct child of a known class. Throws Engine::CException when it is missing or of another class.
    template <class Control>
    Control& GetChildAs(int32_t id) const
    {
        auto* child = dynamic_cast<Control*>(&GetChildByID(id));
        if (!child)
            ThrowWrongClass(id);
        return *child;
    }

    int32_t GetChildCount() const override;
    CBaseControl* GetChild(int32_t index) const override;
    float GetEffectAlpha() const override;
    Engine::CMatrix23 GetEffectTransform(const Engine::CMatrix23& matrix = {}) const override;
    /// A menu dialog has no frame, whatever its style.
    void AdjustFrameRect(Engine::CRect&) const override {}

protected:
    void LoadProperties() override;
    void OnUpdate(double time, double step) override;
    bool OnCommand(int32_t senderID, int32_t code) override;
    /// The point of the screen that the dialog grows from.
    virtual Engine::CVector2 GetPivot() const;

private:
    [[noreturn]] static void ThrowWrongClass(int32_t id);
    void AdvanceFade(float step);
    float GetEffectScale() const;

    bool m_fading = false;
    bool m_fadingIn = false;
    double m_fadeDelay = 0.0;
    bool m_darkenBelow = false;
    float m_darkenValue = 0.0f;
    int32_t m_pendingCommand = kNoCommand;
    Engine::CWeakPointer<CMenuDialogManager> m_dialogManager;
};

/// These two fade but leave any scaling to their screen.
class CMainMenuDialog : public CMenuDialog
{
public:
    Engine::CMatrix23 GetEffectTransform(const Engine::CMatrix23& = {}) const override { return {}; }
};

class CBackButtonDialog : public CMenuDialog
{
public:
    Engine::CMatrix23 GetEffectTransform(const Engine::CMatrix23& = {}) const override { return {}; }
};

/// Plain dialogs under the names that place files know them by.
class CMenuResizebleDialog : public CMenuDialog
{
};

class CMenuHeightResizebleDialog : public CMenuDialog
{
};

/// A dialog that grows from the point "matrix_center" of its place object.
class CMenuPivotedDialog : public CMenuHeightResizebleDialog
{
public:
    void OnControlsBuilt() override;

protected:
    Engine::CVector2 GetPivot() const override { return m_pivot.ToVector2(); }

private:
    Engine::CPoint m_pivot;
};

class CMenuIntroDialog : public CMenuPivotedDialog
{
};

class CMenuHintReminderDialog : public CMenuPivotedDialog
{
};
