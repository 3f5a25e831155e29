#include "engine/core/referenced.h"

namespace Engine
{
namespace
{

// So high that references which a destructor takes and drops never start a second destruction.
constexpr int32_t kCountWhileDestroying = 0x40000000;

} // namespace

CReferenced::~CReferenced()
{
    CutWeakLink();
}

void CReferenced::Destroy() const
{
    m_strongCount = kCountWhileDestroying;
    CutWeakLink();
    delete this;
}

CReferenced::WeakLink* CReferenced::AcquireWeakLink() const
{
    if (!m_weakLink)
        m_weakLink = new WeakLink{.object = this, .holders = 1};
    ++m_weakLink->holders;
    return m_weakLink;
}

void CReferenced::CutWeakLink() const
{
    if (WeakLink* link = std::exchange(m_weakLink, nullptr))
    {
        link->object = nullptr;
        link->Release();
    }
}

void CReferenced::WeakLink::Release()
{
    if (--holders == 0)
        delete this;
}

} // namespace Engine
