// The Korea output-replacing pairs on words: the URL pairs where Korea differs from the other
// locales or where a reading was mended, and the other-pairs step with its locale pairs.
#include <memory>
#include <string>

#include "matcher/PatternMatcherKoreaFixture.h"

namespace OMNA {
namespace {

using namespace testing;
using KoreaOutput = KoreaMatcherTest;

TEST_F(KoreaOutput, RepairsTheSchemeHostAndDomainOfURLs) {
    const struct {
        std::wstring text, expected;
    } cases[] = {
        {L"http:llnaver.com", L"http://naver.com"},
        {L"https:IInaver.com", L"https://naver.com"},
        {L"htmp:lla.com", L"http://a.com"},
        // Korea reads no 'v' for a slash after the scheme.
        {L"http:vvnaver.com", L"http:vvnaver.com"},
        // Three 'uj' are a www, also where no w was read.
        {L"ujujuj.naver.com", L"www.naver.com"},
        {L"wujuj.naver.com", L"www.naver.com"},
        {L"http://ujujuj.abc", L"http://www.abc"},
        // w-like pairs; two dashes are none, so runs of dashes stay.
        {L"r-r-r-.abc", L"www.abc"},
        {L"vrtsvr.abc", L"www.abc"},
        {L"------.kr", L"------.kr"},
        // The Korea pairs of capitals and small letters read for a w at the start.
        {L"IVIVIV.naver", L"WWW.naver"},
        {L"IVLVIN.abc", L"WWW.abc"},
        {L"ivLvw.abc", L"www.abc"},
        {L"LvLvLv.abc", L"www.abc"},
        {L"abc.corn", L"abc.com"},
        {L"9prn", L"9pm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rewrittenByURLPairs(*korea, c.text), c.expected)
            << std::string(c.text.begin(), c.text.end());
}

// With no locale pairs, the other pairs rewrite the word as the base does, and no span is
// returned.
TEST_F(KoreaOutput, RewritesByTheOtherPairsWithoutSpans) {
    std::unique_ptr<Word> word(makeWord(L"vv--x"));
    EXPECT_TRUE(korea->applyOutputReplacingOtherRegexes(*word).empty());
    EXPECT_EQ(word->getText(), L"w-x");
    std::unique_ptr<Word> all(makeWord(L"http:llvvvv.a.c0m"));
    EXPECT_TRUE(korea->applyOutputReplacingRegexes(*all).empty());
    EXPECT_EQ(all->getText(), L"http://www.a.com");
}

// Locale pairs run first, and only their spans are returned.
TEST(KoreaLocalePairs, RewriteBeforeTheOtherPairsAndGiveTheirSpans) {
    PatternMatcherKorea matcher;
    matcher.localeOutputPairs.push_back({Regex(L"ab"), L"vv"});
    std::unique_ptr<Word> word(makeWord(L"xab--ab"));
    EXPECT_EQ(show(matcher.applyOutputReplacingOtherRegexes(*word)), "1+2 5+2");
    EXPECT_EQ(word->getText(), L"xw-w");
}

}  // namespace
}  // namespace OMNA
