#pragma once

#include "engine/core/string.h"
#include "engine/geometry/rect.h"

#include <vector>

namespace Engine
{
class CLocaleManager;
}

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

/// The text that an object stands for, or null for a picture. Throws Engine::CException when the locale lacks it.
const Engine::CString* FindBookText(const CPlaceObjectNode& object, const Engine::CLocaleManager& locale);
