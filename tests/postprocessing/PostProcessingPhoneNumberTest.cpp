// The phone-number post-processor base, through a host subclass that sets no matcher: the
// category stamp over a record array, and the record entry run without a matcher.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "postprocessing/PostProcessingPhoneNumber.h"
#include "postprocessing/PostProcessingProbe.h"

namespace OMNA {
namespace {

using testing::makeRecord;
using testing::recordText;

using Records = std::vector<_xetRecognizedText>;

// Supplies just enough to be instantiated: a locale and an address step that returns 0 without
// touching the bundle, so a change in the record entry's output comes from elsewhere.
class HostPhonePostProcessing : public PostProcessingPhoneNumber {
  public:
    explicit HostPhonePostProcessing(unsigned int categoryMask)
        : PostProcessingPhoneNumber(categoryMask, 0) {}
    _TextRecoLocale getLocale() override { return TEXTRECO_LOCALE_CHINA; }
    int merge_address_lines(WordBundle&) override { return 0; }
};

// Each record has its own line id and category, so a record that is stamped, skipped or filtered
// can be told from the rest.
Records fourRecords() {
    return {makeRecord(1, u"ab", 128), makeRecord(2, u"cd", 1), makeRecord(3, u"ef", 16),
            makeRecord(4, u"gh", 2)};
}

TEST(PhoneNumberStamp, ACountOfZeroChangesNothing) {
    HostPhonePostProcessing host(0xFFFFFFFFu);
    Records records = fourRecords();
    const Records before = records;
    unsigned short count = 0;
    EXPECT_EQ(host.DoTask(records.data(), &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(std::memcmp(records.data(), before.data(), records.size() * sizeof records[0]), 0);
}

// The expected array starts as a copy, so the byte comparison also covers texts, rectangles and
// the fourth record, which must keep category 2 because the count is 3.
TEST(PhoneNumberStamp, StampsTheFirstCountRecordsAndNothingElse) {
    HostPhonePostProcessing host(0xFFFFFFFFu);
    Records records = fourRecords();
    Records expected = records;
    for (int i = 0; i < 3; ++i)
        expected[i].category = TEXTRECO_CATEGORY_PHONE_NUMBER;
    unsigned short count = 3;

    EXPECT_EQ(host.DoTask(records.data(), &count), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::memcmp(records.data(), expected.data(), records.size() * sizeof records[0]), 0);
}

// The three-argument overload goes through the category filter. Under mask 128 only "ab" shares a
// bit; 1, 16 and 2 are dropped, so the count falls from 4 to 1.
TEST(PhoneNumberStamp, TheRecordEntryRunsWithoutAMatcher) {
    HostPhonePostProcessing host(TEXTRECO_CATEGORY_GENERAL);
    ASSERT_EQ(host.getPatternCorrector(), nullptr);
    Records records = fourRecords();
    unsigned short count = 4;

    EXPECT_EQ(host.DoTask(records.data(), &count, 4), 0);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(recordText(records[0]), u"ab");
    EXPECT_EQ(records[0].category, TEXTRECO_CATEGORY_GENERAL);
}

}  // namespace
}  // namespace OMNA
