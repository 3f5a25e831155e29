#pragma once

#include "engine/geometry/vector.h"

#include <array>
#include <span>
#include <vector>

/// Tells which symbol a stroke shows. Stroke and template are each stretched over the unit square, and match when every
/// point of either lies near a point of the other; so place, size, proportions and direction do not count.
class CGestureRecognizer
{
public:
    using Points = std::vector<Engine::CVector2>;
    /// Lengths in the unit square, tried in this order.
    using Tolerances = std::array<float, 3>;

    /// As a result, none; as a request, any.
    static constexpr int32_t kNoSymbol = -1;

    explicit CGestureRecognizer(const Tolerances& tolerances) : m_tolerances(tolerances) {}

    /// Each template is one way to draw the symbol. One without width or height never matches.
    void AddSymbol(std::span<const Points> templates);
    /// The index of the first symbol that matches, among all or just the requested one.
    int32_t Recognize(Points stroke, int32_t requested = kNoSymbol) const;

private:
    Tolerances m_tolerances;
    std::vector<std::vector<Points>> m_symbols;
};
