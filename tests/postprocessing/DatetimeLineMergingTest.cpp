// Date-and-time line merging: which paragraphs and word pairs are joined, and the field
// strings of the joined word, with today pinned.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TextRecoPostProcessing.h"
#include "builders/PinnedToday.h"
#include "model/ModelFixture.h"
#include "model/WordBundle.h"
#include "postprocessing/DatetimeLineMerging.h"

namespace OMNA {
namespace {

using testing::makeWord;
using testing::PinnedToday;
using Strings = std::vector<std::string>;

// A field string is two halves of 17 characters around a '-', for start and end. Each half holds
// year (4), month (2), day (2), weekday (3) and time (6), as in 20240304MON093000; '*' fills a
// position without a value.
const std::string kDate = "****0305*********-*****************";
const std::string kTime = "***********090000-*****************";
const std::string kTimeRange = "***********090000-***********170000";
constexpr uint16_t kParagraph = 7;

// One word of a line: its text, its columns, its field strings and its category.
struct WordRow {
    std::wstring text;
    int32_t left = 0;
    int32_t right = 100;
    Strings strings;
    // Rows that leave the category out count as date-and-time words, even when their list of
    // strings is empty.
    unsigned category = TEXTRECO_CATEGORY_DATETIME;
};

class DatetimeLineMergingTest : public PinnedToday {
  protected:
    // A line of the given words on rows top to top + 19.
    WordLine* addLine(int32_t top, const std::vector<WordRow>& words,
                      uint16_t paragraph = kParagraph) {
        WordLine* line = new WordLine();
        for (const WordRow& row : words) {
            // The bottom edge is top + 19, so the usual lines at 0 and 40 cover 0 to 19 and 40 to
            // 59. The expected joined box and the blocking range 0 to 59 follow from this.
            Word* word = makeWord(row.text, Box::fromEdges(row.left, top, row.right, top + 19));
            word->setCategory(row.category);
            word->getDateTimeStrings() = row.strings;
            // The paragraph id is set on the words, not on the line, so a line without words
            // carries none.
            word->setParagraphId(paragraph);
            line->appendWord(word);
        }
        bundle.add(line);
        return line;
    }

    // A paragraph of three lines: the two given words on the upper two, plain text below.
    void addParagraph(const WordRow& upper, const WordRow& lower) {
        addLine(0, {upper});
        addLine(40, {lower});
        // The plain third line is needed for a merge: a paragraph of just the two upper lines is
        // left alone.
        addLine(80, {{L"Venue", 0, 100, {}, TEXTRECO_CATEGORY_GENERAL}});
    }

    // The word of the line the merge appended, or NULL when the bundle's last line is not one:
    // the fixtures' own words hold no blank.
    const Word* joinedWord() const {
        // The bundle must hold at least one line here, since back() on an empty list is undefined.
        const WordLine* last = bundle.getLines().back();
        if (last->getWords().size() != 1) return nullptr;
        const Word* w = last->getWords()[0];
        // Category and word count alone would not do: an unmerged paragraph can also end in a
        // single date-and-time word, as in the two-line case below. Words added by tests must
        // therefore stay free of blanks.
        const bool joined = w->getText().find(L' ') != std::wstring::npos;
        return joined && w->getCategory() == TEXTRECO_CATEGORY_DATETIME ? w : nullptr;
    }

    std::vector<std::wstring> lineTexts() const {
        std::vector<std::wstring> result;
        for (const WordLine* line : bundle.getLines())
            result.push_back(line->getText());
        return result;
    }

