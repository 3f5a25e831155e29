#include "benchmarks/drawing/scenes.h"

#include "particles/glim_stream.h"
#include "sdk/spr/spr_project.h"
#include "tools/authoring/particle/glim_writer.h"

namespace Bench
{

using namespace Engine;
using namespace Engine::Graphics;

SpriteScene::SpriteScene(CGraphics& graphics) : m_file(MakeRef<CSprFile>(graphics, "atlas")), m_list(graphics)
{
    SprSDK::CSprProject project;
    SprSDK::CompressionProfile::GetDefault(project);
    SprSDK::CSprProjectSprite& sprite = *project.AddSprite("tiles");
    for (int frame = 0; frame < kFrameCount; ++frame)
        project.CreateSourceImage(sprite, PaintFrame(frame));
    m_file->Build(project);
    m_file->CreateTextures();
}

CBitmapData SpriteScene::PaintFrame(int frame)
{
    return {kSpriteSize, kSpriteSize, PackPixel(4 * frame, 255 - 4 * frame, 90, 160)};
}

CPoint SpriteScene::PositionOf(int sprite)
{
    return {sprite * 37 % (kScreenWidth - kSpriteSize), sprite * 101 % (kScreenHeight - kSpriteSize)};
}

void SpriteScene::Draw(int spriteCount)
{
    const CDrawParams& tiles = m_file->GetAnimSprite("tiles");
    for (int sprite = 0; sprite < spriteCount; ++sprite)
        m_list.Draw(tiles.At(PositionOf(sprite)).WithFrame(sprite % kFrameCount));
    m_list.Flush();
}

ParticleScene::ParticleScene(CGraphics& graphics, int particleCount) : m_manager(graphics)
{
    Authoring::CGlimWriter writer;
    writer.AddShape("spark", CBitmapData(8, 8, kPackedWhite));
    writer.AddEffect({.name = "fountain",
                      .layers = {{.shape = "spark",
                                  .additive = true,
                                  .rate = static_cast<float>(particleCount),
                                  .size = {6, 0.5f},
                                  .colors = {{1, 1, 0, 1}, {1, 0, 0, 1}},
                                  .speed = {200, 0.5f},
                                  .gravity = 100,
                                  .turbulence = 100,
                                  .spin = 90}}});
    CMemoryStream memory(writer.ToBytes());
    Particles::CGlimStream stream(memory);
    m_file = m_manager.LoadFromStream("fountain.glim", stream, false);
    m_file->CreateTextures();
    m_file->CreateEmitter("fountain")->SetPosition(kScreenWidth / 2, kScreenHeight / 2);
    while (m_time < 2)
        AdvanceAndDraw();
}

void ParticleScene::AdvanceAndDraw()
{
    constexpr float kStep = 1.0f / 64;
    m_time += kStep;
    m_file->MoveEmitters(m_time, kStep);
    m_file->UpdateEmitters(m_time, kStep);
    m_file->DrawEmitters();
}

} // namespace Bench
