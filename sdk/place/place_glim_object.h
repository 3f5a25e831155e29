#pragma once

#include "engine/geometry/triangle_list.h"
#include "sdk/place/place_glim_emitter.h"
#include "sdk/place/place_object.h"

namespace PlaceSDK
{

/// When and where an emitter object starts its emissions.
struct EmissionSettings
{
    /// With interval looping, the earliest time at which the effect starts over...
    float loopStart = 0;
    /// ...once it has been without particles for this long.
    float loopInterval = 0.2f;
    /// Without interval looping, the time at which it starts over.
    float duration = 3;
    /// Emissions per second, and their greatest number, when emitting by rate.
    float rate = 10;
    std::uint32_t limit = 100;
    /// Where on the spline spawning starts, and how far it spreads, in fractions of its length. Not stored.
    float pathStart = 0;
    float pathRange = 1;

    bool intervalLooping = true;
    bool noTimeWrap = false;
    bool testOnScreen = false;
    /// Needs `testOnScreen`.
    bool updateOnlyOnScreen = false;
    /// The particles move with the object instead of staying where they were born.
    bool relative = false;
    bool useSpline = false;
    /// With `useSpline`: at random points inside it instead of along it.
    bool insideSpline = true;
    /// A stream of emissions at random places instead of a fixed number.
    bool byRate = false;
    /// One emission at each control point of the spline.
    bool atControlPoints = false;
    /// Editor state, kept and written back.
    bool switch3 = true;
};

/// Places a particle effect.
class CPlaceGlimObject : public CPlaceObject
{
public:
    explicit CPlaceGlimObject(CPlaceDocument& document) : CPlaceObject(document, ObjectKind::Emitter) {}

    EmissionSettings& GetSettings() { return m_settings; }
    const EmissionSettings& GetSettings() const { return m_settings; }

    /// Null when the object names no emitter.
    CPlaceGlimEmitter* GetEmitter() const { return m_emitter.get(); }
    /// The file must be an entry of this document's emitter library.
    CPlaceGlimEmitter& SetEmitter(CPlaceEmitterFile& file, std::string_view emitterName);
    void RemoveEmitter() { m_emitter.reset(); }

    /// Where emission or particle `index` starts, relative to the object's world position.
    Engine::CVector3 GetSpawnPoint(int index) const;
    /// Sets the time back to 0 when the effect is due to start over.
    void WrapTime(float& time, bool active);

    void CopyTo(CPlaceObject& target) const override;
    void Refresh() override;
    void Serialize(Engine::CArchive& archive, int documentVersion) override;

private:
    Engine::CVector3 GetPathPoint() const;
    void SerializeSettings(Engine::CArchive& archive, std::uint32_t version);
    void SerializeEmitter(Engine::CArchive& archive);

    EmissionSettings m_settings;
    Engine::CTriangleList m_spawnArea;
    float m_loopReferenceTime = 0;
    std::unique_ptr<CPlaceGlimEmitter> m_emitter;
};

} // namespace PlaceSDK
