#include "game/puzzles/gesture_recognizer.h"

#include <gtest/gtest.h>

using Points = CGestureRecognizer::Points;

TEST(GestureRecognizer, ComparesShapesWhateverTheirPlaceSizeAndDirection)
{
    const Points vee{{0, 0}, {5, 10}, {10, 0}};
    const Points corner{{0, 0}, {0, 10}, {10, 10}};
    const Points flat{{0, 0}, {10, 0}};
    CGestureRecognizer recognizer({.divider = 20, .dividends = {1, 2, 4}});
    recognizer.AddSymbol("vee", std::vector<Points>{vee});
    recognizer.AddSymbol("angle", std::vector<Points>{flat, corner, vee});
    EXPECT_EQ(recognizer.GetSymbolNames(), (std::vector<Engine::CString>{"vee", "angle"}));

    const struct
    {
        const char* what;
        Points stroke;
        int requested;
        int expected;
    } cases[] = {
        {"backwards, stretched and moved", {{400, 50}, {250, 70}, {100, 50}}, -1, 0},
        {"a later template", corner, -1, 1},
        {"only the requested symbol", vee, 1, 1},
        {"not the requested symbol", corner, 0, -1},
        {"no such symbol", vee, 2, -1},
        {"within the last tolerance", {{0, 0}, {68, 100}, {100, 0}}, -1, 0},
        {"beyond it", {{0, 0}, {72, 100}, {100, 0}}, -1, -1},
        {"a stray point", {{0, 0}, {5, 10}, {10, 0}, {5, 2}}, -1, -1},
        {"a missing point", {{0, 0}, {10, 10}}, -1, -1},
        {"no height", flat, -1, -1},
        {"no points", {}, -1, -1},
    };
    for (const auto& [what, stroke, requested, expected] : cases)
        EXPECT_EQ(recognizer.Recognize(stroke, requested), expected) << what;
}

TEST(GestureRecognizer, StartsWithItsLoosestPassFirst)
{
    // The stroke's corner lies 0.5 from the vee's tip: within 12 / 16 but not within 6 / 16.
    const Points stroke{{0, 0}, {10, 10}, {10, 0}};
    CGestureRecognizer recognizer;
    recognizer.AddSymbol("vee", std::vector<Points>{{{0, 0}, {5, 10}, {10, 0}}});
    recognizer.AddSymbol("flag", std::vector<Points>{stroke});
    EXPECT_EQ(recognizer.Recognize(stroke), 0);

    recognizer.SetTuning({.divider = 16, .dividends = {6, 8.5f, 12}});
    EXPECT_EQ(recognizer.Recognize(stroke), 1);
}

TEST(GestureRecognizer, ATemplateOfAnyHeightAboveNoneIsAShape)
{
    CGestureRecognizer recognizer;
    recognizer.AddSymbol("flat", std::vector<Points>{{{0, 0}, {10, 0}}});
    recognizer.AddSymbol("low vee", std::vector<Points>{{{0, 0}, {5, 1e-7f}, {10, 0}}});
    EXPECT_EQ(recognizer.Recognize({{0, 0}, {5, 10}, {10, 0}}), 1);
}
