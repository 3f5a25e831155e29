#pragma once

#include "sdk/place/setting_references.h"

/// The sub-scenes of the selector and of the trophy room that are playing. A sub-scene or an interval that the place
/// lacks throws Engine::CException.
class MenuScenes
{
public:
    /// Both play once, from the next update on.
    void PlayScene(CPlaceFile& place, std::string_view name);
    void PlayInterval(CPlaceFile& place, std::string_view name, size_t interval);
    /// True until the update in which the scene ends is over.
    bool IsScenePlaying(std::string_view name) const { return Find(name) != nullptr; }
    /// The share that has played; 0 for a scene that is not playing.
    float GetSceneProgress(std::string_view name) const;

    void Update(double time);
    /// Stops every scene and puts it back to its beginning.
    void Reset();

    static void JumpSubSceneToEnd(CPlaceFile& place, std::string_view name);

private:
    struct Entry
    {
        Engine::CString name;
        SceneIntervalRecord span;
        std::optional<double> startTime{};
        double elapsed = 0.0;
    };

    const Entry* Find(std::string_view name) const;

    std::vector<Entry> m_entries;
};
