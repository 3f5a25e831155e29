#include "sdk/place/glim_emissions.h"

#include "engine/geometry/spline.h"

using namespace Engine;
using PlaceSDK::EmissionSettings;

namespace
{

/// The spawn index of what is not one of the numbered emissions.
constexpr int kNoIndex = -1;

} // namespace

CEngineEmitterFile::CEngineEmitterFile(std::string_view name, CRefPointer<Particles::CGlimFile> file)
    : CPlaceEmitterFile(name), m_file(std::move(file))
{
}

int CEngineEmitterFile::GetEmitterCount() const
{
    return m_file ? m_file->GetKitFile().GetNumEmitters() : 0;
}

std::string_view CEngineEmitterFile::GetEmitterName(int index) const
{
    return m_file->GetKitFile().GetEmitterTemplate(index).GetName();
}

CPlaceGlimEmitter::CPlaceGlimEmitter(const PlaceSDK::CPlaceGlimObject& object, CEngineEmitterFile& file,
                                     std::string_view name)
    : PlaceSDK::CPlaceGlimEmitter(file, name), m_object(object), m_glimFile(file.GetGlimFile())
{
}

CPlaceGlimEmitter::~CPlaceGlimEmitter()
{
    Retire(0, m_emissions.size());
}

int CPlaceGlimEmitter::GetParticleCount() const
{
    int count = 0;
    for (const GlimEmission& emission : m_emissions)
        count += emission.emitter ? emission.emitter->GetParticleCount() : 0;
    return count;
}

bool CPlaceGlimEmitter::IsAnyActive() const
{
    return std::ranges::any_of(m_emissions, &GlimEmission::IsActive);
}

float CPlaceGlimEmitter::GetRadius() const
{
    const auto* definition = m_glimFile ? m_glimFile->GetKitFile().FindEmitterTemplate(GetName()) : nullptr;
    return definition ? definition->GetTemplateFactor() : 0;
}

void CPlaceGlimEmitter::ResetEmissions()
{
    for (const GlimEmission& emission : m_emissions)
    {
        if (emission.emitter)
            emission.emitter->Reset();
    }
}

int CPlaceGlimEmitter::GetTargetCount() const
{
    const CSpline* spline = m_object.GetSpline();
    return m_object.GetSettings().atControlPoints && spline ? spline->GetPointCount() : 1;
}

CVector3 CPlaceGlimEmitter::GetMotionOffset() const
{
    const EmissionSettings& settings = m_object.GetSettings();
    const bool followsPath =
        settings.useSpline && !settings.atControlPoints && !settings.insideSpline && !settings.byRate;
    return followsPath ? m_object.GetSpawnPoint(kNoIndex) : CVector3();
}

void CPlaceGlimEmitter::UpdateEmissions(const CVector3& position)
{
    const EmissionSettings& settings = m_object.GetSettings();
    const int target = GetTargetCount();
    size_t due = CountNew(target, static_cast<int>(m_emissions.size()), settings.byRate, settings.rate);
    if (settings.byRate)
        due = std::min<size_t>(due, settings.limit);
    for (; due > 0; --due)
        StartEmission();

    if (settings.byRate)
        RetireFinished();
    else
        Retire(target, m_emissions.size());

    const CVector3 motion = GetMotionOffset();
    for (GlimEmission& emission : m_emissions)
        Advance(emission, settings.relative ? motion : motion + position + emission.offset);
}

void CPlaceGlimEmitter::StartEmission()
{
    const EmissionSettings& settings = m_object.GetSettings();
    GlimEmission emission;
    emission.startTime = settings.byRate ? GetValues().time : 0;
    if (m_glimFile)
    {
        emission.emitter = m_glimFile->CreateEmitter(GetName(), emission.startTime);
        emission.emitter->keptByOwner = true;
        emission.emitter->GetEmitter().SetParticleCallback(&OnParticleBirth, this);
    }
    if (settings.atControlPoints || settings.byRate)
        emission.offset = m_object.GetSpawnPoint(static_cast<int>(m_emissions.size()));
    m_emissions.push_back(std::move(emission));
}

void CPlaceGlimEmitter::OnParticleBirth(GlimParticles::ParticleBirth& particle, void* emitter)
{
    const PlaceSDK::CPlaceGlimObject& object = static_cast<const CPlaceGlimEmitter*>(emitter)->m_object;
    const EmissionSettings& settings = object.GetSettings();
    if (!settings.insideSpline || settings.byRate || settings.atControlPoints)
        return;
    const CVector3 offset = object.GetSpawnPoint(kNoIndex);
    particle.position += offset;
    particle.birthPoint += offset;
}

void CPlaceGlimEmitter::RetireFinished()
{
    const EmissionSettings& settings = m_object.GetSettings();
    for (size_t index = 0; index < m_emissions.size();)
    {
        GlimEmission& emission = m_emissions[index];
        const float age = AgeOf(emission);
        if (emission.IsActive())
            emission.lastActiveTime = age;
        const bool over = settings.intervalLooping
                              ? age >= settings.loopStart && age - emission.lastActiveTime > settings.loopInterval
                              : age >= settings.duration;
        if (over)
            Retire(index, index + 1);
        else
            ++index;
    }
    if (m_emissions.size() > settings.limit)
        Retire(0, m_emissions.size() - settings.limit);
}

void CPlaceGlimEmitter::Retire(size_t first, size_t last)
{
    if (first >= last)
        return;
    for (const GlimEmission& emission : std::span(m_emissions).subspan(first, last - first))
    {
        if (!emission.emitter)
            continue;
        emission.emitter->GetEmitter().SetParticleCallback(nullptr, nullptr);
        m_glimFile->RemoveEmitter(emission.emitter.Get());
    }
    m_emissions.erase(m_emissions.begin() + first, m_emissions.begin() + last);
}

void CPlaceGlimEmitter::Advance(GlimEmission& emission, const CVector3& position)
{
    if (!emission.emitter)
        return;
    Particles::CGlimEmitterInstance& instance = *emission.emitter;
    instance.GetEmitter().SetRenderScale(GetValues().scale);
    instance.GetEmitter().SetEmitterColor(GetValues().color);
    instance.emit = GetValues().emit;
    instance.position = position;

    const float age = AgeOf(emission);
    if (emission.IsActive())
        emission.lastActiveTime = age;
    if (emission.lastUpdateTime < 0)
        emission.lastUpdateTime = age;
    if (age < emission.lastUpdateTime)
    {
        instance.Reset();
        emission.lastUpdateTime = age;
    }

    const float step = age - emission.lastUpdateTime;
    instance.Move(emission.lastUpdateTime, step);
    instance.Update(emission.lastUpdateTime, step);
    emission.lastUpdateTime = age;
}

void CPlaceGlimEmitter::DrawEmissions(const CColor& tint, const CVector3& drawPosition)
{
    const bool relative = m_object.GetSettings().relative;
    m_batch.clear();
    for (const GlimEmission& emission : m_emissions)
    {
        if (!emission.emitter)
            continue;
        emission.emitter->GetEmitter().SetRenderOffset(relative ? drawPosition + emission.offset : drawPosition);
        emission.emitter->SetTint(tint);
        m_batch.push_back(emission.emitter.Get());
    }

    if (m_batch.size() == 1)
        m_batch.front()->Draw();
    else if (!m_batch.empty())
        m_glimFile->DrawTogether(m_batch);
}
