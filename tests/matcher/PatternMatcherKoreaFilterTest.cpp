// The Korea candidate filter: e-mail labels and blank-terminated domains in a line, the
// candidates of each category that they erase, and whole lines through the matcher.
#include <cwchar>
#include <string>
#include <vector>

#include "matcher/PatternMatcherKoreaFixture.h"

namespace OMNA {
namespace {

using namespace testing;
using KoreaFilter = KoreaMatcherTest;

struct FilterCase {
    const wchar_t* line;
    unsigned first;
    unsigned last;
    bool expected;
};

template <size_t N>
void expectFilter(bool (*filter)(WordLine&, NetworkPath&), const FilterCase (&cases)[N]) {
    for (const FilterCase& c : cases) {
        TextLine text(c.line);
        NetworkPath path = pathOver(c.first, c.last);
        EXPECT_EQ(filter(text.line, path), c.expected)
            << std::string(c.line, c.line + std::wcslen(c.line)) << " [" << c.first << ", "
            << c.last << "]";
    }
}

TEST(KoreaEmailLabel, ErasesPathsOnTheLabel) {
    const FilterCase cases[] = {
        // "email" at 2 to 6: overlapping paths lie on it, touching ones do not.
        {L"a email john@ab.kr", 0, 14, true},
        {L"a email john@ab.kr", 6, 17, true},
        {L"a email john@ab.kr", 7, 17, false},
        {L"a email john@ab.kr", 0, 1, false},
        {L"a EMAIL john@ab.kr", 2, 4, true},
        {L"x e-mail john@ab.kr", 7, 18, true},
        {L"x e-mail john@ab.kr", 9, 18, false},
        // "e." and "mail." hold only the paths that start inside them.
        {L"e.g. john@ab.kr", 5, 14, false},
        {L"e.g. john@ab.kr", 1, 14, true},
        {L"e.g. john@ab.kr", 2, 14, false},
        {L"x mail.john@ab.kr", 6, 16, true},
        {L"x mail.john@ab.kr", 7, 16, false},
        // "email" ranks before "e.": only it is looked at.
        {L"e.g. email john@ab.kr", 12, 20, false},
        {L"e.g. email john@ab.kr", 0, 3, false},
        {L"john@ab.kr", 0, 9, false},
    };
    expectFilter(filterEmail, cases);
}

// A word label right before '@' or right after a letter or digit is part of an address.
TEST(KoreaEmailLabel, IsNoLabelInsideAnAddress) {
    const FilterCase cases[] = {
        {L"email@x.com", 0, 10, false},
        {L"myemail@gmail.com", 0, 16, false},
        {L"EMAIL@X.COM", 0, 10, false},
        {L"e-mail@x.com", 0, 11, false},
        {L"kim2email john@ab.kr", 0, 8, false},
        // The first occurrence that stands as a label is the label.
        {L"myemail@gmail.com email", 0, 16, false},
        {L"myemail@gmail.com email", 18, 22, true},
        // An "email" that stands as a label still ranks before "e.".
        {L"email: e.kim@ab.kr", 7, 17, false},
    };
    expectFilter(filterEmail, cases);
}

TEST(KoreaDomainFilter, ErasesPathsRunningIntoABlankTerminatedDomain) {
    const FilterCase cases[] = {
        // ".com " at 7 to 11, its range 7 to 10.
        {L"john@ab.com now", 0, 10, false},
        {L"john@ab.com now", 0, 8, true},
        {L"john@ab.com now", 4, 10, false},
        {L"john@ab.com now", 8, 13, true},
        {L"john@ab.com now", 0, 6, false},
        {L"john@ab.com now", 11, 14, false},
        {L"JOHN@AB.COM now", 0, 9, true},
        // A domain at the very end has no blank after it.
        {L"john@ab.com", 0, 8, false},
        // The next domain is tried when the first does not hold the path.
        {L"ab.com x.kr y", 7, 9, true},
        {L"ab.com x.kr y", 7, 10, false},
        {L"a.net b", 0, 3, true},
        {L"a.org b", 1, 3, true},
        // Only the first occurrence of a domain is looked at.
        {L"a.com b.com c", 6, 8, false},
    };
    expectFilter(filterURL, cases);
}

std::vector<CategorizedPath> candidates(
    const std::vector<std::pair<TextReco_Category, std::pair<unsigned, unsigned>>>& rows) {
    std::vector<CategorizedPath> result;
    for (const auto& [category, range] : rows)
        result.emplace_back(category, pathOver(range.first, range.second));
    return result;
}

std::string shown(const std::vector<CategorizedPath>& candidates) {
    std::string out;
    for (const auto& [category, path] : candidates)
        out += (out.empty() ? "" : " ") + std::to_string(category) + "@" +
               std::to_string(path.start) + "+" + std::to_string(path.length);
    return out;
}

// "email" at 2 to 6, ".com " at 14 to 18: each category meets the filters it is subject to.
TEST_F(KoreaFilter, ErasesOnlyTheEmailAndURLCandidatesTheFiltersReject) {
    TextLine text(L"a email kim@ab.com now");
    std::vector<CategorizedPath> found = candidates({
        {TEXTRECO_CATEGORY_EMAIL, {0, 10}},         // on the label
        {TEXTRECO_CATEGORY_EMAIL, {8, 15}},         // into the domain
        {TEXTRECO_CATEGORY_PHONE_NUMBER, {2, 14}},  // phones stay
        {TEXTRECO_CATEGORY_DATETIME, {0, 15}},      // dates and times stay
        {TEXTRECO_CATEGORY_URL, {0, 17}},           // a URL on the label stays
        {TEXTRECO_CATEGORY_URL, {12, 15}},          // into the domain
        {TEXTRECO_CATEGORY_ADDRESS, {8, 14}},       // other categories stay
        {TEXTRECO_CATEGORY_EMAIL, {8, 17}},         // the whole address stays
    });
    korea->filterResult(text.line, found);
    EXPECT_EQ(shown(found), "4@2+13 16@0+16 2@0+18 8@8+7 1@8+10");
}

// Neighbouring candidates that are both erased: the one that moves into place is examined.
TEST_F(KoreaFilter, ExaminesTheCandidateThatMovesIntoAnErasedPlace) {
    TextLine text(L"email kim@ab.com now");
    std::vector<CategorizedPath> found = candidates({
        {TEXTRECO_CATEGORY_EMAIL, {0, 15}},
        {TEXTRECO_CATEGORY_EMAIL, {1, 9}},
        {TEXTRECO_CATEGORY_URL, {6, 13}},
        {TEXTRECO_CATEGORY_EMAIL, {6, 15}},
    });
    korea->filterResult(text.line, found);
    EXPECT_EQ(shown(found), "1@6+10");
    std::vector<CategorizedPath> none;
    korea->filterResult(text.line, none);
    EXPECT_TRUE(none.empty());
}

// "start+end category text" of every result of the whole-line match.
std::string matched(PatternMatcher& matcher, const std::wstring& line) {
    TextLine text(line);
    std::string out;
    for (const MatchingResult_& r : matcher.match(text.line))
        out += (out.empty() ? "" : " | ") + std::to_string(r.category) + " " +
               std::string(r.text.begin(), r.text.end());
    return out;
}

TEST_F(KoreaFilter, KeepsLabelsOutOfWholeLineResults) {
    const struct {
        const wchar_t* line;
        const char* expected;
    } cases[] = {
        // The addresses that begin on the label lose to the one after it.
        {L"emailjohn@abc.com", "1 john@abc.com"},
        {L"e.john@abc.com", "1 john@abc.com"},
        {L"mail.john@abc.com", "1 john@abc.com"},
        // Labels inside addresses are no labels.
        {L"myemail@gmail.com", "1 myemail@gmail.com"},
        {L"email@x.com", "1 email@x.com"},
        {L"EMAIL@X.COM", "1 EMAIL@X.COM"},
        // A URL may hold the label; phones after a label stay.
        {L"www.email.com", "2 www.email.com"},
        {L"email 010-1234-5678", "4 010-1234-5678"},
        {L"Tel.02-123-4567 E-mail:kim@abc.co.kr", "4 02-123-4567 | 1 kim@abc.co.kr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matched(*korea, c.line), c.expected)
            << std::string(c.line, c.line + std::wcslen(c.line));
}

}  // namespace
}  // namespace OMNA
