// The sample pages run through the host's entry points, checked the way a user would check
// them: every word the post-processor gives a category other than general number, in page
// order, with its text and date-time field strings; the general numbers of the page; and that
// nothing is written past the capacity the host gave.
//
// The expected words are what the library's rules give on the recogniser's rough output; a
// comment names the rendered text wherever that differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "TextRecoPostProcessing.h"
#include "builders/Today.h"
#include "postprocessing/RecordFixture.h"

namespace OMNA {
namespace {

using testing::loadPage;
using testing::Records;

struct ExpectedWord {
    uint32_t category;
    const char* text;
    std::vector<std::string> dateTimeStrings;
};

struct Page {
    const char* name;
    _TextRecoLocale locale;
    // Every word of a category other than general number, in output order.
    std::vector<ExpectedWord> entities;
    // Texts of general-number words the page must hold.
    std::vector<const char*> numbers;
};

constexpr uint32_t kEmail = TEXTRECO_CATEGORY_EMAIL;
constexpr uint32_t kURL = TEXTRECO_CATEGORY_URL;
constexpr uint32_t kPhone = TEXTRECO_CATEGORY_PHONE_NUMBER;
constexpr uint32_t kAddress = TEXTRECO_CATEGORY_ADDRESS;
constexpr uint32_t kDatetime = TEXTRECO_CATEGORY_DATETIME;
constexpr uint32_t kGeneral = TEXTRECO_CATEGORY_GENERAL;
constexpr uint32_t kEveryCategory = 0x1FF;

const Page kPages[] = {
    {"sample_en_1",
     TEXTRECO_LOCALE_USA,
     {
         {kAddress, "7355 Elm Ave, Providence, RI 02903-0477", {}},
         {kPhone, "+14015550177", {}},
         {kPhone, "+14015550188", {}},
         {kEmail, "info@redwoodlegal.example.net", {}},
         // Rendered http://www.example.org/rsvp?id=165: the splitter cuts the word at '?', '='
         // and the tall '1'; that lone '1' counts as a vertical bar beside '=', so the URL
         // window ends at '=', where a query without a value cannot end; and the case
         // correction reads the w's, as tall as the h, as capitals.
         {kURL, "http://WWW.example.org/rsvp", {}},
     },
     {"165"}},
    {"sample_en_2",
     TEXTRECO_LOCALE_USA,
     {
         // Rendered 8461 Riverside Dr, ...: the recogniser read '8' as '$'; the splitter cuts
         // the '$' off, and as the box of '4' starts where the box of '$' does, the two
         // pieces start at the same x and the merge keeps the other word first.
         {kAddress, "461 $ Riverside Dr, Madison, WI 53703-3106", {}},
         {kPhone, "+1(608)555-0197", {}},
         // Rendered dkowalczyk@lantern.example.org: the case correction judges the letters by
         // their heights, and the recogniser gave most of them the full line height.
         {kEmail, "dkoWallZyk@lantern.eXaMple.Org", {}},
         {kDatetime, "Dec6,2023", {"20231206*********-*****************"}},
         // January 3, 2024 is missing: the baseline split cuts January into Janu, a, ry.
         {kDatetime, "4:45pm", {"***********164500-*****************"}},
         {kPhone, "1(800)555-0115", {}},
         // Rendered info@lantern.example.com; the recogniser read lantem, and the case
         // correction re-cases it as above.
         {kEmail, "info@lanteM.eXaMple.CoM", {}},
     },
     // Rendered $20.00 is ... 15%: the number window takes in the word is, read as 15 by the
     // phone correction map.
     {"20.0015", "15"}},
    {"sample_ko_1",
     TEXTRECO_LOCALE_KOREA,
     {
         // Rendered 서울시 중구 세종대로 306; the recogniser cut 세종대로 into four words, and the
         // address word keeps the blanks between them.
         {kAddress, "서울시 중구 세 종대 로 306", {}},
         {kPhone, "02-904-0517", {}},
         // +82 10-3178-7561 is missing: the Korean phone network reads a '-' after the area
         // code only when one follows the country code too.
         {kPhone, "02-771-6132", {}},
         {kEmail, "minjun95@example.org", {}},
         {kURL, "https://example.com/reserve?q=1", {}},
     },
     {}},
    {"sample_ko_2",
     TEXTRECO_LOCALE_KOREA,
     {
         // The date and the time of one line come out as one word; Korean date-and-time words
         // carry no field strings.
         {kDatetime, "2020년5월18일(월)13:30", {}},
         // Rendered 경기도 성남시 분당구 판교역로 428 (우 56602); the recogniser read 경기도 as
         // BA: WIS and cut 판교역로 into four words.
         {kAddress, "성남시 분당구 판 교 역 로 428", {}},
         {kPhone, "+82-2-9448-3177", {}},
         // Rendered doyun.han@example.com; the recogniser read '.' as '_', and the case
         // correction judges the letters by their rough heights.
         {kEmail, "dOyUn_han@eXaMple.com", {}},
         // Rendered http://example.com/solbit; re-cased likewise.
         {kURL, "http://eXaMple.com/SOlbit", {}},
     },
     {"3,000", "30"}},
    {"sample_zh_1",
     TEXTRECO_LOCALE_CHINA,
     {
         {kPhone, "+86-135-2551-4160", {}},
         {kPhone, "+862138263016", {}},
         // Rendered jingyi.zhang@example.com; re-cased by the letters' rough heights.
         {kEmail, "jingyi.Zhang@example.com", {}},
         // Rendered www.example.com/yunfan: a URL led by www has no path, and a host with a
         // path is read only from the start of the window, which begins with 网址:.
         {kURL, "WWW.example.com", {}},
         // Rendered 武汉市洪山区珞喻路6号 with the postcode 430074 on the next line: the
         // recogniser read 珞 as 玫, and Chinese addresses are merged inside one line only.
         {kAddress, "武汉市洪山区玫喻路6号", {}},
     },
     {"430074"}},
    {"sample_zh_2",
     TEXTRECO_LOCALE_CHINA,
     {
         // 9月17日 before it is missing: the recogniser's box of 月 is twice as tall as that of
         // 17, so the two fail the height test of neighbouring words, and neither 9月 nor 17日
         // alone is a date.
         {kDatetime, "下午5:00", {"***********170000-*****************"}},
         {kDatetime, "9月26日", {"****0926*********-*****************"}},
         {kPhone, "021-86039254", {}},
         // Rendered jiayi267@example.org; the recogniser read jiayi267G@.
         {kEmail, "jiayi267G@example.org", {}},
         {kAddress, "上海市浦东新区世纪大道198号", {}},
         // Rendered 2025年9月13日; the recogniser read 202598138, nine digits that the phone
         // finder takes for a phone number.
         {kPhone, "202598138", {}},
     },
     {"13"}},
};

std::string textOf(const _xetRecognizedText& record) {
    return testing::utf8Of(record.text, record.letterCount);
}

std::vector<std::string> dateTimeStringsOf(const _xetRecognizedText& record) {
    std::vector<std::string> strings;
    for (unsigned k = 0; k < record.dateTimeCount && k < 10; ++k)
        strings.emplace_back(record.dateTimeStrings[k], strnlen(record.dateTimeStrings[k], 36));
    return strings;
}

constexpr unsigned char kGuardByte = 0xA5;

// A page's records at the front of an array of guard bytes, run through Init, the
// post-processing and DeInit with a given capacity; the array holds the whole page and a
// guard of further records after the capacity and after the page.
class EndToEnd : public ::testing::TestWithParam<Page> {
  protected:
    static constexpr unsigned guard = 4;

