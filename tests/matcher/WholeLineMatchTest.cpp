// The whole-line match: candidates of the four networks, the penalty for bridged gaps, the
// best-first overlap removal, the 0.54 threshold and the reading order; the overlap filter of
// run-of-words paths; both on small networks and on the USA networks.
#include <gtest/gtest.h>

#include "builders/DatetimeNetworkBuilderUSA.h"
#include "builders/EmailNetworkBuilder.h"
#include "builders/PhoneNumberNetworkBuilderUSA.h"
#include "builders/PinnedToday.h"
#include "builders/URLNetworkBuilder.h"
#include "matcher/MatcherFixture.h"
#include "model/WordLine.h"
#include "network/NetworkFixture.h"

namespace OMNA {
namespace {

using testing::ascii;
using testing::TestNetwork;

// Appends one word per text, the gap after word k being gaps[k] pixels; inside a word the
// letters stand 1 pixel apart, so the average letter gap is 1.
void fillWithGaps(WordLine& line, const std::vector<std::wstring>& texts,
                  const std::vector<int32_t>& gaps) {
    int32_t left = 0;
    for (size_t k = 0; k < texts.size(); ++k) {
        const int32_t width = 10 * static_cast<int32_t>(texts[k].size());
        line.appendWord(testing::makeWord(texts[k], Box::fromEdges(left, 0, left + width - 1, 19)));
        left += width - 1 + (k < gaps.size() ? gaps[k] : 1);
    }
}

// "first word index:offset-last word index:offset text/category" of each result.
std::string show(const WordLine& line, const std::vector<MatchingResult_>& results) {
    const std::vector<Word*>& words = line.getWords();
    auto indexOf = [&](const Word* w) {
        return std::to_string(std::find(words.begin(), words.end(), w) - words.begin());
    };
    std::string out;
    for (const MatchingResult_& r : results) {
        if (!out.empty()) out += " | ";
        out += indexOf(r.firstWord) + ":" + std::to_string(r.startInFirstWord) + "-" +
               indexOf(r.lastWord) + ":" + std::to_string(r.endInLastWord) + " " + ascii(r.text) +
               "/" + std::to_string(r.category);
    }
    return out;
}

// A network with one word-list node; blanks it skips cost `weight`.
struct WordsNetwork : TestNetwork {
    WordsNetwork(const std::vector<std::wstring>& list, float weight) {
        network->pushPath(nullptr, words(L"W", list, nullptr, weight), nullptr);
    }
};

std::wstring repeat(wchar_t c, size_t n) {
    return std::wstring(n, c);
}

TEST(WholeLineMatchTest, BridgedGapsCostTheirWidthTimesThePointsCost) {
    struct Case {
        const char* what;
        std::vector<std::wstring> words;
        std::vector<int32_t> gaps;
        float weight;
        bool returned;
    };
    const std::wstring a25 = repeat(L'a', 25), b25 = repeat(L'b', 25);
    const std::wstring dotted = repeat(L'a', 24) + L".";
    const Case cases[] = {
        // 50 characters: 46 x 0.5 leaves 27, the least that passes; 47 x 0.5 does not.
        {"gap 46", {a25, b25}, {46}, 0.5f, true},
        {"gap 47", {a25, b25}, {47}, 0.5f, false},
        // Next to a '.', a third of that.
        {"dot, gap 153", {dotted, b25}, {153}, 0.5f, true},
        {"dot, gap 154", {dotted, b25}, {154}, 0.5f, false},
        {"one, gap 154", {repeat(L'a', 24) + L"1", b25}, {154}, 0.5f, false},
        {"one after, gap 153", {a25, L"1" + repeat(L'b', 24)}, {153}, 0.5f, true},
        // Touching words cost nothing.
        {"gap 0", {a25, b25}, {-5}, 100.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WordsNetwork net({c.words[0] + c.words[1]}, c.weight);
        PatternMatcher m;
        m.emailNetwork = net.network;
        WordLine line;
        fillWithGaps(line, c.words, c.gaps);
        EXPECT_EQ(m.match(line).size(), c.returned ? 1u : 0u);
    }
}

TEST(WholeLineMatchTest, ExactMatchesAndCandidatesInsideAWordBearNoPenalty) {
    WordsNetwork exact({L"ab cd"}, 5.0f);
    WordsNetwork inside({L"xy"}, 5.0f);
    PatternMatcher m;
    m.emailNetwork = exact.network;
    m.urlNetwork = inside.network;
    WordLine line;
    fillWithGaps(line, {L"ab", L"cd", L"xy"}, {500, 500});
    EXPECT_EQ(show(line, m.match(line)), "0:0-1:1 ab cd/1 | 2:0-2:1 xy/2");
}

TEST(WholeLineMatchTest, ResultNamesItsWordsAndOffsets) {
    WordsNetwork net({L"bcde"}, 0.5f);
    PatternMatcher m;
    m.phoneNetwork = net.network;
    WordLine line;
    fillWithGaps(line, {L"abc", L"dex"}, {3});
    // From the second letter of word 0 to the second of word 1 (inclusive).
    EXPECT_EQ(show(line, m.match(line)), "0:1-1:1 bcde/4");
}

TEST(WholeLineMatchTest, OverlapsGoToTheBestScoreAndResultsComeInReadingOrder) {
    struct Case {
        const char* what;
        std::vector<std::wstring> email, url;
        const char* results;
    };
    const Case cases[] = {
        // Score 10 beats 9 although it starts later.
        {"longer later", {L"abcdefghi"}, {L"defghijklm"}, "0:3-0:12 defghijklm/2"},
        // Equal scores: the earlier candidate (e-mail before URL) stays.
        {"tie", {L"abc"}, {L"bcd"}, "0:0-0:2 abc/1"},
        // Candidates that only touch both stay, in reading order.
        {"touching", {L"efgh"}, {L"abcd"}, "0:0-0:3 abcd/2 | 0:4-0:7 efgh/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WordsNetwork email(c.email, 1.0f), url(c.url, 1.0f);
        PatternMatcher m;
        m.emailNetwork = email.network;
        m.urlNetwork = url.network;
        WordLine line;
        fillWithGaps(line, {L"abcdefghijklm"}, {});
        EXPECT_EQ(show(line, m.match(line)), c.results);
    }
}

TEST(WholeLineMatchTest, OverlapsAreRemovedBeforeTheThreshold) {
    // The long candidate scores 26 of 50 (below 0.54) but still removes the short one.
    const std::wstring a25 = repeat(L'a', 25), b25 = repeat(L'b', 25);
    WordsNetwork longer({a25 + b25}, 0.5f);
    WordsNetwork shorter({b25}, 0.5f);
    PatternMatcher m;
    m.emailNetwork = longer.network;
    m.urlNetwork = shorter.network;
    WordLine line;
    fillWithGaps(line, {a25, b25}, {48});
    EXPECT_EQ(show(line, m.match(line)), "");
}

TEST(WholeLineMatchTest, WithoutLetterGapsOnlyUnpenalisedCandidatesPass) {
    // No word has two letters, so the average gap has no value.
    WordsNetwork bridged({L"ab"}, 0.5f);
    WordsNetwork exact({L"c d"}, 0.5f);
    PatternMatcher m;
    m.emailNetwork = bridged.network;
    m.urlNetwork = exact.network;
    WordLine line;
    fillWithGaps(line, {L"a", L"b", L"c", L"d"}, {5, 5, 5});
    EXPECT_EQ(show(line, m.match(line)), "2:0-3:0 c d/2");
}

TEST(WholeLineMatchTest, WordWithoutLettersUsesItsBox) {
    WordsNetwork net({L"aabb"}, 0.5f);
    PatternMatcher m;
    m.emailNetwork = net.network;
    WordLine line;
    fillWithGaps(line, {L"aa", L"", L"bb"}, {0, 0});
    line.getWords()[1]->setAlignedRect(Box::fromEdges(20, 0, 30, 19));
    EXPECT_EQ(show(line, m.match(line)), "0:0-2:1 aabb/1");
    // A wide empty box is a wide gap.
    line.getWords()[2]->setAlignedRect(Box::fromEdges(500, 0, 519, 19));
    EXPECT_EQ(show(line, m.match(line)), "");
}

class FilteringMatcher : public PatternMatcher {
  public:
    // The locale keeps no URL candidate.
    void filterResult(WordLine&, std::vector<CategorizedPath>& candidates) override {
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [](const CategorizedPath& c) {
                                            return c.first == TEXTRECO_CATEGORY_URL;
                                        }),
                         candidates.end());
    }
};

TEST(WholeLineMatchTest, LocaleFilterSeesEveryCandidateFirst) {
    WordsNetwork email({L"abc"}, 1.0f), url({L"bcdefg"}, 1.0f);
    FilteringMatcher m;
    m.emailNetwork = email.network;
    m.urlNetwork = url.network;
    WordLine line;
    fillWithGaps(line, {L"abcdefg"}, {});
    EXPECT_EQ(show(line, m.match(line)), "0:0-0:2 abc/1");
}

// ---- The USA networks ----

class UsaLineTest : public testing::PinnedToday {
  protected:
    void SetUp() override {
        PinnedToday::SetUp();
        matcher.emailNetwork = email.buildNetwork();
        matcher.urlNetwork = url.buildNetwork();
        matcher.phoneNetwork = phone.buildNetwork();
        matcher.datetimeNetwork = datetime.buildNetwork();
    }

