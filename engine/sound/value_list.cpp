#include "engine/sound/value_list.h"

#include "engine/core/exception.h"
#include "engine/core/number_reader.h"
#include "engine/geometry/random.h"

#include <algorithm>

namespace Engine::Sound
{
namespace
{

// Line breaks are not blanks here.
void SkipSpacesAndTabs(std::string_view text, size_t& position)
{
    position = std::min(text.find_first_not_of(" \t", position), text.size());
}

/// Takes the blanks round the number too.
float ReadNumber(std::string_view text, size_t& position)
{
    SkipSpacesAndTabs(text, position);
    float number = 0.0f;
    if (text.find_first_of("-.0123456789", position) != position || !ParseFloatToken(text, position, number))
        throw CException();
    SkipSpacesAndTabs(text, position);
    return number;
}

} // namespace

void CValueList::Parse(std::string_view text)
{
    size_t position = 0;
    do
    {
        const float min = ReadNumber(text, position);
        m_entries.push_back({min, MatchToken(text, position, "/") ? ReadNumber(text, position) : min});
    } while (MatchToken(text, position, ","));

    if (position != text.size())
        throw CException();
}

float CValueList::Pick(CRandom& random) const
{
    if (m_entries.empty())
        return m_default;
    const Range& range = m_entries[m_entries.size() > 1 ? random.Next() % m_entries.size() : 0];
    return random.NextRange(range.min, range.max);
}

} // namespace Engine::Sound
