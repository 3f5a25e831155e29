#pragma once

#include <string_view>
#include <vector>

namespace Engine
{
class CRandom;
}

namespace Engine::Sound
{

/// A number that is left to chance: a list of numbers and ranges, written "80, 90" or "-20/20".
class CValueList
{
public:
    explicit CValueList(float defaultValue) : m_default(defaultValue) {}

    /// Appends the entries of the text. Throws CException, without a message, when it is malformed.
    void Parse(std::string_view text);

    /// One of the entries, and a value within it; the default when there are none.
    float Pick(CRandom& random) const;

private:
    struct Range
    {
        float min;
        float max;
    };

    std::vector<Range> m_entries;
    float m_default;
};

} // namespace Engine::Sound
