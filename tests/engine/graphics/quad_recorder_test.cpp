#include "engine/graphics/quad_recorder.h"

#include <gtest/gtest.h>

using namespace Engine::Graphics;

namespace
{
/// More distinct quads than the index has buckets, so that every bucket holds several keys.
constexpr int kManyQuads = 2000;

QuadRecord RecordAt(float x, std::uint32_t color = 0xFFFFFFFF)
{
    Quad quad;
    for (QuadVertex& vertex : quad)
        vertex = {.x = x, .y = 2 * x, .color = color};
    return {quad, nullptr, {}};
}

QuadRecorder::Entry EntryOf(QuadRecord record)
{
    QuadRecorder single;
    single.Add(std::move(record));
    return single.GetEntries().front();
}
} // namespace

TEST(QuadRecorderTest, FindsEveryRecordedQuadAndNoOther)
{
    QuadRecorder recorder;
    for (int index = 0; index < kManyQuads; ++index)
        recorder.Add(RecordAt(static_cast<float>(index)));
    // A repeated quad is listed again, since it is drawn again, and found as before.
    recorder.Add(RecordAt(7));
    ASSERT_EQ(recorder.GetEntries().size(), kManyQuads + 1U);

    for (int index = 0; index < kManyQuads; ++index)
        EXPECT_TRUE(recorder.Contains(EntryOf(RecordAt(static_cast<float>(index))))) << index;
    EXPECT_TRUE(recorder.Contains(EntryOf(RecordAt(7))));
    EXPECT_FALSE(recorder.Contains(EntryOf(RecordAt(kManyQuads))));
    EXPECT_FALSE(recorder.Contains(EntryOf(RecordAt(7, 0xFF000000)))) << "another colour draws something else";
}

TEST(QuadRecorderTest, ForgetsItsQuadsWhenTheIndexIsCleared)
{
    QuadRecorder recorder;
    for (int index = 0; index < kManyQuads; ++index)
        recorder.Add(RecordAt(static_cast<float>(index)));

    recorder.ClearIndex();
    EXPECT_EQ(recorder.GetEntries().size(), static_cast<size_t>(kManyQuads)) << "the list stays";
    for (int index = 0; index < kManyQuads; ++index)
        EXPECT_FALSE(recorder.Contains(EntryOf(RecordAt(static_cast<float>(index))))) << index;

    // A quad added after the clearing is found, though an older one of the same bucket is still listed.
    recorder.Add(RecordAt(3));
    EXPECT_TRUE(recorder.Contains(EntryOf(RecordAt(3))));
    EXPECT_FALSE(recorder.Contains(EntryOf(RecordAt(4))));

    recorder.Clear();
    EXPECT_TRUE(recorder.GetEntries().empty());
    EXPECT_FALSE(recorder.Contains(EntryOf(RecordAt(3))));
    recorder.Add(RecordAt(4));
    EXPECT_TRUE(recorder.Contains(EntryOf(RecordAt(4))));
}
