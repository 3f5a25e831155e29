#pragma once

#include "engine/core/string.h"

class CMenuDialog;
class CPlayersList;
class IGameServices;
class MenuDialogs;

/// What the profile dialogs do to the list of players. Every change is saved at once, so that no player is lost
/// when the game ends without quitting.
class ProfileDialogs
{
public:
    ProfileDialogs(IGameServices& app, MenuDialogs& dialogs) : m_app(app), m_dialogs(dialogs) {}

    /// Lists the players, selects the current one and enables the buttons that apply.
    void FillList() const;
    /// Makes the profile of the selected row the current one.
    void ActivateSelected() const;
    /// The first profile left becomes the current one.
    void DeleteSelected() const;

    void PrepareCreate() const;
    void PrepareRename() const;
    void OpenNameDialog(CMenuDialog& dialog) const;
    void OpenFirstProfileDialog() const;

    /// False when the name is refused; the dialog then says why. The new player becomes the current one.
    bool Create() const;
    /// Refuses only an empty name: a name that another player has is taken as it is.
    bool CreateFirst() const;
    bool Rename() const;

private:
    struct NameField
    {
        CMenuDialog& dialog;
        int32_t editID;
        int32_t messageID;
    };

    CPlayersList& GetList() const;
    void Store() const;
    bool AddProfile(const NameField& field, bool refuseTakenName) const;
    static Engine::CString ReadName(const NameField& field);
    bool Accept(const NameField& field, std::string_view name, bool taken) const;
    void Fill(const NameField& field, std::string_view name, std::string_view messageTextID) const;

    IGameServices& m_app;
    MenuDialogs& m_dialogs;
};
