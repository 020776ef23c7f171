// The pattern matcher object: construction, the phone correction map, the pattern loader,
// and the virtual operations reached through their slots wherever the matcher calls them.
#include <gtest/gtest.h>

#include <stdexcept>

#include "matcher/MatcherFixture.h"
#include "matcher/PatternMatcher.h"
#include "model/WString.h"
#include "model/Word.h"
#include "model/WordLine.h"
#include "network/NetworkFixture.h"
#include "network/NetworkTraveler.h"

namespace OMNA {
namespace {

using testing::show;
using testing::sixteen;
using testing::TestMatcher;
using testing::wide;
using testing::WordRun;

// Checks the matcher bare, then through subclasses. TestMatcher supplies a small set of patterns;
// SpyMatcher sits on it and logs a number for each overridden operation before running the
// inherited one; LocaleMatcher replaces two operations to change results. The caller table runs
// one entry point per row on a new SpyMatcher and compares the log, which pins down both the
// overrides a caller passes through and their order.
TEST(PatternMatcherTest, FreshMatcherHasEmptyListsNoNetworksAndATraveler) {
    PatternMatcher m;
    for (const RegexList* list :
         {&m.urlRegexes, &m.httpRegexes, &m.topLevelDomainRegexes, &m.emailRegexes, &m.phoneRegexes,
          &m.macRegexes, &m.dateRegexes1, &m.timeRegexes1, &m.dateRegexes2, &m.timeRegexes2,
          &m.zipPlusFourRegexes, &m.numberWordRegexes, &m.emailLabelRegexes, &m.phoneVetoRegexes,
          &m.zipCodeRegexes, &m.emailFallbackRegexes, &m.conjunctionRegexes,
          &m.phoneCandidateRegexes})
        EXPECT_TRUE(list->empty());
    for (const OutputPairList* list :
         {&m.localeOutputPairs, &m.otherOutputPairs, &m.urlOutputPairs, &m.measureOutputPairs})
        EXPECT_TRUE(list->empty());
    EXPECT_NE(m.traveler, nullptr);
    EXPECT_EQ(m.datetimeNetwork, nullptr);
    EXPECT_EQ(m.phoneNetwork, nullptr);
    EXPECT_EQ(m.urlNetwork, nullptr);
    EXPECT_EQ(m.emailNetwork, nullptr);
}

TEST(PatternMatcherTest, DeletingTheMatcherLeavesTheNetworksToTheirFactory) {
    testing::TestNetwork t;
    t.network->pushPath(nullptr, t.words(L"A", {L"ab"}), nullptr);
    {
        PatternMatcher m;
        // All four pointers share one network, so a destructor that deleted them would free it
        // several times over. The search after the block reads the network once the matcher is
        // gone, and finding its one path shows it is intact.
        m.emailNetwork = m.urlNetwork = m.phoneNetwork = m.datetimeNetwork = t.network;
    }
    testing::WordRun run({L"ab"});
    EXPECT_EQ(NetworkTraveler().searchNetwork(t.network, run.words).size(), 1u);
}

TEST(PatternMatcherTest, PhoneMapHoldsTheSixteenConfusables) {
    // The whole map is compared, so an extra key fails the test just as a missing one does.
    const std::map<unsigned short, unsigned short> expected = {
        {u'z', u'2'}, {u'Z', u'2'}, {u'l', u'1'},   {u'I', u'1'},  {u'\\', u'1'}, {u'i', u'1'},
        {u'!', u'1'}, {u's', u'5'}, {u'S', u'5'},   {u'g', u'9'},  {u'o', u'0'},  {u'O', u'0'},
        {u'<', u'4'}, {u'@', u'0'}, {0x4E00, u'-'}, {0x00F7, u'+'}};
    EXPECT_EQ(PatternMatcher().correctionMapPhone, expected);
}

TEST(PatternMatcherTest, SettingAKeyTwiceKeepsTheFirstValue) {
    PatternMatcher m;
    // U+4E00 is already mapped to '-' by the constructor, so this '+' is ignored. 'L' is new: it
    // takes '1', the later '7' is dropped, and the size goes from 16 to 17.
    m.setCorrectionMapPhone(0x4E00, u'+');
    m.setCorrectionMapPhone(u'L', u'1');
    m.setCorrectionMapPhone(u'L', u'7');
    EXPECT_EQ(m.correctionMapPhone.at(0x4E00), u'-');
    EXPECT_EQ(m.correctionMapPhone.at(u'L'), u'1');
    EXPECT_EQ(m.correctionMapPhone.size(), 17u);
}

TEST(PatternMatcherTest, PhoneCharIsLookedUpByItsLow16Bits) {
    PatternMatcher m;
    struct Case {
        wchar_t in;
        wchar_t out;
        bool replaced;
    };
    const Case cases[] = {
        {L'O', L'0', true},
        {L'\u00f7', L'+', true},
        {L'A', L'A', false},
        {L'7', L'7', false},
        // A character beyond 16 bits is keyed by its low 16 bits.
        {static_cast<wchar_t>(0x10000 + L'S'), L'5', true},
    };
    // The return value tells whether the character was replaced, which happens in place; 'A' and
    // '7' have no entry and stay as they are. The last row is 0x10053, whose low 16 bits are 0x53,
    // 'S', and so yields '5'.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.in));
        wchar_t w = c.in;
        EXPECT_EQ(m.correctPhoneChar(w), c.replaced);
        EXPECT_EQ(w, c.out);
        // The cast below would cut 0x10053 down to a plain 'S', a different input, so that row
        // tests the wide overload only.
        if (c.in > 0xFFFF) continue;
        unsigned short u = static_cast<unsigned short>(c.in);
        EXPECT_EQ(m.correctPhoneChar(u), c.replaced);
        EXPECT_EQ(u, static_cast<unsigned short>(c.out));
    }
}

TEST(PatternMatcherTest, BaseFilterResultLeavesTheCandidatesAlone) {
    PatternMatcher m;
    WordLine line;
    NetworkPath path;
    path.start = 2;
    path.length = 3;
    std::vector<CategorizedPath> candidates = {{TEXTRECO_CATEGORY_URL, path}};
    m.filterResult(line, candidates);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].first, TEXTRECO_CATEGORY_URL);
    EXPECT_EQ(candidates[0].second.start, 2u);
}

