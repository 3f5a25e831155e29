#include "game/app/game_cursors.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/spr_file.h"
#include "game/common/game_cursor.h"
#include "game/common/screen_drawing.h"

#include <algorithm>

namespace
{
struct CursorShape
{
    std::string_view sprite;
    GameCursor::CursorId id;
    Engine::CPoint hotSpot;
};

constexpr CursorShape kCursorShapes[] = {
    {"system_cursor_arrow", GameCursor::Arrow, {6, 1}},         {"system_cursor_finger", GameCursor::Finger, {1, 1}},
    {"system_cursor_location", GameCursor::Location, {15, 2}},  {"system_cursor_talk", GameCursor::Talk, {16, 11}},
    {"system_cursor_active", GameCursor::Active, {16, 16}},     {"system_cursor_zoom", GameCursor::Zoom, {11, 11}},
    {"system_cursor_hand", GameCursor::Hand, {5, 10}},          {"system_cursor_chalk", GameCursor::Chalk, {1, 1}},
    {"system_cursor_hand", GameCursor::HandCentered, {11, 11}}, {"system_cursor_brush", GameCursor::Brush, {11, 11}},
    {"system_cursor_talk", GameCursor::TalkCentered, {11, 11}}, {"system_cursor_back", GameCursor::Back, {15, 29}},
};
} // namespace

bool LoadCursors(const Engine::Graphics::CSprFile& commonSprites)
{
    for (const CursorShape& shape : kCursorShapes)
    {
        const bool made = commonSprites.GetGraphics().AddCursorFromSprite(commonSprites.GetAnimSprite(shape.sprite),
                                                                          shape.id, shape.hotSpot);
        if (!made && &shape == kCursorShapes)
            return false;
    }
    return true;
}

void DrawCursor(const Engine::Graphics::CSprFile& commonSprites, Engine::CPoint position)
{
    Engine::Graphics::CGraphics& graphics = commonSprites.GetGraphics();
    const GameCursor::CursorId id = graphics.GetCursorMode();
    if (id == GameCursor::CursorId::Hidden)
        return;

    const CursorShape* const found = std::ranges::find(kCursorShapes, id, &CursorShape::id);
    const CursorShape& shape = found != std::end(kCursorShapes) ? *found : kCursorShapes[0];
    const Engine::Graphics::CDrawParams& sprite = commonSprites.GetAnimSprite(shape.sprite);
    const ScopedTransform screen(graphics, {});
    const ScopedDrawAlpha opaque(graphics, 1.0f);
    sprite.DrawNow(sprite.At(position - shape.hotSpot).WithFlags(Engine::Graphics::DrawFlag::SmoothBlend));
}
