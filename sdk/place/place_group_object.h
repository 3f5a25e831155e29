#pragma once

#include "sdk/place/place_object.h"

#include <vector>

namespace PlaceSDK
{

/// Holds objects that are hidden and drawn together. A group does not move its children; transform parents do.
class CPlaceGroupObject : public CPlaceObject
{
public:
    explicit CPlaceGroupObject(CPlaceDocument& document) : CPlaceObject(document, ObjectKind::Group) {}

    /// In drawing order.
    const std::vector<CPlaceObject*>& GetChildren() const { return m_children; }
    /// Moves the object here from wherever it stands; a negative position appends.
    void AddObject(CPlaceObject& object, int position = -1);

    void Serialize(Engine::CArchive& archive, int documentVersion) override;
    void EnumSpriteRefs(const SpriteRefVisitor& visitor) override;
    void VisitProperties(const PropertyVisitor& visitor) override;

private:
    friend class CPlaceObject;

    std::vector<CPlaceObject*> m_children;
};

} // namespace PlaceSDK
