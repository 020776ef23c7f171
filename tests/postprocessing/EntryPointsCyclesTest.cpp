// Post-processors of one locale made, run over a sample page and deleted, a thousand times: every
// run gives the same words, and nothing any of them built is left behind.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The leak checker sees what the cycles leave behind: a thousand cycles, in four test
// programs that run side by side. Without it a few cycles show that the runs agree.
constexpr int cycles = 250;
#else
constexpr int cycles = 5;
#endif

#include "TextRecoPostProcessing.h"
#include "postprocessing/RecordFixture.h"

namespace OMNA {
namespace {

using testing::loadPage;
using testing::Records;

// What a run leaves in each record written, line ids aside (they count on across runs).
using Output = std::vector<std::pair<std::u16string, uint32_t>>;

Output outputOf(const Records& records, unsigned short count) {
    Output output;
    for (unsigned short i = 0; i < count; ++i) {
        const _xetRecognizedText& r = records[i];
        output.emplace_back(
            std::u16string(reinterpret_cast<const char16_t*>(r.text), r.letterCount), r.category);
    }
    return output;
}

class EntryPointCycles : public ::testing::TestWithParam<int> {};

TEST_P(EntryPointCycles, USAPostProcessorsMadeRunAndDeletedLeaveNothingBehind) {
    const Records page = loadPage("sample_en_1");
    ASSERT_FALSE(page.empty());
    // Room for the words that splitting adds.
    const unsigned capacity = static_cast<unsigned>(2 * page.size());

    Output first;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        TextReco_PostProcessingInit(0xFFFFFFFFu, TEXTRECO_LOCALE_USA, 0);
        Records records = page;
        records.resize(capacity);
        unsigned short count = static_cast<unsigned short>(page.size());
        ASSERT_EQ(TextReco_PostProcessing(records.data(), &count, capacity), 0);
        const Output output = outputOf(records, count);
        if (cycle == 0) first = output;
        ASSERT_EQ(output, first) << "cycle " << cycle;
        // Every other post-processor is deleted by the next Init instead of DeInit.
        if (cycle % 2 == 1) TextReco_PostProcessingDeInit();
    }
    TextReco_PostProcessingDeInit();
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

INSTANTIATE_TEST_SUITE_P(Quarters, EntryPointCycles, ::testing::Range(0, 4));

}  // namespace
}  // namespace OMNA