    EmailNetworkBuilderUSA email;
    URLNetworkBuilderUSA url;
    PhoneNumberNetworkBuilderUSA phone;
    DatetimeNetworkBuilderUSA datetime;
    PatternMatcher matcher;
};

TEST_F(UsaLineTest, EntitiesOfALineInReadingOrder) {
    struct Case {
        std::vector<std::wstring> words;
        // Between the words, in average letter gaps.
        int32_t gap;
        const char* results;
    };
    const Case cases[] = {
        {{L"Mail", L"john@example.com", L"or", L"www.example.com"},
         6,
         "1:0-1:15 john@example.com/1 | 3:0-3:14 www.example.com/2"},
        {{L"12/21/2026"}, 6, "0:0-0:9 12/21/2026/16"},
        {{L"Tel:", L"+1-800-555-1234", L"johnOexample.com"}, 6, "1:0-1:14 +1-800-555-1234/4"},
        // A date across words bridges two blanks at a cost of 1.5 each: 10 - 2 x 1.5 passes,
        // 10 - 2 x 3 does not.
        {{L"May", L"20,", L"2026"}, 1, "0:0-2:3 May20,2026/16"},
        {{L"May", L"20,", L"2026"}, 2, ""},
        {{L"nothing", L"here"}, 6, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ascii(c.words[0]) + " gap " + std::to_string(c.gap));
        WordLine line;
        fillWithGaps(line, c.words, std::vector<int32_t>(c.words.size(), c.gap));
        EXPECT_EQ(show(line, matcher.match(line)), c.results);
    }
}

// ---- Overlap filter of run-of-words paths ----

NetworkPath pathOf(unsigned start, const std::vector<unsigned>& pointLengths) {
    NetworkPath path;
    path.start = start;
    unsigned pos = start;
    for (unsigned n : pointLengths) {
        NetworkPath::Point point;
        point.pos = pos;
        point.length = n;
        point.text = std::wstring(n, L'x');
        path.points.push_back(point);
        pos += n;
        path.length += n;
    }
    return path;
}

std::string show(const std::vector<NetworkPath>& paths) {
    std::string out;
    for (const NetworkPath& p : paths) {
        out += (out.empty() ? "" : " ") + std::to_string(p.start) + "+" + std::to_string(p.length);
        for (const NetworkPath::Point& point : p.points)
            out += "/" + std::to_string(point.length);
    }
    return out;
}

TEST(ResultFilterLongestTest, KeepsTheLongestOfOverlappingPathsAndTheBestCutOfARange) {
    struct Case {
        const char* what;
        std::vector<std::wstring> words;
        std::vector<NetworkPath> paths;
        const char* survivors;
    };
    const Case cases[] = {
        {"nested and crossing",
         {L"abcdefghijklmnopq"},
         {pathOf(0, {6}), pathOf(3, {4}), pathOf(12, {5}), pathOf(0, {10})},
         "0+10/10 12+5/5"},
        {"ending inside", {L"abcdefghij"}, {pathOf(4, {6}), pathOf(1, {4})}, "4+6/6"},
        {"apart", {L"abcdefghij"}, {pathOf(5, {3}), pathOf(0, {3})}, "5+3/3 0+3/3"},
        // 12/21 and 9:00: the reading cut where the words end wins, whatever its place.
        {"cut at the word end",
         {L"12/21", L"9:00"},
         {pathOf(0, {4, 5}), pathOf(0, {5, 4})},
         "0+9/5/4"},
        {"cut at the word end first",
         {L"12/21", L"9:00"},
         {pathOf(0, {5, 4}), pathOf(0, {4, 5})},
         "0+9/5/4"},
        // Equally good cuts: the first stays.
        {"tie", {L"abcdef"}, {pathOf(0, {2, 4}), pathOf(0, {4, 2})}, "0+6/2/4"},
        // After the first reading lost, the later ones face the survivor.
        {"three readings",
         {L"12/21", L"9:00"},
         {pathOf(0, {4, 5}), pathOf(0, {5, 4}), pathOf(0, {3, 6})},
         "0+9/5/4"},
        {"three readings, best last",
         {L"12/21", L"9:00"},
         {pathOf(0, {4, 5}), pathOf(0, {3, 6}), pathOf(0, {5, 4})},
         "0+9/5/4"},
        // Boundaries count from the start of the run, empty Points add none.
        {"later start",
         {L"ab", L"12/21", L"9:00"},
         {pathOf(2, {4, 0, 5}), pathOf(2, {5, 0, 4})},
         "2+9/5/0/4"},
    };
    PatternMatcher m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::WordRun run(c.words);
        std::vector<NetworkPath> paths = c.paths;
        m.resultFilterLongest(run.words, paths);
        EXPECT_EQ(show(paths), c.survivors);
    }
}

}  // namespace
}  // namespace OMNA