    void SetUp() override {
        // A Wednesday; dates without a year or day would take theirs from it.
        pinToday({2026, 5, 20});
        input = loadPage(GetParam().name);
        ASSERT_FALSE(input.empty()) << GetParam().name;
    }
    void TearDown() override {
        TextReco_PostProcessingDeInit();
        unpinToday();
    }

    // Room for the words that splitting adds.
    unsigned roomy() const { return 2 * static_cast<unsigned>(input.size()); }

    // Runs `records` in an array of `capacity` records (at least as many as given) and a
    // guard; returns the records written, `before` and `array` keep the whole array before
    // and after.
    Records run(const Records& records, unsigned capacity, uint32_t mask = kEveryCategory) {
        before.assign(std::max<size_t>(capacity, records.size()) + guard, _xetRecognizedText{});
        std::memset(before.data(), kGuardByte, before.size() * sizeof(_xetRecognizedText));
        std::memcpy(before.data(), records.data(), records.size() * sizeof(_xetRecognizedText));
        array = before;
        unsigned short count = static_cast<unsigned short>(records.size());
        TextReco_PostProcessingInit(mask, GetParam().locale, 0);
        EXPECT_EQ(TextReco_PostProcessing(array.data(), &count, capacity), 0);
        EXPECT_LE(count, capacity);
        return Records(array.begin(), array.begin() + count);
    }
    Records run(unsigned capacity, uint32_t mask = kEveryCategory) {
        return run(input, capacity, mask);
    }

