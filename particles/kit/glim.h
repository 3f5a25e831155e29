#pragma once

#include "engine/core/color.h"
#include "particles/kit/glim_host.h"

// The particle kit. Main thread only; times are in seconds; failures are thrown as CGlimException.
// Destroy emitters before their file, and files before their library.

namespace GlimParticles
{

/// What a particle is about to be born with. A callback may change all of it.
struct ParticleBirth
{
    Engine::CVector3 position;
    Engine::CVector3 direction;
    float angle = 0;
    /// The emitter's position: the centre of orbit and attraction.
    Engine::CVector3 birthPoint;
};

using GlimParticleCallback = void (*)(ParticleBirth& particle, void* userData);

/// A running emitter, or a template of a file. The default bodies are the template's: it runs and draws nothing.
/// Each frame, call `Move`, then `Update`, then `Render`.
class IGlimEmitter
{
public:
    static constexpr int kAllParticles = -1;

    virtual ~IGlimEmitter() = default;

    virtual std::string_view GetName() const = 0;
    virtual bool Is3D() const = 0;
    /// Some layer's particles never expire.
    virtual bool IsInfinite() const = 0;
    /// Stored for the host, which takes it as the effect's visible radius.
    virtual float GetTemplateFactor() const = 0;

    /// Kills every particle and rearms the bursts.
    virtual void Reset() {}
    virtual void Move(float /*time*/, float /*step*/) {}
    /// Places the emitter, emits if asked to, and ages the particles.
    virtual void Update(float /*time*/, float /*step*/, const Engine::CVector3& /*position*/, bool /*emit*/) {}
    /// The same where it stands, emitting.
    virtual void Update(float /*time*/, float /*step*/) {}
    /// Both return the number of particles drawn. The short form draws nothing while the tint's alpha is 0.
    virtual int Render(int /*maxParticles*/, bool /*randomSubset*/) { return 0; }
    virtual int Render() { return 0; }

    virtual bool HasParticles() const { return false; }
    /// Those of sub-emitters included.
    virtual int GetNumParticles() const { return 0; }

    /// Turns the particles of 3D layers.
    virtual void SetRotation(const Engine::CMatrix44& /*matrix*/) {}
    /// A vertex is drawn at transform x (render scale x position + render offset).
    virtual void SetTransform(const Engine::CMatrix34& /*matrix*/) {}
    virtual void SetRenderOffset(const Engine::CVector3& /*offset*/) {}
    virtual Engine::CVector3 GetRenderOffset() const { return {}; }
    virtual void SetRenderScale(float /*scale*/) {}
    virtual float GetRenderScale() const { return 1; }
    /// Multiplied into every vertex colour.
    virtual void SetTint(const Engine::CColor& /*tint*/) {}
    virtual Engine::CColor GetTint() const { return {1, 1, 1, 1}; }

    virtual void SetWind(const Engine::CVector3& wind) = 0;
    virtual Engine::CVector3 GetWind() const = 0;
    /// What new particles blend their own colour towards.
    virtual void SetEmitterColor(const Engine::CColor& color) = 0;
    virtual Engine::CColor GetEmitterColor() const = 0;

    /// The collider must outlive the emitter.
    virtual void AddCollider(IGlimCollider& /*collider*/) {}
    virtual void SetParticleCallback(GlimParticleCallback /*callback*/, void* /*userData*/) {}

    void SetUserData(int value) { m_userData = value; }
    int GetUserData() const { return m_userData; }

private:
    int m_userData = 0;
};

class IGlimEmitterList
{
public:
    virtual ~IGlimEmitterList() = default;

    virtual int GetCount() const = 0;
    virtual IGlimEmitter& GetEmitter(int index) const = 0;
};

/// A loaded ".glim" file.
class IGlimFile
{
public:
    virtual ~IGlimFile() = default;

    /// Makes the textures that are missing.
    virtual void CreateTextures() = 0;
    virtual void ReleaseTextures() = 0;
    virtual void RestoreTextures() = 0;
    virtual GlimGraphics::TextureMemory GetTextureMemory() const = 0;

    virtual int GetNumEmitters() const = 0;
    virtual IGlimEmitter& GetEmitterTemplate(int index) = 0;
    /// The first template of exactly that name, or null.
    virtual IGlimEmitter* FindEmitterTemplate(std::string_view name) = 0;
    /// Throws when there is no such template.
    virtual std::unique_ptr<IGlimEmitter> CreateEmitter(std::string_view name) = 0;

    /// Draws running emitters of one template layer by layer, as if they were one. Returns the particles drawn.
    virtual int RenderEmitters(const IGlimEmitterList& list) = 0;

    void SetUserData(int value) { m_userData = value; }
    int GetUserData() const { return m_userData; }

private:
    int m_userData = 0;
};

class IGlimParticleLibrary
{
public:
    virtual ~IGlimParticleLibrary() = default;

    /// Comes before any load. The device and the provider must outlive the library's files.
    virtual void Init(GlimGraphics::IDevice& device, IGlimShapeProvider* shapeProvider) = 0;
    virtual void Done() = 0;
    /// The number of particles in one draw call, at most.
    virtual int GetCapacity() const = 0;

    virtual std::unique_ptr<IGlimFile> LoadFromStream(IGlimStream& stream) = 0;
    virtual std::unique_ptr<IGlimFile> LoadFromFile(std::string_view path) = 0;
};

constexpr std::uint32_t kGlimVersion = 0x1010F;

namespace LibraryFlag
{
/// The device decodes stored images, not the kit.
constexpr std::uint32_t EncodedImages = 0x1;
/// Vertices of 24 bytes instead of 28: no fourth position value.
constexpr std::uint32_t ShortVertices = 0x2;
/// Shapes that no layer uses get textures too.
constexpr std::uint32_t AllShapes = 0x4;
} // namespace LibraryFlag

/// Throws for any version but `kGlimVersion`.
std::unique_ptr<IGlimParticleLibrary> CreateParticleLibrary(std::uint32_t version, std::uint32_t flags);

} // namespace GlimParticles
