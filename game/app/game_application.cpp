// The game's start and end, and what it offers its screens.

#include "game/app/game_application.h"

#include "engine/app/demo/demo_player.h"
#include "engine/app/demo/demo_recorder.h"
#include "engine/app/system_services.h"
#include "engine/controls/controls_builder.h"
#include "engine/controls/controls_manager.h"
#include "engine/core/directx_drivers.h"
#include "engine/core/file_manager.h"
#include "engine/core/log.h"
#include "engine/core/xml_file.h"
#include "engine/graphics/font.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/render_target.h"
#include "engine/graphics/spr_file_manager.h"
#include "game/app/application_factory.h"
#include "game/app/game_cursors.h"
#include "game/common/game_player_profile.h"
#include "game/minigames/mini_game_base.h"
#include "platform/system_info.h"
#include "sdk/place/place_resource_holder.h"

#include <filesystem>

using namespace Engine;

namespace
{
constexpr uint64_t kEnoughPhysicalMemory = 512 << 20;
constexpr int32_t kEnoughVideoMemory = 230 << 20;
constexpr int kColorBits = 32;
constexpr double kFirstLoadSeconds = 1.0;
/// Made once for every screen; the first titles the loading screen.
constexpr std::string_view kSharedFonts[] = {"loading_chapter", "large", "medium-green", "medium"};

bool IsMachineShortOfMemory()
{
    int32_t total = 0;
    int32_t free = 0;
    return Platform::GetMemoryStatus().totalPhysical < kEnoughPhysicalMemory ||
           (GetVideoMemory(total, free) && total < kEnoughVideoMemory);
}
} // namespace

CGameApplication::CGameApplication()
{
    PrepareApplication(*this);
}

CGameApplication::~CGameApplication() = default;

void CGameApplication::ReadOptions(CEngineOptions& options, const CXMLNode& root)
{
    CStandardApplication::ReadOptions(options, root);
    m_options.Read(root.GetAttributes());
}

CString CGameApplication::GetPackageName() const
{
    return kPackageName;
}

CString CGameApplication::GetLocaleFileName() const
{
    return kLocaleFileName;
}

CString CGameApplication::GetConfigFileName() const
{
    return m_collectorsEdition ? CGameConfigFile::kCollectorsFileName : CGameConfigFile::kFileName;
}

CString CGameApplication::GetTitleStringId() const
{
    return m_collectorsEdition ? "WINDOW_TITLE_CE" : "WINDOW_TITLE";
}

bool CGameApplication::HasCollectorsContent() const
{
    return CFileManager::Instance().Exists("spr/wallpaper0.spr");
}

void CGameApplication::SetupLocale()
{
    m_collectorsEdition = HasCollectorsContent();
    if (!m_collectorsEdition)
        m_chapterOrder.pop_back();
    SetupDemo();
    CStandardApplication::SetupLocale();
}

void CGameApplication::SetupDemo()
{
    const CString path = GetDataFolder() + "Application.demo";
    if (auto recorder = std::make_unique<CDemoRecorder>(*this); m_options.recordDemo && recorder->Open(path))
        SetFrameDriver(std::move(recorder));
    if (auto player = std::make_unique<CDemoPlayer>(*this); m_options.playDemo && player->Load(path))
        SetTickOverride(std::move(player));
}

std::unique_ptr<CEngineConfigFile> CGameApplication::CreateConfig()
{
    return std::make_unique<CGameConfigFile>(m_options.effectsVolume, m_options.musicVolume);
}

std::unique_ptr<CStdGamePlayerProfile> CGameApplication::CreateProfile()
{
    return std::make_unique<CGamePlayerProfile>(static_cast<int32_t>(m_chapterOrder.size()));
}

void CGameApplication::OnConfigRefused(std::string_view path)
{
    CString aside = FormatString("%s.refused", path);
    for (int number = 2; Platform::FileExists(aside); ++number)
        aside = FormatString("%s.refused%d", path, number);

    std::error_code error;
    std::filesystem::rename(path, aside.AsView(), error);
    if (error)
        throw CException("The configuration file '%s' can be neither read nor set aside: %s", path, error.message());
    CLog::Instance().WriteLine("The configuration file could not be read and has been kept as '%s'", aside);
    m_saveNotices.OnRefused(aside);
}