    // Every byte from record `capacity` on is what it was before the run.
    bool untouchedFrom(unsigned capacity) const {
        const size_t bytes = (array.size() - capacity) * sizeof(_xetRecognizedText);
        return std::memcmp(&array[capacity], &before[capacity], bytes) == 0;
    }

    Records input;
    Records before;
    Records array;
};

struct Found {
    uint32_t category;
    std::string text;
    std::vector<std::string> dateTimeStrings;
    bool operator==(const Found& o) const {
        return category == o.category && text == o.text && dateTimeStrings == o.dateTimeStrings;
    }
};

void PrintTo(const Found& f, std::ostream* os) {
    *os << "{" << f.category << ", \"" << f.text << "\"";
    for (const std::string& s : f.dateTimeStrings)
        *os << ", " << s;
    *os << "}";
}

std::vector<Found> entitiesOf(const Records& records) {
    std::vector<Found> found;
    for (const _xetRecognizedText& r : records) {
        if (r.category != kGeneral) found.push_back({r.category, textOf(r), dateTimeStringsOf(r)});
    }
    return found;
}

std::vector<Found> expectedOf(const Page& page, uint32_t mask = kEveryCategory) {
    std::vector<Found> expected;
    for (const ExpectedWord& w : page.entities) {
        if (w.category & mask) expected.push_back({w.category, w.text, w.dateTimeStrings});
    }
    return expected;
}

TEST_P(EndToEnd, EntitiesComeOutAsSingleWordsOfTheirCategory) {
    const Records out = run(roomy());
    EXPECT_EQ(entitiesOf(out), expectedOf(GetParam()));
    EXPECT_TRUE(untouchedFrom(roomy()));
}

TEST_P(EndToEnd, GeneralNumbersKeepTheirCategory) {
    const Records out = run(roomy());
    for (const char* number : GetParam().numbers) {
        bool present = false;
        for (const _xetRecognizedText& r : out)
            present = present || (r.category == kGeneral && textOf(r) == number);
        EXPECT_TRUE(present) << number;
    }
}

TEST_P(EndToEnd, AMaskOfOneCategoryReturnsOnlyThatCategorysWords) {
    for (uint32_t category : {kEmail, kURL, kPhone, kAddress, kDatetime}) {
        const Records out = run(roomy(), category);
        EXPECT_EQ(entitiesOf(out), expectedOf(GetParam(), category)) << "mask " << category;
        for (const _xetRecognizedText& r : out)
            EXPECT_EQ(r.category, category);
    }
}

// Each line of the page on its own in an array that holds just its records: where splitting
// makes more words than that, the first words of the roomy run are written and nothing
// after the array's end.
TEST_P(EndToEnd, WordsPastTheCapacityAreNotWritten) {
    std::vector<Records> lines;
    for (size_t i = 0; i < input.size(); ++i) {
        if (i == 0 || input[i].lineId != input[i - 1].lineId) lines.emplace_back();
        lines.back().push_back(input[i]);
    }
    for (const Records& line : lines) {
        const unsigned capacity = static_cast<unsigned>(line.size());
        const Records all = run(line, 4 * capacity);
        const Records out = run(line, capacity);
        ASSERT_EQ(out.size(), std::min<size_t>(capacity, all.size())) << textOf(line[0]);
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_EQ(textOf(out[i]), textOf(all[i])) << textOf(line[0]) << ", record " << i;
        EXPECT_TRUE(untouchedFrom(capacity)) << textOf(line[0]);
    }
}

std::string pageName(const ::testing::TestParamInfo<Page>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(SamplePages, EndToEnd, ::testing::ValuesIn(kPages), pageName);

}  // namespace
}  // namespace OMNA
