#pragma once

#include "engine/core/string.h"
#include "engine/reflection/custom_property_list.h"

#include <memory>
#include <vector>

class CPlaceLayerNode;

namespace PlaceSDK
{

class CPlaceDocument;
class CPlaceObject;

struct LayerFlags
{
    /// The draw list may reorder the layer's sprites to batch equal textures.
    bool sortByTexture = false;
    /// Cameras in this layer are not drawn through the cameras that show it.
    bool skipNestedCameras = false;
    /// Editor state, kept and written back.
    bool switch1 = false;
    bool switch3 = false;
    bool switch5 = true;
};

/// A named list of top-level objects. The document makes and owns its layers.
class CPlaceLayer
{
public:
    explicit CPlaceLayer(CPlaceDocument& document);
    ~CPlaceLayer();

    const Engine::CString& GetName() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }
    CPlaceDocument& GetDocument() const { return m_document; }
    /// Null in a document that no place file holds.
    CPlaceLayerNode* GetNode() const { return m_node.get(); }
    void SetNode(std::unique_ptr<CPlaceLayerNode> node);

    LayerFlags& GetFlags() { return m_flags; }
    const LayerFlags& GetFlags() const { return m_flags; }
    Engine::CCustomPropertyList& GetProperties() { return m_properties; }

    /// In drawing order.
    const std::vector<CPlaceObject*>& GetObjects() const { return m_objects; }
    /// Moves the object here from another layer or a group; a negative position appends.
    void AddObject(CPlaceObject& object, int position = -1);

    void Serialize(Engine::CArchive& archive, int documentVersion);

private:
    friend class CPlaceObject;

    void SerializeFlags(Engine::CArchive& archive);

    CPlaceDocument& m_document;
    Engine::CString m_name;
    LayerFlags m_flags;
    std::vector<CPlaceObject*> m_objects;
    Engine::CCustomPropertyList m_properties;
    std::unique_ptr<CPlaceLayerNode> m_node;
};

} // namespace PlaceSDK
