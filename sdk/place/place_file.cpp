#include "sdk/place/place_file.h"

#include "engine/core/log.h"
#include "engine/graphics/spr_file_manager.h"
#include "engine/scene/scene.h"
#include "particles/glim_file_local_manager.h"
#include "particles/glim_file_manager.h"
#include "sdk/place/engine_sprite_lib.h"
#include "sdk/place/place_classes.h"

using namespace Engine;

CPlaceFile::CPlaceFile(Graphics::CGraphics& graphics, std::string_view path)
    : m_graphics(graphics), m_path(NormalizeResourcePath(path)), m_givenPath(path),
      m_sprites(std::make_unique<CEngineSpriteLib>(graphics))
{
    PlaceSDK::RegisterPlaceClasses();
    if (Particles::CGlimFileManager* particles = Particles::CGlimFileManager::Of(graphics))
        m_particles = MakeRef<Particles::CGlimFileLocalManager>(*particles);
    PlaceSDK::IPlaceObjectFactory& factory = *this;
    m_document = std::make_unique<PlaceSDK::CPlaceDocument>(factory, *m_sprites, m_errors);
    m_scene = MakeRef<Scene::CScene>();
}

CPlaceFile::~CPlaceFile()
{
    // Others may hold on to the scene, but it has nothing left to animate.
    m_scene->RemoveAllChildren();
}

CPlaceLayerNode& CPlaceFile::GetLayerAt(int index) const
{
    if (index < 0 || index >= GetLayerCount())
        throw CException("No layer with index %d in place file '%s'", index, m_path);
    return *m_document->GetLayers()[index]->GetNode();
}

int CPlaceFile::FindLayerIndex(std::string_view name) const
{
    for (int index = 0; index < GetLayerCount(); ++index)
    {
        if (EqualsNoCase(GetLayerAt(index).GetName(), name))
            return index;
    }
    return -1;
}

CPlaceLayerNode* CPlaceFile::FindLayer(std::string_view name) const
{
    const int index = FindLayerIndex(name);
    return index >= 0 ? &GetLayerAt(index) : nullptr;
}

CPlaceLayerNode& CPlaceFile::GetLayer(std::string_view name) const
{
    CPlaceLayerNode* layer = FindLayer(name);
    if (!layer)
        LogAndThrow("Can't find layer '%s' in place file '%s'", name, m_path);
    return *layer;
}

CPlaceObjectNode* CPlaceFile::FindObject(std::string_view name) const
{
    for (const auto& layer : m_document->GetLayers())
    {
        if (CPlaceObjectNode* node = layer->GetNode()->FindObject(name))
            return node;
    }
    return nullptr;
}

CPlaceObjectNode& CPlaceFile::GetObject(std::string_view name) const
{
    CPlaceObjectNode* node = FindObject(name);
    if (!node)
        LogAndThrow("Can't find object '%s' in place file '%s'", name, m_path);
    return *node;
}

std::vector<Graphics::CSprFile*> CPlaceFile::GetSpriteFiles() const
{
    return m_sprites->GetLoadedFiles();
}

void CPlaceFile::SetSpriteFilesResident()
{
    for (Graphics::CSprFile* file : GetSpriteFiles())
        file->SetResident(true);
}

void CPlaceFile::SetFlagOnSpriteLists()
{
    if (!m_particles)
        return;
    for (const auto& particleFile : m_particles->GetFiles())
    {
        for (const auto& spriteFile : particleFile->GetSpriteHolder().GetFiles())
            spriteFile->SetResident(true);
    }
}
