// The built-in top-level-domain names, the six builder sets made from them, and the domain
// tests that look pieces of a text up in those sets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "builders/EmailNetworkBuilder.h"
#include "builders/TopLevelDomains.h"
#include "builders/URLNetworkBuilder.h"
#include "network/MatchingDeligate.h"
#include "network/NetworkFixture.h"

namespace OMNA {
namespace {

using testing::show;

// A copy of the built-in array in its own order, so that the tests below can check that order and
// search by it.
const std::vector<std::wstring> names(std::begin(topLevelDomainNames),
                                      std::end(topLevelDomainNames));

// Binary search needs ascending names, which the first test below checks. The comparison is exact,
// so lower-case "com" is not found although "COM" is.
bool listed(const std::wstring& name) {
    return std::binary_search(names.begin(), names.end(), name);
}

TEST(TopLevelDomainNames, AreDistinctUpperCaseAsciiInAscendingCodePointOrder) {
    // Asserted, because the slices of the first three and last four names below need a list of at
    // least that size.
    ASSERT_EQ(names.size(), 742u);
    // Strictly less between neighbours proves two things at once: the order is ascending and no
    // name occurs twice.
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(names[i - 1], names[i]) << "at " << i;
    for (const std::wstring& n : names) {
        EXPECT_TRUE(std::all_of(n.begin(), n.end(), [](wchar_t c) {
            return (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'-';
        })) << testing::narrow(n);
    }
    const std::vector<std::wstring> first(names.begin(), names.begin() + 3);
    const std::vector<std::wstring> last(names.end() - 4, names.end());
    EXPECT_EQ(first, (std::vector<std::wstring>{L"ABOGADO", L"AC", L"ACADEMY"}));
    EXPECT_EQ(last, (std::vector<std::wstring>{L"ZIP", L"ZM", L"ZONE", L"ZW"}));
    // '-' and the digits sort before the letters, so "XN--" comes before "XXX".
    const auto xn = std::find(names.begin(), names.end(), L"XN--1QQW23A");
    // The iterator is dereferenced at fixed distances below, so a missing name must stop the test
    // here.
    ASSERT_NE(xn, names.end());
    EXPECT_EQ(*(xn - 1), L"WTF");
    // The 73 internationalised names stand together: offset 0 is the first, 72 the last, and 73 is
    // the first name after them.
    EXPECT_EQ(*(xn + 72), L"XN--ZFR164B");
    EXPECT_EQ(*(xn + 73), L"XXX");
}

TEST(TopLevelDomainNames, HaveTheKnownLengthsAndInternationalisedNames) {
    std::map<size_t, int> byLength;
    int internationalised = 0;
    for (const std::wstring& n : names) {
        // A length seen for the first time starts at zero, so the increment needs no special case.
        ++byLength[n.size()];
        // For a name shorter than four characters compare uses what is there and reports a
        // difference, so no length test is needed.
        if (n.compare(0, 4, L"XN--") == 0) ++internationalised;
    }
    // The counts add up to the 742 names of the list. No name has one character, and none has 18
    // to 21, a gap that the set test below checks again.
    const std::map<size_t, int> expected = {
        {2, 249}, {3, 76}, {4, 81}, {5, 63}, {6, 68}, {7, 51}, {8, 39}, {9, 21}, {10, 31}, {11, 31},
        {12, 9},  {13, 5}, {14, 7}, {15, 5}, {16, 1}, {17, 2}, {22, 1}, {23, 1}, {24, 1}};
    EXPECT_EQ(byLength, expected);
    EXPECT_EQ(internationalised, 73);
    // The lengths a domain test tries are exactly those that occur.
    std::vector<unsigned> lengths;
    // The map yields its keys in ascending order, so the comparison also requires
    // topLevelDomainLengths to ascend.
    for (const auto& entry : expected)
        lengths.push_back(static_cast<unsigned>(entry.first));
    EXPECT_EQ(lengths, std::vector<unsigned>(std::begin(topLevelDomainLengths),
                                             std::end(topLevelDomainLengths)));
}

TEST(TopLevelDomainNames, HoldSamplesFromAcrossTheList) {
    for (const wchar_t* n :
         {L"COM", L"CO", L"KR", L"CN", L"US", L"INFO", L"CONSTRUCTION", L"VERSICHERUNG",
          L"INTERNATIONAL", L"CANCERRESEARCH", L"BLACKFRIDAY", L"XN--CLCHC0EA0B2G2A9GCD",
          L"XN--VERMGENSBERATER-CTB", L"XN--VERMGENSBERATUNG-PWB", L"XN--3BST00M", L"XN--P1AI",
          L"XN--NODE", L"XYZ", L"ZW"})
        EXPECT_TRUE(listed(n)) << testing::narrow(n);
    // These miss for different reasons: "com" is in lower case, "XN--" is only a prefix of names,
    // and "CON" is not built in but added to some sets.
    for (const wchar_t* n : {L"CON", L"com", L"C", L"XN--", L"EXAMPLE"})
        EXPECT_FALSE(listed(n)) << testing::narrow(n);
}

// The six sets after their builders ran, with the set each builder fills.
struct Sets {
    // The builders must be constructed before the sets are compared, since their constructors do
    // the filling. One of each kind is enough, because a set belongs to its builder class and not
    // to an object.
    EmailNetworkBuilderChina emailChina;
    EmailNetworkBuilderKorea emailKorea;
    EmailNetworkBuilderUSA emailUsa;
    URLNetworkBuilderChina urlChina;
    URLNetworkBuilderKorea urlKorea;
    URLNetworkBuilderUSA urlUsa;
    const struct {
        const char* name;
        // A reference, so an entry shows the class's set as it is at the time of reading, not as
        // it was when the table was made.
        const std::set<std::wstring>& set;
        bool holdsCon;
    } all[6] = {
        {"e-mail China", EmailNetworkBuilderChina::_top_level_domain(), true},
        {"e-mail Korea", EmailNetworkBuilderKorea::_top_level_domain(), true},
        {"e-mail USA", EmailNetworkBuilderUSA::_top_level_domain(), false},
        {"URL China", URLNetworkBuilderChina::_top_level_domain(), false},
        {"URL Korea", URLNetworkBuilderKorea::_top_level_domain(), false},
        {"URL USA", URLNetworkBuilderUSA::_top_level_domain(), false},
    };
};

TEST(TopLevelDomainSets, HoldTheBuiltInNamesAndCONOnlyForChinaAndKoreaEMail) {
    Sets s;
    const std::set<std::wstring> builtIn(names.begin(), names.end());
    for (const auto& entry : s.all) {
        SCOPED_TRACE(entry.name);
        std::set<std::wstring> expected = builtIn;
        // One extra name makes 743 where the flag is set; the other sets stay at 742.
        if (entry.holdsCon) expected.insert(L"CON");
        EXPECT_EQ(entry.set, expected);
        EXPECT_EQ(entry.set.size(), entry.holdsCon ? 743u : 742u);
        for (const std::wstring& n : entry.set) {
            EXPECT_NE(n.size(), 1u);
            EXPECT_FALSE(n.size() >= 18 && n.size() <= 21) << testing::narrow(n);
        }
    }
}

TEST(TopLevelDomainSets, AreRefilledByEveryConstructorAndOutliveTheBuilders) {
    // The sets are spoiled in two ways before any builder is made here: one gets a foreign name,
    // the other is emptied. A constructor that only added names would leave "EXTRA" behind, and
    // one that filled its set only once would leave the Korean URL set empty.
    EmailNetworkBuilderUSA::_top_level_domain().insert(L"EXTRA");
    URLNetworkBuilderKorea::_top_level_domain().clear();
    {
        EmailNetworkBuilderUSA first;
        // A second builder of the same class fills the same set again, and the size must stay at
        // 742.
        EmailNetworkBuilderUSA second;
        URLNetworkBuilderKorea url;
        EXPECT_EQ(EmailNetworkBuilderUSA::_top_level_domain().size(), 742u);
        EXPECT_EQ(EmailNetworkBuilderUSA::_top_level_domain().count(L"EXTRA"), 0u);
    }
    // The builders are gone at this point, yet their sets must still be full.
    EXPECT_EQ(EmailNetworkBuilderUSA::_top_level_domain().size(), 742u);
    EXPECT_EQ(URLNetworkBuilderKorea::_top_level_domain().size(), 742u);
}

std::vector<std::string> run(MatchCallback test, const std::wstring& text, unsigned pos) {
    std::vector<NetworkPath::Point> out;
    test(text, pos, nullptr, out, 2.5f);
    // No node is passed to the test, so the Points must carry none. Checking it here covers every
    // call made through this helper.
    for (const auto& p : out)
        EXPECT_EQ(p.node, nullptr);
    return show(out);
}

// One row per text; the expected Points for the five tests that read the text as it is and
// for the Korean e-mail test, which skips blanks, and the names the sets disagree on.
TEST(TopLevelDomainTest, YieldsEveryNameAtThePositionShortestFirst) {
    Sets s;
    // In the Points, the length counts the characters covered in the text, so a skipped blank is
    // included: "co m" gives "com@0+4" in the Korean e-mail test. The text keeps its own case, as
    // in "Com@2+3", although the names are in upper case. At position 2 of "com" only one
    // character is left, and no name is that short.
    const struct {
        const wchar_t* text;
        unsigned pos;
        std::vector<std::string> exact;
        std::vector<std::string> korea;
    } cases[] = {
        {L"com", 0, {"co@0+2", "com@0+3"}, {"co@0+2", "com@0+3"}},
        {L"x.Com,", 2, {"Co@2+2", "Com@2+3"}, {"Co@2+2", "Com@2+3"}},
        {L"infos", 0, {"in@0+2", "info@0+4"}, {"in@0+2", "info@0+4"}},
        {L"xn--vermgensberatung-pwb",
         0,
         {"xn--vermgensberatung-pwb@0+24"},
         {"xn--vermgensberatung-pwb@0+24"}},
        {L"XN--P1AI", 0, {"XN--P1AI@0+8"}, {"XN--P1AI@0+8"}},
        {L"co m", 0, {"co@0+2"}, {"co@0+2", "com@0+4~1"}},
        {L"c o", 0, {}, {"co@0+3~1"}},
        // Only the lengths that still fit, and nothing at or past the end of the text.
        {L"ac", 0, {"ac@0+2"}, {"ac@0+2"}},
        {L"com", 2, {}, {}},
        {L"com", 3, {}, {}},
        {L"com", 40, {}, {}},
        {L"c", 0, {}, {}},
        // Characters outside ASCII are never folded onto a name.
        {L"\uFF43\uFF4F\uFF4D", 0, {}, {}},
        {L"c\u00F6m", 0, {}, {}},
    };
    // These five must agree on every row, so one expected list serves them all; the sixth, the
    // Korean e-mail test, is run separately in the loop.
    const MatchCallback exact[] = {EmailNetworkBuilderChina::tld, EmailNetworkBuilderUSA::tld,
                                   URLNetworkBuilderChina::tld, URLNetworkBuilderKorea::tld,
                                   URLNetworkBuilderUSA::tld};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::narrow(c.text) + " at " + std::to_string(c.pos));
        for (MatchCallback test : exact)
            EXPECT_EQ(run(test, c.text, c.pos), c.exact);
        EXPECT_EQ(run(EmailNetworkBuilderKorea::tld, c.text, c.pos), c.korea);
    }
    // "CON" is a name only where its set holds it.
    EXPECT_EQ(run(EmailNetworkBuilderChina::tld, L"con", 0),
              (std::vector<std::string>{"co@0+2", "con@0+3"}));
    EXPECT_EQ(run(EmailNetworkBuilderKorea::tld, L"co n", 0),
              (std::vector<std::string>{"co@0+2", "con@0+4~1"}));
    for (MatchCallback test : {EmailNetworkBuilderUSA::tld, URLNetworkBuilderChina::tld,
                               URLNetworkBuilderKorea::tld, URLNetworkBuilderUSA::tld})
        EXPECT_EQ(run(test, L"con", 0), (std::vector<std::string>{"co@0+2"}));
}

// A locale whose single-byte upper case of 'i' is not 'I'. When it is not installed, it is
// compiled from the system's locale sources into a folder of the test's own.
class TurkishLocale : public ::testing::Test {
  protected:
    static constexpr const char* name = "tr_TR.ISO-8859-9";

