#pragma once

#include "engine/core/string.h"

#include <string_view>
#include <vector>

namespace Engine
{

struct FontPadding
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct KerningPair
{
    char16_t first = 0;
    char16_t second = 0;
    int amount = 0;
};

/// A font as the locale document describes it. Character i is frame i of the sprite.
struct CLocaleFont
{
    struct Character
    {
        char16_t symbol = 0;
        int offsetX = 0;
        int offsetY = 0;
        /// Negative: take it from the frame's width.
        int advance = -1;
    };

    CString id;
    CString sprite;
    int ascent = 0;
    /// Negative: take the common height of the frames.
    int height = -1;
    FontPadding texturePadding;
    FontPadding letterPadding;
    std::vector<Character> characters;
    std::vector<KerningPair> kerningPairs;

    /// What the font was asked for and lacks, and the texts that asked; each once.
    std::vector<char16_t> missedCharacters;
    std::vector<CWString> textsWithMissedCharacters;

    void AddMissedCharacter(char16_t character, std::u16string_view text);
    /// Writes what was missed to the log; false when nothing was.
    bool ReportMissedCharacters() const;
};

} // namespace Engine
