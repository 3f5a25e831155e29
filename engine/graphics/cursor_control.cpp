#include "engine/graphics/cursor_control.h"

#include "engine/core/color.h"
#include "engine/image/bitmap.h"

#include <array>

namespace Engine::Graphics
{
namespace
{
using Platform::Cursor;
using Platform::StockCursor;

StockCursor StockShapeOf(CursorId id)
{
    // The two enumerations list the shapes in the same order.
    constexpr int kFirst = static_cast<int>(CursorId::Arrow);
    static_assert(static_cast<int>(CursorId::Help) - kFirst == static_cast<int>(StockCursor::Help));
    const bool isStock = id >= CursorId::Arrow && id <= CursorId::Help;
    return isStock ? static_cast<StockCursor>(static_cast<int>(id) - kFirst) : StockCursor::Arrow;
}
} // namespace

void CCursorControl::Update(bool inside, bool wantsSystemCursor)
{
    const CursorId id = inside ? m_requested : CursorId::Arrow;
    if (Cursor* shape = GetCursorHandle(id))
        shape->Select();
    Platform::ShowSystemCursor(id != CursorId::Hidden && (wantsSystemCursor || !inside));
}

Cursor* CCursorControl::GetCursorHandle(CursorId id)
{
    const auto [entry, isNew] = m_shapes.try_emplace(id);
    if (isNew)
        entry->second = Cursor::CreateStock(StockShapeOf(id));
    return entry->second.get();
}

bool CCursorControl::AddCustomCursor(const CBitmap& bitmap, CursorId id, CPoint hotSpot)
{
    constexpr int kLeastVisibleAlpha = 128;
    const CBitmapData& source = bitmap.GetData();
    if (source.width > Cursor::kSize || source.height > Cursor::kSize || source.format != kDefaultPixelFormat ||
        !source.HasPixels())
    {
        return false;
    }

    std::array<uint32_t, Cursor::kSize * Cursor::kSize> pixels{};
    for (int y = 0; y < source.height; ++y)
    {
        for (int x = 0; x < source.width; ++x)
        {
            if (AlphaOf(source.At(x, y)) >= kLeastVisibleAlpha)
                pixels[y * Cursor::kSize + x] = source.At(x, y);
        }
    }

    std::unique_ptr<Cursor> shape = Cursor::CreateColor(pixels, hotSpot.x, hotSpot.y);
    if (!shape)
        return false;
    m_shapes[id] = std::move(shape);
    return true;
}
} // namespace Engine::Graphics
