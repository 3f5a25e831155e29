#pragma once

#include "engine/scene/objects/ani_object_base.h"

#include <span>

/// The base of the animated faces of mesh modifiers and morph targets. A class that writes into its target narrows
/// `Accepts` to that target's class, and its constructor ends with `Initialize(this, target)`.
class CAniMeshBaseModifier : public CAniObjectBase
{
protected:
    /// Anything but a place object.
    bool Accepts(const PlaceSDK::CPlaceAnimLink& target) const override;
};

/// Stores the animated objects of a mesh's modifiers or of a modifier's morph targets: a count, then the index and the
/// record of each. Reading binds each to its link and makes `owner` refer to it; an index past the links leaves the
/// object without a target.
void SerializeLinkedChildren(Engine::CArchive& archive, int version, Engine::Scene::CAnimatable& owner,
                             std::span<PlaceSDK::CPlaceAnimLink* const> links);
