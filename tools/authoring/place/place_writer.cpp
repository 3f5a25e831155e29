#include "tools/authoring/place/place_writer.h"

#include "engine/core/archive.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object_registry.h"
#include "sdk/place/object_iterator.h"
#include "sdk/place/place_classes.h"
#include "sdk/place/place_serialization.h"
#include "tools/authoring/output_file.h"

using namespace Engine;
using namespace PlaceSDK;

namespace Authoring
{

CPlaceWriter::CPlaceWriter(int width, int height) : m_document(GetPlainObjectFactory(), m_sprites, m_errors)
{
    RegisterPlaceClasses();
    // So that the same place gives the same bytes, whatever was made before it.
    Scene::SetNextSerial(Scene::kFirstSerial);
    m_scene = MakeRef<Scene::CScene>();
    m_document.GetViewSettings().width = width;
    m_document.GetViewSettings().height = height;
}

CPlaceWriter::CPlaceWriter(std::span<const uint8_t> bytes) : CPlaceWriter(0, 0)
{
    m_isNew = false;
    CMemoryStream stream(bytes);
    CArchive archive(stream, CArchive::Mode::Read);
    m_document.SetLoadThumbnail(true);
    SerializePlace(archive, m_document, *m_scene);
    m_document.PostLoad(true);
    if (stream.BytesLeft() > 0)
        throw CException("%d bytes follow the end of the place", stream.BytesLeft());
}

CPlaceWriter::~CPlaceWriter() = default;

LayerBuilder CPlaceWriter::Layer(std::string_view name)
{
    for (const auto& layer : m_document.GetLayers())
    {
        if (EqualsNoCase(layer->GetName(), name))
            return LayerBuilder(*layer);
    }
    CPlaceLayer& layer = m_document.AddLayer();
    layer.SetName(name);
    return LayerBuilder(layer);
}

PlainBuilder CPlaceWriter::Object(std::string_view name)
{
    for (CPlaceObjectIterator it(m_document); it.Next();)
    {
        if (EqualsNoCase(it.GetCurrent().GetName(), name))
            return PlainBuilder(it.GetCurrent());
    }
    throw CException("The place has no object '%s'", name);
}

SprSDK::CFileChunk& CPlaceWriter::SpriteReference(std::string_view spriteFile, std::string_view spriteName)
{
    return m_sprites.GetOrAddReference(spriteFile, spriteName);
}

void CPlaceWriter::CompleteCameras()
{
    for (CPlaceObjectIterator it(m_document); it.Next();)
    {
        auto* camera = it.GetCurrent().QueryInterface<CPlaceCameraObject>();
        if (!camera || !camera->GetLayers().empty())
            continue;
        for (const auto& layer : m_document.GetLayers())
            camera->AddLayer(*layer);
    }
}

std::vector<uint8_t> CPlaceWriter::ToBytes()
{
    if (m_isNew)
        CompleteCameras();
    CMemoryStream stream;
    CArchive archive(stream, CArchive::Mode::Write);
    SerializePlace(archive, m_document, *m_scene);
    return stream.CopyBytes();
}

void CPlaceWriter::Save(const std::filesystem::path& path)
{
    SaveFile(path, ToBytes());
}

} // namespace Authoring
