#pragma once

#include "engine/app/graphics_drivers.h"
#include "engine/core/string.h"

#include <optional>
#include <span>

namespace Engine
{
class CXMLNode;

/// The engine's keys of "Settings.xml". What the file does not give, or gives beyond use, stays empty.
struct CEngineOptions
{
    double timerMultiplier = 1.0;
    std::optional<bool> sceneCode;
    std::optional<bool> noSound;
    std::optional<bool> writeSoundToFile;

    /// Null leaves the choice to the application.
    const GraphicsDriverEntry* driver = nullptr;
    std::optional<bool> fullScreen;
    std::optional<bool> fullScreenTopmost;
    std::optional<bool> verticalSync;
    std::optional<bool> use32BitColor;
    std::optional<int> minFps;
    std::optional<int> maxFps;
    std::optional<int> windowWidth;
    std::optional<int> windowHeight;

    /// Throws CException for a whole number that does not parse.
    void Read(const CXMLNode& root, std::span<const GraphicsDriverEntry> drivers);
};

/// "On" or "Off" in any case; nothing for another value or a missing attribute.
std::optional<bool> ReadOnOffOption(const CXMLNode& element, std::string_view key);

/// The locale code of the user's language; "EN" for a language that has none.
CString GetSystemLanguageCode();
} // namespace Engine
