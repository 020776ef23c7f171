// USA e-mail addresses and URLs: the cut of a leading e-mail label, the e-mail and URL results
// of the network searches over a run of words, and the URL output pairs that restore "www."
// and ".com".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "matcher/PatternMatcherUSAFixture.h"

namespace OMNA {
namespace {

using namespace testing;
using USAEmailURL = USAMatcherTest;

struct LabelCutter : PatternMatcher {
    using PatternMatcher::cutEmailLabel;
};

// An e-mail result found at `start` of the run, its label cut.
std::string cut(const std::vector<std::wstring>& texts, unsigned start, const std::wstring& text) {
    WordRun run(texts);
    ParsingResult_ result;
    result.start = start;
    result.text = text;
    result.length = static_cast<unsigned>(text.size());
    LabelCutter::cutEmailLabel(result, run.words);
    return show(std::vector<ParsingResult_>{result});
}

TEST(EmailLabelCut, CutsELabelsAndTheSeparatorAfterThem) {
    EXPECT_EQ(cut({L"E-mail:john@x.com"}, 0, L"E-mail:john@x.com"), "7+10 john@x.com");
    EXPECT_EQ(cut({L"E-MAILjohn@x.com"}, 0, L"E-MAILjohn@x.com"), "6+10 john@x.com");
    EXPECT_EQ(cut({L"e.john@x.com"}, 0, L"e.john@x.com"), "2+10 john@x.com");
    EXPECT_EQ(cut({L"E.", L"john@x.com"}, 0, L"E.:john@x.com"), "3+10 john@x.com");
    EXPECT_EQ(cut({L"e-mail"}, 0, L"e-mail"), "6+0 ");
    EXPECT_EQ(cut({L"john@x.com"}, 0, L"john@x.com"), "0+10 john@x.com");
    EXPECT_EQ(cut({L"mail@x.com"}, 0, L"mail@x.com"), "0+10 mail@x.com");
}

// "email" may be an address's own name: it is cut where it ends a word of the run, or where
// the address follows it without a separator.
TEST(EmailLabelCut, CutsEmailWhereItEndsAWordOrRunsIntoTheAddress) {
    EXPECT_EQ(cut({L"email", L"john@x.com"}, 0, L"emailjohn@x.com"), "5+10 john@x.com");
    EXPECT_EQ(cut({L"emailjohn@x.com"}, 0, L"emailjohn@x.com"), "5+10 john@x.com");
    EXPECT_EQ(cut({L"EMAIL:", L"john@x.com"}, 0, L"EMAIL:john@x.com"), "6+10 john@x.com");
    EXPECT_EQ(cut({L"email@x.com"}, 0, L"email@x.com"), "0+11 email@x.com");
    EXPECT_EQ(cut({L"email:john@x.com"}, 0, L"email:john@x.com"), "0+16 email:john@x.com");
    EXPECT_EQ(cut({L"email"}, 0, L"email"), "5+0 ");
}

// The word ends are positions in the run; the label ends at the result's start plus its
// length, so a result that starts inside the run is cut inside its own path.
TEST(EmailLabelCut, ComparesTheWordEndsWithTheLabelsEndInTheRun) {
    EXPECT_EQ(cut({L"Contact", L"email:", L"john@x.com"}, 7, L"email:john@x.com"),
              "13+10 john@x.com");
    // A word of the run ending six characters in is no word end of a label six characters
    // long that starts later.
    EXPECT_EQ(cut({L"my", L"mail", L"email:a@b.com"}, 6, L"email:a@b.com"), "6+13 email:a@b.com");
}

TEST_F(USAEmailURL, EmailResultsAreTheNetworksPathsWithoutTheirLabels) {
    const std::pair<std::vector<std::wstring>, const char*> cases[] = {
        {{L"E-mail:john@example.com"}, "7+16 john@example.com"},
        {{L"email", L"john@example.com"}, "5+16 john@example.com"},
        {{L"e.john@x.com"}, "2+10 john@x.com"},
        {{L"email@example.com"}, "0+17 email@example.com"},
        {{L"mail:", L"E-MAIL", L"x@y.com"}, "11+7 x@y.com"},
        {{L"Contact", L"email:", L"john@x.com"}, "13+10 john@x.com"},
        {{L"E-mail:"}, ""},
    };
    for (const auto& [texts, expected] : cases) {
        WordRun run(texts);
        EXPECT_EQ(show(usa->matchingEmail(run.words)), expected);
    }
}

// The URL results are the network's paths, uncorrected.
TEST_F(USAEmailURL, URLResultsAreTheNetworksPathsAsRead) {
    const std::pair<std::vector<std::wstring>, const char*> cases[] = {
        {{L"www.example.com"}, "0+15 www.example.com"},
        {{L"WWW.EXAMPLE.COM"}, "0+15 WWW.EXAMPLE.COM"},
        {{L"http://www.example.com/a"}, "0+24 http://www.example.com/a"},
        {{L"see:", L"www.example.com"}, "4+15 www.example.com"},
        {{L"no", L"address"}, ""},
    };
    for (const auto& [texts, expected] : cases) {
        WordRun run(texts);
        EXPECT_EQ(show(usa->matchingURL(run.words)), expected);
    }
}

TEST_F(USAEmailURL, URLPairsRestoreTheirWordsAndLeaveRunsOfDashes) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"http:llwww.example.com", L"http://www.example.com"},
        {L"WWW.example.com", L"WWW.example.com"},
        // A w read as 'uj' three times is www all the same; a w read elsewhere gives its case.
        {L"ujujuj.example.com", L"www.example.com"},
        {L"wujuj.example.com", L"www.example.com"},
        {L"WuJuj.example.com", L"WWW.example.com"},
        {L"vvv.example.com", L"www.example.com"},
        {L"tsrtvr.example.com", L"www.example.com"},
        // Two dash-like characters, in any mix, are no w-like pair.
        {L"--------", L"--------"},
        {L"------.example.com", L"------.example.com"},
        {L"-\u4E00\u4E00--\u4E00.example.com", L"-\u4E00\u4E00--\u4E00.example.com"},
        {L"-tw-s.example.com", L"www.example.com"},
        {L"x.c0m", L"x.com"},
        {L"x.c0rn/a", L"x.com/a"},
        {L"X.C0M", L"X.COM"},
        {L"at 5prn", L"at 5pm"},
    };
    for (const auto& [text, restored] : cases)
        EXPECT_EQ(rewrittenByURLPairs(*usa, text), restored) << ascii(text);
}

}  // namespace
}  // namespace OMNA