TEST(PatternMatcherTest, LoaderAppendsEveryRowToItsListInOrder) {
    RegexList regexes;
    OutputPairList pairs;
    // A row with one text goes to a regex list, a row with two to an output pair list as pattern
    // and format. The pair stands between the two regexes to show that each list keeps its order
    // when rows for different lists alternate.
    TestMatcher::loadPatterns({{&regexes, L"a+"}, {&pairs, L"b", L"c"}, {&regexes, L"d"}});
    ASSERT_EQ(regexes.size(), 2u);
    EXPECT_EQ(regexes[0].pattern(), L"a+");
    EXPECT_EQ(regexes[1].pattern(), L"d");
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].regex.pattern(), L"b");
    EXPECT_EQ(pairs[0].format, L"c");
}

// The first row is well formed and the second has an unclosed group, so a good row does not hide a
// bad one after it. The exception leaves the constructor body, and no object comes into being.
struct MalformedMatcher : PatternMatcher {
    MalformedMatcher() { loadPatterns({{&urlRegexes, L"ok"}, {&emailRegexes, L"(unclosed"}}); }
};

TEST(PatternMatcherTest, MalformedPatternFailsConstruction) {
    EXPECT_THROW(MalformedMatcher(), std::runtime_error);
}

TEST(PatternMatcherTest, TestMatcherCompilesEveryRow) {
    const TestMatcher m;
    EXPECT_EQ(m.otherOutputPairs.size(), 7u);
    EXPECT_EQ(m.measureOutputPairs.size(), 2u);
    EXPECT_EQ(m.phoneRegexes.size(), 3u);
    EXPECT_EQ(m.phoneCandidateRegexes.size(), 2u);
}

// Records each virtual slot that is reached, then does what the base does.
class SpyMatcher : public TestMatcher {
  public:
    std::vector<int> slots;

