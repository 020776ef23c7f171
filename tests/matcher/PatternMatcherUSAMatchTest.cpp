// The base operations on the USA lists and networks: the whole-line match with its gap
// penalties, the general numbers of a run of words, and the dates and times of a run with
// their corrected texts and field strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matcher/PatternMatcherUSAFixture.h"
#include "model/WordLine.h"

namespace OMNA {
namespace {

using namespace testing;
using USAMatch = USAMatcherTest;

std::string narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

// "category text first/last start-end" of each result, separated by " | ".
std::string render(const std::vector<MatchingResult_>& results) {
    std::string out;
    for (const MatchingResult_& r : results) {
        if (!out.empty()) out += " | ";
        out += std::to_string(r.category) + " " + narrow(r.text) + " " +
               narrow(r.firstWord->getText()) + "/" + narrow(r.lastWord->getText()) + " " +
               std::to_string(r.startInFirstWord) + "-" + std::to_string(r.endInLastWord);
    }
    return out;
}

TEST_F(USAMatch, WholeLinesGiveTheirEntitiesInReadingOrder) {
    struct Case {
        std::vector<std::wstring> words;
        int blank;
        const char* found;
    };
    const Case cases[] = {
        // Set close, a number may span its words; with wider blanks its gap costs it the
        // area code, and the part within one word is left.
        {{L"Tel", L"(212)", L"555-1234", L"Fax", L"212.555.1299"},
         1,
         "4 (212)555-1234 (212)/555-1234 0-7 | 4 212.555.1299 212.555.1299/212.555.1299 0-11"},
        {{L"Tel", L"(212)", L"555-1234", L"Fax", L"212.555.1299"},
         4,
         "4 555-1234 555-1234/555-1234 0-7 | 4 212.555.1299 212.555.1299/212.555.1299 0-11"},
        {{L"visit", L"http://www.example.com/shop", L"today"},
         4,
         "2 http://www.example.com/shop http://www.example.com/shop/http://www.example.com/shop "
         "0-26"},
        {{L"mail", L"john.smith@example.com", L"now"},
         4,
         "1 john.smith@example.com john.smith@example.com/john.smith@example.com 0-21"},
        // A USA date stands at the start of its text or after a word of its own, and ends
        // where the text ends or a look-ahead word such as '/' follows.
        {{L"12/24/2015", L"9:00", L"am"}, 4, "16 12/24 12/24/2015/12/24/2015 0-4"},
        {{L"Open", L"12/24/2015"}, 4, ""},
    };
    for (const Case& c : cases) {
        WordLine line;
        printLine(line, c.words, c.blank);
        EXPECT_EQ(render(usa->match(line)), c.found);
    }
}

TEST_F(USAMatch, GeneralNumbersOfARunAreSpansWithoutText) {
    const std::pair<std::vector<std::wstring>, const char*> cases[] = {
        {{L"Order", L"12,345.67", L"now"}, "5+9  | 5+9 "},
        {{L"Total", L"$1,234.50"}, "6+8  | 6+8 "},
        // A span that starts with a look-alike letter loses it.
        {{L"Qty", L"l2O"}, "4+2 "},
        {{L"no", L"number"}, ""},
    };
    for (const auto& [texts, expected] : cases) {
        WordRun run(texts);
        EXPECT_EQ(show(usa->matchingGeneral(run.words)), expected);
        // The correction of the span is made on a copy.
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(run.words[i]->getText(), texts[i]);
    }
}

TEST_F(USAMatch, DatesAndTimesOfARunComeWithTheirFieldStrings) {
    struct Case {
        std::vector<std::wstring> words;
        const char* found;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {{L"Dec", L"24,", L"2015", L"9:00", L"am"},
         "0+16 Dec24,20159:00am",
         {"20151224***090000-*****************"}},
        {{L"Dec", L"24"}, "0+5 Dec24", {"****1224*********-*****************"}},
        {{L"9:00", L"pm"}, "0+6 9:00pm", {"***********210000-*****************"}},
        {{L"Friday,", L"May", L"22"}, "0+12 Friday,May22", {"****0522FRI******-*****************"}},
        // The network reads the 'l' as the digit it stands for.
        {{L"12/2l/2015"}, "0+10 12/21/2015", {"20151221*********-*****************"}},
        {{L"from", L"Dec", L"24", L"to", L"26"},
         "4+9 Dec24to26",
         {"****1224*********-****1226*********"}},
        {{L"no", L"date"}, "", {}},
    };
    for (const Case& c : cases) {
        WordRun run(c.words);
        const std::vector<ParsingResult_> results = usa->matchingDatetime(run.words);
        EXPECT_EQ(show(results), c.found);
        EXPECT_EQ(results.empty() ? std::vector<std::string>() : results[0].fields, c.fields);
    }
}

}  // namespace
}  // namespace OMNA
