// The Korea address merging: runs of non-entity words handed to the Korean address detector,
// and the words cut at the address's ends and between its levels, joined inside a token and
// merged into one address word; the cuts of segmentWord; and a whole run of the line loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matcher/PatternMatcher.h"
#include "model/ModelFixture.h"
#include "model/WordBundle.h"
#include "postprocessing/PostProcessingKorea.h"
#include "postprocessing/WindowFixture.h"

namespace OMNA {
namespace {

using testing::fillLine;
using testing::wordCategories;
using testing::wordTexts;

constexpr unsigned kEveryCategory = 0xFFFFFFFFu;
constexpr unsigned kAddress = TEXTRECO_CATEGORY_ADDRESS;
constexpr unsigned kGeneral = TEXTRECO_CATEGORY_GENERAL;
constexpr unsigned kPhone = TEXTRECO_CATEGORY_PHONE_NUMBER;

// The address merging needs no matcher of its own; a plain one keeps the tests quick.
class AddressKorea : public PostProcessingKorea {
  public:
    AddressKorea() : PostProcessingKorea(kEveryCategory, 0, new PatternMatcher()) {}
};

struct AddressCase {
    const char* name;
    std::vector<std::wstring> words;
    std::vector<unsigned> categories;  // empty: all 128
    std::vector<std::wstring> texts;
    std::vector<unsigned> resultCategories;
};

void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.name;
}

class KoreaAddressMerging : public ::testing::TestWithParam<AddressCase> {
  protected:
    AddressKorea korea;
};

TEST_P(KoreaAddressMerging, WordsOfTheAddressBecomeOneAddressWord) {
    const AddressCase& c = GetParam();
    WordBundle bundle;
    WordLine* line = new WordLine();
    fillLine(*line, c.words);
    for (size_t k = 0; k < c.categories.size(); ++k)
        line->getWords()[k]->setCategory(c.categories[k]);
    bundle.add(line);

    EXPECT_EQ(korea.merge_address_lines(bundle), 1);
    EXPECT_EQ(wordTexts(*line), c.texts);
    EXPECT_EQ(wordCategories(*line), c.resultCategories);
}

// clang-format off
const AddressCase addressCases[] = {
    {"words of the address", {L"서울특별시", L"종로구", L"세종대로", L"209"}, {},
     {L"서울특별시 종로구 세종대로 209"}, {kAddress}},
    // One word holds a city and a district: it is cut between them.
    {"two levels in one word", {L"서울시종로구", L"세종대로", L"209"}, {},
     {L"서울시 종로구 세종대로 209"}, {kAddress}},
    {"the shortest address, in one word", {L"서울시중구1"}, {},
     {L"서울시 중구1"}, {kAddress}},
    // The digits of 12번길 stand apart from it: they are joined without a blank.
    {"a street number apart", {L"서울시", L"종로구", L"을지로", L"12", L"번길", L"3"}, {},
     {L"서울시 종로구 을지로 12번길 3"}, {kAddress}},
    // The detector's corrections reach the letters: 번X reads 번지.
    {"a parcel number apart", {L"서울시", L"종로구", L"관철동", L"12", L"번X"}, {},
     {L"서울시 종로구 관철동 12번지"}, {kAddress}},
    {"a number before a separate 동", {L"서울시", L"강남구", L"3", L"동", L"12"}, {},
     {L"서울시 강남구 3동 12"}, {kAddress}},
    // Words before and after the address stay words of their own.
    {"a label before", {L"TEL", L"서울시", L"중구", L"세종대로", L"110"}, {},
     {L"TEL", L"서울시 중구 세종대로 110"}, {kGeneral, kAddress}},
    {"a bracket after", {L"서울시", L"종로구", L"세종대로", L"209", L"(세종로)"}, {},
     {L"서울시 종로구 세종대로 209", L"(세종로)"}, {kAddress, kGeneral}},
    // The address ends inside a word: the word is cut after its last letter.
    {"an end inside a word", {L"서울시", L"종로구", L"관철동(12)"}, {},
     {L"서울시 종로구 관철동", L"(12)"}, {kAddress, kGeneral}},
    {"corrected digits and an end at an '@'", {L"서울시", L"종로구", L"lO", L"@", L"12번지"}, {},
     {L"서울시 종로구 10", L"@", L"12번지"}, {kAddress, kGeneral, kGeneral}},
    // An entity word ends the run; the words after it form a run of their own.
    {"a phone word after", {L"서울시", L"종로구", L"세종대로", L"209", L"02-123-4567"},
     {kGeneral, kGeneral, kGeneral, kGeneral, kPhone},
     {L"서울시 종로구 세종대로 209", L"02-123-4567"}, {kAddress, kPhone}},
    {"a phone word before", {L"TEL", L"02-123-4567", L"서울시", L"종로구", L"세종대로", L"209"},
     {kGeneral, kPhone},
     {L"TEL", L"02-123-4567", L"서울시 종로구 세종대로 209"}, {kGeneral, kPhone, kAddress}},
    {"two runs around a date word",
     {L"서울시", L"종로구", L"세종대로", L"209", L"2024년", L"부산시", L"중구", L"중앙대로", L"2"},
     {kGeneral, kGeneral, kGeneral, kGeneral, TEXTRECO_CATEGORY_DATETIME},
     {L"서울시 종로구 세종대로 209", L"2024년", L"부산시 중구 중앙대로 2"},
     {kAddress, TEXTRECO_CATEGORY_DATETIME, kAddress}},
    // Five characters or fewer are never examined.
    {"a short run", {L"서울시", L"중구"}, {}, {L"서울시", L"중구"}, {kGeneral, kGeneral}},
    {"no address", {L"안녕하세요", L"반갑습니다"}, {}, {L"안녕하세요", L"반갑습니다"},
     {kGeneral, kGeneral}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Lines, KoreaAddressMerging, ::testing::ValuesIn(addressCases));

TEST(KoreaAddressText, IsUsedOnlyWhereItHasOneCharacterPerLetter) {
    const struct {
        const wchar_t* addrText;
        const wchar_t* result;
    } cases[] = {
        // The recogniser's address reading takes the place of the letters' text.
        {L"서울시", L"서울시 종로구 세종대로 209"},
        // One of another length is not used: the letters' own text finds no city.
        {L"서울특별시", L"서올시"},
        {L"", L"서올시"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        AddressKorea korea;
        WordBundle bundle;
        WordLine* line = new WordLine();
        fillLine(*line, {L"서올시", L"종로구", L"세종대로", L"209"});
        line->getWords()[0]->setAddrText(c.addrText);
        bundle.add(line);
        korea.merge_address_lines(bundle);
        EXPECT_EQ(line->getWords()[0]->getText(), c.result);
    }
}

TEST(KoreaAddressMergingLines, EachLineIsMergedOnItsOwnAndEmptyLinesAreSkipped) {
    AddressKorea korea;
    WordBundle bundle;
    for (const std::vector<std::wstring>& texts :
         {std::vector<std::wstring>{L"서울시", L"종로구"}, std::vector<std::wstring>{},
          std::vector<std::wstring>{L"세종대로", L"209", L"서울시", L"중구", L"세종대로",
                                    L"110"}}) {
        WordLine* line = new WordLine();
        fillLine(*line, texts);
        bundle.add(line);
    }
    EXPECT_EQ(korea.merge_address_lines(bundle), 1);
    EXPECT_EQ(wordTexts(*bundle.getLines()[0]), (std::vector<std::wstring>{L"서울시", L"종로구"}));
    EXPECT_TRUE(bundle.getLines()[1]->getWords().empty());
    EXPECT_EQ(wordTexts(*bundle.getLines()[2]),
              (std::vector<std::wstring>{L"세종대로", L"209", L"서울시 중구 세종대로 110"}));
}

// ---- segmentWord ----

TEST(KoreaSegmentWord, CutsTheWordHoldingThePositionAfterIt) {
    WordLine line;
    fillLine(line, {L"x", L"abc", L"defg"});
    // The run starts at word 1: its text is "abcdefg".
    const std::vector<int> charToWord = {0, 0, 0, 1, 1, 1, 1};
    std::vector<int> boundaries = {3, 7};
    int added = 0;

    segmentWord(4, charToWord, added, boundaries, line, 1);
    EXPECT_EQ(wordTexts(line), (std::vector<std::wstring>{L"x", L"abc", L"de", L"fg"}));
    EXPECT_EQ(boundaries, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(added, 1);

    // Position 5 lies in the piece "fg" now: run word 1 + 1.
    segmentWord(5, charToWord, added, boundaries, line, 1);
    EXPECT_EQ(wordTexts(line), (std::vector<std::wstring>{L"x", L"abc", L"de", L"f", L"g"}));
    EXPECT_EQ(boundaries, (std::vector<int>{3, 5, 6, 7}));
    EXPECT_EQ(added, 2);
}

TEST(KoreaSegmentWord, APositionOnAWordsLastLetterCutsNothing) {
    WordLine line;
    fillLine(line, {L"abc", L"de"});
    const std::vector<int> charToWord = {0, 0, 0, 1, 1};
    std::vector<int> boundaries = {3, 5};
    int added = 0;
    for (int pos : {2, 4, -1, 5}) {
        segmentWord(pos, charToWord, added, boundaries, line, 0);
    }
    EXPECT_EQ(wordTexts(line), (std::vector<std::wstring>{L"abc", L"de"}));
    EXPECT_EQ(boundaries, (std::vector<int>{3, 5}));
    EXPECT_EQ(added, 0);
}

// ---- Through the line loop ----

TEST(KoreaPipeline, AnAddressLineComesOutAsOneAddressWord) {
    PostProcessingKorea korea(kEveryCategory, 0);
    WordBundle bundle;
    WordLine* line = new WordLine();
    fillLine(*line, {L"주소", L"서울시종로구", L"세종대로", L"209"});
    bundle.add(line);

    EXPECT_EQ(korea.DoTask(bundle), 0);
    ASSERT_EQ(bundle.getLines().size(), 1u);
    EXPECT_EQ(wordTexts(*bundle.getLines()[0]),
              (std::vector<std::wstring>{L"주소", L"서울시 종로구 세종대로 209"}));
    EXPECT_EQ(wordCategories(*bundle.getLines()[0]), (std::vector<unsigned>{kGeneral, kAddress}));
}

TEST(KoreaPipeline, TheMaskKeepsOnlyTheAddressWord) {
    PostProcessingKorea korea(kAddress, 0);
    WordBundle bundle;
    WordLine* line = new WordLine();
    fillLine(*line, {L"주소", L"서울시", L"종로구", L"세종대로", L"209"});
    bundle.add(line);
    WordLine* other = new WordLine();
    fillLine(*other, {L"안녕하세요"});
    bundle.add(other);

    korea.DoTask(bundle);
    ASSERT_EQ(bundle.getLines().size(), 1u);
    EXPECT_EQ(wordTexts(*bundle.getLines()[0]),
              (std::vector<std::wstring>{L"서울시 종로구 세종대로 209"}));
}

}  // namespace
}  // namespace OMNA