void CGameApplication::SetupGraphicsParams(Graphics::GraphicsModeParams& mode)
{
    mode.fullscreen = GetConfigFile().GetOptions().fullScreen;
    mode.colorBits = kColorBits;
}

void CGameApplication::Load()
{
    CLog& log = CLog::Instance();
    log.SurveyStartSession();
    m_lowMemory = m_options.lowMemory || IsMachineShortOfMemory();
    log.SurveyInt("LOW_MEM", m_lowMemory);
    log.SurveyInt("FIRST_CHAPTER", m_chapterOrder.front() + 1);

    if (!GetCurrentProfile() && (m_options.moveToGame || m_options.moveToIntro))
        AddTestProfile();
    LoadSharedResources();
    if (CGamePlayerProfile* profile = GetCurrentProfile(); profile && m_options.dontLoadState)
        profile->storyChapterIndex = 0;
    ShowFirstScreen();
    m_loaded = true;
}

void CGameApplication::AddTestProfile()
{
    GetProfiles().AddProfile("test");
    GetProfiles().SetActiveProfile(&GetProfiles().GetProfile(0));
}

void CGameApplication::LoadSharedResources()
{
    m_screenTarget = GetGraphics().CreateScreenTarget();
    m_sampleBank.InstallTick();
    m_sampleBank.SetFilePrefix("ogg/");
    m_sampleBank.LoadFile(kSoundBankFileName);
    m_tuning.LoadFromXML("xml/game.xml");
    GetControlsBuilder().SetLocaleManager(&GetLocaleManager());

    m_spriteHolder = CreateSprHolder();
    m_placeHolder = CreatePlaceHolder();
    m_loadingDisplay.SetGlobalPlace(m_placeHolder->Load("place/global_loading.place", PlaceLoadMode::Deferred).Get());
    m_commonSprites = m_spriteHolder->LoadSprites("spr/common.spr");
    m_fontSprites = m_spriteHolder->LoadSprites("spr/fonts.spr");
    m_fontSprites->SetResident(true);
    for (const std::string_view font : kSharedFonts)
        m_fonts.push_back(CreateFont(font));
    m_loadingDisplay.SetTitleFont(m_fonts.front());
    m_commonSounds = GetSoundPart("common");
    m_commonSounds->Update(true);

    LoadWithProgress(true, false, kFirstLoadSeconds);
    m_customCursors = LoadCursors(*m_commonSprites);
    SetSystemCursorVisible(!GetConfigFile().GetOptions().customCursor);
}

void CGameApplication::Exit()
{
    m_statistics.WriteSurvey();
    if (m_loaded)
        SafeCall([this] { SaveGameState(); });

    m_miniGame.Reset();
    m_screen.Reset();
    m_loadingDisplay.SetTitleFont(nullptr);
    m_fonts.clear();
    m_commonSprites.Reset();
    m_fontSprites.Reset();
    m_spriteHolder.Reset();
    m_placeHolder.Reset();
    m_commonSounds.Reset();
    m_sampleBank.Unload();
    m_screenTarget.Reset();
    ReportResources();
}

CRefPointer<Sound::CSoundPart> CGameApplication::GetSoundPart(std::string_view name)
{
    return m_sampleBank.GetPart(name);
}

int64_t CGameApplication::LoadWithProgress(bool showProgress, bool updateControls, double seconds)
{
    return CStandardApplication::LoadWithProgress(showProgress, updateControls, seconds);
}

bool CGameApplication::ServeAltEnter()
{
    OnDisplayModeChanged(!GetGraphics().IsFullscreen(), !WantsSystemCursor());
    GetConfigFile().GetOptions().fullScreen = GetGraphics().IsFullscreen();
    return true;
}

void CGameApplication::OnDisplayModeChanged(bool fullScreen, bool customCursor)
{
    SwitchDisplayMode(fullScreen, customCursor);
    const CPoint size = GetGraphics().GetSize();
    GetControlsManager().GetDesktop()->SetRect(0, 0, size.x, size.y);
    GetMouse().SetSize(size.x, size.y);
    if (m_screen)
        m_screen->Relayout();
}

void CGameApplication::InstallScreensaver(std::string_view name)
{
    SetActiveScreensaver(*this, name);
}

Wallpaper CGameApplication::InstallWallpaper(const Graphics::CDrawParams& sprite, std::string_view name)
{
    return SetWallpaperFromSprite(*this, sprite, name, true);
}
