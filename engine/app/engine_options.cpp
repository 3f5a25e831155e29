#include "engine/app/engine_options.h"

#include "engine/core/number_reader.h"
#include "engine/core/timer.h"
#include "engine/core/xml_file.h"
#include "platform/system_info.h"

namespace Engine
{
namespace
{
/// A frame cannot be shorter than a tick of the clock.
constexpr int kHighestFps = CTimer::kMicrosecondsPerSecond;

std::optional<int> ReadPositiveOption(const CXMLNode& element, std::string_view key, int limit = INT32_MAX)
{
    const int value = element.GetAttributes().GetIntOr(key, 0);
    return value > 0 && value <= limit ? std::optional(value) : std::nullopt;
}

const GraphicsDriverEntry* FindDriverByName(std::span<const GraphicsDriverEntry> drivers, std::string_view name)
{
    for (const GraphicsDriverEntry& driver : drivers)
        if (EqualsNoCase(driver.name, name))
            return &driver;
    return nullptr;
}
} // namespace

void CEngineOptions::Read(const CXMLNode& root, std::span<const GraphicsDriverEntry> drivers)
{
    size_t position = 0;
    double multiplier = 0.0;
    if (ParseDoubleToken(root.GetAttributes().GetValueOrEmpty("timer_multiplier"), position, multiplier) &&
        multiplier > 0.0 && std::isfinite(multiplier))
        timerMultiplier = multiplier;
    sceneCode = ReadOnOffOption(root, "scenecodegen");
    noSound = ReadOnOffOption(root, "no_sound");
    writeSoundToFile = ReadOnOffOption(root, "write_sound_to_file");

    const CXMLNode* const graphics = root.FindNextChild("graphics");
    if (!graphics)
        return;
    driver = FindDriverByName(drivers, graphics->GetAttributes().GetValueOrEmpty("driver"));
    fullScreenTopmost = ReadOnOffOption(*graphics, "fullscreen_topmost");
    fullScreen = ReadOnOffOption(*graphics, "fullscreen");
    verticalSync = ReadOnOffOption(*graphics, "vsynch");
    use32BitColor = ReadOnOffOption(*graphics, "bpp32");
    minFps = ReadPositiveOption(*graphics, "min_fps", kHighestFps);
    maxFps = ReadPositiveOption(*graphics, "max_fps", kHighestFps);
    windowWidth = ReadPositiveOption(*graphics, "window_width");
    windowHeight = ReadPositiveOption(*graphics, "window_height");
}

std::optional<bool> ReadOnOffOption(const CXMLNode& element, std::string_view key)
{
    const CString value = element.GetAttributes().GetValueOrEmpty(key);
    if (EqualsNoCase(value, "On"))
        return true;
    if (EqualsNoCase(value, "Off"))
        return false;
    return std::nullopt;
}

CString GetSystemLanguageCode()
{
    static constexpr std::pair<std::string_view, std::string_view> kCodes[] = {
        {"de", "DE"}, {"es", "ES"}, {"fr", "FR"}, {"it", "IT"}, {"ja", "JP"},
        {"nl", "NL"}, {"pl", "PL"}, {"pt", "PT"}, {"ru", "RU"}, {"sv", "SV"},
    };
    const std::string userLanguage = Platform::GetUserLanguage();
    for (const auto& [language, code] : kCodes)
        if (language == userLanguage)
            return code;
    return "EN";
}
} // namespace Engine
