#include "sdk/place/place_layer.h"

#include "sdk/place/place_document.h"
#include "sdk/place/place_format.h"
#include "sdk/place/place_layer_node.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

constexpr uint32_t kLayerChunk = 0x2222;
constexpr uint32_t kVersionWithID = 0x102;

} // namespace

CPlaceLayer::CPlaceLayer(CPlaceDocument& document) : m_document(document), m_properties(document.GetSchema()) {}

CPlaceLayer::~CPlaceLayer() = default;

void CPlaceLayer::SetNode(std::unique_ptr<CPlaceLayerNode> node)
{
    m_node = std::move(node);
}

void CPlaceLayer::AddObject(CPlaceObject& object, int position)
{
    if (object.m_layer == this)
        return;
    object.MoveInto(m_objects, position);
    object.m_layer = this;
}

void CPlaceLayer::Serialize(CArchive& archive, int documentVersion)
{
    const RequiredChunk chunk(archive, kLayerChunk, kVersionWithID, " Layer Serialize:Error Chunk ! ");
    if (chunk.Version() >= kVersionWithID)
        m_document.SerializeID(archive, *this);
    archive.Serialize(m_name);
    SerializeFlags(archive);
    {
        const ScopedChunk reserved(archive, 0, 1);
        SerializeReserved(archive);
    }
    m_properties.Serialize(archive);

    const size_t count = archive.SerializeCount<CPlaceException>(m_objects.size(), kMinRecordBytes);
    for (size_t index = 0; index < count; ++index)
    {
        if (archive.IsReading())
            AddObject(m_document.ReadAndCreateObject(archive));
        m_objects[index]->Serialize(archive, documentVersion);
    }
}

void CPlaceLayer::SerializeFlags(CArchive& archive)
{
    bool alwaysOn = true;
    archive.SerializeBool32(alwaysOn);
    archive.SerializeBool32(m_flags.skipNestedCameras);
    SerializeFlagWord(archive, {{m_flags.switch3, 1}, {m_flags.sortByTexture, 2}});
    SerializeFlagWord(archive, {{m_flags.switch1, 0}, {m_flags.switch5, 1, kInverted}});
}

} // namespace PlaceSDK
