#pragma once

#include "engine/scene/container.h"

#include <span>

namespace Engine::Scene
{
class CScene;

/// A named stretch of a sub-scene, in frames.
struct SubSceneInterval
{
    CString name;
    double start = 0.0;
    double end = 0.0;

    double GetLength() const { return end - start; }
};

/// A named, separately playable group of animated objects.
class CSubScene final : public CContainer
{
public:
    CSubScene();
    ~CSubScene() override;

    bool Serialize(CArchive& archive, int version) override;
    /// An object that has changed is posed again at the scene's current time.
    Reply OnReferenceMessage(CReferenceTarget& from, Message message) override;
    void RemoveController(int index) override;

    bool AddChild(CAnimatable& object) { return AppendChild(object); }
    CAnimatable* GetObject(int index) const { return GetSubAnim(index); }
    /// The scene that holds this sub-scene, or null.
    CScene* GetScene() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    /// In frames. Only callers use it; playing does not stop there.
    double GetLength() const { return m_length; }
    void SetLength(double frames) { m_length = frames; }

    const std::vector<SubSceneInterval>& GetIntervals() const { return m_intervals; }
    void AddInterval(SubSceneInterval interval) { m_intervals.push_back(std::move(interval)); }
    /// The first interval of that name, ignoring case. Throws CException when there is none.
    SubSceneInterval GetInterval(std::string_view name) const;

private:
    bool HasLegacyControllerChunk() const override { return false; }
    void SerializeIntervals(CArchive& archive);
    void SerializeObjects(CArchive& archive, int version, uint32_t layout);
    void ReadObject(CArchive& archive, int version, uint32_t layout);

    bool m_enabled = true;
    double m_length = 10.0;
    std::vector<SubSceneInterval> m_intervals;
};

/// Plays an enabled sub-scene at a scene time. Constant controllers are skipped.
void AnimateSubScene(CSubScene& subScene, double time);

/// Sets the scene's clock to `time` and writes every controlled property of every object, enabled or not.
/// Does nothing inside another full evaluation.
void AnimateSubSceneAt(CSubScene& subScene, double time);
void AnimateSubScenesAt(std::span<CSubScene* const> subScenes, double time);

/// Writes every controlled property of `object`, or of every object when it is null.
/// Does nothing inside another full evaluation.
void ReanimateObject(CSubScene& subScene, CAnimatable* object, double time);
} // namespace Engine::Scene
