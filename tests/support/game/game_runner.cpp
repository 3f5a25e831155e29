#include "tests/support/game/game_runner.h"

#include "engine/controls/controls_manager.h"
#include "engine/core/exception.h"
#include "engine/core/file_manager.h"
#include "platform/folders.h"
#include "tools/authoring/package/package_writer.h"

namespace Testing
{
using namespace Engine;
using Controls::CBaseControl;
using Platform::VirtualKey;
namespace fs = std::filesystem;

namespace
{
class GameOfEdition : public CGameApplication
{
public:
    explicit GameOfEdition(Edition edition) : m_edition(edition) {}

private:
    bool HasCollectorsContent() const override
    {
        return m_edition == Edition::Collectors && CGameApplication::HasCollectorsContent();
    }

    Edition m_edition;
};

CBaseControl* FindVisible(CBaseControl& control, int32_t id)
{
    if (!control.IsVisible())
        return nullptr;
    CBaseControl* found = control.GetID() == id ? &control : nullptr;
    for (const auto& child : control.GetChildren())
        if (CBaseControl* above = FindVisible(*child, id))
            found = above;
    return found;
}
} // namespace

GameRunner::GameRunner(Edition edition) : m_edition(edition)
{
    for (const fs::directory_entry& file : fs::directory_iterator(GetGameFolder()))
        if (file.path().extension() == ".pak")
            fs::create_symlink(file, Folder().Path(file.path().filename().native()));
}

GameRunner::~GameRunner() = default;

std::string GameRunner::GetGameFolder()
{
    return fs::path(Platform::GetExecutablePath()).parent_path().parent_path() / "game";
}

void GameRunner::Start(std::string_view settings, std::string_view graphics)
{
    m_game = &Create<GameOfEdition>(m_edition);
    const char* const sceneCode = settings.find("scenecodegen=") == std::string_view::npos ? "scenecodegen='Off'" : "";
    const char* const driver = graphics.find("driver=") == std::string_view::npos ? "driver='OpenGL'" : "";
    WriteSettings(FormatString("%s %s", sceneCode, settings), FormatString("%s %s", driver, graphics));
    MountOverlay();
    Launch();
}

void GameRunner::MountOverlay()
{
    if (fs::is_empty(m_overlay.Path()))
        return;
    // Packages are searched before any folder, so only a package can come first.
    Authoring::CPackageWriter package;
    package.AddFolder(m_overlay.Path());
    package.Save(Folder().Path("overlay.pak"));
    CFileManager::Instance().AddPakFile(Folder().Path("overlay.pak"));
}

CBaseControl* GameRunner::FindControl(int32_t id) const
{
    return FindVisible(*m_game->GetControlsManager().GetDesktop(), id);
}

void GameRunner::ClickControl(int32_t id)
{
    const CBaseControl* const control = FindControl(id);
    if (!control)
        throw CException("No control %d is on the screen", id);
    const CRect rect = control->GetScreenRect();
    Click({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

void GameRunner::UnlockDebugKeys()
{
    HoldKey(VirtualKey::Control);
    HoldKey(VirtualKey::Shift);
    PressKey(Platform::VirtualKeyOf('K'));
    ReleaseKey(VirtualKey::Shift);
    ReleaseKey(VirtualKey::Control);
}

void GameRunner::SwitchFullAutoOn()
{
    UnlockDebugKeys();
    PressKey(Platform::VirtualKeyOf('L'));
}
} // namespace Testing
