#include "engine/scene/sub_scene.h"

#include "engine/scene/object_record.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_chunk.h"

namespace Engine::Scene
{
namespace
{
constexpr uint32_t kSubSceneChunk = FourCC("SBSC");
constexpr uint32_t kLegacyObjectChunk = 0xA1B3;
constexpr size_t kMinIntervalSize = 16;

/// Versions of the 'SBSC' chunk.
namespace Layout
{
constexpr uint32_t Headerless = 0x101;
constexpr uint32_t WithLength = 0x103;
constexpr uint32_t WithEnabled = 0x104;
constexpr uint32_t WithAnimatable = 0x105;
constexpr uint32_t WithObjectRecords = 0x106;
constexpr uint32_t WithIntervals = 0x107;
} // namespace Layout

/// Old sub-scenes store an object's controllers in front of the object itself.
CRefPointer<CAnimatable> ReadLegacyObject(CArchive& archive, int version)
{
    archive.ReadString();
    archive.ReadInt32();
    CheckChunkId(archive.ReadChunkHeader().id, kAnimatableChunk);
    archive.ReadInt32();
    CheckChunkId(archive.ReadChunkHeader().id, kLegacyControllersChunk);
    archive.ReadByte();
    const Reflection::CClassDescriptor& type = FindStoredClass(archive.ReadString());

    std::vector<std::pair<CString, CRefPointer<CController>>> controllers;
    for (size_t left = archive.SerializeCount(0, kMinRecordSize); left > 0; --left)
    {
        CString name = archive.ReadString();
        controllers.emplace_back(std::move(name), ReadController(archive, version));
    }
    CheckChunkId(archive.ReadChunkHeader().id, kLegacyObjectChunk);

    CRefPointer<CAnimatable> object = CreateAnimatable(type, nullptr);
    object->Serialize(archive, version);
    for (const auto& [name, controller] : controllers)
        if (controller)
            InstallStoredController(*object, name, controller.Get());
    return object;
}

/// Fetches the objects after `index` by stages, the nearest down to the controllers of its components.
void PrefetchComingObjects(const CSubScene& subScene, int index)
{
    constexpr int kStages = 5;
    for (int stage = 0; stage < kStages; ++stage)
        if (const CAnimatable* coming = subScene.GetObject(index + kStages - stage))
            coming->Prefetch(stage);
}

void AnimateObjects(CSubScene& subScene, double time)
{
    // Fewer objects stay in the cache from frame to frame, and fetching them would only cost time.
    constexpr int kObjectsInCache = 1000;
    const bool prefetch = subScene.GetSubAnimCount() > kObjectsInCache;
    for (int i = 0; i < subScene.GetSubAnimCount(); ++i)
    {
        if (prefetch)
            PrefetchComingObjects(subScene, i);
        subScene.GetObject(i)->Animate(time);
    }
}
} // namespace

CSubScene::CSubScene() : CContainer("SubScene1") {}

CSubScene::~CSubScene()
{
    RemoveAllChildren();
}

CScene* CSubScene::GetScene() const
{
    return dynamic_cast<CScene*>(GetFirstDependent());
}

Reply CSubScene::OnReferenceMessage(CReferenceTarget& from, Message message)
{
    CAnimatable::OnReferenceMessage(from, message);
    if (const CScene* scene = message == Message::Changed ? GetScene() : nullptr)
        ReanimateObject(*this, dynamic_cast<CAnimatable*>(&from), scene->GetTimeValue().currentTime);
    return Reply::Continue;
}

void CSubScene::RemoveController(int index)
{
    if (const CRefPointer<CAnimatable> object = TakeChild(index))
    {
        NotifyDependents(Message::Removed, true);
        object->OnNoDependents();
    }
}

SubSceneInterval CSubScene::GetInterval(std::string_view name) const
{
    for (const SubSceneInterval& interval : m_intervals)
        if (EqualsNoCase(interval.name, name))
            return interval;
    throw CException("Can't find interval by name '%s' in subscene '%s'", name, GetName());
}

bool CSubScene::Serialize(CArchive& archive, int version)
{
    if (archive.IsWriting())
        version = std::max(version, SceneVersion::Current);
    else
        RemoveAllChildren();

    if (version >= SceneVersion::WithSubSceneRecords && !CAnimatable::Serialize(archive, version))
        return false;
    if (version < SceneVersion::WithSubScenes)
    {
        SerializeObjects(archive, version, Layout::Headerless);
        return true;
    }

    const ScopedChunk chunk(archive, kSubSceneChunk, Layout::WithIntervals);
    if (!chunk.HasExpectedId())
        throw CException("SubScene serialization error");
    // Reads nothing when the record has begun with it.
    if (archive.IsReading() && chunk.Version() >= Layout::WithAnimatable)
        CAnimatable::Serialize(archive, version);
    if (chunk.Version() >= Layout::WithIntervals)
        SerializeIntervals(archive);
    SerializeName(archive);
    SerializeObjects(archive, version, chunk.Version());
    return true;
}

void CSubScene::SerializeIntervals(CArchive& archive)
{
    m_intervals.resize(archive.SerializeCount(m_intervals.size(), kMinIntervalSize));
    for (SubSceneInterval& interval : m_intervals)
        archive.Serialize(interval.name, interval.start, interval.end);
}

void CSubScene::SerializeObjects(CArchive& archive, int version, uint32_t layout)
{
    const size_t count = archive.SerializeCount(GetSubAnimCount(), kMinRecordSize);
    if (layout >= Layout::WithLength)
        archive.Serialize(m_length);
    if (layout >= Layout::WithEnabled)
    {
        int32_t flags = m_enabled;
        archive.Serialize(flags);
        m_enabled = (flags & 1) != 0;
    }

    for (size_t i = 0; i < count; ++i)
    {
        if (archive.IsWriting())
            GetObject(static_cast<int>(i))->Serialize(archive, version);
        else
            ReadObject(archive, version, layout);
    }
}

void CSubScene::ReadObject(CArchive& archive, int version, uint32_t layout)
{
    const CRefPointer<CAnimatable> object = layout >= Layout::WithObjectRecords
                                                ? SerializeObjectReference(archive, version)
                                                : ReadLegacyObject(archive, version);
    if (object)
        AddChild(*object);
}

void AnimateSubScene(CSubScene& subScene, double time)
{
    if (subScene.IsEnabled())
        AnimateObjects(subScene, time);
}

void AnimateSubSceneAt(CSubScene& subScene, double time)
{
    if (FullEvaluation::IsActive())
        return;
    const FullEvaluation evaluation;
    if (CScene* scene = subScene.GetScene())
        scene->GetTimeValue().SetInputTime(time);
    AnimateObjects(subScene, time);
}

void AnimateSubScenesAt(std::span<CSubScene* const> subScenes, double time)
{
    for (CSubScene* subScene : subScenes)
        AnimateSubSceneAt(*subScene, time);
}

void ReanimateObject(CSubScene& subScene, CAnimatable* object, double time)
{
    if (FullEvaluation::IsActive())
        return;
    const FullEvaluation evaluation;
    if (object)
        object->Animate(time);
    else
        AnimateObjects(subScene, time);
}
} // namespace Engine::Scene
