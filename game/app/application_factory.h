#pragma once

#include <memory>
#include <string_view>

namespace Engine
{
class CStandardApplication;
}

inline constexpr std::string_view kPackageName = "DuskWeave.pak";
inline constexpr std::string_view kLocaleFileName = "xml/Locale.xml";
inline constexpr std::string_view kSoundBankFileName = "xml/sound.xml";

/// The game or its screensaver, ready to run.
std::unique_ptr<Engine::CStandardApplication> CreateApplication(bool screensaver);

/// What the two have in common: the title, the sizes of the screen, and the classes that content names.
void PrepareApplication(Engine::CStandardApplication& application);
