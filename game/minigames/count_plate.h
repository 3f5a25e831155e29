#pragma once

#include "engine/core/string.h"
#include "engine/geometry/rect.h"

#include <cstdint>

class CMiniGameMenuDlg;
class CPuzzleResizableStatic;
namespace Engine::Graphics
{
class CFont;
}

/// The count of a game that repeats ("2 of 5"), on a plate of its frame. A frame without the plate counts nothing.
/// A skip solves the game where the player left off; the plate then shows the whole count.
class CountPlate
{
public:
    /// The plate's id in the frame's menu.
    static constexpr int32_t kID = 1005;

    /// Finds the plate, and sizes it once for the widest count, so that it keeps its width as the count grows.
    void Load(CMiniGameMenuDlg& menu, Engine::Graphics::CFont* font, const Engine::CString& format, int total);
    void Show(int done) const;
    /// Shows the whole count, as the win and the skip leave it.
    void ShowSolved() const;
    /// Where the plate is drawn on the screen; empty in a frame without it.
    Engine::CRect GetScreenRect() const;
    void Unload() { m_plate = nullptr; }

private:
    CPuzzleResizableStatic* m_plate = nullptr;
    Engine::CString m_format;
    int m_total = 0;
};
