#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace Engine::Reflection
{

/// Base of the marks that registration hangs on classes and properties. Their meaning belongs to whoever reads them.
class CAttribute
{
public:
    virtual ~CAttribute() = default;
};

using CClassAttribute = CAttribute;

/// Base of classes, creators, methods and properties: something that carries attributes and may have counterparts in
/// the base classes.
class CReflectedItem
{
public:
    CReflectedItem() = default;
    CReflectedItem(const CReflectedItem&) = delete;
    CReflectedItem& operator=(const CReflectedItem&) = delete;
    virtual ~CReflectedItem();

    /// Appends what corresponds to this item in each direct base, in base order; for a class, the bases themselves.
    virtual void CollectRelated(std::vector<const CReflectedItem*>& items) const = 0;

    void AddAttribute(std::unique_ptr<CAttribute> attribute);
    const std::vector<std::unique_ptr<CAttribute>>& GetAttributes() const { return m_attributes; }

    /// The first attribute of exactly this class: the item's own, else that of the related items, depth first.
    template <class A>
    const A* FindAttribute() const
    {
        return static_cast<const A*>(FindAttribute(typeid(A)));
    }

private:
    const CAttribute* FindAttribute(const std::type_info& type) const;

    std::vector<std::unique_ptr<CAttribute>> m_attributes;
};

} // namespace Engine::Reflection
