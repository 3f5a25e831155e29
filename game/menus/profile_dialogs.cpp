#include "game/menus/profile_dialogs.h"

#include "engine/controls/edit.h"
#include "engine/core/player_profiles.h"
#include "game/common/game_services.h"
#include "game/common/menu/menu_list.h"
#include "game/menus/menu_control_ids.h"
#include "game/menus/menu_dialogs.h"

using namespace Engine;
using namespace Engine::Controls;

namespace
{

constexpr int kMaxProfiles = 6;
constexpr int32_t kMaxNameLength = 12;

CEdit& FocusEdit(CMenuDialog& dialog, int32_t id)
{
    CEdit& edit = dialog.GetChildAs<CEdit>(id);
    edit.SetFocus();
    edit.SetLengthLimit(kMaxNameLength);
    return edit;
}

} // namespace

CPlayersList& ProfileDialogs::GetList() const
{
    return m_dialogs.profiles->GetChildAs<CPlayersList>(ProfilesControl::List);
}

void ProfileDialogs::Store() const
{
    m_app.SaveConfigFile();
}

void ProfileDialogs::FillList() const
{
    const CStdGamePlayerProfiles& profiles = m_app.GetProfiles();
    const int count = profiles.GetCount();
    CPlayersList& list = GetList();
    list.ClearItems();
    for (int index = 0; index < count; ++index)
    {
        CListRowItem& row = list.AddItem(profiles.GetProfile(index).GetName(), index);
        if (&profiles.GetProfile(index) == profiles.GetActiveProfile())
            list.SetSelectedItem(&row);
    }

    const auto enable = [&](int32_t id, bool enabled) {
        m_dialogs.profiles->GetChildByID(id).SetStyleBits(Style::Disabled, !enabled);
    };
    enable(ProfilesControl::Create, count < kMaxProfiles);
    enable(ProfilesControl::Rename, count > 0);
    enable(ProfilesControl::Select, count > 0);
    enable(ProfilesControl::Delete, count > 1);
}

void ProfileDialogs::ActivateSelected() const
{
    CStdGamePlayerProfiles& profiles = m_app.GetProfiles();
    const CListRowItem* row = GetList().GetSelectedItem();
    profiles.SetActiveProfile(row ? &profiles.GetProfile(row->GetData()) : nullptr);
    Store();
}

void ProfileDialogs::DeleteSelected() const
{
    CStdGamePlayerProfiles& profiles = m_app.GetProfiles();
    if (const CListRowItem* row = GetList().GetSelectedItem())
        profiles.RemoveProfile(row->GetData());
    if (profiles.GetCount() > 0)
        profiles.SetActiveProfile(&profiles.GetProfile(0));
    Store();
    FillList();
}

void ProfileDialogs::Fill(const NameField& field, std::string_view name, std::string_view messageTextID) const
{
    field.dialog.GetChildByID(field.editID).SetControlText(name);
    field.dialog.GetChildByID(field.messageID).SetControlText(m_app.GetString(messageTextID));
}

void ProfileDialogs::PrepareCreate() const
{
    Fill({*m_dialogs.createProfile, NameControl::Edit, NameControl::Message}, {}, "CREATE_PROFILE_MESSAGE");
}

void ProfileDialogs::PrepareRename() const
{
    ActivateSelected();
    const CStdGamePlayerProfile* profile = m_app.GetProfiles().GetActiveProfile();
    Fill({*m_dialogs.renameProfile, NameControl::Edit, NameControl::Message}, profile ? profile->GetName() : CString(),
         "RENAME_PROFILE_MESSAGE");
}

void ProfileDialogs::OpenNameDialog(CMenuDialog& dialog) const
{
    m_dialogs.OpenReplacing(dialog);
    FocusEdit(dialog, NameControl::Edit);
}

void ProfileDialogs::OpenFirstProfileDialog() const
{
    CMenuDialog& dialog = *m_dialogs.firstProfile;
    m_dialogs.Open(dialog);
    Fill({dialog, FirstProfileControl::Edit, FirstProfileControl::Message}, m_app.GetString("FIRST_PROFILE_NAME"),
         "FIRST_PROFILE_MESSAGE");
    FocusEdit(dialog, FirstProfileControl::Edit).SelectAll();
}

CString ProfileDialogs::ReadName(const NameField& field)
{
    return CStdGamePlayerProfiles::TrimName(field.dialog.GetChildByID(field.editID).GetText());
}

bool ProfileDialogs::Accept(const NameField& field, std::string_view name, bool taken) const
{
    if (!name.empty() && !taken)
        return true;
    const CString& message = m_app.GetString(name.empty() ? "PROFILE_NAME_SHORT" : "PROFILE_NAME_EXISTS");
    field.dialog.GetChildByID(field.messageID).SetControlText(message);
    field.dialog.GetChildByID(field.editID).SetFocus();
    return false;
}

bool ProfileDialogs::AddProfile(const NameField& field, bool refuseTakenName) const
{
    CStdGamePlayerProfiles& profiles = m_app.GetProfiles();
    const CString name = ReadName(field);
    if (!Accept(field, name, refuseTakenName && profiles.HasName(name)))
        return false;
    profiles.SetActiveProfile(&profiles.AddProfile(name));
    Store();
    FillList();
    return true;
}

bool ProfileDialogs::Create() const
{
    if (!AddProfile({*m_dialogs.createProfile, NameControl::Edit, NameControl::Message}, true))
        return false;
    m_dialogs.profiles->FadeOut();
    return true;
}

bool ProfileDialogs::CreateFirst() const
{
    // Whoever signs in here is a newcomer: the current player is the one just made, even when the list held others.
    return AddProfile({*m_dialogs.firstProfile, FirstProfileControl::Edit, FirstProfileControl::Message}, false);
}

bool ProfileDialogs::Rename() const
{
    const NameField field{*m_dialogs.renameProfile, NameControl::Edit, NameControl::Message};
    CStdGamePlayerProfile* profile = m_app.GetProfiles().GetActiveProfile();
    const CString name = ReadName(field);
    if (!Accept(field, name, !m_app.GetProfiles().IsNameUnique(profile, name)))
        return false;
    if (profile)
        profile->SetName(name);
    Store();
    FillList();
    return true;
}
