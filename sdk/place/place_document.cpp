#include "sdk/place/place_document.h"

#include "engine/core/exception.h"
#include "sdk/place/object_iterator.h"
#include "sdk/place/place_glim_object.h"
#include "sdk/place/place_group_object.h"
#include "sdk/place/place_mesh_object.h"
#include "sdk/place/place_sprite_object.h"

using namespace Engine;

namespace PlaceSDK
{
namespace
{

CPlaceDocument* currentDocument = nullptr;

std::unique_ptr<CPlaceObject> MakeObject(CPlaceDocument& document, ObjectKind kind)
{
    switch (kind)
    {
    case ObjectKind::Sprite:
    case ObjectKind::SpriteWithoutImage:
        return std::make_unique<CPlaceSpriteObject>(document, kind);
    case ObjectKind::Spline:
        return std::make_unique<CPlaceSplineObject>(document);
    case ObjectKind::Group:
        return std::make_unique<CPlaceGroupObject>(document);
    case ObjectKind::Point:
        return std::make_unique<CPlacePointObject>(document);
    case ObjectKind::Emitter:
        return std::make_unique<CPlaceGlimObject>(document);
    case ObjectKind::Camera:
        return std::make_unique<CPlaceCameraObject>(document);
    case ObjectKind::Mesh:
        return std::make_unique<CPlaceMeshObject>(document);
    }
    throw CPlaceException("Unknown object kind %d", kind);
}

} // namespace

CPlaceDocument::ScopedCurrent::ScopedCurrent(CPlaceDocument& document)
    : m_previous(std::exchange(currentDocument, &document))
{
}

CPlaceDocument::ScopedCurrent::~ScopedCurrent()
{
    currentDocument = m_previous;
}

CPlaceDocument* CPlaceDocument::Current()
{
    return currentDocument;
}

CPlaceDocument::CPlaceDocument(IPlaceObjectFactory& factory, SprSDK::CSprSpriteLib& sprites, IMessageReporter& reporter)
    : m_factory(factory), m_sprites(sprites), m_reporter(reporter), m_emitters(*this), m_properties(m_schema)
{
    m_sprites.SetOwner(this);
}

CPlaceDocument::~CPlaceDocument()
{
    Clear();
    m_sprites.SetOwner(nullptr);
}

int CPlaceDocument::LayerIndex(const CPlaceLayer* layer) const
{
    const auto found = std::ranges::find(m_layers, layer, &std::unique_ptr<CPlaceLayer>::get);
    return found != m_layers.end() ? static_cast<int>(found - m_layers.begin()) : -1;
}

CPlaceLayer& CPlaceDocument::AddLayer(int position)
{
    auto layer = std::make_unique<CPlaceLayer>(*this);
    m_factory.AttachNode(*layer);
    const bool append = position < 0 || position > std::ssize(m_layers);
    return **m_layers.insert(append ? m_layers.end() : m_layers.begin() + position, std::move(layer));
}

void CPlaceDocument::DestroyLayer(CPlaceLayer& layer)
{
    while (!layer.GetObjects().empty())
        DestroyObject(*layer.GetObjects().back());
    for (const auto& object : m_objects)
    {
        if (auto* camera = object->QueryInterface<CPlaceCameraObject>())
            camera->RemoveLayer(layer);
    }
    std::erase_if(m_layersByID, [&](const auto& entry) { return entry.second == &layer; });
    std::erase_if(m_layers, [&](const auto& listed) { return listed.get() == &layer; });
}

CPlaceObject& CPlaceDocument::CreateObjectOfKind(ObjectKind kind)
{
    CPlaceObject& object = *m_objects.emplace_back(MakeObject(*this, kind));
    m_factory.AttachNode(object);
    return object;
}

void CPlaceDocument::DestroyObject(CPlaceObject& object)
{
    if (const auto* group = object.QueryInterface<CPlaceGroupObject>())
    {
        while (!group->GetChildren().empty())
            DestroyObject(*group->GetChildren().back());
    }
    for (const auto& other : m_objects)
    {
        if (other->GetTransformParent() == &object)
            other->SetTransformParent(nullptr);
    }
    if (m_view.camera == &object)
        m_view.camera = nullptr;

    m_factory.ForgetObject(object);
    object.Detach();
    std::erase_if(m_objectsByID, [&](const auto& entry) { return entry.second == &object; });
    std::erase_if(m_objects, [&](const auto& listed) { return listed.get() == &object; });
}

void CPlaceDocument::Clear()
{
    // Everything goes, so the links between the objects need no undoing.
    m_view.camera = nullptr;
    m_parentLinks.clear();
    m_objectsByID.clear();
    m_layersByID.clear();
    m_layers.clear();
    m_objects.clear();
    m_properties.Clear();
    m_schema.Clear();
}

void CPlaceDocument::FlagSpritesAndMeshes()
{
    for (CPlaceObjectIterator it(*this); it.Next();)
    {
        CPlaceObject& object = it.GetCurrent();
        if (object.GetKind() == ObjectKind::Sprite)
            static_cast<CPlaceSpriteObject&>(object).GetStyle().smooth = true;
        else if (object.GetKind() == ObjectKind::Mesh)
            static_cast<CPlaceMeshObject&>(object).GetStyle().smooth = true;
    }
}

void CPlaceDocument::VisitProperties(const PropertyVisitor& visitor)
{
    visitor(m_properties);
    for (const auto& layer : m_layers)
    {
        visitor(layer->GetProperties());
        for (CPlaceObject* object : layer->GetObjects())
            object->VisitProperties(visitor);
    }
}

void CPlaceDocument::EnumerateReferences(const SpriteRefVisitor& visitor)
{
    for (const auto& layer : m_layers)
    {
        for (CPlaceObject* object : layer->GetObjects())
            object->EnumSpriteRefs(visitor);
    }
}

std::string CPlaceDocument::DescribeUses(const SprSDK::CFileChunk& reference)
{
    std::string text;
    for (CPlaceObjectIterator it(*this); it.Next();)
    {
        CPlaceObject& object = it.GetCurrent();
        bool used = false;
        if (object.GetKind() != ObjectKind::Group)
            object.EnumSpriteRefs([&](const SprSDK::CFileChunk* stored) { used = used || stored == &reference; });
        if (used)
            text += FormatString("%s(Layer: '%s', Object: '%s')", text.empty() ? "" : " ",
                                 object.GetOwnerLayer()->GetName(), object.GetName());
    }
    return text;
}

} // namespace PlaceSDK
