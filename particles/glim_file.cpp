#include "particles/glim_file.h"

#include "engine/core/resource_path.h"
#include "engine/graphics/spr_file_manager.h"

namespace Particles
{
namespace
{

class CGlimEmitterList final : public GlimParticles::IGlimEmitterList
{
public:
    explicit CGlimEmitterList(std::span<CGlimEmitterInstance* const> instances) : m_instances(instances) {}

    int GetCount() const override { return static_cast<int>(m_instances.size()); }
    GlimParticles::IGlimEmitter& GetEmitter(int index) const override { return m_instances[index]->GetEmitter(); }

private:
    std::span<CGlimEmitterInstance* const> m_instances;
};

} // namespace

CGlimEmitterInstance::CGlimEmitterInstance(std::shared_ptr<GlimParticles::IGlimFile> kitFile, std::string_view name,
                                           float time)
    : startTime(time), lastActiveTime(time), m_kitFile(std::move(kitFile)), m_emitter(m_kitFile->CreateEmitter(name))
{
}

CGlimFile::CGlimFile(std::string_view path, Engine::CRefPointer<Engine::Graphics::SprResourceHolder> spriteHolder,
                     std::unique_ptr<GlimParticles::IGlimFile> kitFile)
    : m_path(Engine::NormalizeResourcePath(path)), m_name(path), m_spriteHolder(std::move(spriteHolder)),
      m_kitFile(std::move(kitFile))
{
}

CGlimFile::~CGlimFile()
{
    ReleaseTextures();
}

void CGlimFile::CreateTextures()
{
    m_kitFile->CreateTextures();
    m_textured = true;
}

void CGlimFile::ReleaseTextures()
{
    m_kitFile->ReleaseTextures();
    m_textured = false;
}

GlimEmitterRef CGlimFile::CreateEmitter(std::string_view name, float time)
{
    return m_emitters.emplace_back(Engine::MakeRef<CGlimEmitterInstance>(m_kitFile, name, time));
}

void CGlimFile::RemoveEmitter(const CGlimEmitterInstance* instance)
{
    std::erase(m_emitters, instance);
}

void CGlimFile::SetEmittersTint(const Engine::CColor& tint)
{
    for (const GlimEmitterRef& instance : m_emitters)
        instance->SetTint(tint);
}

void CGlimFile::ResetEmitters()
{
    for (const GlimEmitterRef& instance : m_emitters)
        instance->Reset();
}

void CGlimFile::SetEmittersMatrix(const Engine::CMatrix34& matrix)
{
    for (const GlimEmitterRef& instance : m_emitters)
        instance->GetEmitter().SetTransform(matrix);
}

void CGlimFile::DrawEmitters()
{
    for (const GlimEmitterRef& instance : m_emitters)
        instance->Draw();
}

void CGlimFile::DrawEmitter(const CGlimEmitterInstance* instance)
{
    for (const GlimEmitterRef& candidate : m_emitters)
        if (candidate == instance)
            candidate->Draw();
}

int CGlimFile::DrawTogether(std::span<CGlimEmitterInstance* const> instances)
{
    return m_kitFile->RenderEmitters(CGlimEmitterList(instances));
}

void CGlimFile::CheckFinished(float time)
{
    for (const GlimEmitterRef& instance : m_emitters)
    {
        if (instance->keptByOwner)
            continue;
        if (instance->HasParticles())
            instance->lastActiveTime = time;
        if (time - instance->lastActiveTime > m_finishDelay)
            instance->finished = true;
    }
}

void CGlimFile::RemoveFinishedEmitters()
{
    std::erase_if(m_emitters, [](const GlimEmitterRef& instance) { return instance->finished; });
}

void CGlimFile::MoveEmitters(float time, float step)
{
    for (const GlimEmitterRef& instance : m_emitters)
        if (!instance->keptByOwner)
            instance->Move(time - instance->startTime, step);
}

void CGlimFile::UpdateEmitters(float time, float step)
{
    for (const GlimEmitterRef& instance : m_emitters)
        if (!instance->keptByOwner)
            instance->Update(time - instance->startTime, step);
}

} // namespace Particles