    void SetUp() override {
        // A failed setlocale returns null and leaves the current locale as it was, so the fallback
        // below starts from an unchanged state.
        if (std::setlocale(LC_ALL, name) != nullptr) return;
        const std::string folder = ::testing::TempDir() + "omna-locales";
        mkdir(folder.c_str(), 0700);
        const std::string command =
            "localedef -i tr_TR -f ISO-8859-9 '" + folder + "/" + name + "' >/dev/null 2>&1";
        // Only a failure to start the command is caught here. Whether localedef produced a usable
        // locale is decided by the second setlocale below.
        if (std::system(command.c_str()) == -1) GTEST_SKIP() << "no shell to run localedef";
        // LOCPATH tells the C library where to look for locales, so it must be set before
        // setlocale is tried again.
        setenv("LOCPATH", folder.c_str(), 1);
        if (std::setlocale(LC_ALL, name) == nullptr) GTEST_SKIP() << name << " is not available";
    }
    // The locale and the environment belong to the whole process, so they are put back for the
    // tests that follow. This also runs when SetUp skipped the test.
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
};

TEST_F(TurkishLocale, DoesNotChangeWhatTheDomainTestsMatch) {
    // This makes sure that the locale really changes the upper case of 'i'; without that the
    // checks below would prove nothing.
    ASSERT_NE(std::toupper('i'), 'I');
    // The sets are filled while the Turkish locale is active, so their filling is covered as well
    // as the look-up.
    Sets s;
    for (MatchCallback test :
         {EmailNetworkBuilderChina::tld, EmailNetworkBuilderKorea::tld, EmailNetworkBuilderUSA::tld,
          URLNetworkBuilderChina::tld, URLNetworkBuilderKorea::tld, URLNetworkBuilderUSA::tld}) {
        // Both texts need 'i' to fold to 'I', at the front in "info" and in the middle in "biz".
        // With the locale's own upper case, neither "IN" nor "BIZ" would be found.
        EXPECT_EQ(run(test, L"info", 0), (std::vector<std::string>{"in@0+2", "info@0+4"}));
        EXPECT_EQ(run(test, L"biz", 0), (std::vector<std::string>{"bi@0+2", "biz@0+3"}));
    }
}

}  // namespace
}  // namespace OMNA
