// The pattern matcher of the regular-expression test, checked against the engine itself on
// random strings, and what it leaves to the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/xpressive/xpressive_dynamic.hpp>
#include <locale>
#include <random>
#include <string>
#include <vector>

#include "network/MatchingDeligate.h"
#include "network/NetworkFixture.h"
#include "network/SimplePattern.h"

namespace OMNA {
namespace {

namespace xp = boost::xpressive;

// The patterns of the entity networks, then others of the grammar read.
const wchar_t* const kUnderstood[] = {
    L"[A-Za-z]",
    L"[A-Va-v]",
    L"[a-zA-Z]+",
    L"[0-9a-zA-Z-_~]+",
    L"[0-9a-zA-Z-_]+",
    L"[1-9]",
    L"0[1-9]|[12][0-9]|3[01]",
    L"19[0-9]{2}|20[0-9]{2}",
    L"[0-9]{2}",
    L"2[0-4]|[01][0-9]",
    L"60|[0-5][0-9]",
    L"[0-9]",
    L"[a-zA-Z0-9]([._-]?[a-zA-Z0-9])*",
    L"[0-9]{3,4}",
    L"0[0-9]{1,2}",
    L"a?b",
    L"ab*",
    L"x{2,}",
    L"[a-c]{0,2}",
    L"a|",
    L"[-a]+",
    L"[a-]+",
    L"\\.[0-9]",
    L"(ab|a)c",
    L"(a|ab)(c|bcd)",
    L"(?:[0-9]-)+[0-9]",
    L"([._-]?[a-z0-9])*",
    L"a*(b|c)",
    L"[0-9]*[0-9]",
    L"(ab|a)+",
    L"(a|ab)+",
    L"(a|ab)?",
    L"b(a|ab){1,2}",
    L"(a|ab){2,3}",
    L"[a-c]?[x-z]+",
    L"x([._-]?[a-b])+",
    L"(b?a|ab?)*",
    L"(a?b){2}x",
    L"[a-c]+(-?[a-c])*",
    L"a*(b|ab)+",
    L"[ab]{2}(x|\\.b)*",
};

// Constructs the reader leaves to the engine.
const wchar_t* const kNotUnderstood[] = {
    L"[a-z]+(?=@)",
    L"(?<=x)a",
    L"a.b",
    L"\\d+",
    L"^a",
    L"a$",
    L"a+?",
    L"[^a]",
    L"[a-z-0-9]",
    L"a{x}",
    L"(a",
    L"[\\w]",
    L"a{101}",
    L"(a|b)*?",
    // Repeated groups that may match nothing.
    L"(a*)*b",
    L"(a?)+",
    L"(|a)+x",
    L"(|a)+",
    L"(|a)?",
    L"(a?){2}",
};

int engineMatch(const xp::wsregex& re, const std::wstring& s) {
    xp::wsmatch m;
    if (!xp::regex_search(s, m, re, xp::regex_constants::match_continuous)) return -1;
    return static_cast<int>(m.length());
}

// Strings over a wide alphabet, and over a narrow one that the small patterns read deeply.
std::vector<std::wstring> randomStrings() {
    std::mt19937 random(20260520);
    std::vector<std::wstring> strings{L""};
    for (const std::wstring alphabet : {L"0123456789012abcxyzABZ-_.~@ (\u00FC\u3002", L"ab.x1-"}) {
        for (int n = 0; n < 2000; ++n) {
            std::wstring s(random() % 9, L' ');
            for (wchar_t& c : s)
                c = alphabet[random() % alphabet.size()];
            strings.push_back(s);
        }
    }
    return strings;
}

TEST(SimplePattern, AgreesWithTheEngineOnRandomStrings) {
    xp::wsregex_compiler compiler;
    compiler.imbue(std::locale::classic());
    const std::vector<std::wstring> strings = randomStrings();
    for (const wchar_t* p : kUnderstood) {
        SCOPED_TRACE(testing::narrow(p));
        const SimplePattern pattern(p);
        ASSERT_TRUE(pattern.understood());
        const xp::wsregex re = compiler.compile(p);
        for (const std::wstring& s : strings)
            ASSERT_EQ(pattern.match(s), engineMatch(re, s)) << s.size();
    }
}

TEST(SimplePattern, TheAnswerDependsOnlyOnTheCharactersReached) {
    const std::vector<std::wstring> strings = randomStrings();
    for (const wchar_t* p : kUnderstood) {
        SCOPED_TRACE(testing::narrow(p));
        const SimplePattern pattern(p);
        for (size_t k = 0; k + 1 < strings.size(); ++k) {
            size_t reach = 0;
            const int length = pattern.match(strings[k], reach);
            ASSERT_GE(reach, static_cast<size_t>(std::max(length, 0)));
            if (reach > strings[k].size()) continue;
            // The characters reached, then any others.
            const std::wstring other = strings[k].substr(0, reach) + strings[k + 1];
            ASSERT_EQ(pattern.match(other), length) << strings[k].size() << " " << reach;
        }
    }
}

TEST(SimplePattern, StopsKeptForOneTextGiveTheSameMatchesAtEveryPosition) {
    const std::vector<std::wstring> strings = randomStrings();
    for (const wchar_t* p : kUnderstood) {
        SCOPED_TRACE(testing::narrow(p));
        const SimplePattern pattern(p);
        for (size_t k = 0; k + 3 < strings.size(); k += 3) {
            // Long texts of several strings, read from the back and then from the front.
            const std::wstring text = strings[k] + strings[k + 1] + strings[k + 2];
            RepetitionStops stops(text);
            for (size_t pass = 0; pass < 2; ++pass) {
                for (size_t n = 0; n <= text.size(); ++n) {
                    const size_t pos = pass == 0 ? text.size() - n : n;
                    const std::wstring_view suffix = std::wstring_view(text).substr(pos);
                    size_t reach = 0;
                    size_t kept = 0;
                    const int length = pattern.match(suffix, reach);
                    ASSERT_EQ(pattern.match(suffix, kept, stops), length)
                        << testing::narrow(text) << " @" << pos;
                    ASSERT_EQ(kept, reach) << testing::narrow(text) << " @" << pos;
                }
            }
        }
    }
}

TEST(SimplePattern, EveryMatchBeginsWithOneOfItsFirstCharacters) {
    const std::vector<std::wstring> strings = randomStrings();
    for (const wchar_t* p : kUnderstood) {
        SCOPED_TRACE(testing::narrow(p));
        const SimplePattern pattern(p);
        CharacterSet first;
        const bool known = pattern.firstCharacters(first);
        // Only a pattern that may match nothing has no first characters.
        EXPECT_EQ(known, pattern.match(L"") < 0);
        if (!known) continue;
        for (const std::wstring& s : strings) {
            if (pattern.match(s) < 0) continue;
            ASSERT_TRUE(first.contains(s[0])) << testing::narrow(s);
        }
    }
    CharacterSet first;
    EXPECT_FALSE(SimplePattern(L"\\d+").firstCharacters(first));
}

TEST(SimplePattern, LeavesOtherConstructsToTheEngine) {
    for (const wchar_t* p : kNotUnderstood) {
        const SimplePattern pattern(p);
        EXPECT_FALSE(pattern.understood()) << testing::narrow(p);
        EXPECT_EQ(pattern.match(L"a"), SimplePattern::kUnknown) << testing::narrow(p);
    }
}

TEST(SimplePattern, LeavesMatchesThatNestTooDeepToTheEngine) {
    const std::wstring longWord = std::wstring(800, L'a') + L"x";
    // A repetition that ends the pattern is taken one occurrence after the other.
    EXPECT_EQ(SimplePattern(L"[a-z]([._-]?[a-z])*").match(longWord), 801);
    EXPECT_EQ(SimplePattern(L"[a-z]+").match(longWord), 801);
    // One that something follows nests an occurrence in the one before.
    EXPECT_EQ(SimplePattern(L"([._-]?[a-w])*x").match(longWord.substr(600)), 201);
    EXPECT_EQ(SimplePattern(L"([._-]?[a-w])*x").match(longWord), SimplePattern::kUnknown);

    // The regex test then asks the engine, and gets the same candidate.
    RegexMatchingDeligate test(L"([._-]?[a-w])*x", nullptr);
    std::vector<NetworkPath::Point> out;
    test.match(longWord, 0, nullptr, out, 1.5f);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].length, 801u);
}

}  // namespace
}  // namespace OMNA
