#pragma once

#include "engine/scene/animatable.h"
#include "engine/scene/place_anim_link.h"

/// The animatable face of a place object, mesh modifier or morph target: its properties are those of the target, in
/// the units of animation data. Without a target setters do nothing and getters give zero.
class CAniObjectBase : public Engine::Scene::CAnimatable
{
public:
    PlaceSDK::CPlaceAnimLink* GetTarget() const { return m_target; }
    /// Makes the link hold this object; null leaves it without a target. Throws PlaceSDK::CPlaceException for a target
    /// that lacks what this class writes.
    void Bind(PlaceSDK::CPlaceAnimLink* target);
    void OnUnlinked(const PlaceSDK::CPlaceAnimLink& link) override;

protected:
    /// In percent, 100 stands for 1.
    static constexpr float kFromPercent = 0.01f;
    static constexpr float kToPercent = 100.0f;

    /// Ends the constructor of every class that can be created.
    template <class Self>
    void Initialize(Self* self, PlaceSDK::CPlaceAnimLink* target)
    {
        SetReflectionInstance(Engine::Reflection::CValue(self));
        Bind(target);
    }

    virtual bool Accepts(const PlaceSDK::CPlaceAnimLink& target) const = 0;
    /// `T` is a class that `Accepts` insists on.
    template <class T>
    T* GetTargetAs() const
    {
        return static_cast<T*>(m_target);
    }
    /// The link goes on holding this object.
    void ForgetTarget() { m_target = nullptr; }

private:
    PlaceSDK::CPlaceAnimLink* m_target = nullptr;
};
