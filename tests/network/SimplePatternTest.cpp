// The pattern reader of the regular-expression test, checked against the engine itself: on
// random strings, a pattern matched by hand gives the engine's match, and a start the filter
// refuses is one where the engine finds no match.
#include <gtest/gtest.h>

#include <boost/xpressive/xpressive_dynamic.hpp>
#include <locale>
#include <random>
#include <string>
#include <vector>

#include "network/NetworkFixture.h"
#include "network/SimplePattern.h"

namespace OMNA {
namespace {

namespace xp = boost::xpressive;

struct PatternCase {
    const wchar_t* pattern;
    bool byHand;
};

// The patterns of the entity networks, then others the reader knows.
const PatternCase kUnderstood[] = {
    {L"[A-Za-z]", true},
    {L"[A-Va-v]", true},
    {L"[a-zA-Z]+", true},
    {L"[0-9a-zA-Z-_~]+", true},
    {L"[0-9a-zA-Z-_]+", true},
    {L"[1-9]", true},
    {L"0[1-9]|[12][0-9]|3[01]", true},
    {L"19[0-9]{2}|20[0-9]{2}", true},
    {L"[0-9]{2}", true},
    {L"2[0-4]|[01][0-9]", true},
    {L"60|[0-5][0-9]", true},
    {L"[0-9]", true},
    {L"[a-zA-Z0-9]([._-]?[a-zA-Z0-9])*", false},
    {L"[0-9]{3,4}", true},
    {L"0[0-9]{1,2}", true},
    {L"a?b", false},
    {L"ab*", true},
    {L"x{2,}", true},
    {L"[a-c]{0,2}", true},
    {L"a|", true},
    {L"[-a]+", true},
    {L"[a-]+", true},
    {L"\\.[0-9]", true},
    {L"(ab|a)c", false},
    {L"(?:[0-9]-)+[0-9]", false},
    {L"([._-]?[a-z0-9])*", false},
    {L"a*(b|c)", false},
};

// Constructs the reader leaves to the engine.
const wchar_t* const kNotUnderstood[] = {
    L"[a-z]+(?=@)", L"(?<=x)a", L"a.b",       L"\\d+", L"^a", L"a$",
    L"a+?",         L"[^a]",    L"[a-z-0-9]", L"a{x}", L"(a", L"[\\w]",
};

int engineMatch(const xp::wsregex& re, const std::wstring& s) {
    xp::wsmatch m;
    if (!xp::regex_search(s, m, re, xp::regex_constants::match_continuous)) return -1;
    return static_cast<int>(m.length());
}

std::vector<std::wstring> randomStrings() {
    const std::wstring alphabet = L"0123456789012abcxyzABZ-_.~@ (\u00FC\u3002";
    std::mt19937 random(20260520);
    std::vector<std::wstring> strings{L""};
    for (int n = 0; n < 3000; ++n) {
        std::wstring s(random() % 9, L' ');
        for (wchar_t& c : s)
            c = alphabet[random() % alphabet.size()];
        strings.push_back(s);
    }
    return strings;
}

TEST(SimplePattern, AgreesWithTheEngineOnRandomStrings) {
    xp::wsregex_compiler compiler;
    compiler.imbue(std::locale::classic());
    const std::vector<std::wstring> strings = randomStrings();
    for (const PatternCase& c : kUnderstood) {
        SCOPED_TRACE(testing::narrow(c.pattern));
        const SimplePattern pattern(c.pattern);
        ASSERT_TRUE(pattern.understood());
        EXPECT_EQ(pattern.matchesByHand(), c.byHand);
        const xp::wsregex re = compiler.compile(c.pattern);
        for (const std::wstring& s : strings) {
            const int expected = engineMatch(re, s);
            if (pattern.matchesByHand()) {
                ASSERT_EQ(pattern.match(s), expected) << s.size();
            }
            if (!pattern.mayMatch(s)) {
                ASSERT_EQ(expected, -1) << s.size();
            }
        }
    }
}

TEST(SimplePattern, LeavesOtherConstructsToTheEngine) {
    for (const wchar_t* p : kNotUnderstood) {
        const SimplePattern pattern(p);
        EXPECT_FALSE(pattern.understood()) << testing::narrow(p);
        EXPECT_FALSE(pattern.matchesByHand()) << testing::narrow(p);
        EXPECT_TRUE(pattern.mayMatch(L"")) << testing::narrow(p);
    }
}

TEST(SimplePattern, FiltersByTheFirstCharacterUnlessTheMatchMayBeEmpty) {
    EXPECT_FALSE(SimplePattern(L"[a-zA-Z0-9]([._-]?[a-zA-Z0-9])*").mayMatch(L".a"));
    EXPECT_TRUE(SimplePattern(L"[a-zA-Z0-9]([._-]?[a-zA-Z0-9])*").mayMatch(L"a."));
    EXPECT_FALSE(SimplePattern(L"(ab|c)d").mayMatch(L"bd"));
    EXPECT_TRUE(SimplePattern(L"(ab|c)d").mayMatch(L"cd"));
    EXPECT_TRUE(SimplePattern(L"([._-]?[a-z0-9])*").mayMatch(L"#"));
    EXPECT_FALSE(SimplePattern(L"a*(b|c)").mayMatch(L""));
}

}  // namespace
}  // namespace OMNA
