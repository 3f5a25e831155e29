#pragma once

#include "engine/core/string.h"
#include "engine/geometry/rect.h"

#include <vector>

class CPlaceObjectNode;

/// A localised text and its box, in the coordinates of the book's place file.
struct BookText
{
    Engine::CString text;
    Engine::CRect box;
};

/// What one side of a book shows. The objects belong to the book's place file.
struct BookPage
{
    std::vector<CPlaceObjectNode*> objects;
    std::vector<BookText> texts;

    void AddText(std::string_view text, const Engine::CRect& box) { texts.push_back({Engine::CString(text), box}); }
};
