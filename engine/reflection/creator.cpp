#include "engine/reflection/creator.h"

#include "engine/reflection/class_descriptor.h"

#include <algorithm>

namespace Engine::Reflection
{

CCreator::CCreator(const CClassDescriptor& owner, ParameterList parameters, std::size_t objectSize, Construct construct)
    : m_owner(owner), m_parameters(std::move(parameters)), m_objectSize(objectSize), m_construct(construct)
{
}

bool CCreator::Accepts(ArgumentFrame arguments) const
{
    if (m_parameters.empty())
        return arguments.empty();
    return arguments.size() >= m_parameters.size() &&
           std::equal(m_parameters.begin(), m_parameters.end(), arguments.begin(),
                      [](const CParameter& parameter, const CValue& argument) {
                          return parameter.type == &argument.GetType();
                      });
}

CValue CCreator::Invoke(ArgumentFrame arguments, IAllocator* allocator) const
{
    if (arguments.size() < m_parameters.size())
        ThrowUnableToConvert();
    if (!allocator || m_objectSize == 0)
        return m_construct(m_owner.GetTypeId(), arguments, nullptr);

    void* memory = allocator->Allocate(m_objectSize);
    if (!memory)
        return CValue::FromPointer(m_owner.GetPointerType()->GetTypeId(), nullptr);
    try
    {
        return m_construct(m_owner.GetTypeId(), arguments, memory);
    }
    catch (...)
    {
        allocator->Free(memory);
        throw;
    }
}

void CCreator::CollectRelated(std::vector<const CReflectedItem*>& items) const
{
    for (const CClassDescriptor* base : m_owner.GetBases())
    {
        const auto& creators = base->GetConstructors();
        const auto same = std::ranges::find_if(
            creators, [&](const auto& creator) { return HaveSameSignature(creator->m_parameters, m_parameters); });
        if (same != creators.end())
            items.push_back(same->get());
    }
}

} // namespace Engine::Reflection
