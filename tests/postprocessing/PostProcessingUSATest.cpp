// The USA post-processor: its locale and matcher, the word tests of its address merging, the
// classification of a line by its address elements, and the merging of address lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextRecoPostProcessing.h"
#include "matcher/PatternMatcherUSA.h"
#include "model/ModelFixture.h"
#include "model/WordBundle.h"
#include "postprocessing/PostProcessingUSA.h"

namespace OMNA {
namespace {

using testing::makeWord;
using Texts = std::vector<std::wstring>;

constexpr unsigned kNoAddress = PostProcessingUSA::kNoAddress;

class PostProcessingUSATest : public ::testing::Test {
  protected:
    // One post-processor for the file: building its matcher builds every USA network.
    static void SetUpTestSuite() { usa = new PostProcessingUSA(0xFFFFu, 0); }
    static void TearDownTestSuite() {
        delete usa;
        usa = nullptr;
    }

    // A line on rows top to top + 19; each word as wide as its letters, 10 pixels apart.
    WordLine* addLine(int32_t top, const Texts& texts, uint16_t blockId = 1) {
        WordLine* line = new WordLine();
        int32_t left = 0;
        for (const std::wstring& text : texts) {
            const int32_t width = 10 * static_cast<int32_t>(text.size());
            Word* word = makeWord(text, Box::fromEdges(left, top, left + width - 1, top + 19));
            word->setBlockId(blockId);
            line->appendWord(word);
            left += width + 10;
        }
        bundle.add(line);
        return line;
    }

    // Each line of the bundle, top-level, as its text.
    Texts lineTexts() const {
        Texts result;
        for (const WordLine* line : bundle.getLines())
            result.push_back(line->getText());
        return result;
    }

    // The texts of the address words, in bundle order.
    Texts addresses() const {
        Texts result;
        for (const WordLine* line : bundle.getLines()) {
            for (const Word* w : line->getWords()) {
                if (w->getCategory() == TEXTRECO_CATEGORY_ADDRESS) result.push_back(w->getText());
            }
        }
        return result;
    }

