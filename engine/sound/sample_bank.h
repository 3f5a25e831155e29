#pragma once

#include "engine/geometry/random.h"
#include "engine/sound/music_channels.h"
#include "engine/sound/sound_part.h"

#include <vector>

namespace Engine
{
class CXMLNode;
}

namespace Engine::Sound
{

/// The game's catalogue of sounds: named parts, each with effects and music tracks by id. Its tick, on the mixing
/// thread, cross-fades the music and lowers it under effects. Errors in the document throw CException.
class CSampleBank final : public ISoundTickListener
{
public:
    CSampleBank() = default;
    CSampleBank(const CSampleBank&) = delete;
    ~CSampleBank() override { Unload(); }

    /// Makes this the tick listener of the sound manager's driver. Without it no music starts.
    void InstallTick();

    /// Goes in front of every file name, unless the document gives another.
    void SetFilePrefix(std::string_view prefix) { m_filePrefix = prefix; }

    /// A reload refills the existing parts, and loads the samples of those that have handles.
    void LoadFile(std::string_view fileName, bool reload = false);
    void Load(const CXMLNode& root, bool reload = false);

    /// Stops listening to the tick and drops the parts. Handles that remain have nothing to play.
    void Unload();

    /// A new handle; throws CException when there is no such part.
    CRefPointer<CSoundPart> GetPart(std::string_view name);

    bool IsMusicCrossFaded() const { return m_musicCrossFade; }
    float GetMusicFadeDuration() const { return m_musicFadeDuration; }
    CMusicChannels& GetChannels() { return m_channels; }

    void Tick(float elapsedSeconds) override;

private:
    std::shared_ptr<CSoundPartData> FindPart(std::string_view name) const;

    void EmptyParts();
    void ReadSettings(const CXMLNode& root);
    void ReadParts(const CXMLNode& parts, bool reload);
    void ResolvePaths();

    bool IsCurrent(const CMusicAttributes& track) const;
    void TickMusic(const CSoundPartData& part, float duckFactor, float fadeStep);

    std::vector<std::shared_ptr<CSoundPartData>> m_parts;
    CString m_filePrefix;
    /// When off, a new track waits until the other tracks of its part have faded out.
    bool m_musicCrossFade = true;
    float m_musicFadeDuration = 0.0f;
    CMusicChannels m_channels;
    /// The tick's own: the shared generator belongs to the main thread.
    CRandom m_tickRandom{CRandom::ClockSeed()};
};

} // namespace Engine::Sound
