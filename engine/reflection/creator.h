#pragma once

#include "engine/reflection/parameter.h"
#include "engine/reflection/reflected_item.h"
#include "engine/reflection/value.h"

namespace Engine::Reflection
{

/// A source of memory for created objects. Whoever passes one destroys the object and gives its memory back.
class IAllocator
{
public:
    /// Memory aligned for any ordinary type. With null, nothing is constructed and the creator yields a null pointer.
    virtual void* Allocate(std::size_t size) = 0;
    /// Called only when construction fails.
    virtual void Free(void* memory) = 0;

protected:
    ~IAllocator() = default;
};

/// One registered way to construct a class.
class CCreator final : public CReflectedItem
{
public:
    /// Builds a `type` in `memory`, or on the heap when that is null, and boxes it (a class) or is it (a value type).
    using Construct = CValue (*)(TypeId& type, ArgumentFrame arguments, void* memory);

    /// `objectSize` is 0 where the result is a plain value that needs no memory.
    CCreator(const CClassDescriptor& owner, ParameterList parameters, std::size_t objectSize, Construct construct);

    const CClassDescriptor& GetOwner() const { return m_owner; }
    const ParameterList& GetParameters() const { return m_parameters; }

    /// Each argument must be of exactly its parameter's type. Surplus arguments are ignored, except that a creator
    /// without parameters accepts none.
    bool Accepts(ArgumentFrame arguments) const;

    /// The new object as a boxed pointer, which the caller takes over. A failure gives the memory back.
    CValue Invoke(ArgumentFrame arguments, IAllocator* allocator = nullptr) const;

    void CollectRelated(std::vector<const CReflectedItem*>& items) const override;

private:
    const CClassDescriptor& m_owner;
    ParameterList m_parameters;
    std::size_t m_objectSize;
    Construct m_construct;
};

} // namespace Engine::Reflection
