#pragma once

#include "engine/scene/sub_scene.h"
#include "engine/scene/time_value.h"

namespace Engine::Scene
{
/// The animation of one place file: a clock and an ordered list of sub-scenes.
class CScene final : public CContainer
{
public:
    CScene();
    ~CScene() override;

    /// Reads or writes the 'SCEN' chunk. A damaged one throws CException.
    void Serialize(CArchive& archive);
    using CContainer::Serialize;

    /// A sub-scene that has changed is posed again at the current time.
    Reply OnReferenceMessage(CReferenceTarget& from, Message message) override;
    void RemoveController(int index) override;

    bool AddChild(CSubScene& subScene) { return AppendChild(subScene); }
    int GetSubSceneCount() const { return GetSubAnimCount(); }
    /// Null for an index that names none.
    CSubScene* GetSubScene(int index) const { return static_cast<CSubScene*>(GetSubAnim(index)); }
    /// The first sub-scene of exactly that name, or null.
    CSubScene* FindSubScene(std::string_view name) const;

    CTimeValue& GetTimeValue() { return m_timeValue; }
    const CTimeValue& GetTimeValue() const { return m_timeValue; }

    /// Plays sub-scene `index`, or all of them when it is negative, at a scene time. An index past the end is ignored.
    void Evaluate(double time, int index);
    /// AnimateSubScenesAt for all sub-scenes. PoseAt(0) gives a loaded file its first pose, constant values included.
    void PoseAt(double time);

private:
    void WriteSubScenes(CArchive& archive);
    void ReadSubScenes(CArchive& archive, int version);

    CTimeValue m_timeValue;
};

/// Registers the scene classes and all controllers. Call it before making or reading any of them.
void RegisterSceneClasses();
} // namespace Engine::Scene
