// Pins the whole output of the six sample pages: each page runs through the host's entry
// points for its locale, with every category and with each category alone, and every output
// record's line, category, text, address text, rectangle and date-time field strings must read
// exactly as the golden file committed beside this test. Guards speed work that must not change a
// single result.
//
// To write a new golden file after an intended change of results, run this test with
// OMNA_GOLDEN_OUT=<path>; the actual listing is written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "TextRecoPostProcessing.h"
#include "builders/Today.h"
#include "postprocessing/RecordFixture.h"

namespace OMNA {
namespace {

using testing::loadPage;
using testing::Records;
using testing::utf8Of;

struct Page {
    const char* name;
    _TextRecoLocale locale;
};

const Page kPages[] = {
    {"sample_en_1", TEXTRECO_LOCALE_USA},   {"sample_en_2", TEXTRECO_LOCALE_USA},
    {"sample_ko_1", TEXTRECO_LOCALE_KOREA}, {"sample_ko_2", TEXTRECO_LOCALE_KOREA},
    {"sample_zh_1", TEXTRECO_LOCALE_CHINA}, {"sample_zh_2", TEXTRECO_LOCALE_CHINA},
};

// Every category, then each one alone.
const uint32_t kMasks[] = {
    0x1FF,
    TEXTRECO_CATEGORY_EMAIL,
    TEXTRECO_CATEGORY_URL,
    TEXTRECO_CATEGORY_PHONE_NUMBER,
    TEXTRECO_CATEGORY_ADDRESS,
    TEXTRECO_CATEGORY_DATETIME,
    TEXTRECO_CATEGORY_GENERAL,
};

// The address text runs to its first 0 unit.
unsigned addrLength(const _xetRecognizedText& r) {
    unsigned n = 0;
    while (n < 128 && r.addrText[n] != 0)
        ++n;
    return n;
}

// One line per output record: line id, category, text, address text, the word's aligned
// rectangle and its field strings.
void describe(std::ostream& out, const _xetRecognizedText& r) {
    out << "  line " << r.lineId << " category " << r.category << " text \""
        << utf8Of(r.text, r.letterCount) << "\" addr \"" << utf8Of(r.addrText, addrLength(r))
        << "\" rect";
    for (int32_t v : r.alignedRect)
        out << " " << v;
    for (unsigned k = 0; k < r.dateTimeCount && k < 10; ++k)
        out << " dt " << std::string(r.dateTimeStrings[k], strnlen(r.dateTimeStrings[k], 36));
    out << "\n";
}

std::string runPage(const Page& page, uint32_t mask) {
    const Records input = loadPage(page.name);
    // Room for the words that splitting adds.
    Records array(2 * input.size());
    std::copy(input.begin(), input.end(), array.begin());
    unsigned short count = static_cast<unsigned short>(input.size());
    TextReco_PostProcessingInit(mask, page.locale, 0);
    const int status =
        TextReco_PostProcessing(array.data(), &count, static_cast<unsigned>(array.size()));
    TextReco_PostProcessingDeInit();
    std::ostringstream out;
    out << page.name << " mask " << mask << " status " << status << " count " << count << "\n";
    for (unsigned i = 0; i < count; ++i)
        describe(out, array[i]);
    return out.str();
}

std::string listing() {
    // A Wednesday; dates without a year or day take theirs from it.
    pinToday({2026, 5, 20});
    std::string all;
    for (const Page& page : kPages) {
        for (uint32_t mask : kMasks)
            all += runPage(page, mask);
    }
    unpinToday();
    return all;
}

std::string goldenText() {
    std::ifstream in(std::string(OMNA_TESTS_DIR) + "/postprocessing/PipelineGolden.txt",
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first line where the two listings differ, with its number.
std::string firstDifference(const std::string& actual, const std::string& golden) {
    std::istringstream a(actual), g(golden);
    std::string la, lg;
    for (unsigned n = 1;; ++n) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreG = static_cast<bool>(std::getline(g, lg));
        if (!moreA && !moreG) return "";
        if (!moreA || !moreG || la != lg)
            return "line " + std::to_string(n) + ":\n  actual: " + (moreA ? la : "<end>") +
                   "\n  golden: " + (moreG ? lg : "<end>");
    }
}

TEST(PipelineGolden, EveryOutputRecordOfTheSamplePagesIsAsPinned) {
    const std::string actual = listing();
    if (const char* path = std::getenv("OMNA_GOLDEN_OUT")) std::ofstream(path) << actual;
    const std::string golden = goldenText();
    ASSERT_FALSE(golden.empty()) << "no golden file";
    EXPECT_TRUE(actual == golden) << firstDifference(actual, golden);
}

}  // namespace
}  // namespace OMNA
