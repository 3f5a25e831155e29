#pragma once

#include "engine/core/color.h"
#include "engine/core/string.h"
#include "engine/reflection/custom_property_list.h"
#include "engine/scene/place_anim_link.h"
#include "sdk/place/sprite_reference.h"
#include "sdk/place/transform_record.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class CPlaceObjectNode;

namespace PlaceSDK
{

class CPlaceDocument;
class CPlaceGroupObject;
class CPlaceLayer;

/// The values are stored in files.
enum class ObjectKind : std::uint32_t
{
    Sprite = 1,
    Spline = 2,
    SpriteWithoutImage = 3,
    Group = 4,
    Point = 5,
    Emitter = 6,
    Camera = 7,
    Mesh = 8,
};

/// How a sprite or a mesh meets what lies behind it. Stored in four bits; values past `Opaque` select nothing.
enum class BlendMode : std::uint32_t
{
    Alpha = 0,
    AddAlpha = 1,
    Add = 2,
    Premultiplied = 3,
    Opaque = 4,
};

struct ObjectFlags
{
    bool hidden = false;
    /// Drawn without blending, even at zero alpha.
    bool opaque = false;
    bool flipX = false;
    bool flipY = false;
    bool groupOpen = true;
    /// Editor state, kept and written back.
    bool switch1 = false;
    bool switch2 = false;
    bool switch3 = false;
};

using PropertyVisitor = std::function<void(Engine::CCustomPropertyList&)>;

/// What every object of a place document has: a name, a transform, a colour, user properties and perhaps a mask.
/// The document makes and owns its objects.
class CPlaceObject : public CPlaceAnimLink, public ISpriteRefSource
{
public:
    CPlaceObject(CPlaceDocument& document, ObjectKind kind);
    ~CPlaceObject() override;

    ObjectKind GetKind() const { return m_kind; }
    const Engine::CString& GetName() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }

    CPlaceDocument& GetDocument() const { return m_document; }
    /// The engine's handle of the object; null in a document that no place file holds.
    CPlaceObjectNode* GetNode() const { return m_node.get(); }
    void SetNode(std::unique_ptr<CPlaceObjectNode> node);
    /// Set for top-level objects only.
    CPlaceLayer* GetLayer() const { return m_layer; }
    CPlaceGroupObject* GetParentGroup() const { return m_parentGroup; }
    /// The layer of the object's top-level ancestor.
    CPlaceLayer* GetOwnerLayer() const;
    /// Takes the object out of its group or layer. The document still owns it.
    void Detach();

    ObjectFlags& GetFlags() { return m_flags; }
    const ObjectFlags& GetFlags() const { return m_flags; }
    bool IsHidden() const { return m_flags.hidden; }
    void SetHidden(bool hidden) { m_flags.hidden = hidden; }
    /// True when the object or a group above it is hidden.
    bool GetInheritedFlag() const;

    const Engine::CColor& GetColor() const { return m_color; }
    void SetColor(const Engine::CColor& color) { m_color = color; }
    /// Red in the lowest byte.
    void SetColor(std::uint32_t packed);
    /// Leaves all four channels on multiples of 1/255.
    void SetAlpha(float alpha);

    Engine::CCustomPropertyList& GetProperties() { return m_properties; }
    const Engine::CCustomPropertyList& GetProperties() const { return m_properties; }
    bool HasProperty(std::string_view name) const;

    /// The mask, or a spline object's curve, in the object's unit square; null when there is none.
    Engine::CSpline* GetSpline() const { return m_spline.get(); }
    /// Call `Refresh` afterwards when the object is a mesh or an emitter.
    void SetSpline(const Engine::CSpline& spline);

    CTransformRecord& GetTransform() { return m_transform; }
    const CTransformRecord& GetTransform() const { return m_transform; }
    CPlaceObject* GetTransformParent() const { return m_transformParent; }
    /// Throws CPlaceException when the link would close a loop.
    void SetTransformParent(CPlaceObject* parent);

    Engine::CMatrix34 GetLocalTransform() const { return m_transform.GetLocalTransform(); }
    Engine::CMatrix34 GetWorldTransform() const;
    /// Maps the unit square into the space of the file.
    Engine::CMatrix34 GetWorldMatrix() const;
    /// Mirrors the unit square onto itself as the flip flags say.
    Engine::CMatrix34 GetMirrorMatrix() const;
    /// Maps the object's unscaled pixels into the parent's space, rotating first and scaling second.
    Engine::CMatrix23 GetLocalMatrix() const;
    /// The scaled size in whole pixels.
    Engine::CPoint GetScreenSize() const;

    /// The object itself when it is exactly of class T, else null.
    template <class T>
    T* QueryInterface()
    {
        return typeid(*this) == typeid(T) ? static_cast<T*>(this) : nullptr;
    }

    /// Copies everything but the object's place in the document. The target must be of the same class.
    virtual void CopyTo(CPlaceObject& target) const;
    /// Rebuilds whatever depends on the spline.
    virtual void Refresh() {}
    /// Checks the loaded data and reports problems to the document.
    virtual void Validate() {}
    virtual void PostLoad() {}
    /// Writing begins with the kind; a reader has taken that already to make the object.
    virtual void Serialize(Engine::CArchive& archive, int documentVersion);
    /// The ID under which the document's latest write stores this object.
    std::uint32_t GetWriteID() const;

    void EnumSpriteRefs(const SpriteRefVisitor&) override {}
    virtual void VisitProperties(const PropertyVisitor& visitor) { visitor(m_properties); }
    std::string_view GetAnimClassName() const override;

protected:
    void SetKind(ObjectKind kind) { m_kind = kind; }
    /// Old files kept spline points in the parent's pixels; this moves them into the unit square.
    void ConvertOldSpline();

private:
    friend class CPlaceGroupObject;
    friend class CPlaceLayer;

    void MoveInto(std::vector<CPlaceObject*>& list, int position);
    void SerializeFlags(Engine::CArchive& archive);
    void SerializeParent(Engine::CArchive& archive);
    void SerializeMask(Engine::CArchive& archive);

    CPlaceDocument& m_document;
    ObjectKind m_kind;
    ObjectFlags m_flags;
    CTransformRecord m_transform;
    Engine::CColor m_color{1, 1, 1, 1};
    CPlaceObject* m_transformParent = nullptr;
    CPlaceGroupObject* m_parentGroup = nullptr;
    CPlaceLayer* m_layer = nullptr;
    Engine::CString m_name;
    Engine::CCustomPropertyList m_properties;
    std::unique_ptr<Engine::CSpline> m_spline;
    std::unique_ptr<CPlaceObjectNode> m_node;
};

/// Stands for a position.
class CPlacePointObject : public CPlaceObject
{
public:
    explicit CPlacePointObject(CPlaceDocument& document) : CPlaceObject(document, ObjectKind::Point) {}
};

/// Carries a curve: `GetSpline` is never null.
class CPlaceSplineObject : public CPlaceObject
{
public:
    explicit CPlaceSplineObject(CPlaceDocument& document);

    void Serialize(Engine::CArchive& archive, int documentVersion) override;
};

} // namespace PlaceSDK
