#include "game/menus/menu_dialogs.h"

#include "engine/controls/control_text.h"
#include "engine/controls/controls_manager.h"
#include "engine/core/exception.h"
#include "engine/graphics/graphics.h"
#include "game/common/game_player_profile.h"
#include "game/common/game_services.h"
#include "game/common/menu/menu_button.h"
#include "game/common/menu/menu_list.h"
#include "game/common/menu/options_dialog.h"
#include "game/menus/main_menu_resources.h"
#include "game/menus/menu_control_ids.h"
#include "game/menus/menu_view.h"

using namespace Engine;
using namespace Engine::Controls;

namespace
{

constexpr uint32_t kCaretColor = 0xFFAAAAAA;

void SetChildFonts(CMenuDialog& dialog, std::initializer_list<int32_t> ids, const CMainMenuResources::Font& font)
{
    for (const int32_t id : ids)
        dialog.GetChildByID(id).SetFont(font.Get());
}

void Place(CBaseControl& control, CPoint corner, CPoint size)
{
    control.SetRect(corner.x, corner.y, corner.x + size.x, corner.y + size.y);
}

void Move(CBaseControl& control, CPoint corner)
{
    Place(control, corner, control.GetRect().Size());
}

CPoint MeasureCaption(const CBaseControl& control)
{
    return MeasureLine(control.GetFont(), control.GetWideText());
}

} // namespace

MenuDialogs::Owned::~Owned()
{
    for (const auto& dialog : *this)
        dialog->Destroy();
}

MenuDialogs::MenuDialogs(IGameServices& app, const CMainMenuResources& files, const MenuView& view)
    : m_app(app), m_files(files), m_view(view), m_manager(MakeRef<CMenuDialogManager>(app, files.dialogs))
{
    CreateMain();
    back = Create("backDlg", nullptr);
    app.GetControlsManager().GetLook().caretColor = kCaretColor;

    // A dialog lies above those that were made before it.
    CreateProfileDialogs();
    CreateOptions();
    CreateGameMode();
    firstProfile = Create("FirstProfileDlg", main);
    SetChildFonts(*firstProfile, {FirstProfileControl::Edit}, files.smallWhite);
    if (app.IsCollectorsEdition())
        CreateExtras();
    trophyRoom = Create("TrophyRoomDlg", nullptr);
    trophyBuy = Create("TrophyBuyDlg", nullptr);
    trophyError = Create("TrophyErrorDlg", nullptr);
    exit = Create("ExitDlg", main);
    notice = Create("NoticeDlg", main);
    SetChildFonts(*notice, {NoticeControl::Text}, files.smallWhite);

    for (CMenuDialog* dialog : std::initializer_list<CMenuDialog*>{profiles, options, gameMode, firstProfile, exit})
        dialog->SetDarkenBelow(true);
    Show(*main);
}

CMenuDialog* MenuDialogs::Create(std::string_view layer, CMenuDialog* parent, CPlaceFile* file)
{
    CMenuDialog* dialog = m_owned.emplace_back(m_manager->CreateDialog(layer, parent, file)).Get();
    dialog->SetFont(m_files.medium.Get());
    return dialog;
}

void MenuDialogs::CreateMain()
{
    main = Create("MainMenuDlg", nullptr);
    SetChildFonts(*main, {MainControl::ChangePlayer}, m_files.mediumGreen);

    CMenuButton& profilesButton = main->GetChildAs<CMenuButton>(MainControl::Profiles);
    profilesButton.SetStyleBits(Style::Disabled, true);
    profilesButton.SetAnimateWhenDisabled(true);
    const int32_t otherEditions = m_app.IsCollectorsEdition() ? MainControl::FreePlay : MainControl::Extras;
    for (const int32_t id : {MainControl::Profiles, MainControl::OnlineService, otherEditions})
        main->GetChildByID(id).SetVisible(false);

    // Its glow is what brings up the tip about the lock.
    GetFreePlayButton().SetAnimateWhenDisabled(true);
}

void MenuDialogs::CreateProfileDialogs()
{
    profiles = Create("ProfilesDlg", main);
    SetChildFonts(*profiles, {ProfilesControl::Caption}, m_files.smallWhite);
    CPlayersList& list = profiles->GetChildAs<CPlayersList>(ProfilesControl::List);
    list.SetFont(m_files.mediumGreen.Get());
    list.SetSelectedFont(m_files.medium.Get());

    for (CMenuDialog** dialog : {&createProfile, &renameProfile})
    {
        *dialog = Create("ProfileNameDlg", main);
        SetChildFonts(**dialog, {NameControl::Edit}, m_files.smallWhite);
    }
    deleteProfile = Create("ProfileDeleteDlg", main);
}

void MenuDialogs::CreateOptions()
{
    options = dynamic_cast<CQuestOptionsDlg*>(Create("OptionsDlg", main, m_files.options.Get()));
    if (!options)
        throw CException("Layer 'OptionsDlg' does not hold a CQuestOptionsDlg");
    options->SetApplication(m_app);
}

void MenuDialogs::CreateGameMode()
{
    gameMode = Create("GameModeDlg", main);
    SetChildFonts(*gameMode, {ModeControl::Title}, m_files.medium);
    SetChildFonts(*gameMode, {ModeControl::NormalName, ModeControl::ExpertName}, m_files.smallWhite);
    SetChildFonts(*gameMode, {ModeControl::NormalSummary, ModeControl::ExpertSummary}, m_files.smallGreen);
}

