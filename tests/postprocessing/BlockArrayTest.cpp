// BlockArray: filled construction, storage that only grows, zeroed growth, and the fatal
// assertion when storage cannot be had.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>

#include "postprocessing/AllocationFailure.h"
#include "postprocessing/BlockArray.h"

namespace OMNA {
namespace {

// Four 32-bit fields make 16 bytes an element, so the death test's request for UINT32_MAX of them
// comes to nearly 64 GiB, far above the allocation limit.
struct Rect {
    int32_t x, y, width, height;
};

TEST(BlockArray, ConstructionFillsEveryElement) {
    const BlockArray<Rect> rects(3, Rect{1, 2, 3, 4});
    ASSERT_EQ(rects.count, 3u);
    EXPECT_EQ(rects.capacity, 3u);
    for (uint32_t i = 0; i < rects.count; ++i) {
        EXPECT_EQ(rects[i].x, 1);
        EXPECT_EQ(rects[i].height, 4);
    }

    const BlockArray<int32_t> empty(0, 7);
    EXPECT_EQ(empty.count, 0u);
    EXPECT_EQ(empty.capacity, 0u);
    EXPECT_EQ(empty.data, nullptr);
}

TEST(BlockArray, StorageGrowsKeepingTheElementsAndNeverShrinks) {
    BlockArray<int32_t> marks(2, 5);
    marks.adjustBlock(16);
    EXPECT_EQ(marks.capacity, 16u);
    EXPECT_EQ(marks.count, 2u);
    EXPECT_EQ(marks[0], 5);
    EXPECT_EQ(marks[1], 5);

    // Neither a smaller adjustBlock nor a shrinking resize may move the block, so the pointer
    // taken here must still match afterwards.
    const int32_t* storage = marks.data;
    marks.adjustBlock(4);
    marks.resize(1);
    EXPECT_EQ(marks.capacity, 16u);
    EXPECT_EQ(marks.data, storage);
    EXPECT_EQ(marks.count, 1u);
}

TEST(BlockArray, ResizeZeroesTheElementsItAdds) {
    BlockArray<int32_t> marks(3, 9);
    // Shrinking first can leave an old 9 in the third slot, which lies within the capacity of 3.
    // Growing to 5 must clear that slot as well as the new storage.
    marks.resize(2);
    marks.resize(5);
    ASSERT_EQ(marks.count, 5u);
    const int32_t expected[] = {9, 9, 0, 0, 0};
    for (uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(marks[i], expected[i]) << i;
}

TEST(BlockArrayDeathTest, StorageThatCannotBeHadEndsTheProcess) {
    BlockArray<Rect> rects;
    // EXPECT_EXIT runs the block in a child process, so a cap set there does not reach the other
    // tests.
    EXPECT_EXIT(
        {
            failLargeAllocations();
            rects.adjustBlock(UINT32_MAX);
        },
        ::testing::KilledBySignal(SIGABRT),
        "OMNA: ASSERT FAILED at adjustBlock:477\ncondition: !\\(newBlock!=__null\\)");
}

}  // namespace
}  // namespace OMNA