    // The comma runs reach first, so an outer operation is logged before those it calls. The
    // TestMatcher:: qualifier skips virtual dispatch; without it the override would call itself
    // forever. Virtual calls made inside the inherited body still come back to this class and are
    // logged too.
    void correctURL(wyn::wstring& t) override { reach(2), TestMatcher::correctURL(t); }
    void correctURL(std::wstring& t) override { reach(3), TestMatcher::correctURL(t); }
    void correctEmail(wyn::wstring& t) override { reach(4), TestMatcher::correctEmail(t); }
    void correctEmail(std::wstring& t) override { reach(5), TestMatcher::correctEmail(t); }
    void correctMACPhone(wyn::wstring& t, unsigned s, unsigned n) override {
        reach(6), TestMatcher::correctMACPhone(t, s, n);
    }
    void correctMACPhone(std::wstring& t, unsigned s, unsigned n) override {
        reach(7), TestMatcher::correctMACPhone(t, s, n);
    }
    void correctMACPhone(Word& w, unsigned s, unsigned n) override {
        reach(8), TestMatcher::correctMACPhone(w, s, n);
    }
    void correctGeneralNumber(wyn::wstring& t) override {
        reach(9), TestMatcher::correctGeneralNumber(t);
    }
    void correctGeneralNumber(std::wstring& t) override {
        reach(10), TestMatcher::correctGeneralNumber(t);
    }
    Spans applyPhoneRegexes(const wyn::wstring& t, bool useLast) override {
        return reach(11), TestMatcher::applyPhoneRegexes(t, useLast);
    }
    Spans applyPhoneRegexes(const std::wstring& t, bool useLast) override {
        return reach(12), TestMatcher::applyPhoneRegexes(t, useLast);
    }
    Spans applyOutputReplacingOtherRegexes(Word& w) override {
        return reach(21), TestMatcher::applyOutputReplacingOtherRegexes(w);
    }
    void filterResult(WordLine& line, std::vector<CategorizedPath>& c) override {
        reach(22), TestMatcher::filterResult(line, c);
    }
    bool correctPhoneMatchRange(const std::wstring& t, unsigned& s, unsigned& n) override {
        return reach(23), TestMatcher::correctPhoneMatchRange(t, s, n);
    }

  private:
    void reach(int slot) { slots.push_back(slot); }
};

std::string slotsOf(const std::vector<int>& slots) {
    std::string out;
    // The space goes in only from the second number on: {12, 23, 7} gives "12 23 7", and an empty
    // log gives an empty string.
    for (int s : slots)
        out += (out.empty() ? "" : " ") + std::to_string(s);
    return out;
}

