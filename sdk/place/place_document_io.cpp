#include "sdk/place/object_iterator.h"
#include "sdk/place/place_document.h"
#include "sdk/place/place_format.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

/// Both the magic of the file and the identifier of the document chunk.
constexpr uint32_t kPlaceID = FourCC("plca");
constexpr uint32_t kThumbnailChunk = FourCC("THMB");
constexpr uint32_t kThumbnailVersion = 0x1000;
constexpr uint32_t kDocumentLead = 100000;

/// World transforms are computed recursively.
constexpr int kMaxParentChain = 1024;

void CheckParentChain(const CPlaceObject& object)
{
    int length = 0;
    for (const CPlaceObject* link = &object; link; link = link->GetTransformParent())
    {
        if (++length > kMaxParentChain)
            throw CPlaceException("Transform parents nested too deeply");
    }
}

template <class Record>
Record* FindByID(const std::unordered_map<uint32_t, Record*>& table, uint32_t id, const char* subject)
{
    if (id == 0)
        return nullptr;
    const auto found = table.find(id);
    if (found == table.end())
        throw CPlaceException("Can't find %s by ID : '%d'", subject, static_cast<int32_t>(id));
    return found->second;
}

} // namespace

void CPlaceDocument::Serialize(CArchive& archive)
{
    m_writeIDs.clear();
    const int fileVersion = SerializePrologue(archive);

    const RequiredChunk chunk(archive, kPlaceID, PlaceVersion::Current);
    const int version = static_cast<int>(std::min<uint32_t>(chunk.Version(), PlaceVersion::Current));
    uint32_t lead = kDocumentLead;
    archive.Serialize(lead, m_header, m_view);
    if (version >= PlaceVersion::Emitters)
        archive.Serialize(m_emitters);
    archive.Serialize(m_schema, m_properties);
    m_sprites.SerializeEmbedded(archive, SprSDK::CSprSpriteLib::kChunkedListVersion);
    SerializeLayers(archive, version);
    ResolveParentLinks();
    archive.Serialize(m_options);
    if (fileVersion >= PlaceVersion::Strings)
        archive.SerializeVector<CPlaceException>(m_strings);
    if (archive.IsReading())
        ResolveViewCamera();
}

int CPlaceDocument::SerializePrologue(CArchive& archive)
{
    uint32_t magic = kPlaceID;
    archive.Serialize(magic);
    if (magic != kPlaceID)
        throw CPlaceException("Wrong place file ID");

    uint32_t version = PlaceVersion::Current;
    archive.Serialize(version);
    if (version > PlaceVersion::Current)
        throw CPlaceException("PlaceSDK is outdated");

    if (version >= PlaceVersion::Thumbnail)
        SerializeThumbnail(archive);
    return static_cast<int>(version);
}

void CPlaceDocument::SerializeThumbnail(CArchive& archive)
{
    const RequiredChunk chunk(archive, kThumbnailChunk, kThumbnailVersion);
    if (archive.IsReading() && !m_loadThumbnail)
        SkipBody(archive, chunk);
    else
        archive.SerializeVector<CPlaceException>(m_thumbnail);
}

void CPlaceDocument::SerializeLayers(CArchive& archive, int documentVersion)
{
    const size_t count = archive.SerializeCount<CPlaceException>(m_layers.size(), kMinRecordBytes);
    for (size_t index = 0; index < count; ++index)
    {
        CPlaceLayer& layer = archive.IsReading() ? AddLayer() : *m_layers[index];
        layer.Serialize(archive, documentVersion);
    }
}

void CPlaceDocument::ResolveParentLinks()
{
    const std::vector<ParentLink> links = std::exchange(m_parentLinks, {});
    for (const ParentLink& link : links)
        link.object->SetTransformParent(FindObjectByID(link.parentID));
    for (const ParentLink& link : links)
        CheckParentChain(*link.object);
}

void CPlaceDocument::ResolveViewCamera()
{
    CPlaceObject* object = FindObjectByID(std::exchange(m_view.storedCameraID, 0));
    m_view.camera = object ? object->QueryInterface<CPlaceCameraObject>() : nullptr;
}

void CPlaceDocument::PostLoad(bool dropObjectIDs)
{
    for (CPlaceObjectIterator it(*this); it.Next();)
        it.GetCurrent().PostLoad();
    if (dropObjectIDs)
        m_objectsByID = {};
    m_layersByID = {};
}

CPlaceObject* CPlaceDocument::FindObjectByID(uint32_t id) const
{
    return FindByID(m_objectsByID, id, "object");
}

CPlaceLayer* CPlaceDocument::FindLayerByID(uint32_t id) const
{
    return FindByID(m_layersByID, id, "layer");
}

uint32_t CPlaceDocument::GetWriteID(const void* record)
{
    if (!record)
        return 0;
    return m_writeIDs.try_emplace(record, static_cast<uint32_t>(m_writeIDs.size()) + 1).first->second;
}

void CPlaceDocument::SerializeID(CArchive& archive, CPlaceObject& object)
{
    if (archive.IsWriting())
        archive.Write(GetWriteID(&object));
    else
        m_objectsByID.try_emplace(archive.Read<uint32_t>(), &object);
}

void CPlaceDocument::SerializeID(CArchive& archive, CPlaceLayer& layer)
{
    if (archive.IsWriting())
        archive.Write(GetWriteID(&layer));
    else
        m_layersByID.try_emplace(archive.Read<uint32_t>(), &layer);
}

CPlaceObject& CPlaceDocument::ReadAndCreateObject(CArchive& archive)
{
    return CreateObjectOfKind(archive.Read<ObjectKind>());
}

} // namespace PlaceSDK
