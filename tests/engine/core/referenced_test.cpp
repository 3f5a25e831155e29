#include "engine/core/referenced.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

class Counted : public CReferenced
{
public:
    explicit Counted(int& destructions) : m_destructions(destructions)
    {
        const ConstructionGuard guard(*this);
        const CRefPointer<Counted> self = this;
    }

    ~Counted() override
    {
        const CRefPointer<Counted> self = this;
        ++m_destructions;
    }

private:
    int& m_destructions;
};

} // namespace

TEST(Referenced, TheLastStrongPointerDestroysOnceAndWeakPointersSeeIt)
{
    int destructions = 0;
    CRefPointer<Counted> strong = MakeRef<Counted>(destructions);
    CRefPointer<CReferenced> base = strong;
    const CWeakPointer<Counted> weak = strong;
    const CWeakPointer<Counted> weakCopy = weak;

    strong = *&strong;
    strong.Reset();
    EXPECT_EQ(weakCopy.Lock(), base);
    EXPECT_EQ(destructions, 0);

    base.Reset();
    EXPECT_EQ(destructions, 1);
    EXPECT_FALSE(weak.Lock());
    EXPECT_EQ(weakCopy, CWeakPointer<Counted>());
}

TEST(Referenced, AWeakPointerNeverFreesAnObjectThatNobodyHoldsYet)
{
    int destructions = 0;
    auto* object = new Counted(destructions);
    EXPECT_FALSE(CWeakPointer<Counted>(object).Lock());
    EXPECT_EQ(destructions, 0);

    CRefPointer<Counted>(object).Reset();
    EXPECT_EQ(destructions, 1);
}