void MenuDialogs::CreateExtras()
{
    extras = Create("ExtrasDlg", main);
    extras->SetDarkenBelow(true);
    Graphics::CDrawParams& icons = m_files.extrasCommon->GetAnimSprite("icons");
    for (int32_t id = ExtrasControl::Wallpapers; id <= ExtrasControl::FreePlay; ++id)
    {
        CMenuButton& button = extras->GetChildAs<CMenuButton>(id);
        button.SetFont(m_files.smallYellow.Get());
        button.SetIcon(&icons, id - ExtrasControl::Wallpapers);
    }
    extrasLock = Create("ExtrasClosedDlg", main);
    gallery = Create("ExtrasViewDlg", main);
}

void MenuDialogs::Open(CMenuDialog& dialog) const
{
    m_manager->CentreDialog(dialog);
    m_manager->ShowDialog(dialog, true);
}

void MenuDialogs::OpenReplacing(CMenuDialog& dialog) const
{
    m_manager->CentreDialog(dialog);
    m_manager->ShowDialogReplacing(dialog);
}

void MenuDialogs::Hide(CMenuDialog& dialog)
{
    dialog.SetBlocked(false);
    dialog.SetVisible(false);
}

CMenuButton& MenuDialogs::GetFreePlayButton() const
{
    return main->GetChildAs<CMenuButton>(MainControl::FreePlay);
}

void MenuDialogs::UpdateFreePlayButton() const
{
    const CGamePlayerProfile* profile = m_app.GetCurrentProfile();
    GetFreePlayButton().SetStyleBits(Style::Disabled, !profile || !profile->gameCompleted);
}

CRect MenuDialogs::GetScreen() const
{
    return {0, 0, m_app.GetGraphics().GetWidth(), m_app.GetGraphics().GetHeight()};
}

void MenuDialogs::FindLogo()
{
    const CPlaceLayerNode& zoom = m_files.selector->GetLayer("zoom");
    m_logo = zoom.GetObject("logo").GetBounds();
    m_welcomeArea = zoom.GetObject("logo-center").GetBounds();
}

void MenuDialogs::Layout() const
{
    LayoutMainDialog(FloatToInt(m_view.ToScreen(m_logo).bottom));
    LayoutWelcome();
    LayoutBackDialog();
    LayoutTrophyRoomDialog();
    for (const auto& dialog : m_owned)
        m_manager->CentreDialog(*dialog);
}

void MenuDialogs::LayoutMainDialog(int32_t top) const
{
    const CRect screen = GetScreen();
    main->SetRect(screen);

    const int32_t second = m_app.IsCollectorsEdition() ? MainControl::Extras : MainControl::FreePlay;
    const int32_t column[] = {MainControl::Play, second, MainControl::TrophyRoom, MainControl::Options,
                              MainControl::Exit};
    const CPoint size = main->GetChildByID(MainControl::Play).GetRect().Size();
    const CVector2 half = (size / 2).ToVector2();
    const float percent = m_app.GetTuning().GetFloat("selector_button_distance_from_left_percent");
    const auto middle = static_cast<float>(top + (screen.bottom - top) / 2);
    const float columnHeight = static_cast<float>(std::ssize(column) * size.y);

    CPoint center(FloatToInt(static_cast<float>(screen.right) * percent / 100 + half.x),
                  FloatToInt(middle - columnHeight / 2 + half.y));
    for (const int32_t id : column)
    {
        Move(main->GetChildByID(id), center - size / 2);
        center.y += size.y;
    }
}

void MenuDialogs::LayoutWelcome() const
{
    CBaseControl& welcome = main->GetChildByID(MainControl::Welcome);
    CBaseControl& change = main->GetChildByID(MainControl::ChangePlayer);
    if (const CGamePlayerProfile* profile = m_app.GetCurrentProfile())
        welcome.SetControlText(FillText(m_app.GetString("MAINMENU_WELCOME_NAME"), {profile->GetName().AsView()}) + " ");

    const CPoint welcomeSize = MeasureCaption(welcome);
    const CPoint changeSize = MeasureCaption(change);
    const CVector2 exactCenter = m_view.ToScreen(m_welcomeArea).Center();
    const CPoint center(FloorToInt(exactCenter.x), FloorToInt(exactCenter.y));
    const int32_t left = center.x - (welcomeSize.x + changeSize.x) / 2;
    Place(welcome, {left, center.y - welcomeSize.y / 2}, welcomeSize);
    Place(change, {left + welcomeSize.x, center.y - changeSize.y / 2}, changeSize);
}

void MenuDialogs::LayoutBackDialog() const
{
    back->SetRect(GetScreen());
    if (CBaseControl* button = back->GetChild(0))
        Move(*button, {button->GetRect().left, GetScreen().bottom - button->GetRect().Height()});
}

void MenuDialogs::LayoutTrophyRoomDialog() const
{
    const CRect screen = GetScreen();
    trophyRoom->SetRect(screen);
    CBaseControl& button = trophyRoom->GetChildByID(TrophyControl::Back);
    const CPoint spare = screen.Size() - button.GetRect().Size();
    Move(button, {spare.x / 2, spare.y});
    trophyRoom->GetChildByID(TrophyControl::Heading)
        .SetRect(0, 0, screen.right, FloatToInt(m_view.HeightToScreen(kTrophyHeadingHeight)));
}
