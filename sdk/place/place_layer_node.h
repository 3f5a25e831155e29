#pragma once

#include "sdk/place/object_iterator.h"
#include "sdk/place/place_layer.h"
#include "sdk/place/place_object_node.h"

/// The engine's handle of a layer. It lives as long as its place file.
class CPlaceLayerNode final : public IPlaceNode
{
public:
    CPlaceLayerNode(CPlaceFile& file, PlaceSDK::CPlaceLayer& layer) : m_file(file), m_layer(layer) {}

    CPlaceFile& GetPlaceFile() const { return m_file; }
    PlaceSDK::CPlaceLayer& GetLayer() const { return m_layer; }
    const Engine::CString& GetName() const { return m_layer.GetName(); }
    Engine::CCustomPropertyList& GetProperties() const override { return m_layer.GetProperties(); }

    /// The top-level objects.
    PlaceNodeList GetObjects() const { return PlaceNodeList(m_layer.GetObjects()); }
    /// Over all objects, those in groups too.
    PlaceSDK::CPlaceObjectIterator GetObjectIterator() const { return PlaceSDK::CPlaceObjectIterator(m_layer); }

    /// The first top-level object of that name, ignoring case, or null.
    CPlaceObjectNode* FindObject(std::string_view name) const { return GetObjects().Find(name); }
    /// Logs and throws Engine::CException when there is none.
    CPlaceObjectNode& GetObject(std::string_view name) const;
    /// Among the top-level objects, or -1.
    int IndexOf(const CPlaceObjectNode& node) const;

private:
    CPlaceFile& m_file;
    PlaceSDK::CPlaceLayer& m_layer;
};
