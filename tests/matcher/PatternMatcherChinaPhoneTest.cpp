// The China phone numbers: the three networks in their priority with the neighbour-digit test,
// the line veto of QQ accounts, the phone groups applied with their kinds, and the repairs of
// a matched number's range and characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matcher/PatternMatcherChinaFixture.h"
#include "model/WordLine.h"

namespace OMNA {
namespace {

using namespace testing;
using ChinaPhone = ChinaMatcherTest;

// A word whose letters stand 10 pixels apart (1 pixel between boxes, 20 high), from left on.
Word* wordAt(const std::wstring& text, int32_t left) {
    return makeWord(text,
                    Box::fromEdges(left, 0, left + 10 * static_cast<int32_t>(text.size()), 19));
}

struct OwnedWords {
    ~OwnedWords() {
        for (Word* w : words)
            delete w;
    }
    std::vector<Word*> words;
};

TEST_F(ChinaPhone, FindsNumbersOfEveryKindThroughTheNetworks) {
    const std::pair<std::vector<std::wstring>, std::string> cases[] = {
        {{L"13812345678"}, "0+11 13812345678"},
        {{L"138l2345678"}, "0+11 13812345678"},
        {{L"138", L"1234", L"5678"}, "0+11 13812345678"},
        {{L"+8613812345678"}, "0+14 +8613812345678"},
        {{L"[+86]13812345678"}, "0+16 (+86)13812345678"},
        {{L"86(0)13812345678"}, "0+16 86(0)13812345678"},
        {{L"+86-10-8123-4567"}, "0+16 +86-10-8123-4567"},
        {{L"400-123-4567"}, "0+12 400-123-4567"},
        {{L"Tel:", L"010-81234567"}, "4+12 010-81234567"},
        {{L"电话:0755-81234567"}, "3+13 0755-81234567"},
        {{L"(010)81234567"}, "0+13 (010)81234567"},
        {{L"81234567"}, "0+8 81234567"},
        // Every candidate runs on into a neighbouring digit.
        {{L"12345678901234"}, ""},
        {{L"Tel:"}, ""},
        {{}, ""},
    };
    for (const auto& [texts, expected] : cases) {
        WordRun run(texts);
        EXPECT_EQ(show(china->matchingPhone(run.words)), expected)
            << (texts.empty() ? "" : ascii(texts[0]));
    }
}

// Full numbers first, then domestic, then local ones; a number overlapping one found earlier
// is dropped whatever its length.
TEST_F(ChinaPhone, KeepsTheNumbersOfTheEarlierNetworksOverOverlappingOnes) {
    WordRun run({L"+86-10-8123-4567", L"/", L"13812345678", L"/", L"81234567"});
    EXPECT_EQ(show(china->matchingPhone(run.words)),
              "0+16 +86-10-8123-4567 | 17+11 13812345678 | 29+8 81234567");
}

TEST_F(ChinaPhone, FindsNothingOnALineThatNamesAQQAccount) {
    struct Case {
        std::vector<std::wstring> line;
        size_t first, last;
        bool found;
    };
    const Case cases[] = {
        {{L"QQ:", L"13812345678"}, 1, 1, false},
        {{L"Qq号", L"13812345678"}, 1, 1, false},
        {{L"qq13812345678"}, 0, 0, false},
        // The veto reads the line only up to the window's last word.
        {{L"13812345678", L"QQ"}, 0, 0, true},
        {{L"手机", L"13812345678"}, 1, 1, true},
    };
    for (const Case& c : cases) {
        WordLine line;
        fillLine(line, c.line);
        std::vector<Word*> window(line.getWords().begin() + c.first,
                                  line.getWords().begin() + c.last + 1);
        EXPECT_EQ(china->matchingPhone(window).empty(), !c.found) << ascii(c.line[0]);
    }
}

// The number "13812345678" at x 0 (last box edge 109) and a further word at the given x: the
// number's own gaps are 1 and its letters 19 high, so a digit must stand 4 + 1 = 5 away.
TEST_F(ChinaPhone, DropsANumberThatRunsOnIntoANeighbouringDigit) {
    struct Case {
        std::wstring neighbour;
        int32_t left;
        bool found;
    };
    const Case cases[] = {
        {L"9", 110, false},
        {L"9", 113, false},
        {L"9", 114, true},
        {L"a", 110, true},
        // Overlapping the number's last letter is no gap at all.
        {L"9", 105, false},
    };
    for (const Case& c : cases) {
        OwnedWords run;
        run.words = {wordAt(L"13812345678", 0), wordAt(c.neighbour, c.left)};
        EXPECT_EQ(locatePhoneFromWords(run.words, 0, 11), c.found) << c.left;
    }
    OwnedWords alone;
    alone.words = {wordAt(L"13812345678", 0)};
    EXPECT_TRUE(locatePhoneFromWords(alone.words, 0, 11));
}

// A number of each network followed by a digit at the letters' own spacing is dropped, and
// kept once the digit stands 5 away.
TEST_F(ChinaPhone, ErasesTheNumbersThatRunOn) {
    for (const std::wstring number : {L"400-123-4567", L"(010)81234567", L"138-1234-5678"}) {
        const int32_t end = 10 * static_cast<int32_t>(number.size());
        for (const auto& [left, found] : {std::pair{end, false}, std::pair{end + 4, true}}) {
            OwnedWords run;
            run.words = {wordAt(number, 0), wordAt(L"9", left)};
            const std::string expected =
                found ? "0+" + std::to_string(number.size()) + " " + ascii(number) : "";
            EXPECT_EQ(show(china->matchingPhone(run.words)), expected) << left;
        }
    }
}

TEST_F(ChinaPhone, TestsTheDigitBeforeANumberLikewise) {
    // A digit at x 0 (edge 9) and the number from the given x on.
    const std::pair<int32_t, bool> cases[] = {{10, false}, {13, false}, {14, true}, {5, false}};
    for (const auto& [left, found] : cases) {
        OwnedWords run;
        run.words = {wordAt(L"9", 0), wordAt(L"13812345678", left)};
        EXPECT_EQ(locatePhoneFromWords(run.words, 1, 11), found) << left;
    }
    // Inside one word: the digits next to the range stand at the letters' own spacing.
    OwnedWords one;
    one.words = {wordAt(L"9138123456789", 0)};
    EXPECT_FALSE(locatePhoneFromWords(one.words, 1, 11));
    EXPECT_TRUE(locatePhoneFromWords(one.words, 0, 13));
    // A range beyond the letters is located nowhere.
    EXPECT_FALSE(locatePhoneFromWords(one.words, 5, 11));
    EXPECT_FALSE(locatePhoneFromWords(one.words, 0, 0));
}

TEST_F(ChinaPhone, RemovesThePathsThatOverlapAKeptOne) {
    const auto path = [](unsigned start, unsigned length) {
        NetworkPath p;
        p.start = start;
        p.length = length;
        return p;
    };
    const auto starts = [](const std::vector<NetworkPath>& paths) {
        std::string out;
        for (const NetworkPath& p : paths)
            out += std::to_string(p.start) + "+" + std::to_string(p.length) + " ";
        return out;
    };
    std::vector<NetworkPath> other = {path(1, 2), path(2, 2), path(4, 3), path(7, 1), path(9, 2)};
    removeOverlappedRange({path(0, 4), path(8, 2)}, other);
    EXPECT_EQ(starts(other), "4+3 7+1 ");
    std::vector<NetworkPath> untouched = {path(0, 3)};
    removeOverlappedRange({}, untouched);
    EXPECT_EQ(starts(untouched), "0+3 ");
}

TEST(RangeOverlap, HoldsWhenTwoInclusiveRangesShareAPosition) {
    struct Case {
        Range a, b;
        bool overlapped;
    };
    const Case cases[] = {
        {{0, 4}, {5, 9}, false},
        {{0, 4}, {4, 9}, true},
        {{3, 3}, {0, 9}, true},
        {{2, 6}, {2, 6}, true},
        {{7, 7}, {6, 6}, false},
        {{6, 9}, {0, 6}, true},
        {{0, 2147483646}, {2147483646, 2147483647}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isRangeOverlapped(c.a, c.b), c.overlapped) << c.a.start << "-" << c.a.end;
        EXPECT_EQ(isRangeOverlapped(c.b, c.a), c.overlapped) << c.a.start << "-" << c.a.end;
    }
}

TEST_F(ChinaPhone, AppliesAGroupWithTheKindsOfItsPatterns) {
    const std::wstring text = L"电话:+86-138-1234-5678 传真:(010)8123-4567 400-123-4567";
    for (const bool sixteenBit : {false, true}) {
        PhoneModes modes;
        const Spans spans =
            sixteenBit
                ? china->applyPhoneRegexes(sixteen(text), china->phoneRegexes1, china->phoneModes1,
                                           modes)
                : china->applyPhoneRegexes(text, china->phoneRegexes1, china->phoneModes1, modes);
        // In group order, not text order; overlapping spans are all kept.
        EXPECT_EQ(covered(text, spans), L"+86-138-1234-5678|86-138-1234-5678|400-123-4567");
        EXPECT_EQ(modes, (PhoneModes{PHONE_CN_MOBILE_CC, PHONE_CN_MOBILE_CC, PHONE_CN_SERVICE}));
    }
    PhoneModes modes = {PHONE_KEY_QQ};
    const Spans spans =
        china->applyPhoneRegexes(text, china->phoneRegexes2, china->phoneModes2, modes);
    EXPECT_EQ(covered(text, spans), L"(010)8123-4567|400-123-4567|138-1234-5678");
    // Appended after what out held.
    EXPECT_EQ(modes, (PhoneModes{PHONE_KEY_QQ, PHONE_CN_LANDLINE_AREA2_BRACKETED, PHONE_3_3_4,
                                 PHONE_CN_MOBILE}));
}

TEST_F(ChinaPhone, FindsNothingThroughTheEmptyBasePhoneList) {
    for (const bool all : {false, true}) {
        PhoneModes modes;
        EXPECT_TRUE(china->applyPhoneRegexes(std::wstring(L"13812345678"), all, modes).empty());
        EXPECT_TRUE(china->applyPhoneRegexes(sixteen(L"13812345678"), all, modes).empty());
        EXPECT_TRUE(modes.empty());
    }
}

TEST_F(ChinaPhone, LetsNoZipCodeInterruptAPhoneNumber) {
    PatternMatcher& base = *china;
    EXPECT_TRUE(base.applyZipCodeRegexes(std::wstring(L"100080")).empty());
    EXPECT_TRUE(base.applyZipCodeRegexes(std::wstring(L"邮编:100080 北京")).empty());
    // The list is built all the same.
    EXPECT_FALSE(china->zipCodeRegexes[0].findAll(L"100080").empty());
}

TEST_F(ChinaPhone, DropsAnOpeningBracketThatTheMatchNeverCloses) {
    struct Case {
        std::wstring text;
        unsigned start, length;
        bool corrected;
        unsigned newStart, newLength;
    };
    const Case cases[] = {
        {L"(86)13812345678", 0, 15, false, 0, 15},
        {L"(86]13812345678", 0, 15, false, 0, 15},
        {L"(010-81234567", 0, 13, true, 1, 12},
        {L"((010)81234567", 0, 14, true, 1, 13},
        {L"x(010-8123", 1, 9, true, 2, 8},
        {L"010-81234567", 0, 12, false, 0, 12},
        {L"(", 0, 1, true, 1, 0},
        // An empty match has no bracket to drop.
        {L"(", 0, 0, false, 0, 0},
        // Ranges outside the text change nothing.
        {L"(010", 7, 3, false, 7, 3},
        {L"", 0, 0, false, 0, 0},
    };
    PatternMatcher& base = *china;
    for (const Case& c : cases) {
        unsigned start = c.start;
        unsigned length = c.length;
        EXPECT_EQ(base.correctPhoneMatchRange(c.text, start, length), c.corrected) << ascii(c.text);
        EXPECT_EQ(start, c.newStart) << ascii(c.text);
        EXPECT_EQ(length, c.newLength) << ascii(c.text);
    }
}

TEST_F(ChinaPhone, RewritesAMatchedNumberByItsKind) {
    struct Case {
        std::wstring text;
        phone_regex_mode mode;
        std::wstring corrected;
    };
    const Case cases[] = {
        {L"[+86]138O0001111", PHONE_CN_MOBILE_CC_BRACKETED, L"(+86)13800001111"},
        {L"[86]13812345678", PHONE_CN_MOBILE_CC_BRACKETED, L"(86)13812345678"},
        {L"[86)400-123-4567", PHONE_CN_SERVICE_CC_BRACKETED, L"(86)400-123-4567"},
        // A separator before the closing bracket leaves the digits alone.
        {L"[86-]10-8123-4567", PHONE_CN_LANDLINE_CC_BRACKETED_AREA2, L"(86-)10-8123-4567"},
        {L"(+86.]755-8123-456", PHONE_CN_LANDLINE_CC_BRACKETED_AREA3, L"(+86.)755-8123-456"},
        {L"[●86]13812345678", PHONE_CN_MOBILE_CC_BRACKETED, L"(+86)13812345678"},
        {L"●86-138-1234-5678", PHONE_CN_MOBILE_CC, L"+86-138-1234-5678"},
        {L"(●852)12345678", PHONE_HK_CC_BRACKETED, L"(+852)12345678"},
        {L"[2l2]-SsO-@oIi", PHONE_3_3_4, L"[2l2]-550-0011"},
        // Only the country code's own bracket is closed.
        {L"[86138]2345678", PHONE_CN_MOBILE_CC_BRACKETED, L"(86138]2345678"},
        // Short texts are rewritten as far as they go.
        {L"[86-", PHONE_CN_LANDLINE_CC_BRACKETED_AREA2, L"(86-"},
        {L"[", PHONE_CN_MOBILE_CC_BRACKETED, L"("},
        {L"●", PHONE_CN_MOBILE_CC, L"+"},
        {L"", PHONE_CN_MOBILE_CC_BRACKETED, L""},
    };
    for (const Case& c : cases) {
        std::wstring text = c.text;
        china->correctPhoneMatchRangebyIndex(text, c.mode);
        EXPECT_EQ(text, c.corrected) << ascii(c.text);
        wyn::wstring units = sixteen(c.text);
        china->correctPhoneMatchRangebyIndex(units, c.mode);
        EXPECT_EQ(wide(units), c.corrected) << ascii(c.text);
    }
}

}  // namespace
}  // namespace OMNA
