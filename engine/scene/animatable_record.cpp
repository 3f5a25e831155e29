#include "engine/scene/animatable.h"
#include "engine/scene/object_record.h"
#include "engine/scene/scene_chunk.h"
#include "engine/scene/scene_object_registry.h"

#include <algorithm>

namespace Engine::Scene
{
namespace
{
constexpr uint32_t kVersionWithInlineControllers = 0x102;
constexpr uint32_t kStateOffBit = 0x80000000;
constexpr uint8_t kLegacyControllersFollow = 0x01;
} // namespace

bool CAnimatable::Serialize(CArchive& archive, int version)
{
    const bool storedBefore = GetSceneObjectRegistry().RegisterSerial(m_serial, *this);
    // A reader has taken these two already, to make the object.
    if (archive.IsWriting())
    {
        SerializeClassName(archive, GetClass());
        archive.WriteInt32(m_serial);
    }
    if (storedBefore)
        return false;

    const SceneChunk chunk(archive, kAnimatableChunk, kVersionWithInlineControllers);
    SerializeFlags(archive);
    if (chunk.Version() >= kVersionWithInlineControllers)
    {
        SerializeClassName(archive, GetClass());
        if (archive.IsWriting())
            WriteControllers(archive, version);
        else
            ReadControllers(archive, version);
    }
    else if (HasLegacyControllerChunk())
    {
        ReadLegacyControllers(archive, version);
    }
    return true;
}

void CAnimatable::SerializeFlags(CArchive& archive)
{
    uint32_t stored = m_flags | (m_state ? 0 : kStateOffBit);
    archive.Serialize(stored);
    m_flags = stored & ~kStateOffBit;
    m_state = (stored & kStateOffBit) == 0;
}

void CAnimatable::WriteControllers(CArchive& archive, int version)
{
    const auto isControlled = [](const Entry& entry) { return static_cast<bool>(entry.controller); };
    archive.WriteInt32(static_cast<int32_t>(std::ranges::count_if(m_table, isControlled)));
    for (int i = 0; i < GetPropertyCount(); ++i)
    {
        if (!isControlled(m_table[i]))
            continue;
        archive.WriteString(GetSubAnimName(i));
        m_table[i].controller->Serialize(archive, version);
    }
}

void CAnimatable::ReadControllers(CArchive& archive, int version)
{
    for (size_t left = archive.SerializeCount(0, kMinRecordSize); left > 0; --left)
    {
        const CString name = archive.ReadString();
        InstallStoredController(*this, name, ReadController(archive, version).Get());
    }
}

void CAnimatable::ReadLegacyControllers(CArchive& archive, int version)
{
    CheckChunkId(archive.ReadChunkHeader().id, kLegacyControllersChunk);
    if ((archive.ReadByte() & kLegacyControllersFollow) == 0)
        return;

    const Reflection::CClassDescriptor& owner = FindStoredClass(archive.ReadString());
    for (size_t left = archive.SerializeCount(0, kMinRecordSize); left > 0; --left)
    {
        const Reflection::CProperty* property = owner.FindProperty(archive.ReadString());
        CRefPointer<CController> controller = ReadController(archive, version);
        if (!property)
            continue;
        if (controller && &controller->GetValueType() != &property->GetValueClass())
            controller = nullptr;
        if (!SetController(FindPropertyIndex(*property), controller))
            AddControllerEntry(*property, controller.Get());
    }
}
} // namespace Engine::Scene
