#pragma once

#include "engine/core/string.h"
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

    /// Three passes, tried in this order whatever their sizes: pass k matches within dividend k / divider, a length
    /// in the unit square.
    struct Tuning
    {
        float divider = 16.0f;
        std::array<float, 3> dividends{12.0f, 8.5f, 6.0f};
    };

    /// As a result, none; as a request, any.
    static constexpr int32_t kNoSymbol = -1;

    CGestureRecognizer() = default;
    explicit CGestureRecognizer(const Tuning& tuning) : m_tuning(tuning) {}
    const Tuning& GetTuning() const { return m_tuning; }
    void SetTuning(const Tuning& tuning) { m_tuning = tuning; }

    /// Each template is one way to draw the symbol. One without width or height never matches.
    void AddSymbol(std::string_view name, std::span<const Points> templates);
    /// In the order in which they were added.
    const std::vector<Engine::CString>& GetSymbolNames() const { return m_names; }
    /// The index of the first symbol that matches, among all or just the requested one.
    int32_t Recognize(Points stroke, int32_t requested = kNoSymbol) const;

private:
    Tuning m_tuning;
    std::vector<Engine::CString> m_names;
    std::vector<std::vector<Points>> m_symbols;
};
