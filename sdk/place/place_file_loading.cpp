#include "engine/core/archive.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "particles/glim_file_local_manager.h"
#include "sdk/place/engine_sprite_lib.h"
#include "sdk/place/glim_emissions.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_glim_node.h"
#include "sdk/place/place_mesh_node.h"
#include "sdk/place/place_serialization.h"
#include "sdk/place/place_sprite_node.h"
#include "sdk/place/scene_code.h"

using namespace Engine;
using PlaceSDK::CPlaceObject;
using PlaceSDK::CPlaceObjectIterator;

namespace
{

std::unique_ptr<CPlaceObjectNode> MakeNode(CPlaceFile& file, CPlaceObject& object)
{
    if (auto* sprite = object.QueryInterface<PlaceSDK::CPlaceSpriteObject>())
        return std::make_unique<CPlaceSpriteNode>(file, *sprite);
    if (auto* emitter = object.QueryInterface<PlaceSDK::CPlaceGlimObject>())
        return std::make_unique<CPlaceGlimNode>(file, *emitter);
    if (auto* mesh = object.QueryInterface<PlaceSDK::CPlaceMeshObject>())
        return std::make_unique<CPlaceMeshNode>(file, *mesh);
    return std::make_unique<CPlaceObjectNode>(file, object);
}

template <class Node>
std::vector<Node*> CollectNodes(const PlaceSDK::CPlaceDocument& document, PlaceSDK::ObjectKind kind)
{
    std::vector<Node*> nodes;
    for (CPlaceObjectIterator it(document); it.Next();)
    {
        if (it.GetCurrent().GetKind() == kind)
            nodes.push_back(static_cast<Node*>(it.GetCurrent().GetNode()));
    }
    return nodes;
}

} // namespace

void CPlaceFile::AttachNode(PlaceSDK::CPlaceLayer& layer)
{
    layer.SetNode(std::make_unique<CPlaceLayerNode>(*this, layer));
}

void CPlaceFile::AttachNode(CPlaceObject& object)
{
    object.SetNode(MakeNode(*this, object));
}

void CPlaceFile::ForgetObject(CPlaceObject& object)
{
    std::erase(m_emitterNodes, object.GetNode());
    std::erase(m_meshNodes, object.GetNode());
    std::erase(m_animatedSpriteNodes, object.GetNode());
}

std::unique_ptr<PlaceSDK::CPlaceEmitterFile> CPlaceFile::CreateEmitterFile(std::string_view name)
{
    CRefPointer<Particles::CGlimFile> file;
    if (m_particles)
        file = m_particles->LoadFileEx(name, m_loadMode == PlaceLoadMode::Deferred);
    return std::make_unique<CEngineEmitterFile>(name, std::move(file));
}

std::unique_ptr<PlaceSDK::CPlaceGlimEmitter> CPlaceFile::CreateGlimEmitter(PlaceSDK::CPlaceGlimObject& object,
                                                                           PlaceSDK::CPlaceEmitterFile& file,
                                                                           std::string_view emitterName)
{
    return std::make_unique<CPlaceGlimEmitter>(object, static_cast<CEngineEmitterFile&>(file), emitterName);
}

const CSceneCode* CPlaceFile::FindGeneratedClass(std::string_view path)
{
    return SceneCodeRegistry::Instance().Find(path);
}

bool CPlaceFile::AssignGeneratedClass(std::string_view path)
{
    if (!SceneCodeEnabled())
        return false;
    m_generatedClass = FindGeneratedClass(path);
    CLog::Instance().WriteLine("Assigning generated class for '%s' : %s", path, m_generatedClass ? "OK" : "FAILED");
    return m_generatedClass != nullptr;
}

void CPlaceFile::Read(CArchive& archive, PlaceLoadMode mode, bool dropObjectIDs)
{
    if (archive.IsWriting())
        return;
    m_emitterNodes.clear();
    m_meshNodes.clear();
    m_animatedSpriteNodes.clear();
    m_loadMode = mode;
    PlaceSDK::SerializePlace(archive, *m_document, *m_scene, m_generatedClass);
    m_document->PostLoad(dropObjectIDs);
}

void CPlaceFile::FinishLoading(PlaceLoadMode mode)
{
    if (m_particles)
        m_document->GetEmitterLibrary().ResolveGlimEmitters();
    m_document->GetEmitterLibrary().ClearEntries();
    CreateSpriteInstances(mode);
    for (CPlaceObjectIterator it(*m_document); it.Next();)
        it.GetCurrent().Validate();
    BuildObjectLists();
    m_sprites->CheckReferecenes();
    m_errors.ThrowPendingError();

    if (mode == PlaceLoadMode::Immediate)
        PrepareMeshes();
    if (m_generatedClass)
        AnimateScene(kAllSubScenes, 0);
    else
        m_scene->PoseAt(0);
}

void CPlaceFile::CreateSpriteInstances(PlaceLoadMode mode)
{
    if (m_spritesPrepared)
        return;
    m_sprites->LoadFiles(mode == PlaceLoadMode::Deferred);
    for (CPlaceSpriteNode* node : CollectNodes<CPlaceSpriteNode>(*m_document, PlaceSDK::ObjectKind::Sprite))
        node->CreateInstance();
    m_spritesPrepared = true;
}

void CPlaceFile::BuildObjectLists()
{
    m_meshNodes = CollectNodes<CPlaceMeshNode>(*m_document, PlaceSDK::ObjectKind::Mesh);
    std::erase_if(m_meshNodes, [](const auto* node) { return node->GetMeshObject().GetModifiers().empty(); });
    m_animatedSpriteNodes = CollectNodes<CPlaceSpriteNode>(*m_document, PlaceSDK::ObjectKind::Sprite);
    std::erase_if(m_animatedSpriteNodes, [](const auto* node) { return !node->GetSpriteObject().GetStyle().animated; });
    m_emitterNodes = CollectNodes<CPlaceGlimNode>(*m_document, PlaceSDK::ObjectKind::Emitter);
}

void CPlaceFile::PrepareMeshes()
{
    for (const CPlaceMeshNode* node : m_meshNodes)
        node->GetMeshObject().DiscardGeometry();
    UpdateMeshObjects(true, 0, 0, false, 0, 0);
    m_meshesPrepared = true;
}
