// The standard application's start and end, with its options, configuration and language.

#include "engine/app/standard_application.h"

#include "engine/app/engine_options.h"
#include "engine/core/cpu_info.h"
#include "engine/core/engine_config_file.h"
#include "engine/core/exception.h"
#include "engine/core/file_manager.h"
#include "engine/core/log.h"
#include "engine/core/player_profiles.h"
#include "engine/core/timer.h"
#include "engine/core/xml_file.h"
#include "engine/graphics/graphics.h"
#include "engine/sound/sound_manager.h"
#include "platform/folders.h"
#include "sdk/place/scene_code.h"

namespace Engine
{
using Graphics::GraphicsModeParams;

namespace
{
constexpr int kHighColorBits = 16;
constexpr int kTrueColorBits = 24;
constexpr int kRefreshRate = 85;
constexpr CPoint kSwitchedModeSize{1024, 768};

constexpr uint32_t kStandardServices =
    Service::Keyboard | Service::EventKeyboard | Service::Mouse | Service::EventMouse | Service::TouchScreen |
    Service::Accelerometer | Service::Sound | Service::Internet | Service::Controls | Service::ControlsBuilder;
/// A message box is as wide as its longest line, and a long one runs off a small screen.
constexpr size_t kBoxLineLength = 72;

/// Breaks the lines at spaces so that each is at most that long, unless one word is longer.
CString WrapLines(std::string_view text, size_t width)
{
    std::string wrapped;
    size_t lineStart = 0;
    size_t lastSpace = std::string::npos;
    for (const char character : text)
    {
        if (character == '\n')
        {
            wrapped += character;
            lineStart = wrapped.size();
            lastSpace = std::string::npos;
            continue;
        }
        if (character == ' ')
            lastSpace = wrapped.size();
        wrapped += character;
        if (wrapped.size() - lineStart > width && lastSpace != std::string::npos)
        {
            wrapped[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return CString(wrapped);
}
} // namespace

CStandardApplication::CStandardApplication() = default;
CStandardApplication::~CStandardApplication() = default;

void CStandardApplication::Create()
{
    CLog::Instance().SetCloseAfterEachWrite(true);
    CCpuInfo::Instance().Detect();
    CTimer::Instance().Start();

    CEngineOptions options;
    ReadSettingsFile(options);
    MountContent();
    ApplyOptions(options);
    SetupLocale();
    OnLocaleReady();
    ReportSystemInfo();
    StartServices(options);

    ApplyConfigVolumes();
    Load();
    OnLoaded();

    m_lastTickTime = CTimer::Instance().Now();
    m_running = true;
}

void CStandardApplication::ReadSettingsFile(CEngineOptions& options)
{
    const Platform::FileHandle file = Platform::OpenForReading("Settings.xml");
    if (!file)
        return;
    CFileStream stream(file.get());
    CXMLFile document;
    if (!document.Parse(stream) || !document.GetRoot())
        return;
    try
    {
        options.Read(*document.GetRoot(), GetDrivers());
        ReadOptions(options, *document.GetRoot());
    }
    catch (const CXMLValueException& error)
    {
        static constexpr std::string_view kWanted[] = {"a whole number", "a number", "On or Off"};
        throw CException("The setting %s in Settings.xml, beside the program in %s, should be %s: correct it, or take "
                         "it out.\n(%s)",
                         error.GetAttribute(), Platform::GetCurrentFolder(),
                         kWanted[static_cast<size_t>(error.GetKind())], error.GetMessage());
    }
}

void CStandardApplication::ReadOptions(CEngineOptions&, const CXMLNode& root)
{
    const CXMLAttrList& attributes = root.GetAttributes();
    m_captureVideo = attributes.GetBoolOr("capture_video", m_captureVideo);
    m_debugMode = attributes.GetBoolOr("debug_mode", m_debugMode);
    if (const CXMLAttr* locale = attributes.TryGet("active_locale"))
        m_activeLocale = locale->GetValue();
    if (m_activeLocale.IsEmpty() && ReadOnOffOption(root, "use_system_locale").value_or(false))
        m_activeLocale = GetSystemLanguageCode();
}

void CStandardApplication::ApplyOptions(const CEngineOptions& options)
{
    m_minFps = options.minFps.value_or(m_minFps);
    m_maxFps = options.maxFps.value_or(m_maxFps);
    if (options.windowWidth && options.windowHeight)
        m_screenLimits.windowSize = {*options.windowWidth, *options.windowHeight};
    CTimer::Instance().SetScale(options.timerMultiplier);
    SetSceneCodeEnabled(options.sceneCode.value_or(true));
}

void CStandardApplication::MountContent()
{
    CFileManager& files = CFileManager::Instance();
    files.SetAllowLooseFiles(m_debugMode);
    if (m_debugMode)
        files.ResetFolders();
    else if (const CString package = GetPackageName(); !package.IsEmpty())
        files.AddPakFile(package);
}

void CStandardApplication::SetupLocale()
{
    if (!m_config)
        LoadConfig();
    if (GetLocaleFileName().IsEmpty())
        return;

    ChooseLanguage();
    MountLanguageContent();
    if (const CString id = GetTitleStringId(); m_locale.HasString(id))
        m_windowCaption = m_locale.FindStringOrThrow(id);
}

void CStandardApplication::ChooseLanguage()
{
    m_locale.Load(GetLocaleFileName(), false);
    if (m_activeLocale.IsEmpty())
        m_activeLocale = m_locale.GetDefaultLanguage();
    if (!m_locale.HasLocale(m_activeLocale))
        m_activeLocale = "EN";
    m_locale.SetActiveLocale(m_activeLocale);
    m_locale.UnloadInactiveLocales();
}

void CStandardApplication::MountLanguageContent()
{
    if (m_debugMode)
        return CFileManager::Instance().AddFolder("data." + m_activeLocale);

    CString package = GetPackageName();
    if (const int dot = package.FindLastDot(); dot >= 0)
    {
        package.Insert(dot, m_activeLocale);
        CFileManager::Instance().AddPakFile(package, 0);
    }
}

void CStandardApplication::OnMissingCharacter(std::string_view fontName, char16_t character, std::u16string_view text)
{
    // A font made from a system face is none of the locale's.
    if (m_locale.FindFontOrNull(fontName))
        m_locale.AddMissedCharacter(fontName, character, text);
}

std::unique_ptr<CEngineConfigFile> CStandardApplication::CreateConfig()
{
    return std::make_unique<CEngineConfigFile>();
}

std::unique_ptr<CStdGamePlayerProfile> CStandardApplication::CreateProfile()
{
    return std::make_unique<CStdGamePlayerProfile>();
}

void CStandardApplication::LoadConfig()
{
    ResetConfig();
    m_configPath = GetDataFolder() + GetConfigFileName();
    if (m_config->Load(m_configPath))
        return;
    ResetConfig();
    if (Platform::FileExists(m_configPath))
        OnConfigRefused(m_configPath);
}

void CStandardApplication::ResetConfig()
{
    m_config = CreateConfig();
    m_profiles.reset();
    if (m_config->KeepsProfiles())
        m_profiles = std::make_unique<CStdGamePlayerProfiles>([this] { return CreateProfile(); });
    m_config->SetProfiles(m_profiles.get());
}

bool CStandardApplication::SaveConfig()
{
    return !m_config || m_configPath.IsEmpty() || m_config->Save(m_configPath);
}

void CStandardApplication::ApplyConfigVolumes()
{
    if (!m_config)
        return;
    Sound::CSoundManager& sound = Sound::CSoundManager::Instance();
    sound.SetMasterVolume(Sound::SoundCategory::Music, m_config->GetOptions().musicVolume);
    sound.SetMasterVolume(Sound::SoundCategory::Effects, m_config->GetOptions().effectsVolume);
}

void CStandardApplication::SetupGraphicsParams(GraphicsModeParams& mode)
{
    if (!m_config)
        return;
    mode.fullscreen = m_config->GetOptions().fullScreen;
    mode.colorBits = m_config->GetOptions().use32BitColor ? kTrueColorBits : kHighColorBits;
}

GraphicsModeParams CStandardApplication::ComposeMode(const CEngineOptions& options)
{
    GraphicsModeParams mode{.gameWidth = m_screenLimits.windowSize.x,
                            .gameHeight = m_screenLimits.windowSize.y,
                            .colorBits = kHighColorBits,
                            .refreshRate = kRefreshRate,
                            .fullscreen = true,
                            .verticalSync = m_verticalSync};
    SetupGraphicsParams(mode);

    mode.fullscreen = options.fullScreen.value_or(mode.fullscreen);
    mode.topmost = options.fullScreenTopmost.value_or(mode.topmost);
    mode.verticalSync = options.verticalSync.value_or(mode.verticalSync);
    if (options.use32BitColor)
        mode.colorBits = *options.use32BitColor ? kTrueColorBits : kHighColorBits;
    return mode;
}

void CStandardApplication::StartServices(const CEngineOptions& options)
{
    try
    {
        if (InitGraphics(ComposeMode(options), GraphicsPart::All, m_minimumFreeVideoMemory, options.driver) !=
            GraphicsPart::All)
            throw CException("Unable to Init Graphics Window");
    }
    catch (const CVideoModeException& error)
    {
        const bool sizeSet = options.windowWidth || options.windowHeight;
        if (!sizeSet || error.GetDesktopWidth() <= 0 || error.GetDesktopHeight() <= 0)
            throw;
        throw CException("Settings.xml, beside the program in %s, asks for a picture of %d x %d (window_width and "
                         "window_height), which this screen of %d x %d can show neither in full nor in a window: "
                         "give smaller sizes, or take them out.\n(%s)",
                         Platform::GetCurrentFolder(), m_screenLimits.windowSize.x, m_screenLimits.windowSize.y,
                         error.GetDesktopWidth(), error.GetDesktopHeight(), error.GetMessage());
    }

    const uint32_t mask = kStandardServices | (m_wantsCursorPolling ? Service::CursorPolling : 0) |
                          (options.noSound.value_or(false) ? Service::NoSound : 0) |
                          (options.writeSoundToFile.value_or(false) ? Service::SoundToFile : 0);
    if ((OnCreate(mask) & mask) != mask)
        throw CException("Unable to Init Application");

    m_frameDriver->SetGraphics(GetGraphics());
    SetSystemCursorVisible(!m_hideSystemCursor);
    if (GetGraphics().IsSoftwareRenderer())
        GetGraphics().EnableDirtyRegions();
}

CString CStandardApplication::DescribeFatalError(const CString& message) const
{
    const std::vector<TroubledPackage>& troubled = CFileManager::Instance().GetTroubledPackages();
    if (troubled.empty())
        return WrapLines(message, kBoxLineLength);

    CString text;
    for (const TroubledPackage& package : troubled)
    {
        switch (package.trouble)
        {
        case PakTrouble::Missing:
            text += FormatString("The game's package %s is missing.\n", package.path);
            break;
        case PakTrouble::NotAPackage:
            text += FormatString("The file %s is not the game's package: it has been replaced, or its beginning is "
                                 "damaged.\n",
                                 package.path);
            break;
        case PakTrouble::DamagedIndex:
            text +=
                FormatString("The game's package %s is damaged: its list of contents cannot be read.\n", package.path);
            break;
        case PakTrouble::CutShort:
        case PakTrouble::None:
            text += FormatString("The game's package %s is cut short: it ends before all that it should hold.\n",
                                 package.path);
            break;
        }
    }
    text += FormatString("The program and its packages belong side by side in one folder, here %s. Copy the whole "
                         "folder again, or build the game anew.\n\n(%s)",
                         Platform::GetCurrentFolder(), message);
    return WrapLines(text, kBoxLineLength);
}

void CStandardApplication::SetupVideoMode(GraphicsModeParams& mode)
{
    const Graphics::VideoMode& desktop = GetGraphics().GetDesktopMode();
    m_screenLimits.Fit(mode, {desktop.width, desktop.height});
}

void CStandardApplication::SwitchDisplayMode(bool fullScreen, bool hideSystemCursor)
{
    const GraphicsModeParams& mode = GetGraphics().GetMode();
    if (mode.colorBits <= kHighColorBits || mode.fullscreen != fullScreen)
    {
        SetDisplayMode(fullScreen);
        m_frameDriver->SetGraphics(GetGraphics());
    }
    SetSystemCursorVisible(!hideSystemCursor);
}

void CStandardApplication::SetDisplayMode(bool fullScreen)
{
    GraphicsModeParams mode = GetGraphics().GetMode();
    mode.gameWidth = kSwitchedModeSize.x;
    mode.gameHeight = kSwitchedModeSize.y;
    mode.fullscreen = fullScreen;
    if (fullScreen)
        mode.colorBits = kTrueColorBits;
    GetGraphics().ChangeVideoMode(mode);
}

void CStandardApplication::Destroy()
{
    m_running = false;
    OnDestroy();
    OnExit();
    CTimer::Instance().Stop();
}

void CStandardApplication::OnShutdown()
{
    m_running = false;
    m_tickOverride.reset();
    SafeCall([this] { Exit(); });
    SafeCall([this] { m_locale.ReportMissedCharacters(); });
    m_inputFilter.reset();
}

void CStandardApplication::OnExit()
{
    if (m_saveConfigOnExit)
        SaveConfig();
    m_config.reset();
    m_profiles.reset();
}
} // namespace Engine
