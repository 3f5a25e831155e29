#pragma once

#include "game/common/menu/menu_dialog.h"

#include <optional>

class CPlaceFile;
class IGameServices;

/// Builds a screen's dialogs from place layers, keeps track of the one that has the input, and draws them with their
/// effects. The owner destroys the dialogs.
class CMenuDialogManager : public Engine::CReferenced
{
public:
    /// What new dialogs and their buttons get; without a font a control uses its parent's.
    struct Fonts
    {
        Engine::CRefPointer<Engine::Graphics::CFont> dialog;
        Engine::CRefPointer<Engine::Graphics::CFont> buttons;
    };

    /// `placeFile` is where layers are looked for unless another file is named.
    CMenuDialogManager(IGameServices& app, Engine::CRefPointer<CPlaceFile> placeFile, Fonts fonts = {});
    ~CMenuDialogManager() override;

    /// A null parent is the desktop. Throws Engine::CException when the layer is missing or holds no menu dialog.
    Engine::CRefPointer<CMenuDialog> CreateDialog(std::string_view name,
                                                  Engine::Controls::CBaseControl* parent = nullptr,
                                                  CPlaceFile* placeFile = nullptr, bool buttonFonts = true);

    /// Makes the dialog the current one and stacks its predecessor. Does nothing when it is current already.
    void ShowDialog(CMenuDialog& dialog, bool fade, double delay = 0.0);
    /// Fades the dialog in as the current one without stacking its predecessor.
    void ShowDialogReplacing(CMenuDialog& dialog);
    void CentreDialog(CMenuDialog& dialog) const;

    /// Null when there is none or it has been destroyed.
    CMenuDialog* GetCurrentDialog() const;
    /// Oldest first; the last for a negative index; null when there is none.
    CMenuDialog* GetStackDialog(int32_t index) const;
    /// Takes the current dialog's pending command.
    int32_t GetPendingCommand();

    /// Whether a dialog has faded since the last Update().
    bool IsAnimating() const { return m_animating; }
    void SetAnimating() { m_animating = true; }
    void Update() { m_animating = false; }

    /// Draws the children one by one, each dialog among them with its own effect and backdrop. `transform` replaces
    /// the effect transform of `dialog` itself.
    void DrawDialog(CMenuDialog& dialog, const std::optional<Engine::CMatrix23>& transform = {}) const;
    /// Draws the whole tree under the effect of `dialog`.
    void DrawDialogAsOne(CMenuDialog& dialog, const std::optional<Engine::CMatrix23>& transform = {}) const;

    /// Lets go of the place file and the stack.
    void Clear();

private:
    void MakeCurrent(CMenuDialog& dialog);
    void DrawChildDialog(CMenuDialog& child, float backdropAlpha) const;

    IGameServices& m_app;
    Fonts m_fonts;
    Engine::CRefPointer<CPlaceFile> m_placeFile;
    Engine::CRefPointer<CMenuDialog> m_current;
    std::vector<Engine::CRefPointer<CMenuDialog>> m_stack;
    bool m_animating = false;
};
