// Tests of the Korean address detector: its character tests, the keyword matching over its
// tables, the start and end search, the acceptance test, the level labels, and whole
// detections with their cut and join points and corrections, in both text forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "postprocessing/AddressDetectorKorea.h"
#include "postprocessing/RecordFixture.h"

namespace OMNA::testing {
namespace {

// The address text of a run of words as the Korea pipeline hands it over: the words'
// texts concatenated, each character's word index, and each word's flag (0 when not given).
struct AddressRun {
    std::wstring text;
    std::vector<int> charToWord;
    std::vector<int> wordFlags;
};

AddressRun runOf(const std::vector<std::wstring>& words, std::vector<int> flags = {}) {
    AddressRun run;
    for (size_t w = 0; w < words.size(); ++w) {
        run.text += words[w];
        run.charToWord.insert(run.charToWord.end(), words[w].size(), static_cast<int>(w));
    }
    if (flags.empty()) flags.assign(words.size(), 0);
    run.wordFlags = flags;
    return run;
}

std::string joined(const std::vector<std::wstring>& words) {
    std::wstring text;
    for (const std::wstring& word : words)
        text += (text.empty() ? L"" : L"|") + word;
    return utf8(text);
}

// What the start search and the acceptance test read of the flags, as the detector builds it.
FstInfo fstInfoOf(const AddressRun& run) {
    FstInfo info;
    info.totalWords = static_cast<int>(run.wordFlags.size());
    for (int flag : run.wordFlags) {
        if (flag == 32) {
            ++info.flag32Words;
        } else if (flag != 0) {
            ++info.nonZeroWords;
        }
    }
    for (int word : run.charToWord)
        info.flagPerChar.push_back(run.wordFlags[word]);
    info.nonZeroRatio = static_cast<float>(info.nonZeroWords) / info.totalWords;
    info.flag32Ratio = static_cast<float>(info.flag32Words) / info.totalWords;
    return info;
}

// --- Character tests ------------------------------------------------------------------

TEST(KoreanAddressCharacters, SyllableLevels) {
    const struct {
        wchar_t c;
        int level;
    } cases[] = {
        {L'도', 1}, {L'시', 2}, {L'군', 3}, {L'구', 3}, {L'읍', 4}, {L'면', 4}, {L'가', 5},
        {L'로', 5}, {L'동', 5}, {L'리', 5}, {L'길', 6}, {L'번', 7}, {L'층', 8}, {L'호', 8},
        {L'F', 8},  {L'총', 8}, {L'충', 8}, {L'f', 0},  {L'1', 0},  {L'서', 0}, {L'B', 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(findKoreanAddressLevel(c.c), c.level) << utf8({c.c});
    }
}

TEST(KoreanAddressCharacters, InitialConsonants) {
    EXPECT_EQ(firstPartOfKoreanChar(L'가'), 0);
    EXPECT_EQ(firstPartOfKoreanChar(L'까'), 1);
    EXPECT_EQ(firstPartOfKoreanChar(L'라'), 5);
    EXPECT_EQ(firstPartOfKoreanChar(L'힣'), 18);
    // ㄲ ㄸ ㄹ ㅃ ㅆ ㅉ ㅋ begin no place name; every other syllable and character may.
    for (wchar_t c : std::wstring(L"까또라빠싸짜카")) {
        EXPECT_FALSE(isApplicableKoreanLetterInAddr(c)) << utf8({c});
    }
    for (wchar_t c : std::wstring(L"가나다마바사아자차타파하서1A")) {
        EXPECT_TRUE(isApplicableKoreanLetterInAddr(c)) << utf8({c});
    }
}

TEST(KoreanAddressCharacters, DigitLookAlikes) {
    const std::wstring letters = L"oOBsSzZt][!lI";
    const std::wstring digits = L"0085522111111";
    for (size_t i = 0; i < letters.size(); ++i) {
        wchar_t c = letters[i];
        EXPECT_TRUE(isNumberConfusing(static_cast<unsigned short>(c))) << utf8({c});
        correctNumberConfusing(c);
        EXPECT_EQ(c, digits[i]) << utf8({letters[i]});
    }
    for (wchar_t c : std::wstring(L"0123456789")) {
        EXPECT_TRUE(isNumberConfusing(static_cast<unsigned short>(c)));
        wchar_t d = c;
        correctNumberConfusing(d);
        EXPECT_EQ(d, c);
    }
    for (wchar_t c : std::wstring(L"bLia-(가")) {
        EXPECT_FALSE(isNumberConfusing(static_cast<unsigned short>(c))) << utf8({c});
        wchar_t d = c;
        correctNumberConfusing(d);
        EXPECT_EQ(d, c) << utf8({c});
    }
}

TEST(KoreanAddressCharacters, AsciiClasses) {
    int punctuation = 0;
    for (int c = 0; c < 0x100; ++c)
        punctuation += isPunc(c) ? 1 : 0;
    EXPECT_EQ(punctuation, 32);
    EXPECT_TRUE(isPunc('(') && isPunc('~') && isPunc('-') && isPunc('@'));
    EXPECT_FALSE(isPunc(' ') || isPunc('a') || isPunc('0') || isPunc(0x3001));
    EXPECT_TRUE(isNumber('0') && isNumber('9'));
    EXPECT_FALSE(isNumber('a') || isNumber(0xFF11));
    EXPECT_TRUE(isAlphabet('a') && isAlphabet('Z'));
    EXPECT_FALSE(isAlphabet('1') || isAlphabet(L'가') || isAlphabet('['));
}

// --- Keyword matching -----------------------------------------------------------------

class KoreanAddressKeywords : public ::testing::Test {
  protected:
    AddressDetectorKorea detector;
};

TEST_F(KoreanAddressKeywords, MatchingFromAPositionCorrectsAMisreading) {
    std::wstring text = L"서율시";
    EXPECT_EQ(match_backward(text, 0, detector.levelInfo[1]), 2);
    EXPECT_EQ(text, L"서울시");
    // A keyword without a correction leaves the text as it is.
    EXPECT_EQ(match_backward(text, 0, detector.levelInfo[1]), 2);
    EXPECT_EQ(text, L"서울시");
    EXPECT_EQ(match_backward(text, 1, detector.levelInfo[1]), 0);
    EXPECT_EQ(match_backward(text, 2, detector.levelInfo[4]), 1);
}

TEST_F(KoreanAddressKeywords, MatchingUpToAPositionCorrectsAMisreading) {
    std::wstring text = L"12번갈";
    EXPECT_EQ(match_forward(text, 3, detector.levelInfo[8]), 2);
    EXPECT_EQ(text, L"12번길");
    EXPECT_EQ(match_forward(text, 2, detector.levelInfo[8]), 0);
    std::wstring district = L"동구";
    EXPECT_EQ(match_forward(district, 1, detector.levelInfo[5]), 2);
}

TEST_F(KoreanAddressKeywords, KeywordListsMatchWithoutCorrection) {
    const std::vector<std::wstring> keywords = {L"서율", L"서울"};
    const std::wstring text = L"서율시";
    EXPECT_EQ(match_backward(text, 0, keywords), 2);
    EXPECT_EQ(match_forward(text, 1, keywords), 2);
    EXPECT_EQ(match_forward(text, 2, keywords), 0);
    EXPECT_EQ(text, L"서율시");
    // The first keyword in list order wins, not the longest.
    const std::vector<std::wstring> shortFirst = {L"시", L"서울시"};
    EXPECT_EQ(match_forward(L"서울시", 2, shortFirst), 1);
    EXPECT_EQ(match_backward(L"시울", 0, shortFirst), 1);
}

// Positions at or past the end, and keywords longer than what stands before or after the
// position, match nothing and read nothing outside the text.
TEST_F(KoreanAddressKeywords, PositionsAtTheEdgesMatchNothing) {
    const std::vector<std::wstring> keywords = {L"서울", L"시"};
    const std::wstring text = L"서울시";
    EXPECT_EQ(match_backward(text, 2, keywords), 1);
    EXPECT_EQ(match_backward(text, 3, keywords), 0);
    EXPECT_EQ(match_backward(text, 4, keywords), 0);
    EXPECT_EQ(match_backward(text, 0xFFFFFFFFu, keywords), 0);
    EXPECT_EQ(match_forward(text, 0, std::vector<std::wstring>{L"서울"}), 0);
    EXPECT_EQ(match_forward(text, 3, keywords), 0);
    EXPECT_EQ(match_forward(text, 0xFFFFFFFFu, keywords), 0);
    std::wstring empty;
    EXPECT_EQ(match_backward(empty, 0, detector.levelInfo[4]), 0);
    EXPECT_EQ(match_forward(empty, 0, detector.levelInfo[4]), 0);
    std::wstring shortText = L"서";
    EXPECT_EQ(match_backward(shortText, 0, detector.levelInfo[1]), 0);
    EXPECT_EQ(match_forward(shortText, 0, detector.levelInfo[1]), 0);
}

TEST_F(KoreanAddressKeywords, AddressLevelOfTheLongestKeyword) {
    const struct {
        std::wstring text;
        int pos;
        int length;
        int level;
        std::wstring corrected;
    } cases[] = {
        // Table 4 lists 광주광역시 before 광주: the first that matches wins within a table.
        {L"광주광역시", 0, 5, 2, L"광주광역시"},
        // 동구 of the districts is longer than 동 of the roads.
        {L"동구", 0, 2, 3, L"동구"},
        // 동 alone: the road's level, which comes before the building block's.
        {L"동", 0, 1, 5, L"동"},
        {L"경기도", 0, 3, 1, L"경기도"},
        {L"겅기도", 0, 3, 1, L"경기도"},
        {L"서울뜩볍시", 0, 5, 2, L"서울특별시"},
        {L"죵로구", 0, 3, 3, L"종로구"},
        {L"12번x", 2, 2, 8, L"12번지"},
        {L"12번깁", 2, 2, 6, L"12번길"},
        {L"롯데빌딩", 2, 2, 9, L"롯데빌딩"},
        {L"B1F", 0, 1, 11, L"B1F"},
        {L"101호", 3, 1, 12, L"101호"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.text));
        std::wstring text = c.text;
        int level = -7;
        EXPECT_EQ(detector.findAddressLevel(text, c.pos, level), c.length);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(text, c.corrected);
    }
    std::wstring none = L"수원";
    int level = -7;
    EXPECT_EQ(detector.findAddressLevel(none, 0, level), 0);
    EXPECT_EQ(level, -7);
}

// --- Start and end of an address ------------------------------------------------------

struct StartCase {
    const char* name;
    std::vector<std::wstring> words;
    std::vector<int> flags;
    bool found;
    int start;
    int anchor;
    std::wstring corrected;  // empty: the text is unchanged
};

// clang-format off
const StartCase startCases[] = {
    // The anchor 경기 is withdrawn by the 도 of 경기도; the marker scan starts there again.
    {"province", {L"경기도", L"수원시"}, {}, true, 0, 0, L""},
    // A 도 of a province read with 층 for 충: no anchor, the marker corrects it.
    {"misread province", {L"층청북도"}, {}, true, 0, -1, L"충청북도"},
    // 특별 misread before 시: corrected, with 서울 written over the two characters before.
    {"special city", {L"부산아아륵볍시"}, {}, true, 2, 0, L"부산서울특별시"},
    // A city name right before a 시 far from a near anchor starts the address itself.
    {"far city", {L"서울아아아부산시"}, {}, true, 5, 0, L""},
    {"near city", {L"서울부산시"}, {}, true, 0, 0, L""},
    {"metropolitan city", {L"포항광역시"}, {}, true, 0, -1, L""},
    {"self-governing city", {L"아아아자치시"}, {}, true, 0, -1, L""},
    {"three-syllable city", {L"주소남양주시"}, {}, true, 2, -1, L""},
    // 라 (ㄹ) begins no place name: that 시 is skipped, the district starts the address.
    {"inapplicable syllable", {L"라이시움강남구"}, {}, true, 4, -1, L""},
    // A marker right after a Latin letter or a digit is a house number's, not a place's.
    {"after letters", {L"A시B구"}, {}, false, -1, -1, L""},
    {"after a letter", {L"A시종로구"}, {}, true, 2, -1, L""},
    {"after a digit", {L"3구역"}, {}, false, -1, -1, L""},
    // A county starts an address only when the recogniser flagged its word as one.
    {"county flagged", {L"양평군"}, {4}, true, 0, -1, L""},
    {"county unflagged", {L"양평군"}, {}, false, -1, -1, L""},
    // A word flagged as a city anchors the address when many words carry flags.
    {"flagged city", {L"안녕", L"수원"}, {0, 2}, true, 2, 2, L""},
    {"no flags", {L"안녕", L"수원"}, {}, false, -1, -1, L""},
    // Only when more than 0.3 of the words carry flags, in single precision: 3 in 10 is not.
    {"3 in 10 flagged", {L"수원", L"아", L"아", L"아", L"아", L"아", L"아", L"아", L"아", L"아"},
     {2, 1, 1, 0, 0, 0, 0, 0, 0, 0}, false, -1, -1, L""},
    {"4 in 10 flagged", {L"수원", L"아", L"아", L"아", L"아", L"아", L"아", L"아", L"아", L"아"},
     {2, 1, 1, 1, 0, 0, 0, 0, 0, 0}, true, 0, 0, L""},
    // With the anchor 서울 found first, the province 겅기 further on is found by the table
    // search before its 도, behind the punctuation.
    {"province after punctuation", {L"서울-겅기도"}, {}, true, 3, 0, L"서울-경기도"},
    {"nothing", {L"안녕하세요"}, {}, false, -1, -1, L""},
};
// clang-format on

TEST(KoreanAddressStart, StartAnchorAndCorrections) {
    for (const StartCase& c : startCases) {
        SCOPED_TRACE(c.name);
        AddressDetectorKorea detector;
        AddressRun run = runOf(c.words, c.flags);
        const std::wstring original = run.text;
        int start = -1;
        int anchor = -1;
        EXPECT_EQ(detector.findStartPosition(run.text, fstInfoOf(run), start, anchor), c.found);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(anchor, c.anchor);
        EXPECT_EQ(utf8(run.text), utf8(c.corrected.empty() ? original : c.corrected));
    }
}

struct EndCase {
    const char* name;
    std::wstring text;
    int anchor;  // the address starts at 0
    bool found;
    int end;
    std::wstring corrected;  // empty: unchanged
};

// clang-format off
const EndCase endCases[] = {
    {"parcel misread", L"서울시종로구12번X", 0, true, 9, L"서울시종로구12번지"},
    {"floor after parcel", L"서울시종로구12번X5층", 0, true, 11, L"서울시종로구12번지5층"},
    {"building after parcel", L"서울시중구12번지롯데빌딩", 0, true, 12, L""},
    // A road word takes the numbers after it, gaps of at most two.
    {"road number", L"서울시을지로12-3", 0, true, 9, L""},
    {"gap of two", L"서울시을지로1아2", 0, true, 8, L""},
    {"gap of three", L"서울시을지로1아아2", 0, true, 6, L""},
    // After a street word only the digits that follow one another without a gap.
    {"street number", L"서울시세종대로12길3아4", 0, true, 10, L""},
    {"building after road", L"서울시중구을지로30롯데빌딩", 0, true, 13, L""},
    {"floor after road", L"서울시중구을지로30롯데빌딩5층", 0, true, 15, L""},
    // No numbers: the street or road word itself.
    {"road only", L"서울시종로구세종대로", 0, true, 9, L""},
    {"street only", L"서울시종로구새문안길아아", 0, true, 9, L""},
    {"numbers only", L"서울시중구12", 0, true, 6, L""},
    // A bracket ends the address at its opening bracket.
    {"bracket", L"서울시종로구세종대로209(세종로)", 0, true, 13, L""},
    // A bracket after the end found changes nothing.
    {"open bracket after", L"서울시종로구세종대로209(세종", 0, true, 12, L""},
    // Fewer than three kinds of level mark (the anchor counts as one).
    {"two marks", L"종로구", -1, false, 99, L""},
    {"two marks and the anchor", L"종로구", 0, true, 1, L""},
    // Nothing marks an end: the end is the text's length.
    {"no end", L"서울시중구아아", 0, false, 7, L""},
};
// clang-format on

TEST(KoreanAddressEnd, EndAndCorrections) {
    for (const EndCase& c : endCases) {
        SCOPED_TRACE(c.name);
        AddressDetectorKorea detector;
        std::wstring text = c.text;
        int end = 99;
        EXPECT_EQ(detector.findEndPosition(text, 0, c.anchor, end), c.found);
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(utf8(text), utf8(c.corrected.empty() ? c.text : c.corrected));
    }
}

// --- Acceptance test ------------------------------------------------------------------

// Flags for a run of `words` words of which `flagged` carry flag 1 and `with32` flag 32.
FstInfo flagsOf(const std::wstring& text, int words, int flagged, int with32 = 0,
                int charFlag = 0) {
    FstInfo info;
    info.totalWords = words;
    info.nonZeroWords = flagged;
    info.flag32Words = with32;
    info.nonZeroRatio = static_cast<float>(flagged) / static_cast<float>(words);
    info.flag32Ratio = static_cast<float>(with32) / static_cast<float>(words);
    info.flagPerChar.assign(text.size(), charFlag);
    return info;
}

TEST(KoreanAddressVerify, LevelsAndAnchor) {
    const struct {
        const char* name;
        std::wstring text;
        int anchor;
        bool accepted;
    } cases[] = {
        // Two kinds of level are too few; the anchor or a digit makes a third.
        {"city and district", L"서울시중구", -1, false},
        {"with the anchor", L"서울시중구", 0, true},
        {"with digits", L"서울시중구12", -1, true},
        {"with a road", L"서울시종로구", -1, true},
        // The 구 of 대구 is no district, and it clears a district seen before it.
        {"대구 first", L"대구시수성구12", -1, true},
        {"대구 last", L"수성구대구시12", -1, false},
        // Roads, lots and digits without a province, city, district or anchor.
        {"no place", L"을지로12번지", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddressDetectorKorea detector;
        const int end = static_cast<int>(c.text.size()) - 1;
        EXPECT_EQ(detector.verifyAddress(c.text, flagsOf(c.text, 1, 0), 0, end, c.anchor),
                  c.accepted);
    }
}

// The ratios are single-precision values compared with single-precision constants: 3 words
// in 10 are not above 0.3, 3 in 20 reach 0.15, 5 in 10 are not above 0.5.
TEST(KoreanAddressVerify, FlagRatios) {
    const std::wstring text = L"서울시종로구12";
    const std::wstring longText = L"서울시종로구" + std::wstring(25, L'아') + L"12";
    const struct {
        const char* name;
        const std::wstring& text;
        FstInfo info;
        bool accepted;
    } cases[] = {
        {"3 in 10 flagged, none marked", text, flagsOf(text, 10, 3), true},
        {"4 in 10 flagged, none marked", text, flagsOf(text, 10, 4), false},
        // Marked: the level characters of flagged words (시, 로 and 구), 3 for 10 words.
        {"4 in 10 flagged, marked", text, flagsOf(text, 10, 4, 0, 1), true},
        {"flag 32 does not mark", text, flagsOf(text, 10, 4, 0, 32), false},
        {"6 in 10 with flag 32", text, flagsOf(text, 10, 0, 6), false},
        {"5 in 10 with flag 32", text, flagsOf(text, 10, 0, 5), true},
        {"6 in 10 with flag 32, 1 flagged", text, flagsOf(text, 10, 1, 6), true},
        {"long, 2 in 20 flagged", longText, flagsOf(longText, 20, 2), false},
        {"long, 3 in 20 flagged", longText, flagsOf(longText, 20, 3), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddressDetectorKorea detector;
        const int end = static_cast<int>(c.text.size()) - 1;
        EXPECT_EQ(detector.verifyAddress(c.text, c.info, 0, end, -1), c.accepted);
    }
}

// --- Labels ---------------------------------------------------------------------------

TEST(KoreanAddressLabels, LevelsOfKeywordsAndNumbers) {
    const struct {
        const char* name;
        std::vector<std::wstring> words;
        std::vector<int> labels;
    } cases[] = {
        {"city and district in one word", {L"서울시종로구"}, {2, 2, 2, 3, 3, 3}},
        // A number right before the 동 after a district: the 동's level in the same word, a
        // number before a separate building block otherwise.
        {"number and 동 in one word", {L"종로구3동"}, {3, 3, 3, 5, 5}},
        {"number and 동 apart", {L"종로구", L"3", L"동"}, {3, 3, 3, 16, 5}},
        // After a road the parcel number 번지 is accepted and its digits take its level.
        {"parcel after road", {L"종로구", L"을지로12번지"}, {3, 3, 3, 5, 5, 5, 8, 8, 8, 8}},
        // Right after a district it is not, and the digits keep waiting.
        {"parcel after district", {L"종로구12번지"}, {3, 3, 3, 13, 13, 0, 0}},
        // Digits before 번길 take the street's level from another word too.
        {"street number apart",
         {L"종로구", L"을지로", L"12", L"번길"},
         {3, 3, 3, 5, 5, 5, 6, 6, 6, 6}},
        // Digits after a road that nothing follows are its parcel number.
        {"number after road", {L"종로구", L"을지로", L"12"}, {3, 3, 3, 5, 5, 5, 8, 8}},
        {"comma", {L"서울시,종로구"}, {2, 2, 2, 14, 3, 3, 3}},
        // A keyword of a lower level than one already seen is not accepted.
        {"lower level later", {L"종로구서울"}, {3, 3, 3, 0, 0}},
        // A one-syllable keyword right after a labelled character is not accepted.
        {"one syllable after a keyword", {L"서울시구"}, {2, 2, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddressDetectorKorea detector;
        AddressRun run = runOf(c.words);
        AddressLabels labels(run.text.size(), {L'\0', 0});
        const int end = static_cast<int>(run.text.size()) - 1;
        EXPECT_TRUE(detector.parseAddress(run.text, run.charToWord, 0, end, labels));
        std::vector<int> levels;
        for (size_t i = 0; i < labels.size(); ++i) {
            levels.push_back(labels[i].second);
            EXPECT_EQ(labels[i].first, run.text[i]);
        }
        EXPECT_EQ(levels, c.labels);
    }
}

// --- Whole detections -----------------------------------------------------------------

struct Detection {
    const char* name;
    std::vector<std::wstring> words;
    std::vector<int> flags;  // empty: all 0
    bool found;
    int start;
    int end;
    std::vector<int> splitPoints;
    std::vector<int> mergePoints;
    std::wstring corrected;  // empty: unchanged
};

void PrintTo(const Detection& d, std::ostream* os) {
    *os << d.name << ": " << joined(d.words);
}

class KoreanAddressDetection : public ::testing::TestWithParam<Detection> {
  protected:
    AddressDetectorKorea detector;
};

TEST_P(KoreanAddressDetection, SpanPointsAndCorrections) {
    const Detection& d = GetParam();
    AddressRun run = runOf(d.words, d.flags);
    const std::wstring original = run.text;
    int start = -5;
    int end = -5;
    std::vector<int> splitPoints;
    std::vector<int> mergePoints;
    ASSERT_EQ(detector.detectKoreanAddresses(run.text, run.charToWord, run.wordFlags, start, end,
                                             splitPoints, mergePoints),
              d.found);
    EXPECT_EQ(utf8(run.text), utf8(d.corrected.empty() ? original : d.corrected));
    if (!d.found) {
        EXPECT_EQ(start, -5);
        EXPECT_EQ(end, -5);
        EXPECT_TRUE(splitPoints.empty());
        EXPECT_TRUE(mergePoints.empty());
        return;
    }
    EXPECT_EQ(start, d.start);
    EXPECT_EQ(end, d.end);
    EXPECT_EQ(splitPoints, d.splitPoints);
    EXPECT_EQ(mergePoints, d.mergePoints);
}

// The 16-bit form finds the same span and writes the same corrections back; without an
// address it leaves the text as it was, even where the search corrected its copy.
TEST_P(KoreanAddressDetection, SixteenBitTextGivesTheSameSpan) {
    const Detection& d = GetParam();
    const AddressRun run = runOf(d.words, d.flags);
    std::vector<unsigned short> text(run.text.begin(), run.text.end());
    int start = -5;
    int end = -5;
    ASSERT_EQ(detector.detectKoreanAddresses(text, run.charToWord, run.wordFlags, start, end),
              d.found);
    const std::wstring expected = d.found && !d.corrected.empty() ? d.corrected : run.text;
    EXPECT_EQ(utf8(std::wstring(text.begin(), text.end())), utf8(expected));
    EXPECT_EQ(start, d.found ? d.start : -5);
    EXPECT_EQ(end, d.found ? d.end : -5);
}

// clang-format off
const Detection roadAddresses[] = {
    {"road and building number", {L"서울특별시", L"종로구", L"세종대로", L"209"}, {},
     true, 0, 14, {}, {}, L""},
    // One word holding a city and a district is cut between them.
    {"city and district in one word", {L"서울시종로구", L"세종대로", L"209"}, {},
     true, 0, 12, {2}, {}, L""},
    // The digits of 12번길 stand apart from it: the pipeline joins them.
    {"street number apart", {L"서울시", L"종로구", L"을지로", L"12", L"번길", L"3"}, {},
     true, 0, 13, {}, {10}, L""},
    // Text before the address: the address starts at its city.
    {"after a label", {L"TEL", L"서울시", L"중구", L"세종대로", L"110"}, {},
     true, 3, 14, {}, {}, L""},
    // Flags preset the levels: a word flagged as a city is not cut before its district.
    {"city word", {L"서울시종로구", L"을지로", L"12"}, {},
     true, 0, 10, {2}, {}, L""},
    {"flagged city word", {L"서울시종로구", L"을지로", L"12"}, {2, 0, 0},
     true, 0, 10, {}, {}, L""},
    // A bracket after the address cuts it before the bracket.
    {"bracket after", {L"서울시", L"종로구", L"세종대로", L"209", L"(세종로)"}, {},
     true, 0, 12, {}, {}, L""},
};

const Detection lotAddresses[] = {
    // Five characters after the start are enough.
    {"shortest", {L"서울시중구1"}, {}, true, 0, 5, {2}, {}, L""},
    {"province to parcel", {L"경기도", L"수원시", L"장안구", L"정자동", L"12번지"}, {},
     true, 0, 15, {}, {}, L""},
    // The number of a 동 standing apart is joined to it.
    {"number before a separate 동", {L"서울시", L"강남구", L"3", L"동", L"12"}, {},
     true, 0, 9, {}, {6}, L""},
    // 번X reads 번지; the digits of a parcel number apart from it are joined.
    {"parcel apart", {L"서울시", L"종로구", L"관철동", L"12", L"번X"}, {},
     true, 0, 12, {}, {10}, L"서울시종로구관철동12번지"},
    // Digits misread as letters inside the address are corrected: 1O3동 reads 103동.
    {"block and room", {L"서울시", L"송파구", L"올림픽로", L"1O3동", L"5O1호"}, {},
     true, 0, 17, {}, {}, L"서울시송파구올림픽로103동501호"},
    // A '(' inside the address cuts it before the '('.
    {"bracket inside", {L"서울시", L"종로구", L"관철동", L"(12)", L"번지"}, {},
     true, 0, 8, {}, {}, L""},
    // An '@' inside it cuts it too, after the corrections before it.
    {"at sign inside", {L"서울시", L"종로구", L"lO", L"@", L"12번지"}, {},
     true, 0, 7, {}, {}, L"서울시종로구10@12번지"},
};

const Detection noAddresses[] = {
    {"greeting", {L"안녕하세요"}, {}, false, 0, 0, {}, {}, L""},
    {"phone number", {L"전화", L"02-123-4567"}, {}, false, 0, 0, {}, {}, L""},
    {"Latin letters and digits", {L"Seoul", L"Korea", L"04524"}, {}, false, 0, 0, {}, {}, L""},
    {"empty", {}, {}, false, 0, 0, {}, {}, L""},
    // A city alone: too few level marks; its misreading is still corrected in the wide text.
    {"city alone", {L"서율"}, {}, false, 0, 0, {}, {}, L"서울"},
    // Four characters after the start are too few.
    {"too short", {L"서울시구1"}, {}, false, 0, 0, {}, {}, L""},
    // A '(' right at the start leaves nothing of the address.
    {"bracket at the start", {L"(중구", L"을지로", L"12번지"}, {}, false, 0, 0, {}, {}, L""},
    // Most words flagged, but none of the address's level characters.
    {"flags elsewhere", {L"서울시", L"종로구", L"12번지", L"안녕", L"하세요"}, {0, 0, 0, 64, 64},
     false, 0, 0, {}, {}, L""},
    // Almost only flag 32.
    {"flag 32", {L"서울시", L"종로구", L"12번지"}, {32, 32, 0}, false, 0, 0, {}, {}, L""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(RoadNames, KoreanAddressDetection, ::testing::ValuesIn(roadAddresses));
INSTANTIATE_TEST_SUITE_P(LotNumbers, KoreanAddressDetection, ::testing::ValuesIn(lotAddresses));
INSTANTIATE_TEST_SUITE_P(NoAddress, KoreanAddressDetection, ::testing::ValuesIn(noAddresses));

// Spans of up to 254 characters after the start are accepted, not longer ones; those of
// more than 28 need enough flagged words.
TEST(KoreanAddressDetectionLength, LongSpans) {
    const struct {
        int filler;
        std::vector<int> flags;
        bool found;
    } cases[] = {
        {19, {0, 0, 0, 0}, true},  {20, {0, 0, 0, 0}, false},  {20, {1, 1, 0, 0}, true},
        {245, {1, 1, 0, 0}, true}, {246, {1, 1, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filler);
        AddressDetectorKorea detector;
        // The span runs from the city to the 지 of 번지: 9 characters and the filler.
        AddressRun run =
            runOf({L"서울시", L"종로구", std::wstring(c.filler, L'아'), L"12번지"}, c.flags);
        int start = -1;
        int end = -1;
        std::vector<int> splitPoints;
        std::vector<int> mergePoints;
        EXPECT_EQ(detector.detectKoreanAddresses(run.text, run.charToWord, run.wordFlags, start,
                                                 end, splitPoints, mergePoints),
                  c.found);
        if (c.found) {
            EXPECT_EQ(end - start, 9 + c.filler);
        }
    }
}

// Sizes that do not fit together find nothing and touch nothing: a word index for every
// character, each one of the words.
TEST(KoreanAddressDetectionInput, InconsistentSizesAreRejected) {
    const AddressRun good = runOf({L"서울시", L"종로구", L"세종대로", L"209"});
    std::vector<int> shorter = good.charToWord;
    shorter.pop_back();
    std::vector<int> longer = good.charToWord;
    longer.push_back(3);
    std::vector<int> pastTheWords = good.charToWord;
    pastTheWords.back() = 4;
    std::vector<int> negative = good.charToWord;
    negative.front() = -1;
    const struct {
        const char* name;
        std::vector<int> charToWord;
        std::vector<int> wordFlags;
    } cases[] = {
        {"fewer word indices", shorter, good.wordFlags},
        {"more word indices", longer, good.wordFlags},
        {"index past the words", pastTheWords, good.wordFlags},
        {"negative index", negative, good.wordFlags},
        {"no flags", good.charToWord, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AddressDetectorKorea detector;
        std::wstring text = good.text;
        int start = -5;
        int end = -5;
        std::vector<int> splitPoints;
        std::vector<int> mergePoints;
        EXPECT_FALSE(detector.detectKoreanAddresses(text, c.charToWord, c.wordFlags, start, end,
                                                    splitPoints, mergePoints));
        EXPECT_EQ(text, good.text);
        std::vector<unsigned short> narrow(good.text.begin(), good.text.end());
        EXPECT_FALSE(detector.detectKoreanAddresses(narrow, c.charToWord, c.wordFlags, start, end));
        EXPECT_EQ(std::wstring(narrow.begin(), narrow.end()), good.text);
        EXPECT_EQ(start, -5);
        EXPECT_EQ(end, -5);
        EXPECT_TRUE(splitPoints.empty() && mergePoints.empty());
    }
    // The well-formed run itself is an address.
    AddressDetectorKorea detector;
    std::wstring text = good.text;
    int start = -5;
    int end = -5;
    std::vector<int> splitPoints;
    std::vector<int> mergePoints;
    EXPECT_TRUE(detector.detectKoreanAddresses(text, good.charToWord, good.wordFlags, start, end,
                                               splitPoints, mergePoints));
}

}  // namespace
}  // namespace OMNA::testing
