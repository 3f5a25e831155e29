#include "engine/scene/scene.h"

#include "engine/scene/object_record.h"
#include "engine/scene/scene_chunk.h"
#include "engine/scene/scene_object_registry.h"

namespace Engine::Scene
{
namespace
{
constexpr uint32_t kSceneChunk = FourCC("SCEN");

void SerializeSerialCounter(CArchive& archive)
{
    const auto current = static_cast<uint32_t>(GetNextSerial());
    uint32_t stored = current;
    archive.Serialize(stored);
    SetNextSerial(static_cast<int32_t>(std::max(stored, current)));
}
} // namespace

CScene::CScene() : CContainer("Default Scene") {}

CScene::~CScene()
{
    RemoveAllChildren();
}

CSubScene* CScene::FindSubScene(std::string_view name) const
{
    for (int i = 0; i < GetSubSceneCount(); ++i)
        if (GetSubAnimName(i) == name)
            return GetSubScene(i);
    return nullptr;
}

Reply CScene::OnReferenceMessage(CReferenceTarget& from, Message message)
{
    CAnimatable::OnReferenceMessage(from, message);
    if (auto* subScene = message == Message::Changed ? dynamic_cast<CSubScene*>(&from) : nullptr)
        ReanimateObject(*subScene, nullptr, m_timeValue.currentTime);
    return Reply::Continue;
}

void CScene::RemoveController(int index)
{
    if (const CRefPointer<CAnimatable> subScene = TakeChild(index))
    {
        subScene->OnNoDependents();
        NotifyDependents(Message::Removed, true);
    }
}

void CScene::Evaluate(double time, int index)
{
    if (index < 0)
    {
        for (int i = 0; i < GetSubSceneCount(); ++i)
            AnimateSubScene(*GetSubScene(i), time);
    }
    else if (CSubScene* subScene = GetSubScene(index))
    {
        AnimateSubScene(*subScene, time);
    }
}

void CScene::PoseAt(double time)
{
    for (int i = 0; i < GetSubSceneCount(); ++i)
        AnimateSubSceneAt(*GetSubScene(i), time);
}

void CScene::Serialize(CArchive& archive)
{
    const CSceneObjectRegistry::Pass pass;
    const ScopedChunk chunk(archive, kSceneChunk, SceneVersion::Current);
    const auto version = static_cast<int>(std::min<uint32_t>(chunk.Version(), SceneVersion::Current));
    if (!chunk.HasExpectedId() || version < SceneVersion::Oldest)
        throw CException("Scene.h serialization error: File ID Wrong or Old File Version");

    SerializeName(archive);
    m_timeValue.Serialize(archive);
    if (version >= SceneVersion::WithSerialCounter)
        SerializeSerialCounter(archive);
    if (archive.IsWriting())
        WriteSubScenes(archive);
    else
        ReadSubScenes(archive, version);
}

void CScene::WriteSubScenes(CArchive& archive)
{
    archive.WriteInt32(GetSubSceneCount());
    for (int i = 0; i < GetSubSceneCount(); ++i)
        GetSubScene(i)->Serialize(archive, SceneVersion::Current);
}

void CScene::ReadSubScenes(CArchive& archive, int version)
{
    RemoveAllChildren();
    const size_t count = version >= SceneVersion::WithSubScenes ? archive.SerializeCount(0, kMinRecordSize) : 1;
    for (size_t i = 0; i < count; ++i)
    {
        CRefPointer<CSubScene> subScene;
        if (version >= SceneVersion::WithSubSceneRecords)
        {
            subScene = ReadObjectAs<CSubScene>(archive, version, "a sub-scene");
        }
        else
        {
            subScene = MakeRef<CSubScene>();
            subScene->Serialize(archive, version);
        }
        if (subScene)
            AddChild(*subScene);
    }
}
} // namespace Engine::Scene
