#pragma once

#include "engine/geometry/vector.h"
#include "game/common/part.h"

namespace Engine::Graphics
{
class CDrawParams;
class SprResourceHolder;
} // namespace Engine::Graphics

/// The first screen: each frame of the splash sprite fades in, holds and fades out. It cannot be skipped.
class CPartSplash final : public CPart
{
public:
    /// A frame as large as the largest logical screen is cropped on a smaller one; all others are fitted.
    CPartSplash(IGameServices& app, Engine::CPoint largestScreen);
    ~CPartSplash() override;

    void Start() override;
    void Update(double time, double dt) override;
    void Draw() override;
    bool IsDone() const { return m_done; }

private:
    void BuildFades();
    float GetScale(Engine::CPoint frameSize) const;

    Engine::CPoint m_largestScreen;
    Engine::CRefPointer<Engine::Graphics::SprResourceHolder> m_spriteHolder;
    Engine::Graphics::CDrawParams* m_sprite = nullptr;
    /// One group for each frame.
    std::vector<Engine::CRefPointer<CTimeGroup>> m_groups;
    std::vector<TweenRef> m_tweens;
    int m_frame = 0;
    float m_opacity = 0.0f;
    bool m_done = false;
};
