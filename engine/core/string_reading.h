#pragma once

#include "engine/core/string.h"

#include <algorithm>

namespace Engine
{

/// The text from `position` up to the next line break or the end, and `position` moved past both. A break is LF, CR,
/// or CR LF taken as one. At the end of the text it gives the empty string and leaves `position` alone.
template <class Char>
CBasicString<Char> ReadLine(const CBasicString<Char>& text, int& position)
{
    using View = typename CBasicString<Char>::View;
    constexpr Char kLineBreaks[] = {Char('\n'), Char('\r'), Char()};
    constexpr Char kCrLf[] = {Char('\r'), Char('\n')};

    const View all = text.AsView();
    const auto start = static_cast<size_t>(std::clamp(position, 0, text.Length()));
    if (start == all.size())
        return {};

    const size_t stop = std::min(all.find_first_of(kLineBreaks, start), all.size());
    size_t next = stop;
    if (next < all.size())
        next += all.substr(next, 2) == View(kCrLf, 2) ? 2 : 1;
    position = static_cast<int>(next);
    return CBasicString<Char>(all.substr(start, stop - start));
}

/// The text from `start` up to the next colon, or to the end when there is none.
template <class Char>
CBasicString<Char> MidToColon(const CBasicString<Char>& text, int start)
{
    using View = typename CBasicString<Char>::View;
    const View all = text.AsView();
    const auto from = static_cast<size_t>(std::clamp(start, 0, text.Length()));
    const size_t colon = all.find(Char(':'), from);
    return CBasicString<Char>(all.substr(from, colon == View::npos ? View::npos : colon - from));
}

} // namespace Engine
