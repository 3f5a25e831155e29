#pragma once

#include "platform/desktop.h"

#include <string>
#include <vector>

namespace Testing
{
/// Stands in for the user's desktop while it lives, and notes what was asked of it. Every question is declined.
class RecordingDesktop final : public Platform::IDesktop
{
public:
    RecordingDesktop() { Platform::SetDesktop(this); }
    RecordingDesktop(const RecordingDesktop&) = delete;
    ~RecordingDesktop() override { Platform::SetDesktop(nullptr); }

    void ShowError(std::string_view, std::string_view text) override { errors.emplace_back(text); }

    bool Ask(std::string_view title, std::string_view, std::string_view, std::string_view) override
    {
        questions.emplace_back(title);
        return false;
    }

    bool OpenDocument(std::string_view) override { return false; }

    bool SetWallpaper(std::string_view path) override
    {
        if (!takesWallpaper)
            return false;
        wallpaper = path;
        return true;
    }

    /// Clear, it is a desktop that no tool can give a picture.
    bool takesWallpaper = true;

    std::vector<std::string> errors;
    /// By their titles.
    std::vector<std::string> questions;
    std::string wallpaper;
};
} // namespace Testing
