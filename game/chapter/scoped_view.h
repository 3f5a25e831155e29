#pragma once

#include "engine/graphics/graphics.h"
#include "game/chapter/chapter_view.h"
#include "game/chapter/part_game.h"

/// Replaces the transform of sprites and particles for a scope.
class ScopedView
{
public:
    ScopedView(const CPartGame& game, const Engine::CMatrix23& matrix)
        : m_view(game.GetView()), m_saved(game.GetGraphics().GetTransform2D().matrix)
    {
        m_view.Apply(matrix);
    }
    ScopedView(const ScopedView&) = delete;
    ~ScopedView() { m_view.Apply(m_saved); }

private:
    const CChapterView& m_view;
    Engine::CMatrix23 m_saved;
};