TEST(PatternMatcherTest, EveryCallerReachesTheVirtualSlots) {
    struct Case {
        const char* caller;
        void (*call)(SpyMatcher&);
        const char* slots;
    };
    const Case cases[] = {
        {"matchingPhone",
         [](SpyMatcher& m) {
             // The number is split over two words. The log shows the wide regex pass (12), then
             // the range adjustment (23), then the character correction (7).
             WordRun run({L"555-", L"1234"});
             m.matchingPhone(run.words);
         },
         "12 23 7"},
        {"matchingEmail",
         [](SpyMatcher& m) {
             // correctEmail (5) hands on to correctURL (3), so an override of the URL correction
             // is reached for e-mail results too.
             WordRun run({L"john@example.com"});
             m.matchingEmail(run.words);
         },
         "5 3"},
        {"matchingURL",
         [](SpyMatcher& m) {
             WordRun run({L"www.example.com"});
             m.matchingURL(run.words);
         },
         "3"},
        {"match",
         [](SpyMatcher& m) {
             // Even a line without words reaches filterResult, so an override has to cope with an
             // empty line.
             WordLine line;
             m.match(line);
         },
         "22"},
        {"wide applyPhoneRegexes",
         [](SpyMatcher& m) {
             // The qualified name enters the base version directly, so slot 12 is not logged and
             // only the calls made from inside it appear. The 16-bit row below also gives 23,
             // since the range adjustment it reaches takes wide text.
             m.PatternMatcher::applyPhoneRegexes(std::wstring(L"(555-1234"), true);
         },
         "23"},
        {"16-bit applyPhoneRegexes",
         [](SpyMatcher& m) { m.PatternMatcher::applyPhoneRegexes(sixteen(L"555-1234"), true); },
         "23"},
        {"wide correctEmail",
         [](SpyMatcher& m) {
             std::wstring t = L"a@b.com";
             m.PatternMatcher::correctEmail(t);
         },
         "3"},
        {"16-bit correctEmail",
         [](SpyMatcher& m) {
             wyn::wstring t = sixteen(L"a@b.com");
             m.PatternMatcher::correctEmail(t);
         },
         "2"},
        {"wide correctGeneralNumber",
         [](SpyMatcher& m) {
             std::wstring t = L"12O";
             m.PatternMatcher::correctGeneralNumber(t);
         },
         "7"},
        {"16-bit correctGeneralNumber",
         [](SpyMatcher& m) {
             wyn::wstring t = sixteen(L"12O");
             m.PatternMatcher::correctGeneralNumber(t);
         },
         "6"},
        {"wide applyGeneralNumberWordRegexes",
         [](SpyMatcher& m) {
             // For this text the function arrives at correctMACPhone (7) without passing slot 10,
             // so overriding correctGeneralNumber alone would not change its path.
             std::wstring t = L"12O";
             m.applyGeneralNumberWordRegexes(t);
         },
         "7"},
        {"16-bit applyGeneralNumberWordRegexes",
         [](SpyMatcher& m) {
             wyn::wstring t = sixteen(L"12O");
             m.applyGeneralNumberWordRegexes(t);
         },
         "6"},
        {"applyOutputReplacingRegexes",
         [](SpyMatcher& m) {
             // The word's characters are corrected (8) before the other output pairs are applied
             // (21).
             std::unique_ptr<Word> w(testing::makeWord(L"$1O0"));
             m.applyOutputReplacingRegexes(*w);
         },
         "8 21"},
        {"wide applyRegexes over all lists",
         [](SpyMatcher& m) {
             // The phone pass is reached even for text that holds no number; no range adjustment
             // (23) follows it.
             std::wstring t = L"x";
             m.applyRegexes(t);
         },
         "12"},
        {"16-bit applyRegexes over all lists",
         [](SpyMatcher& m) {
             wyn::wstring t = sixteen(L"x");
             m.applyRegexes(t);
         },
         "11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caller);
        SpyMatcher m;
        c.call(m);
        EXPECT_EQ(slotsOf(m.slots), c.slots);
    }
}

// Overrides that change results: each caller follows them.
class LocaleMatcher : public TestMatcher {
  public:
    using TestMatcher::applyPhoneRegexes;
    using TestMatcher::correctMACPhone;

    // Every phone span loses its first character.
    bool correctPhoneMatchRange(const std::wstring&, unsigned& start, unsigned& length) override {
        // A span 0+8 becomes 1+7, so its end stays where it was. The length is unsigned, so the
        // span must hold at least one character.
        ++start;
        --length;
        return true;
    }
    // Phone numbers keep their letters.
    void correctMACPhone(std::wstring&, unsigned, unsigned) override {}
};

TEST(PatternMatcherTest, OverridesChangeWhatTheirCallersReturn) {
    LocaleMatcher m;
    WordRun run({L"555-l234"});
    // The text is found as 0+8 and trimmed to 1+7. Its 'l' survives because the overridden
    // correctMACPhone does nothing, although the phone map pairs 'l' with '1'.
    EXPECT_EQ(show(m.matchingPhone(run.words)), "1+7 55-l234");
    EXPECT_EQ(show(m.applyPhoneRegexes(sixteen(L"555-1234"), true)), "1+7");

    std::wstring digits = L"12O";
    // correctGeneralNumber itself is inherited; 'O' stays because the correction is left to the
    // wide correctMACPhone, which is empty here.
    m.correctGeneralNumber(digits);
    EXPECT_EQ(digits, L"12O");
}

}  // namespace
}  // namespace OMNA
