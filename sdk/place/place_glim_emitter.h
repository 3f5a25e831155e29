#pragma once

#include "engine/core/color.h"
#include "engine/core/string.h"

namespace Engine
{
class CArchive;
}

namespace PlaceSDK
{

class CPlaceEmitterFile;

/// What an emitter object sets on every emission that it runs.
struct EmitterValues
{
    Engine::CColor color{1, 1, 1, 1};
    /// New particles are born only while this is on.
    bool emit = true;
    /// Seconds. Advanced by the per-frame update, or set by the scene when the object is animated.
    float time = 0;
    float scale = 1;
};

/// One named emitter of a particle file as an emitter object uses it. The engine's subclass runs the particles.
class CPlaceGlimEmitter
{
public:
    CPlaceGlimEmitter(CPlaceEmitterFile& file, std::string_view name) : m_file(file), m_name(name) {}
    virtual ~CPlaceGlimEmitter() = default;

    CPlaceEmitterFile& GetFile() const { return m_file; }
    const Engine::CString& GetName() const { return m_name; }
    EmitterValues& GetValues() { return m_values; }
    const EmitterValues& GetValues() const { return m_values; }

    /// How many emissions to start now: those missing from the target, or those due by rate since the last call.
    int CountNew(int targetCount, int currentCount, bool byRate, float rate);

    void Serialize(Engine::CArchive& archive);

private:
    CPlaceEmitterFile& m_file;
    Engine::CString m_name;
    EmitterValues m_values;
    /// Negative before the first count.
    float m_previousTime = -1;
    float m_carriedFraction = 0;
};

} // namespace PlaceSDK
