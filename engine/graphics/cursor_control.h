#pragma once

#include "engine/geometry/vector.h"
#include "engine/graphics/graphics_types.h"
#include "platform/cursor.h"

#include <map>
#include <memory>

namespace Engine::Graphics
{
class CBitmap;

/// The shape of the system cursor, and whether it shows.
class CCursorControl
{
public:
    CursorId GetRequested() const { return m_requested; }
    void Request(CursorId id) { m_requested = id; }

    /// Brings the system cursor in line with the request. Away from the game's picture it is always the arrow.
    void Update(bool inside, bool wantsSystemCursor);

    /// Pixels with an alpha below one half become transparent. False, changing nothing, for a bitmap that is too large
    /// or not of the default format, and when the system refuses.
    bool AddCustomCursor(const CBitmap& bitmap, CursorId id, CPoint hotSpot);

private:
    /// The custom shape of the id, else its stock shape, else the arrow. Null when the system has none.
    Platform::Cursor* GetCursorHandle(CursorId id);

    CursorId m_requested = CursorId::Arrow;
    std::map<CursorId, std::unique_ptr<Platform::Cursor>> m_shapes;
};
} // namespace Engine::Graphics
