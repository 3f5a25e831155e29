#pragma once

#include "engine/core/string.h"
#include "particles/glim_emitter_instance.h"

#include <span>
#include <vector>

namespace Engine::Graphics
{
class SprResourceHolder;
}

namespace Particles
{

using GlimEmitterRef = Engine::CRefPointer<CGlimEmitterInstance>;

/// A loaded ".glim" file, shared by all who load its path, with the effects that are running from it.
class CGlimFile : public Engine::CReferenced
{
public:
    static constexpr float kDefaultFinishDelay = 0.2f;

    CGlimFile(std::string_view path, Engine::CRefPointer<Engine::Graphics::SprResourceHolder> spriteHolder,
              std::unique_ptr<GlimParticles::IGlimFile> kitFile);
    ~CGlimFile() override;

    /// In lower case with forward slashes.
    const Engine::CString& GetPath() const { return m_path; }
    /// As it was first asked for.
    const Engine::CString& GetName() const { return m_name; }
    /// The emitter templates: their count, names and visible radius (`GetTemplateFactor`).
    GlimParticles::IGlimFile& GetKitFile() const { return *m_kitFile; }
    /// Holds the sprite files that the shapes come from.
    Engine::Graphics::SprResourceHolder& GetSpriteHolder() const { return *m_spriteHolder; }

    /// How many seconds an effect may go without particles before it counts as finished.
    void SetFinishDelay(float seconds) { m_finishDelay = seconds; }

    bool IsTextured() const { return m_textured; }
    void CreateTextures();
    void ReleaseTextures();

    /// Starts an effect at the owner's time. Throws CGlimException for a name that the file does not have.
    GlimEmitterRef CreateEmitter(std::string_view name, float time = 0);
    /// In the order of creation.
    const std::vector<GlimEmitterRef>& GetEmitters() const { return m_emitters; }
    GlimEmitterRef GetEmitterAt(int index) const { return m_emitters.at(index); }
    void RemoveEmitter(const CGlimEmitterInstance* instance);
    void ClearEmitters() { m_emitters.clear(); }

    void SetEmittersTint(const Engine::CColor& tint);
    /// Every effect loses its particles and starts over at its next update: bursts go off once more.
    void ResetEmitters();
    void SetEmittersMatrix(const Engine::CMatrix34& matrix);

    void DrawEmitters();
    /// Draws nothing for an instance that is no longer the file's.
    void DrawEmitter(const CGlimEmitterInstance* instance);
    /// Draws instances of one template as one batch per layer; returns the particles drawn.
    int DrawTogether(std::span<CGlimEmitterInstance* const> instances);

    // The stages of a frame, on the owner's clock.
    void CheckFinished(float time);
    void RemoveFinishedEmitters();
    void MoveEmitters(float time, float step);
    void UpdateEmitters(float time, float step);

private:
    Engine::CString m_path;
    Engine::CString m_name;
    Engine::CRefPointer<Engine::Graphics::SprResourceHolder> m_spriteHolder;
    std::shared_ptr<GlimParticles::IGlimFile> m_kitFile;
    std::vector<GlimEmitterRef> m_emitters;
    float m_finishDelay = kDefaultFinishDelay;
    bool m_textured = false;
};

} // namespace Particles
