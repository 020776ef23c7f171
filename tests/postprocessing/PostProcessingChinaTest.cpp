// The China post-processor: its locale, matcher and Chinese keyword groups, which words may
// join which entity windows, how phone words connect, and the date-and-time line merging
// it leaves out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextRecoPostProcessing.h"
#include "WindowFixture.h"
#include "matcher/PatternMatcherChina.h"
#include "model/WordBundle.h"
#include "postprocessing/EntryPoints.h"
#include "postprocessing/PostProcessingChinaFixture.h"

namespace OMNA {
namespace {

using testing::LineBuilder;
using testing::TestPostProcessing;

// Exposes the keyword groups.
class ChinaProbe : public PostProcessingChina {
  public:
    using PostProcessingChina::containKeywords;
    using PostProcessingChina::exactKeywords;
    using PostProcessingChina::PostProcessingChina;
};

// Built on ChinaProbe so that the tests can read the keyword groups. The fixture creates it with
// two arguments, which works because the probe inherits its base's constructors.
class PostProcessingChinaTest : public testing::ChinaPostProcessorTest<ChinaProbe> {
  protected:
    WordLine line;
};

TEST_F(PostProcessingChinaTest, IsTheChinaLocaleWithAChinaMatcher) {
    EXPECT_EQ(china->getLocale(), TEXTRECO_LOCALE_CHINA);
    // A dynamic_cast of a pointer gives null when the object is of another type, so a non-null
    // result proves the matcher's real class.
    EXPECT_NE(dynamic_cast<PatternMatcherChina*>(china->getPatternCorrector()), nullptr);
}

TEST_F(PostProcessingChinaTest, InitForChinaKeepsAChinaPostProcessor) {
    // This goes through the global entry points and does not touch the fixture's own object. The
    // current post-processor has to be read before DeInit is called.
    TextReco_PostProcessingInit(0xFFFFu, TEXTRECO_LOCALE_CHINA, 0);
    EXPECT_NE(dynamic_cast<PostProcessingChina*>(currentPostProcessing()), nullptr);
    TextReco_PostProcessingDeInit();
}

TEST_F(PostProcessingChinaTest, AddsFourChineseGroupsAfterTheEnglishOnes) {
    ASSERT_EQ(china->exactKeywords.size(), 1u);
    // Six groups precede the Chinese ones, which is why the loop below reads from index 6 to 9.
    // The size is asserted rather than expected, so a shorter list ends the test before it is
    // indexed out of range.
    ASSERT_EQ(china->containKeywords.size(), 10u);
    const std::vector<std::vector<std::wstring>> keywords = {
        {L"年", L"月", L"日"},
        {L"曰"},
        {L"零", L"一", L"二", L"三", L"四", L"五", L"六", L"七", L"八", L"九", L"十", L"天"},
        {L"止", L"期间", L"早", L"晚", L"点", L"分", L"秒"}};
    const float factors[] = {0.3f, 0.3f, 0.3f, 0.3768f};
    for (size_t g = 0; g < 4; ++g) {
        const datetimekeywords_& group = china->containKeywords[6 + g];
        EXPECT_EQ(group.keywords, keywords[g]) << g;
        EXPECT_FLOAT_EQ(group.distanceFactor, factors[g]) << g;
        EXPECT_FLOAT_EQ(group.heightFactor, 1.0f) << g;
    }
}

TEST_F(PostProcessingChinaTest, DateWordsMayJoinOnlyPhoneWindows) {
    struct Case {
        unsigned word;
        unsigned target;
        bool joins;
    };
    // The order is word first, then target, and the rule is not symmetric. A 16 word is accepted
    // by target 4 and refused by 16, 128 and 1, yet a 256 word may enter a 16 window. A 4 word is
    // refused even by a 4 window, while a 128 word may join it.
    const Case cases[] = {
        {16, 4, true},  {16, 16, false}, {16, 128, false}, {16, 1, false},
        {1, 2, true},   {1, 4, false},   {4, 4, false},    {8, 4, false},
        {128, 4, true}, {2, 128, true},  {256, 16, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(china->_checkWordCategoryForMerge(static_cast<TextReco_Category>(c.word),
                                                    static_cast<TextReco_Category>(c.target)),
                  c.joins)
            << c.word << " into " << c.target;
    }
}

// ---- Phone-word connections ----

TEST_F(PostProcessingChinaTest, ADashLikeMarkAtTheJoinConnectsWhateverTheGap) {
    // The mark may be the last character of the first word or the first character of the second.
    // The Chinese numeral 一 counts as a dash here. The gap of 500 is far beyond what letters 20
    // tall allow, so only the mark can make these pairs connect; the plain pair below shows the
    // same gap failing without one.
    const std::vector<std::pair<std::wstring, std::wstring>> pairs = {
        {L"010-", L"8888"},  {L"010", L"-8888"}, {L"010.", L"8888"},
        {L"010_", L"8888"},  {L"010●", L"8888"}, {L"010'", L"8888"},
        {L"(010", L")8888"}, {L"010(", L"8888"}, {L"010一", L"8888"}};
    for (const auto& [a, b] : pairs) {
        WordLine far;
        LineBuilder(far).add(a).add(b, 500);
        EXPECT_TRUE(china->check_connection_validity(far, 0, 1, 1.1f)) << a << " " << b;
    }
    WordLine plain;
    LineBuilder(plain).add(L"010").add(L"8888", 500);
    EXPECT_FALSE(china->check_connection_validity(plain, 0, 1, 1.1f));
}

TEST_F(PostProcessingChinaTest, WordsConnectWhenTheGapIsBelowTheMeanHeightTimesTheFactor) {
    // Letters 20 tall: the limit is 22.
    WordLine close;
    LineBuilder(close).add(L"138").add(L"0013", 21);
    EXPECT_TRUE(china->check_connection_validity(close, 0, 1, 1.1f));
    WordLine atLimit;
    // The comparison is strict: 20 x 1.1 gives 22, and a gap of exactly 22 is already too wide.
    LineBuilder(atLimit).add(L"138").add(L"0013", 22);
    EXPECT_FALSE(china->check_connection_validity(atLimit, 0, 1, 1.1f));
    // Two letters 20 tall and one 40 tall: mean 26.67, limit 29.33.
    WordLine mixed;
    LineBuilder(mixed).add(L"13", 0, 20).add(L"8", 29, 40);
    EXPECT_TRUE(china->check_connection_validity(mixed, 0, 1, 1.1f));
    WordLine mixedFar;
    // The mean is taken over letters and not over words. Averaging the two words would give (20 +
    // 40) / 2 = 30 and a limit of 33, which would let this gap of 30 pass; (20 + 20 + 40) / 3 does
    // not.
    LineBuilder(mixedFar).add(L"13", 0, 20).add(L"8", 30, 40);
    EXPECT_FALSE(china->check_connection_validity(mixedFar, 0, 1, 1.1f));
    // Overlapping words connect.
    WordLine overlapping;
    LineBuilder(overlapping).add(L"138").add(L"0013", -5);
    EXPECT_TRUE(china->check_connection_validity(overlapping, 0, 1, 1.1f));
}

TEST_F(PostProcessingChinaTest, WordsWithoutLettersOrOutsideTheLineDoNotConnect) {
    // Word 1 has no letters, so it offers no character to look at and no height to average,
    // whichever side of the pair it stands on. The last check asks for word 3 in a line of three
    // words.
    LineBuilder(line).add(L"138").add(L"").add(L"0013");
    EXPECT_FALSE(china->check_connection_validity(line, 0, 1, 1.1f));
    EXPECT_FALSE(china->check_connection_validity(line, 1, 2, 1.1f));
    EXPECT_FALSE(china->check_connection_validity(line, 2, 3, 1.1f));
}

TEST_F(PostProcessingChinaTest, PhoneWindowsUseTheConnectionTestAndOthersTheBaseTest) {
    // Gap 21 passes the connection test whatever distance is asked for.
    LineBuilder(line).add(L"电话").add(L"138", 21);
    // The category alone selects the test. The distance and height arguments differ widely between
    // this call and the next, yet the answer changes between gaps of 21 and 22, just as it does
    // for a factor of 1.1 on letters 20 tall.
    EXPECT_TRUE(china->check_distance_height_validity_between_words(
        line, 0, 1, 1000.0f, 1000.0f, 0, TEXTRECO_CATEGORY_PHONE_NUMBER));
    WordLine far;
    LineBuilder(far).add(L"电话").add(L"138", 22);
    EXPECT_FALSE(china->check_distance_height_validity_between_words(
        far, 0, 1, 0.0f, 0.0f, 0, TEXTRECO_CATEGORY_PHONE_NUMBER));

    TestPostProcessing base;
    for (int32_t gap : {1, 5, 21}) {
        WordLine other;
        LineBuilder(other).add(L"abc").add(L"def", gap);
        // The expected value comes from the base class and not from a constant, so the check holds
        // for whatever the base decides: outside phone windows the China class must give the same
        // answer.
        EXPECT_EQ(china->check_distance_height_validity_between_words(other, 0, 1, 4.2f, 0.5f, 3,
                                                                      TEXTRECO_CATEGORY_GENERAL),
                  base.check_distance_height_validity_between_words(other, 0, 1, 4.2f, 0.5f, 3,
                                                                    TEXTRECO_CATEGORY_GENERAL))
            << gap;
    }
}

TEST_F(PostProcessingChinaTest, PhoneWordsOfUnlikeHeightsStillBecomeOneNumber) {
    // The base pair test rejects heights of 7 beside 20; the connection test ignores them.
    LineBuilder(line).add(L"电话").add(L"1380013", 2).add(L"8000", 2, 7);
    TestPostProcessing base;
    // This pins the premise: if the base test accepted the pair, the merge below would prove
    // nothing. By the connection test the mean height is (7 x 20 + 4 x 7) / 11, about 15.3, so
    // with a factor of 1.1 a gap of 2 is well within the limit.
    ASSERT_FALSE(base.check_distance_height_validity_between_words(line, 1, 2, 2.5f, 0.5f, 7,
                                                                   TEXTRECO_CATEGORY_PHONE_NUMBER));
    EXPECT_EQ(china->applyRegexes(line, TEXTRECO_CATEGORY_PHONE_NUMBER), 1);
    EXPECT_EQ(testing::wordTexts(line), (std::vector<std::wstring>{L"电话", L"13800138000"}));
    EXPECT_EQ(testing::wordCategories(line), (std::vector<unsigned>{128, 4}));
}

TEST_F(PostProcessingChinaTest, JoinsNoDateLineWithATimeLine) {
    WordBundle bundle;
    for (const wchar_t* text : {L"3月5日", L"9:00", L"备注"}) {
        WordLine* l = new WordLine();
        LineBuilder(*l).add(text).category(TEXTRECO_CATEGORY_DATETIME);
        // Every line, even 备注, is marked as date and time and carries a date-time string, so the
        // lines do not stay apart merely for lack of date-time data.
        l->getWords().back()->getDateTimeStrings().push_back("field");
        bundle.add(l);
    }
    china->merge_datetime_lines(bundle);
    // All three lines must survive with their order and text unchanged. Asserting the count first
    // keeps the indexing below within the list.
    ASSERT_EQ(bundle.getLines().size(), 3u);
    EXPECT_EQ(bundle.getLines()[0]->getText(), L"3月5日");
    EXPECT_EQ(bundle.getLines()[1]->getText(), L"9:00");
    EXPECT_EQ(bundle.getLines()[2]->getText(), L"备注");
}

}  // namespace
}  // namespace OMNA
