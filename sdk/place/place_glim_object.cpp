#include "sdk/place/place_glim_object.h"

#include "engine/geometry/random.h"
#include "engine/geometry/spline.h"
#include "sdk/place/place_document.h"
#include "sdk/place/place_format.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

/// The object's chunk and the emitter reference inside it share one identifier.
constexpr uint32_t kEmitterChunk = 0x5151;
constexpr uint32_t kReferenceVersion = 0x101;
constexpr uint32_t kVersionWithLooping = 0x102;
constexpr uint32_t kVersionWithRate = 0x103;
constexpr uint32_t kVersionWithLimit = 0x104;

constexpr int kMinAreaPoints = 3;
constexpr float kAreaTolerance = 0.1f;

} // namespace

CPlaceGlimEmitter& CPlaceGlimObject::SetEmitter(CPlaceEmitterFile& file, std::string_view emitterName)
{
    m_emitter = GetDocument().GetFactory().CreateGlimEmitter(*this, file, emitterName);
    return *m_emitter;
}

CVector3 CPlaceGlimObject::GetSpawnPoint(int index) const
{
    const CSpline* spline = GetSpline();
    if (!spline || spline->GetPointCount() == 0 || !(m_settings.atControlPoints || m_settings.useSpline))
        return {};

    CVector3 point;
    if (m_settings.atControlPoints)
        point = spline->GetPoints()[static_cast<uint32_t>(index) % spline->GetPoints().size()].position;
    else if (!m_settings.insideSpline)
        point = GetPathPoint();
    else if (!m_spawnArea.GetTriangles().empty())
        point = m_spawnArea.RandomPoint(CRandom::Instance());
    else
        return {};
    return GetWorldMatrix().TransformPoint(point) - GetWorldTransform().GetTranslation();
}

CVector3 CPlaceGlimObject::GetPathPoint() const
{
    float distance = m_settings.pathStart;
    if (m_settings.byRate)
    {
        const float random = CRandom::Instance().NextUnit();
        distance = m_settings.pathRange == 1 ? random : random * m_settings.pathRange + m_settings.pathStart;
    }
    return GetSpline()->GetPointAtDistance(distance);
}

void CPlaceGlimObject::WrapTime(float& time, bool active)
{
    if (m_settings.noTimeWrap)
        return;
    if (active)
        m_loopReferenceTime = time;

    const bool over = m_settings.intervalLooping
                          ? time >= m_settings.loopStart && time - m_loopReferenceTime > m_settings.loopInterval
                          : time >= m_settings.duration;
    if (over)
        time = m_loopReferenceTime = 0;
}

void CPlaceGlimObject::CopyTo(CPlaceObject& target) const
{
    if (&target == this)
        return;
    CPlaceObject::CopyTo(target);
    auto& copy = dynamic_cast<CPlaceGlimObject&>(target);
    copy.m_settings = m_settings;
    copy.m_spawnArea = m_spawnArea;
    copy.m_loopReferenceTime = m_loopReferenceTime;
    copy.RemoveEmitter();
    if (m_emitter)
    {
        CPlaceEmitterLibrary& library = copy.GetDocument().GetEmitterLibrary();
        copy.SetEmitter(library.GetOrAddFile(m_emitter->GetFile().GetName()), m_emitter->GetName());
    }
}

void CPlaceGlimObject::Refresh()
{
    CSpline* spline = m_settings.useSpline ? GetSpline() : nullptr;
    if (spline && !m_settings.insideSpline)
        spline->BuildLengthTable();
    else if (spline && spline->GetPointCount() >= kMinAreaPoints)
        m_spawnArea.BuildFromPolygon(spline->Flatten(kAreaTolerance));
    else
        m_spawnArea = {};
}

void CPlaceGlimObject::Serialize(CArchive& archive, int documentVersion)
{
    CPlaceObject::Serialize(archive, documentVersion);

    const RequiredChunk chunk(archive, kEmitterChunk, kVersionWithLimit);
    if (chunk.Version() >= kVersionWithLooping)
        SerializeSettings(archive, chunk.Version());
    SerializeEmitter(archive);
    if (archive.IsReading())
        Refresh();
}

void CPlaceGlimObject::SerializeSettings(CArchive& archive, uint32_t version)
{
    archive.Serialize(m_settings.loopStart, m_settings.loopInterval, m_settings.duration);
    if (version >= kVersionWithRate)
        archive.Serialize(m_settings.rate);
    if (version >= kVersionWithLimit)
        archive.Serialize(m_settings.limit);
    SerializeFlagWord(archive, {{m_settings.intervalLooping, 0},
                                {m_settings.testOnScreen, 1},
                                {m_settings.switch3, 2, kInverted},
                                {m_settings.updateOnlyOnScreen, 3},
                                {m_settings.relative, 4},
                                {m_settings.noTimeWrap, 5},
                                {m_settings.useSpline, 6},
                                {m_settings.insideSpline, 7, kInverted},
                                {m_settings.byRate, 8},
                                {m_settings.atControlPoints, 9}});
}

void CPlaceGlimObject::SerializeEmitter(CArchive& archive)
{
    const RequiredChunk chunk(archive, kEmitterChunk, kReferenceVersion);
    if (archive.IsWriting())
        archive.Write(GetDocument().GetWriteID(m_emitter.get()));
    else if (const auto id = archive.Read<uint32_t>())
    {
        const CPlaceEmitterLibrary::Entry& entry = GetDocument().GetEmitterLibrary().UseEntry(id);
        SetEmitter(*entry.file, entry.emitterName);
    }
    if (m_emitter)
        m_emitter->Serialize(archive);
}

} // namespace PlaceSDK
