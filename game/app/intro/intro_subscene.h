#pragma once

#include "engine/core/referenced.h"
#include "engine/core/string.h"
#include "engine/geometry/vector.h"

class CPlaceFile;
class PlaceResourceHolder;

namespace Engine
{
class CXMLAttrList;
}

namespace Engine::Sound
{
class CSoundPart;
}

/// One slide of a chapter's intro: an animated place seen through its camera, and its captions. Times are in seconds.
class IntroSubscene
{
public:
    /// Reads a "subscene" element and loads its place, deferred, from the folder of that number.
    /// Throws CException for a missing attribute, file or sub-scene.
    IntroSubscene(const Engine::CXMLAttrList& attributes, int folderNumber, PlaceResourceHolder& places);

    /// The captions go on from the one that they had reached.
    void Restart(double time);
    /// Shows the caption that is due, with its voice. True when that is a new one.
    bool AdvanceCaptions(Engine::Sound::CSoundPart& voices);
    void Update(double time, double dt);
    void Draw(Engine::CVector2 size, Engine::CVector2 offset, float alpha) const;

    bool IsFinished() const { return m_finished; }
    float GetCrossFadeTime() const { return m_crossFadeTime; }
    Engine::CVector2 GetSize() const;
    /// The locale id of the caption on show; empty for none.
    std::string_view GetCaptionId() const;

private:
    struct Caption
    {
        Engine::CString id;
        /// When the two are equal, the caption stays.
        float start = 0.0f;
        float end = 0.0f;
        bool shown = false;
    };

    void ReadCaptions(const Engine::CXMLAttrList& attributes);

    Engine::CRefPointer<CPlaceFile> m_place;
    double m_duration = 0.0;
    float m_crossFadeTime = 0.0f;
    bool m_hasVoices = false;
    std::vector<Caption> m_captions;

    size_t m_currentCaption = 0;
    double m_startTime = 0.0;
    float m_elapsed = 0.0f;
    bool m_finished = false;
};
