#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct SDL_Cursor;

namespace Platform
{
enum class StockCursor
{
    Arrow,
    TextBeam,
    Wait,
    Cross,
    UpArrow,
    SizeNorthWest,
    SizeNorthEast,
    SizeHorizontal,
    SizeVertical,
    Move,
    No,
    Hand,
    ArrowWait,
    Help,
};

/// A shape for the system cursor.
class Cursor
{
public:
    /// The width and height of a colour cursor.
    static constexpr int kSize = 32;
    /// Top row first, red in the lowest byte.
    using Pixels = std::span<const std::uint32_t, kSize * kSize>;

    /// Both give null when the desktop refuses.
    static std::unique_ptr<Cursor> CreateStock(StockCursor shape);
    static std::unique_ptr<Cursor> CreateColor(Pixels pixels, int hotX, int hotY);
    ~Cursor();

    /// Gives the system cursor this shape while it is over the program's window.
    void Select();

private:
    explicit Cursor(SDL_Cursor* cursor) : m_cursor(cursor) {}
    static std::unique_ptr<Cursor> Adopt(SDL_Cursor* cursor);

    SDL_Cursor* m_cursor;
};

/// Shows or hides the system cursor over the program's window.
void ShowSystemCursor(bool show);
bool IsSystemCursorShown();
} // namespace Platform
