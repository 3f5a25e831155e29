#include "engine/scene/scene.h"
#include "particles/glim_file_local_manager.h"
#include "sdk/place/place_file.h"
#include "sdk/place/place_glim_node.h"
#include "sdk/place/place_mesh_node.h"
#include "sdk/place/place_sprite_node.h"
#include "sdk/place/scene_code.h"

void CPlaceFile::AnimateScene(int subScene, double time)
{
    const double frame = m_scene->GetTimeValue().SetInputTime(time);
    if (m_generatedClass)
        m_generatedClass->Update(*m_scene, frame, subScene);
    else
        m_scene->Evaluate(frame, subScene);
}

void CPlaceFile::AnimateSubScene(std::string_view name, double time)
{
    if (name.empty())
        return AnimateScene(kAllSubScenes, time);
    for (int index = 0; index < m_scene->GetSubSceneCount(); ++index)
    {
        if (m_scene->GetSubScene(index)->GetName() == name)
            AnimateScene(index, time);
    }
}

void CPlaceFile::UpdateSpriteAnimations(double time)
{
    for (CPlaceSpriteNode* node : m_animatedSpriteNodes)
        node->UpdateAnimation(time);
}

void CPlaceFile::UpdateObjects(bool ignoreHidden, float x, float y, bool skipInvisible, double time, double step)
{
    if (std::exchange(m_resynchronise, false) && m_particles)
        ResynchroniseParticles(time);
    for (CPlaceGlimNode* node : m_emitterNodes)
        node->Update(ignoreHidden, x, y, skipInvisible, step);
    if (m_particles)
        m_particles->RemoveFinishedEmitters();
}

void CPlaceFile::ResynchroniseParticles(double time)
{
    for (const auto& file : m_particles->GetFiles())
    {
        for (const auto& instance : file->GetEmitters())
            instance->startTime = static_cast<float>(time);
    }
}

void CPlaceFile::UpdateMeshObjects(bool ignoreHidden, float x, float y, bool skipInvisible, double time, double step)
{
    for (CPlaceMeshNode* node : m_meshNodes)
        node->Update(ignoreHidden, x, y, skipInvisible, time, step);
}

void CPlaceFile::Update(double time, double step)
{
    UpdateSpriteAnimations(time);
    UpdateMeshObjects(false, 0, 0, true, time, step);
    UpdateObjects(false, 0, 0, true, time, step);
}
