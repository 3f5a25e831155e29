#pragma once

#include "engine/core/referenced.h"

#include <string_view>

namespace Engine::Scene
{
class CAnimatable;
}

namespace PlaceSDK
{
/// The part of a place object, mesh modifier or morph target through which a scene drives it. The link keeps the
/// animated object alive; that object points back without a reference, and is told when the link lets go of it.
/// It is declared this low because every scene class's creator takes one as "pTarget".
class CPlaceAnimLink
{
public:
    CPlaceAnimLink();
    CPlaceAnimLink(const CPlaceAnimLink&) = delete;
    CPlaceAnimLink& operator=(const CPlaceAnimLink&) = delete;
    virtual ~CPlaceAnimLink();

    /// The registered name of the animated class made for this kind of target.
    virtual std::string_view GetAnimClassName() const = 0;
    /// Makes an object of that class for this link, which holds it from then on.
    virtual Engine::CRefPointer<Engine::Scene::CAnimatable> CreateAnimObject();
    /// Replaces the animated object by a new one.
    virtual void RefreshAnimObject();

    /// Null while nothing animates the target.
    Engine::Scene::CAnimatable* GetAnimObject() const;
    /// The object held before loses its target.
    void SetAnimObject(Engine::Scene::CAnimatable* object);
    /// The animated object loses its target and its controllers; a scene that still holds it evaluates nothing.
    void ReleaseAnimObject();

private:
    Engine::CRefPointer<Engine::Scene::CAnimatable> m_animObject;
};
} // namespace PlaceSDK
