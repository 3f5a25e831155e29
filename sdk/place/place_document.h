#pragma once

#include "engine/reflection/property_type_registry.h"
#include "sdk/place/emitter_library.h"
#include "sdk/place/object_factory.h"
#include "sdk/place/place_layer.h"
#include "sdk/place/place_options.h"
#include "sdk/place/sprite_lib.h"
#include "sdk/place/view_settings.h"

#include <unordered_map>

namespace PlaceSDK
{

class IMessageReporter;

/// The content of one ".place" file but for its scene: layers of objects, their sprites, emitters and properties.
class CPlaceDocument final : public SprSDK::ISpriteLibOwner
{
public:
    /// Makes a document the current one while its scene is read or written.
    class ScopedCurrent
    {
    public:
        explicit ScopedCurrent(CPlaceDocument& document);
        ~ScopedCurrent();
        ScopedCurrent(const ScopedCurrent&) = delete;
        ScopedCurrent& operator=(const ScopedCurrent&) = delete;

    private:
        CPlaceDocument* m_previous;
    };

    /// All three must outlive the document.
    CPlaceDocument(IPlaceObjectFactory& factory, SprSDK::CSprSpriteLib& sprites, IMessageReporter& reporter);
    ~CPlaceDocument();
    CPlaceDocument(const CPlaceDocument&) = delete;
    CPlaceDocument& operator=(const CPlaceDocument&) = delete;

    /// The document in which animated objects look their targets up; null outside the reading of a scene.
    static CPlaceDocument* Current();

    /// The design size of the place in pixels.
    int GetWidth() const { return m_view.width; }
    int GetHeight() const { return m_view.height; }

    IPlaceObjectFactory& GetFactory() const { return m_factory; }
    IMessageReporter& GetReporter() const { return m_reporter; }
    SprSDK::CSprSpriteLib& GetSpriteLib() const { return m_sprites; }
    CPlaceEmitterLibrary& GetEmitterLibrary() { return m_emitters; }
    Engine::CPropertyTypeRegistry& GetSchema() { return m_schema; }
    Engine::CCustomPropertyList& GetProperties() { return m_properties; }
    CPlaceViewSettings& GetViewSettings() { return m_view; }
    PlaceHeaderValues& GetHeaderValues() { return m_header; }
    CPlaceOptions& GetOptions() { return m_options; }
    std::vector<Engine::CString>& GetStrings() { return m_strings; }
    std::vector<std::uint8_t>& GetThumbnail() { return m_thumbnail; }
    /// Off by default: reading then skips the thumbnail.
    void SetLoadThumbnail(bool load) { m_loadThumbnail = load; }

    /// In drawing order.
    const std::vector<std::unique_ptr<CPlaceLayer>>& GetLayers() const { return m_layers; }
    /// -1 for a layer of another document.
    int LayerIndex(const CPlaceLayer* layer) const;
    /// A negative position appends.
    CPlaceLayer& AddLayer(int position = -1);
    /// Destroys its objects too.
    void DestroyLayer(CPlaceLayer& layer);

    /// A new object that is in no layer yet. Throws CPlaceException for a kind that does not exist.
    CPlaceObject& CreateObjectOfKind(ObjectKind kind);
    /// Destroys a group's children too. Whatever the object was the transform parent of is left without one.
    void DestroyObject(CPlaceObject& object);
    void Clear();

    /// Switches linear filtering on for every sprite and mesh.
    void FlagSpritesAndMeshes();
    void VisitProperties(const PropertyVisitor& visitor);
    void EnumerateReferences(const SpriteRefVisitor& visitor) override;
    std::string DescribeUses(const SprSDK::CFileChunk& reference) override;

    /// The head of the file and the document chunk. Reading needs an empty document and `PostLoad` afterwards.
    void Serialize(Engine::CArchive& archive);
    /// Lets the objects resolve their IDs, then forgets those of the layers and, if asked, of the objects.
    void PostLoad(bool dropObjectIDs);
    /// 0 gives null. Throws CPlaceException for an ID that the file does not hold.
    CPlaceObject* FindObjectByID(std::uint32_t id) const;
    CPlaceLayer* FindLayerByID(std::uint32_t id) const;

    // For the records inside the document.

    /// The ID of an object, layer or emitter in the latest write, numbered in the order of asking; 0 for null.
    std::uint32_t GetWriteID(const void* record);
    void SerializeID(Engine::CArchive& archive, CPlaceObject& object);
    void SerializeID(Engine::CArchive& archive, CPlaceLayer& layer);
    void AddParentLink(CPlaceObject& object, std::uint32_t parentID) { m_parentLinks.push_back({&object, parentID}); }
    CPlaceObject& ReadAndCreateObject(Engine::CArchive& archive);

private:
    struct ParentLink
    {
        CPlaceObject* object;
        std::uint32_t parentID;
    };

    int SerializePrologue(Engine::CArchive& archive);
    void SerializeThumbnail(Engine::CArchive& archive);
    void SerializeLayers(Engine::CArchive& archive, int documentVersion);
    void ResolveParentLinks();
    void ResolveViewCamera();

    IPlaceObjectFactory& m_factory;
    SprSDK::CSprSpriteLib& m_sprites;
    IMessageReporter& m_reporter;
    CPlaceEmitterLibrary m_emitters;
    Engine::CPropertyTypeRegistry m_schema;
    Engine::CCustomPropertyList m_properties;
    CPlaceViewSettings m_view;
    PlaceHeaderValues m_header;
    CPlaceOptions m_options;
    std::vector<Engine::CString> m_strings;
    std::vector<std::uint8_t> m_thumbnail;
    bool m_loadThumbnail = false;

    std::vector<std::unique_ptr<CPlaceLayer>> m_layers;
    std::vector<std::unique_ptr<CPlaceObject>> m_objects;

    std::unordered_map<std::uint32_t, CPlaceObject*> m_objectsByID;
    std::unordered_map<std::uint32_t, CPlaceLayer*> m_layersByID;
    std::vector<ParentLink> m_parentLinks;
    std::unordered_map<const void*, std::uint32_t> m_writeIDs;
};

} // namespace PlaceSDK
