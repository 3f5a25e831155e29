#include "platform/cursor.h"

#include "platform/device_system.h"
#include "platform/sdl_surface.h"

#include <array>
#include <string_view>

namespace Platform
{
namespace
{
// The two stock shapes that SDL lacks. '#' is black, '.' is white.
// clang-format off
constexpr std::string_view kUpArrow[] = {
    "    .    ",
    "   .#.   ",
    "  .###.  ",
    " .#####. ",
    ".#######.",
    "...###...",
    "  .###.  ",
    "  .###.  ",
    "  .###.  ",
    "  .###.  ",
    "  .###.  ",
    "  .....  ",
};
constexpr std::string_view kHelp[] = {
    "..        ......  ",
    ".#.      ..####.. ",
    ".##.     .##..##. ",
    ".###.    .....##. ",
    ".####.     ..##.. ",
    ".#####.    .##..  ",
    ".######.   .##.   ",
    ".#######.  ....   ",
    ".####....  .##.   ",
    ".#..##.    .##.   ",
    "... .##.   ....   ",
    "     ...          ",
};
// clang-format on

std::unique_ptr<Cursor> CreateDrawn(std::span<const std::string_view> rows)
{
    constexpr std::uint32_t kBlack = 0xFF000000;
    constexpr std::uint32_t kWhite = 0xFFFFFFFF;
    std::array<std::uint32_t, Cursor::kSize * Cursor::kSize> pixels{};
    for (size_t y = 0; y < rows.size(); ++y)
    {
        for (size_t x = 0; x < rows[y].size(); ++x)
        {
            if (rows[y][x] != ' ')
                pixels[y * Cursor::kSize + x] = rows[y][x] == '#' ? kBlack : kWhite;
        }
    }
    return Cursor::CreateColor(pixels, static_cast<int>(rows.front().find('.')), 0);
}

SDL_SystemCursor ToSdl(StockCursor shape)
{
    switch (shape)
    {
    case StockCursor::TextBeam:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case StockCursor::Wait:
        return SDL_SYSTEM_CURSOR_WAIT;
    case StockCursor::Cross:
        return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case StockCursor::SizeNorthWest:
        return SDL_SYSTEM_CURSOR_SIZENWSE;
    case StockCursor::SizeNorthEast:
        return SDL_SYSTEM_CURSOR_SIZENESW;
    case StockCursor::SizeHorizontal:
        return SDL_SYSTEM_CURSOR_SIZEWE;
    case StockCursor::SizeVertical:
        return SDL_SYSTEM_CURSOR_SIZENS;
    case StockCursor::Move:
        return SDL_SYSTEM_CURSOR_SIZEALL;
    case StockCursor::No:
        return SDL_SYSTEM_CURSOR_NO;
    case StockCursor::Hand:
        return SDL_SYSTEM_CURSOR_HAND;
    case StockCursor::ArrowWait:
        return SDL_SYSTEM_CURSOR_WAITARROW;
    default:
        return SDL_SYSTEM_CURSOR_ARROW;
    }
}
} // namespace

std::unique_ptr<Cursor> Cursor::CreateStock(StockCursor shape)
{
    if (shape == StockCursor::UpArrow)
        return CreateDrawn(kUpArrow);
    if (shape == StockCursor::Help)
        return CreateDrawn(kHelp);
    return OpenDeviceSystem(DeviceSystem::Desktop) ? Adopt(SDL_CreateSystemCursor(ToSdl(shape))) : nullptr;
}

std::unique_ptr<Cursor> Cursor::CreateColor(Pixels pixels, int hotX, int hotY)
{
    const SurfacePointer picture = ViewAsSurface(pixels.data(), kSize, kSize);
    if (!picture || !OpenDeviceSystem(DeviceSystem::Desktop))
        return nullptr;
    return Adopt(SDL_CreateColorCursor(picture.get(), hotX, hotY));
}

std::unique_ptr<Cursor> Cursor::Adopt(SDL_Cursor* cursor)
{
    return std::unique_ptr<Cursor>(cursor ? new Cursor(cursor) : nullptr);
}

Cursor::~Cursor()
{
    SDL_FreeCursor(m_cursor);
}

void Cursor::Select()
{
    if (SDL_GetCursor() != m_cursor)
        SDL_SetCursor(m_cursor);
}

void ShowSystemCursor(bool show)
{
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

bool IsSystemCursorShown()
{
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}
} // namespace Platform
