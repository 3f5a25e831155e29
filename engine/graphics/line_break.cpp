#include "engine/graphics/line_break.h"

#include "engine/graphics/line_break_classes.h"

#include <algorithm>
#include <array>

namespace Engine::Graphics
{
namespace
{

using namespace LineBreakClasses;

constexpr ClassRange kClassRanges[] = {
#include "line_break_classes.inc"
};

constexpr char kDirect = '_';
constexpr char kAfterSpace = '%';
constexpr char kMarkAfterSpace = '#';
constexpr char kMarkNever = '@';

// Row: the class of the run before the position. Column: the class after it. '^' never breaks.
constexpr std::string_view kLineBreakPairTable[JT + 1] = {
    "^^^^^^^^^^^^^^^^^^^^@^^^^^^", // OP
    "_^^%%^^^^%%____%%__^#^_____", // CL
    "_^^%%^^^^%%%%__%%__^#^_____", // CP
    "^^^%%%^^^%%%%%%%%%%^#^%%%%%", // QU
    "%^^%%%^^^%%%%%%%%%%^#^%%%%%", // GL
    "_^^%%%^^^______%%__^#^_____", // NS
    "_^^%%%^^^______%%__^#^_____", // EX
    "_^^%%%^^^__%___%%__^#^_____", // SY
    "_^^%%%^^^__%%__%%__^#^_____", // IS
    "%^^%%%^^^__%%%_%%__^#^%%%%%", // PR
    "%^^%%%^^^__%%__%%__^#^_____", // PO
    "%^^%%%^^^%%%%_%%%__^#^_____", // NU
    "%^^%%%^^^__%%_%%%__^#^_____", // AL
    "_^^%%%^^^_%___%%%__^#^_____", // ID
    "_^^%%%^^^_____%%%__^#^_____", // IN
    "_^^%_%^^^__%___%%__^#^_____", // HY
    "_^^%_%^^^______%%__^#^_____", // BA
    "%^^%%%^^^%%%%%%%%%%^#^%%%%%", // BB
    "_^^%%%^^^______%%_^^#^_____", // B2
    "___________________^_______", // ZW
    "%^^%%%^^^__%%_%%%__^#^_____", // CM
    "%^^%%%^^^%%%%%%%%%%^#^%%%%%", // WJ
    "_^^%%%^^^_%___%%%__^#^___%%", // H2
    "_^^%%%^^^_%___%%%__^#^____%", // H3
    "_^^%%%^^^_%___%%%__^#^%%%%_", // JL
    "_^^%%%^^^_%___%%%__^#^___%%", // JV
    "_^^%%%^^^_%___%%%__^#^____%", // JT
};

BreakClass ClassOf(char16_t character)
{
    static const auto lineBreakClasses = [] {
        std::array<BreakClass, 0x10000> classes;
        classes.fill(XX);
        for (const ClassRange& range : kClassRanges)
            std::fill(classes.begin() + range.first, classes.begin() + range.last + 1, range.breakClass);
        return classes;
    }();
    return lineBreakClasses[character];
}

BreakClass ResolveFirst(BreakClass breakClass)
{
    if (breakClass == NL || breakClass == LF)
        return BK;
    return breakClass == SP ? WJ : breakClass;
}

BreakClass ResolveLater(BreakClass breakClass)
{
    if (breakClass == XX || breakClass == SA)
        return AL;
    return breakClass == AI ? ID : breakClass;
}

LineBreak BreakInPair(BreakClass& run, BreakClass next, bool afterSpace)
{
    const char rule = run <= JT && next <= JT ? kLineBreakPairTable[run][next] : '^';
    if (rule != kMarkNever || afterSpace)
        run = next;
    const bool allowed = rule == kDirect || (afterSpace && (rule == kAfterSpace || rule == kMarkAfterSpace));
    return allowed ? LineBreak::Allowed : LineBreak::Prohibited;
}

/// Decides on the position before `next` and moves the run on.
LineBreak BreakBefore(BreakClass& run, BreakClass next, bool afterSpace)
{
    if (run == BK || (run == CR && next != LF))
    {
        run = ResolveFirst(next);
        return LineBreak::Mandatory;
    }
    switch (next)
    {
    case SP:
        return LineBreak::Prohibited;
    case CR:
        run = CR;
        return LineBreak::Prohibited;
    case CB:
        run = BA;
        return LineBreak::Allowed;
    case BK:
    case NL:
    case LF:
        run = BK;
        return LineBreak::Prohibited;
    default:
        return BreakInPair(run, next, afterSpace);
    }
}

} // namespace

void ClassifyLineBreaks(std::u16string_view text, std::vector<LineBreak>& breaks)
{
    breaks.assign(text.size(), LineBreak::Mandatory);
    if (text.empty())
        return;
    BreakClass run = ResolveFirst(ClassOf(text[0]));
    for (std::size_t i = 1; i < text.size(); ++i)
        breaks[i - 1] = BreakBefore(run, ResolveLater(ClassOf(text[i])), ClassOf(text[i - 1]) == SP);
}

} // namespace Engine::Graphics