    static PostProcessingUSA* usa;
    WordBundle bundle;
};

PostProcessingUSA* PostProcessingUSATest::usa = nullptr;

TEST_F(PostProcessingUSATest, IsTheUSALocaleWithAUSAMatcher) {
    EXPECT_EQ(usa->getLocale(), TEXTRECO_LOCALE_USA);
    EXPECT_NE(dynamic_cast<PatternMatcherUSA*>(usa->getPatternCorrector()), nullptr);
}

// ---- Word tests ----

TEST_F(PostProcessingUSATest, FindsCountryWordsByExactCaseAnywhere) {
    EXPECT_TRUE(usa->findUSA(L"USA"));
    EXPECT_TRUE(usa->findUSA(L"(USA)"));
    EXPECT_TRUE(usa->findUSA(L"u.s.a."));
    EXPECT_TRUE(usa->findUSA(L"TheUnited States"));
    EXPECT_FALSE(usa->findUSA(L"usa"));
    EXPECT_FALSE(usa->findUSA(L"United states"));
}

TEST_F(PostProcessingUSATest, PunctuationIsLookedForBeforeTheLastCharacter) {
    const struct {
        std::wstring text;
        bool found;
    } cases[] = {
        {L"Main,", false}, {L"A-1", true}, {L",", true}, {L"a", false},
        {L"12:", false},   {L":12", true}, {L"", false}, {L"N.Y", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(usa->findPunctuation(c.text), c.found) << c.text.size() << " characters";
}

TEST_F(PostProcessingUSATest, UsecaseWordsAreWholeWordsInAnyCase) {
    for (const wchar_t* text : {L"Tel", L"EMAIL:", L"e-mail", L"Fax", L"MOBILE", L"url:"})
        EXPECT_TRUE(usa->findUsecasePrefixWords(text));
    for (const wchar_t* text : {L"Telephone", L"tel.", L"faxes", L"E-mail:x"})
        EXPECT_FALSE(usa->findUsecasePrefixWords(text));
}

TEST_F(PostProcessingUSATest, AddressHeadersAreFoundInsideTextInAnyCase) {
    EXPECT_TRUE(usa->findAddressHeader(L"MailingAddress"));
    EXPECT_TRUE(usa->findAddressHeader(L"OurLOCATION:"));
    EXPECT_FALSE(usa->findAddressHeader(L"Adress"));
}

TEST_F(PostProcessingUSATest, CountsDigitsAndEnglishLetters) {
    EXPECT_TRUE(usa->findNumber(L"A1"));
    EXPECT_FALSE(usa->findNumber(L"Main"));
    EXPECT_EQ(usa->countEnglishCharacters(L"Main St. 12"), 6u);
    EXPECT_EQ(usa->countEnglishCharacters(L"é1"), 0u);
}

TEST_F(PostProcessingUSATest, ElementTestsUseTheMatchersAddressLists) {
    EXPECT_TRUE(usa->findUSState(L"IL"));
    EXPECT_TRUE(usa->findUSState(L"Texas"));
    EXPECT_FALSE(usa->findUSState(L"Texasville"));
    EXPECT_TRUE(usa->findStreet(L"St"));
    EXPECT_TRUE(usa->findStreet(L"AVE"));
    EXPECT_FALSE(usa->findStreet(L"aVE"));
    EXPECT_TRUE(usa->findStreetNum(L"123"));
    EXPECT_FALSE(usa->findStreetNum(L"12"));
    EXPECT_TRUE(usa->findZipCode(L"62704-1234"));
    EXPECT_FALSE(usa->findZipCode(L"62704"));
}

TEST_F(PostProcessingUSATest, CountsAndRequiresElements) {
    EXPECT_EQ(usa->countNumberOfAddressElements(0), 0u);
    EXPECT_EQ(usa->countNumberOfAddressElements(28), 3u);
    EXPECT_EQ(usa->countNumberOfAddressElements(kNoAddress), 32u);
    for (unsigned mask : {2u, 4u, 16u, 31u})
        EXPECT_TRUE(usa->checkMustHaveUSAddressElements(mask)) << mask;
    for (unsigned mask : {0u, 1u, 8u, 9u})
        EXPECT_FALSE(usa->checkMustHaveUSAddressElements(mask)) << mask;
}

// ---- Line classification ----

TEST_F(PostProcessingUSATest, ClassifiesALineByItsAddressElements) {
    const struct {
        Texts words;
        unsigned mask;
        unsigned first, last;
    } cases[] = {
        {{L"123", L"Main", L"St"}, 24, 0, 2},
        {{L"Springfield,", L"IL", L"62704"}, 4, 0, 1},
        {{L"IL", L"62704-1234"}, 6, 0, 1},
        {{L"62704-1234"}, 2, 0, 0},
        // The first of several words is tried as a house number, never as a zip code.
        {{L"62704-1234", L"Main", L"St"}, 8, 0, 2},
        // A number after a street word is a suite number; one before punctuation is none.
        {{L"Suite", L"200"}, 24, 0, 1},
        {{L"123", L"/", L"Main", L"St"}, 8, 0, 3},
        {{L"Telephone", L"Main", L"St"}, 8, 0, 2},
        // A state without digits counts only at the end or beside a country or a digit, and
        // a state match is then tried as nothing else ("CT" is also a street word).
        {{L"Main", L"Texas"}, 4, 0, 1},
        {{L"Texas", L"USA"}, 5, 0, 1},
        {{L"CT", L"Main"}, 0, 9, 9},
        {{L"Main", L"CT"}, 4, 0, 1},
        // A lower-case word before the elements starts the address after it.
        {{L"Acme", L"office", L"123", L"Main", L"St"}, 8, 2, 4},
        {{L"Acme", L"-", L"office", L"Main", L"St"}, 8, 0, 4},
        {{L"Acme", L"at", L"Main", L"St"}, 8, 0, 3},
        // A word beginning with ':' before the last element heads the address.
        {{L"Address", L":", L"123", L"Main", L"St"}, 8, 2, 4},
        {{L"Main", L"St", L":", L"Rear"}, 8, 0, 1},
        {{L"Acme", L"Corp"}, 0, 9, 9},
        {{}, 0, 9, 9},
    };
    for (const auto& c : cases) {
        bundle.clear();
        WordLine* line = addLine(0, c.words);
        unsigned first = 9;
        unsigned last = 9;
        EXPECT_EQ(usa->checkAddressWords(*line, first, last), c.mask) << line->getText();
        EXPECT_EQ(first, c.first) << line->getText();
        EXPECT_EQ(last, c.last) << line->getText();
    }
}

TEST_F(PostProcessingUSATest, LinesOfOtherDataAreNoAddressLines) {
    const struct {
        Texts words;
        unsigned categoryOfSecond;
        unsigned mask;
    } cases[] = {
        {{L"Tel", L"123", L"Main", L"St"}, TEXTRECO_CATEGORY_GENERAL, kNoAddress},
        {{L"123", L"EMAIL:", L"Main", L"St"}, TEXTRECO_CATEGORY_GENERAL, kNoAddress},
        {{L"123", L"x", L"Main", L"St"}, TEXTRECO_CATEGORY_DATETIME, kNoAddress},
        {{L"123", L"x", L"Main", L"St"}, TEXTRECO_CATEGORY_EMAIL, kNoAddress},
        {{L"123", L"55512345678", L"Main", L"St"}, TEXTRECO_CATEGORY_PHONE_NUMBER, kNoAddress},
        {{L"123", L"5551234567", L"Main", L"St"}, TEXTRECO_CATEGORY_PHONE_NUMBER, 24},
        {{L"Main", L"a.com"}, TEXTRECO_CATEGORY_URL, kNoAddress},
        {{L"Main", L"a.com", L"St"}, TEXTRECO_CATEGORY_URL, 8},
        // A header without elements, and lines mostly of lower-case words.
        {{L"Mailing", L"Address"}, TEXTRECO_CATEGORY_GENERAL, kNoAddress},
        {{L"we", L"are", L"at", L"Main", L"St"}, TEXTRECO_CATEGORY_GENERAL, kNoAddress},
        {{L"we", L"are", L"here"}, TEXTRECO_CATEGORY_GENERAL, kNoAddress},
    };
    for (const auto& c : cases) {
        bundle.clear();
        WordLine* line = addLine(0, c.words);
        line->getWords()[1]->setCategory(c.categoryOfSecond);
        unsigned first = 9;
        unsigned last = 9;
        EXPECT_EQ(usa->checkAddressWords(*line, first, last), c.mask) << line->getText();
    }
}

// ---- Address-line merging ----

TEST_F(PostProcessingUSATest, JoinsAStreetLineAndACityLine) {
    WordLine* street = addLine(0, {L"123", L"Main", L"St"}, 3);
    WordLine* city = addLine(30, {L"Springfield,", L"IL", L"62704"}, 3);
    EXPECT_EQ(usa->merge_address_lines(bundle), 1);

    ASSERT_EQ(street->getWords().size(), 1u);
    const Word* address = street->getWords()[0];
    EXPECT_EQ(address->getText(), L"123 Main St, Springfield, IL 62704");
    EXPECT_EQ(address->getCategory(), TEXTRECO_CATEGORY_ADDRESS);
    EXPECT_EQ(address->getBlockId(), 3u);
    EXPECT_TRUE(city->getWords().empty());
    const Box& box = address->getNonAlignedRect();
    EXPECT_EQ(box.top(), 0);
    EXPECT_EQ(box.bottom(), 49);
}

TEST_F(PostProcessingUSATest, SeparatorsAtLineBreaksCommasAndDashes) {
    const struct {
        Texts top, bottom;
        std::wstring address;
    } cases[] = {
        {{L"123", L"Main", L"St,"},
         {L"Springfield,", L"IL", L"62704"},
         L"123 Main St, Springfield, IL 62704"},
        {{L"123", L"Main", L"St"},
         {L"Springfield,", L"IL", L"62704", L"-1234"},
         L"123 Main St, Springfield, IL 62704-1234"},
        {{L"123", L"Main-", L"St"},
         {L"Springfield,", L"IL", L"62704"},
         L"123 Main-St, Springfield, IL 62704"},
    };
    for (const auto& c : cases) {
        bundle.clear();
        addLine(0, c.top);
        addLine(30, c.bottom);
        usa->merge_address_lines(bundle);
        EXPECT_EQ(addresses(), Texts{c.address});
    }
}

TEST_F(PostProcessingUSATest, WordsOutsideTheAddressPartStay) {
    WordLine* top = addLine(0, {L"Address", L":", L"123", L"Main", L"St"});
    addLine(30, {L"Springfield,", L"IL", L"62704"});
    usa->merge_address_lines(bundle);
    EXPECT_EQ(addresses(), Texts{L"123 Main St, Springfield, IL 62704"});
    EXPECT_EQ(top->getText(), L"Address : 123 Main St, Springfield, IL 62704");
    EXPECT_EQ(top->getWords()[0]->getCategory(), TEXTRECO_CATEGORY_GENERAL);
}

TEST_F(PostProcessingUSATest, ALineWithoutElementsJoinsOnlyAShortRunWithoutAStreetNumber) {
    const struct {
        Texts top, middle;
        Texts expected;
    } cases[] = {
        {{L"Acme", L"Corp"}, {L"Main", L"St"}, {L"Acme Corp, Main St, Springfield, IL 62704"}},
        // The line below it holds a street number.
        {{L"Acme", L"Corp"}, {L"123", L"Main", L"St"}, {L"123 Main St, Springfield, IL 62704"}},
        // Too many letters.
        {{L"Acme", L"Corporation", L"International", L"Holdings"},
         {L"Main", L"St"},
         {L"Main St, Springfield, IL 62704"}},
        // A header is no address line at all.
        {{L"Mailing", L"Address"}, {L"Main", L"St"}, {L"Main St, Springfield, IL 62704"}},
    };
    for (const auto& c : cases) {
        bundle.clear();
        addLine(0, c.top);
        addLine(30, c.middle);
        addLine(60, {L"Springfield,", L"IL", L"62704"});
        usa->merge_address_lines(bundle);
        EXPECT_EQ(addresses(), c.expected);
    }
}

TEST_F(PostProcessingUSATest, AVetoedLineEndsTheRun) {
    addLine(0, {L"123", L"Main", L"St"});
    addLine(30, {L"Tel", L"555-123-4567"});
    addLine(60, {L"Springfield,", L"IL", L"62704"});
    EXPECT_EQ(usa->merge_address_lines(bundle), 1);
    // The city line alone shows one element only; the street line alone shows two.
    EXPECT_EQ(addresses(), Texts{L"123 Main St"});
    EXPECT_EQ(lineTexts(), (Texts{L"123 Main St", L"Tel 555-123-4567", L"Springfield, IL 62704"}));
}

TEST_F(PostProcessingUSATest, RunsThatAreNoPlausibleAddressStayApart) {
    const struct {
        Texts top, bottom;
        int result;
    } cases[] = {
        // Street and country only.
        {{L"Main", L"St"}, {L"USA"}, 1},
        // Fewer than 45% English letters.
        {{L"12345", L"St"}, {L"IL", L"62704-1234"}, 1},
        // A single kind of element: the paragraph is not examined.
        {{L"Main", L"St"}, {L"Elm", L"Ave"}, 0},
        {{L"Acme", L"Corp"}, {L"we", L"are", L"here"}, 0},
    };
    for (const auto& c : cases) {
        bundle.clear();
        addLine(0, c.top);
        addLine(30, c.bottom);
        const Texts before = lineTexts();
        EXPECT_EQ(usa->merge_address_lines(bundle), c.result) << before[0];
        EXPECT_TRUE(addresses().empty()) << before[0];
        EXPECT_EQ(lineTexts(), before);
    }
}

TEST_F(PostProcessingUSATest, ParagraphsAreKeyedByTheFirstWordsBlockId) {
    addLine(0, {L"123", L"Main", L"St"}, 1);
    addLine(30, {L"Springfield,", L"IL", L"62704"}, 2);
    addLine(60, {L"456", L"Elm", L"Ave"}, 1);
    addLine(90, {L"Dayton,", L"OH", L"45402"}, 1);
    usa->merge_address_lines(bundle);
    // The city line of block 2 stands in no run of block 1, whose three lines make one.
    EXPECT_EQ(addresses(), Texts{L"123 Main St, 456 Elm Ave, Dayton, OH 45402"});
    EXPECT_EQ(bundle.getLines()[1]->getText(), L"Springfield, IL 62704");
}

TEST_F(PostProcessingUSATest, EmptyLinesAndAnEmptyBundleAreHarmless) {
    EXPECT_EQ(usa->merge_address_lines(bundle), 0);
    bundle.add(new WordLine());
    addLine(30, {L"123", L"Main", L"St"});
    bundle.add(new WordLine());
    addLine(60, {L"Springfield,", L"IL", L"62704"});
    EXPECT_EQ(usa->merge_address_lines(bundle), 1);
    EXPECT_EQ(addresses(), Texts{L"123 Main St, Springfield, IL 62704"});
}

}  // namespace
}  // namespace OMNA