    WordBundle bundle;
};

TEST_F(DatetimeLineMergingTest, JoinsTheDateAndTheTimeIntoOneWordOnANewLine) {
    addLine(0, {{L"Mar5", 0, 100, {kDate}}});
    // The columns 10 to 90 lie inside 0 to 100, so the overlap is the whole of this word's width.
    // The date starts further left and so leads the joined text.
    addLine(40, {{L"9:00", 10, 90, {kTime}}});
    addLine(80, {{L"Venue", 0, 100, {}, TEXTRECO_CATEGORY_GENERAL}});
    mergeDatetimeLines(bundle);

    // The two emptied lines are gone; the lowest line stays, the new one comes last.
    EXPECT_EQ(lineTexts(), (std::vector<std::wstring>{L"Venue", L"Mar5 9:00"}));
    const Word* w = joinedWord();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getDateTimeStrings(), Strings{"****0305***090000-*****************"});
    // The joined box spans both words: the top of the upper one, 0, and the bottom of the lower
    // one, 40 + 19 = 59.
    EXPECT_EQ(w->getNonAlignedRect().top(), 0);
    EXPECT_EQ(w->getNonAlignedRect().bottom(), 59);
}

TEST_F(DatetimeLineMergingTest, OtherWordsKeepTheirLines) {
    // Hall shares the date's line, so that line still has a word after the merge and must survive.
    // The time's line is emptied and goes, which leaves Hall, Venue and the joined line.
    addLine(0, {{L"Mar5", 0, 100, {kDate}}, {L"Hall", 200, 300, {}, TEXTRECO_CATEGORY_GENERAL}});
    addLine(40, {{L"9:00", 0, 100, {kTime}}});
    addLine(80, {{L"Venue", 0, 100, {}, TEXTRECO_CATEGORY_GENERAL}});
    mergeDatetimeLines(bundle);

    ASSERT_EQ(bundle.getLines().size(), 3u);
    EXPECT_EQ(bundle.getLines()[0]->getText(), L"Hall");
    EXPECT_EQ(bundle.getLines()[1]->getText(), L"Venue");
    EXPECT_NE(joinedWord(), nullptr);
}

// Every case holds whichever of the two words stands on the upper line.
TEST_F(DatetimeLineMergingTest, CombinesTheFieldStrings) {
    // The first ten days of January 2024, which began on a Monday: d = 1 gives 20240101MON and d =
    // 10 gives 20240110WED, since (10 - 1) % 7 is 2.
    Strings forty;
    const char* weekdays[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    for (int d = 1; d <= 10; ++d) {
        forty.push_back("202401" + std::string(d < 10 ? "0" : "") + std::to_string(d) +
                        weekdays[(d - 1) % 7] + "093000-*****************");
    }
    const struct {
        std::string date, time;
        // One string is expected for each day of the date range, with the time put into it. A time
        // range fills both halves with the same day; a single time leaves the second half starred.
        // An empty list still means a joined word, just one without strings.
        Strings expected;
    } cases[] = {
        {kDate, kTime, {"****0305***090000-*****************"}},
        {kDate, kTimeRange, {"****0305***090000-****0305***170000"}},
        {"****0305*********-****0307*********",
         kTimeRange,
         {"****0305***090000-****0305***170000", "****0306***090000-****0306***170000",
          "****0307***090000-****0307***170000"}},
        {"20240304MON******-20240306WED******",
         "***********093000-*****************",
         {"20240304MON093000-*****************", "20240305TUE093000-*****************",
          "20240306WED093000-*****************"}},
        // Forty days: the walk stops at ten strings.
        {"20240101MON******-20240209FRI******", "***********093000-*****************", forty},
        // A two-digit year keeps its form across the new year.
        {"**241230*********-**250101*********",
         kTime,
         {"**241230***090000-*****************", "**241231***090000-*****************",
          "**250101***090000-*****************"}},
        // Without years both ends fall in the pinned year: the start lies after the end.
        {"****1230*********-****0102*********", kTime, {}},
        // A day without a value is today's, and stays unwritten.
        {"******05*********-******06*********",
         kTime,
         {"******05***090000-*****************", "******06***090000-*****************"}},
    };
    for (bool dateOnTop : {true, false}) {
        for (const auto& c : cases) {
            // The cases share the fixture's bundle, so the lines of the previous case must go
            // first.
            bundle.clear();
            const WordRow date{L"date", 0, 100, {c.date}};
            const WordRow time{L"time", 0, 100, {c.time}};
            addParagraph(dateOnTop ? date : time, dateOnTop ? time : date);
            mergeDatetimeLines(bundle);
            const Word* w = joinedWord();
            ASSERT_NE(w, nullptr) << c.date << " " << c.time;
            EXPECT_EQ(w->getDateTimeStrings(), c.expected)
                << c.date << " " << c.time << (dateOnTop ? " date on top" : " time on top");
        }
    }
}

TEST_F(DatetimeLineMergingTest, OnlyTheUpperTwoLinesOfAParagraphOfThree) {
    const struct {
        // One entry per line, from top to bottom. An empty entry becomes a plain word, so the
        // cases vary both the number of lines and the place of the date and time among them.
        std::vector<Strings> lines;
        bool merges;
    } cases[] = {
        {{{kDate}, {kTime}}, false},         {{{kDate}, {kTime}, {}}, true},
        {{{kDate}, {}, {kTime}}, false},     {{{}, {kDate}, {kTime}}, false},
        {{{kDate}, {kTime}, {}, {}}, false},
    };
    for (const auto& c : cases) {
        bundle.clear();
        int32_t top = 0;
        for (const Strings& strings : c.lines) {
            addLine(top,
                    {{L"word", 0, 100, strings,
                      strings.empty() ? TEXTRECO_CATEGORY_GENERAL : TEXTRECO_CATEGORY_DATETIME}});
            top += 40;
        }
        // A refused merge must also leave the number of lines as it was, not just fail to append a
        // joined one.
        const size_t before = bundle.getLines().size();
        mergeDatetimeLines(bundle);
        EXPECT_EQ(joinedWord() != nullptr, c.merges) << c.lines.size() << " lines";
        if (!c.merges) {
            EXPECT_EQ(bundle.getLines().size(), before);
        }
    }
}

TEST_F(DatetimeLineMergingTest, ParagraphsAreKeyedByTheFirstWordsParagraphId) {
    addLine(0, {{L"Mar5", 0, 100, {kDate}}}, 1);
    // Place and strings would allow a merge here. The differing id splits the lines into a
    // paragraph of two and a paragraph of one, and neither has three lines.
    addLine(40, {{L"9:00", 0, 100, {kTime}}}, 2);
    addLine(80, {{L"Venue", 0, 100, {}, TEXTRECO_CATEGORY_GENERAL}}, 1);
    mergeDatetimeLines(bundle);
    EXPECT_EQ(bundle.getLines().size(), 3u);
}

TEST_F(DatetimeLineMergingTest, PairsThatAreNotOneDateAndOneTimeStayApart) {
    const struct {
        // The first five pairs are well formed but do not fit: two dates, two times, two strings
        // on one word, no string, and a date that already has a time. The malformed ones have
        // month 13, day 32, day 00, an unknown weekday, a wrong separator, a half of 16
        // characters, a letter among the digits, or an hour with one digit starred.
        Strings upper, lower;
    } cases[] = {
        {{kDate}, {kDate}},
        {{kTime}, {kTime}},
        {{kDate, kDate}, {kTime}},
        {{kDate}, {}},
        {{"****0305***090000-*****************"}, {kTime}},
        // Malformed strings are not read.
        {{"****1305*********-*****************"}, {kTime}},
        {{"****0332*********-*****************"}, {kTime}},
        {{"****0300*********-*****************"}, {kTime}},
        {{"****0305XYZ******-*****************"}, {kTime}},
        {{"****0305*********+*****************"}, {kTime}},
        {{"****0305*********-****************"}, {kTime}},
        {{"2a240305*********-*****************"}, {kTime}},
        {{kDate}, {"***********09a000-*****************"}},
        {{kDate}, {"***********0*0000-*****************"}},
    };
    for (const auto& c : cases) {
        bundle.clear();
        // Both words keep the date-and-time category in each case, so it is their strings that
        // must prevent the merge.
        addParagraph({L"upper", 0, 100, c.upper}, {L"lower", 0, 100, c.lower});
        mergeDatetimeLines(bundle);
        EXPECT_EQ(lineTexts(), (std::vector<std::wstring>{L"upper", L"lower", L"Venue"}))
            << (c.upper.empty() ? "" : c.upper[0]);
    }
}

TEST_F(DatetimeLineMergingTest, ALineStartingBetweenTheWordsBlocksTheMerge) {
    const struct {
        // The words cover rows 0 to 59, and a line whose top falls in that range, both ends
        // included, blocks them. A top of -5 does not, although that line reaches down to row 14
        // beside the upper word.
        int32_t top;
        bool merges;
    } cases[] = {{-5, true}, {0, false}, {20, false}, {59, false}, {60, true}};
    for (const auto& c : cases) {
        bundle.clear();
        addParagraph({L"Mar5", 0, 100, {kDate}}, {L"9:00", 0, 100, {kTime}});
        // The extra line stands far to the right and in another paragraph, which shows that
        // neither its columns nor its paragraph id exempts it.
        addLine(c.top, {{L"Aside", 500, 600, {}, TEXTRECO_CATEGORY_GENERAL}}, 9);
        mergeDatetimeLines(bundle);
        EXPECT_EQ(joinedWord() != nullptr, c.merges) << "top " << c.top;
    }
}

TEST_F(DatetimeLineMergingTest, TheWordsMustShareMostOfOnesWidth) {
    const struct {
        // The limit lies at 80 percent of the narrower width: against 0 to 100, a start at 20
        // shares 80 of 100 and merges, while 21 shares 79 and does not. In the last case right
        // minus left is 4294967295, more than a signed 32-bit value holds.
        int32_t leftA, rightA, leftB, rightB;
        bool merges;
    } cases[] = {
        {0, 100, 10, 90, true},
        {0, 100, 50, 150, false},
        {0, 100, 21, 150, false},
        {0, 100, 20, 150, true},
        // Apart, the span between them counts as the overlap.
        {0, 100, 200, 300, true},
        // A word without width gives no ratio.
        {0, 100, 50, 50, false},
        {50, 50, 0, 100, false},
        // Widths beyond the 32-bit range.
        {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, true},
    };
    for (const auto& c : cases) {
        bundle.clear();
        addParagraph({L"Mar5", c.leftA, c.rightA, {kDate}}, {L"9:00", c.leftB, c.rightB, {kTime}});
        mergeDatetimeLines(bundle);
        EXPECT_EQ(joinedWord() != nullptr, c.merges)
            << "[" << c.leftA << "," << c.rightA << "] [" << c.leftB << "," << c.rightB << "]";
    }
}

TEST_F(DatetimeLineMergingTest, TakesTheFirstDatetimeWordWithLetters) {
    // The word with empty text carries a time and comes first; choosing it would pair two times
    // and prevent the merge. It stays behind, which keeps this line in the bundle and the pointer
    // usable below.
    WordLine* upper = addLine(0, {{L"", 0, 100, {kTime}}, {L"Mar5", 0, 100, {kDate}}});
    addLine(40, {{L"Hall", 0, 100, {}, TEXTRECO_CATEGORY_GENERAL}, {L"9:00", 0, 100, {kTime}}});
    addLine(80, {{L"Venue", 0, 100, {}, TEXTRECO_CATEGORY_GENERAL}});
    mergeDatetimeLines(bundle);

    ASSERT_NE(joinedWord(), nullptr);
    EXPECT_EQ(joinedWord()->getDateTimeStrings(), Strings{"****0305***090000-*****************"});
    EXPECT_EQ(upper->getWords().size(), 1u);
    // The empty first entry is the upper line with its leftover word. Both words start at column
    // 0, so the lower one, the time, leads.
    EXPECT_EQ(lineTexts(), (std::vector<std::wstring>{L"", L"Hall", L"Venue", L"9:00 Mar5"}));
}

TEST_F(DatetimeLineMergingTest, EachParagraphIsMergedOnItsOwn) {
    addLine(0, {{L"Mar5", 0, 100, {kDate}}}, 1);
    addLine(40, {{L"9:00", 0, 100, {kTime}}}, 1);
    addLine(80, {{L"Venue", 0, 100, {}, TEXTRECO_CATEGORY_GENERAL}}, 1);
    // The rows continue below the first paragraph, so no line of one paragraph starts between the
    // other's two words.
    addLine(120, {{L"Apr1", 0, 100, {"****0401*********-*****************"}}}, 2);
    addLine(160, {{L"17:00", 0, 100, {"***********170000-*****************"}}}, 2);
    addLine(200, {{L"Room", 0, 100, {}, TEXTRECO_CATEGORY_GENERAL}}, 2);
    mergeDatetimeLines(bundle);
    // Of two words with the same left edge, the lower one leads the joined text.
    EXPECT_EQ(lineTexts(),
              (std::vector<std::wstring>{L"Venue", L"Room", L"9:00 Mar5", L"17:00 Apr1"}));
    // The last line belongs to the second paragraph and must carry its own date and time, 0401 and
    // 17:00, with nothing taken from the first.
    ASSERT_EQ(bundle.getLines().back()->getWords().size(), 1u);
    EXPECT_EQ(bundle.getLines().back()->getWords()[0]->getDateTimeStrings(),
              Strings{"****0401***170000-*****************"});
}

TEST_F(DatetimeLineMergingTest, AnEmptyBundleOrEmptyLinesChangeNothing) {
    mergeDatetimeLines(bundle);
    EXPECT_TRUE(bundle.getLines().empty());
    // A line without words has no first word to give a paragraph id. It must be passed over, and
    // not removed like a line that the merge itself emptied.
    bundle.add(new WordLine());
    mergeDatetimeLines(bundle);
    EXPECT_EQ(bundle.getLines().size(), 1u);
}

}  // namespace
}  // namespace OMNA
