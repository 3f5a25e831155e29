#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/spr_file.h"
#include "particles/glim_file_manager.h"

namespace Bench
{

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

/// Small translucent sprites from one atlas, scattered over the screen.
class SpriteScene
{
public:
    static constexpr int kSpriteSize = 16;
    static constexpr int kFrameCount = 64;

    explicit SpriteScene(Engine::Graphics::CGraphics& graphics);

    static Engine::Graphics::CBitmapData PaintFrame(int frame);
    static Engine::CPoint PositionOf(int sprite);
    void Draw(int spriteCount);

private:
    Engine::CRefPointer<Engine::Graphics::CSprFile> m_file;
    Engine::Graphics::CDrawList m_list;
};

/// A fountain that has run long enough for births and deaths to balance.
class ParticleScene
{
public:
    ParticleScene(Engine::Graphics::CGraphics& graphics, int particleCount);

    void AdvanceAndDraw();

private:
    Particles::CGlimFileManager m_manager;
    Engine::CRefPointer<Particles::CGlimFile> m_file;
    float m_time = 0;
};

} // namespace Bench
