#include "engine/reflection/services.h"

#include "engine/core/exception.h"

namespace Engine::Reflection
{
namespace
{

CValue Calculate(const CCalculator::Operation& operation, const CValue& a, const CValue& b)
{
    if (!operation)
        throw CCalculationNotPermittedException();
    return operation(a, b);
}

} // namespace

bool CComparator::LessOrEqual(const CValue& a, const CValue& b) const
{
    if (!lessOrEqual)
        throw CComparisonOperatorNotSupportedException();
    return lessOrEqual(a, b);
}

CValue CCalculator::Add(const CValue& a, const CValue& b) const
{
    return Calculate(add, a, b);
}

CValue CCalculator::Subtract(const CValue& a, const CValue& b) const
{
    return Calculate(subtract, a, b);
}

CValue CCalculator::Multiply(const CValue& a, const CValue& b) const
{
    return Calculate(multiply, a, b);
}

CValue CCalculator::Divide(const CValue& a, const CValue& b) const
{
    return Calculate(divide, a, b);
}

} // namespace Engine::Reflection
