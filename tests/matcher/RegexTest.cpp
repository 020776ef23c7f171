// The regular-expression adapter: all matches, first match, formatted replacements, the
// rewriting walk, the engine's own readings and the classic locale.
#include <gtest/gtest.h>

#include <locale>
#include <stdexcept>

#include "matcher/MatcherFixture.h"
#include "matcher/Regex.h"

namespace OMNA {
namespace {

using testing::show;

TEST(RegexTest, FindAllReturnsEveryNonOverlappingMatchInTextOrder) {
    struct Case {
        const wchar_t* pattern;
        const wchar_t* text;
        const char* spans;
    };
    const Case cases[] = {
        {L"vv", L"vvvvv", "0+2 2+2"},
        {L"[0-9]+", L"a12b345", "1+2 4+3"},
        {L"x", L"abc", ""},
        // Empty matches advance by one character.
        {L"b*", L"ab", "0+0 1+1 2+0"},
        // Look-behind sees the text before the match.
        {L"(?<=/)w", L"w/w", "2+1"},
        {L"^a", L"aa", "0+1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::ascii(c.pattern));
        EXPECT_EQ(show(Regex(c.pattern).findAll(c.text)), c.spans);
    }
}

TEST(RegexTest, SearchReportsTheFirstMatchWhenAsked) {
    Regex regex(L"[0-9]+");
    Span first{99, 99};
    EXPECT_TRUE(regex.search(L"ab 12 345", &first));
    EXPECT_EQ(first, Span(3, 2));
    EXPECT_TRUE(regex.search(L"7"));
    first = {99, 99};
    EXPECT_FALSE(regex.search(L"none", &first));
    EXPECT_EQ(first, Span(99, 99));
}

TEST(RegexTest, ReplacementsFormatEachMatchWithItsOwnGroups) {
    const std::vector<Regex::Replacement> r =
        Regex(L"([a-z])([0-9])").replacements(L"a1 b2", L"$2$1-");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].span, Span(0, 2));
    EXPECT_EQ(r[0].text, L"1a-");
    EXPECT_EQ(r[1].span, Span(3, 2));
    EXPECT_EQ(r[1].text, L"2b-");
    // A group that took no part formats as nothing.
    EXPECT_EQ(Regex(L"(x)?b").replacements(L"b", L"[$1]").at(0).text, L"[]");
}

TEST(RegexTest, EngineReadingsAreKept) {
    // "[.-:]" is the set of '.', '-' and ':' ...
    EXPECT_EQ(show(Regex(L"[.-:][a-z5]").findAll(L"a.b-c:d/e5")), "1+2 3+2 5+2");
    // ... and a capture inside a repeated group keeps its last value.
    EXPECT_EQ(Regex(L"(?:([wW])|u){3}\\.").replacements(L"wwu.", L"<$1>").at(0).text, L"<w>");
}

TEST(RegexTest, ForEachSearchesOnOverTheRewrittenText) {
    std::wstring text = L"aXbXc";
    Spans seen;
    Regex(L"[a-z]X?").forEach(text, [&](const Span& span) {
        seen.push_back(span);
        // Rewriting the next letter's marker makes the later matches shorter.
        for (wchar_t& c : text)
            if (c == L'X') c = L'-';
    });
    EXPECT_EQ(show(seen), "0+2 2+1 4+1");
    EXPECT_EQ(text, L"a-b-c");
}

TEST(RegexTest, MalformedPatternThrowsTheEnginesError) {
    EXPECT_THROW(Regex(L"(ab"), std::runtime_error);
    EXPECT_THROW(Regex(L"[z-a]"), std::runtime_error);
}

TEST(RegexTest, MovedRegexKeepsItsPatternAndMatches) {
    Regex a(L"b+");
    Regex b(std::move(a));
    EXPECT_EQ(b.pattern(), L"b+");
    EXPECT_EQ(show(b.findAll(L"abba")), "1+2");
    Regex c(L"x");
    c = std::move(b);
    EXPECT_EQ(show(c.findAll(L"abba")), "1+2");
}

// The host may set any global locale; character classes stay those of the classic one.
TEST(RegexTest, MatchingDoesNotDependOnTheGlobalLocale) {
    std::locale previous;
    try {
        previous = std::locale::global(std::locale("C.UTF-8"));
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no C.UTF-8 locale";
    }
    const Regex word(L"\\w+");
    const Regex upper(L"[[:upper:]]");
    EXPECT_EQ(show(word.findAll(L"ab\u00e9c")), "0+2 3+1");
    EXPECT_FALSE(upper.search(L"\u00c9"));
    std::locale::global(previous);
}

}  // namespace
}  // namespace OMNA
