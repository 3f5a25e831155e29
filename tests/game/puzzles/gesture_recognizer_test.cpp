#include "game/puzzles/gesture_recognizer.h"

#include <gtest/gtest.h>

using Points = CGestureRecognizer::Points;

TEST(GestureRecognizer, ComparesShapesWhateverTheirPlaceSizeAndDirection)
{
    const Points vee{{0, 0}, {5, 10}, {10, 0}};
    const Points corner{{0, 0}, {0, 10}, {10, 10}};
    const Points flat{{0, 0}, {10, 0}};
    CGestureRecognizer recognizer({0.05f, 0.1f, 0.2f});
    recognizer.AddSymbol(std::vector<Points>{vee});
    recognizer.AddSymbol(std::vector<Points>{flat, corner, vee});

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
