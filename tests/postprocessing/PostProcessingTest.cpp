// The post-processor object and its line loop, through a probe whose slots log their calls:
// the order of the steps, the locale published to the splitter, the dump, the USA
// user-defined rule, the category filter, the keyword groups, the matcher's ownership and
// the record entry around the line loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/ModelFixture.h"
#include "model/TestFile.h"
#include "postprocessing/PostProcessingProbe.h"

namespace OMNA {
namespace {

using testing::CallLog;
using testing::fillLine;
using testing::LoggingMatcher;
using testing::makeRecord;
using testing::ProbePostProcessing;
using testing::recordText;

// With all 32 bits set, the filter keeps a word of any nonzero category, so these tests see the
// effect of the other steps alone.
constexpr unsigned kEveryCategory = 0xFFFFFFFFu;

// Hands the new line to the bundle and deletes nothing afterwards. The returned pointer lets a
// test go on adjusting the words, for instance their categories, before the loop runs.
WordLine* addLine(WordBundle& bundle, const std::vector<std::wstring>& texts) {
    WordLine* line = new WordLine();
    fillLine(*line, texts);
    bundle.add(line);
    return line;
}

// Keeps one inner list per line, so a word that ended up on the wrong line fails the comparison
// even when the overall word order is right.
std::vector<std::vector<std::wstring>> bundleTexts(const WordBundle& bundle) {
    std::vector<std::vector<std::wstring>> result;
    for (const WordLine* line : bundle.getLines())
        result.push_back(testing::texts(*line));
    return result;
}

// Indexes without a bounds check: a test has to be sure that the line and the word still exist,
// above all after the filter has run.
Word* wordAt(WordBundle& bundle, unsigned line, unsigned word) {
    return bundle.getLines()[line]->getWords()[word];
}

// ---- The line loop ----

std::vector<std::string> lineSteps(const std::string& words, const std::string& text, int locale) {
    std::vector<std::string> steps;
    size_t begin = 0;
    while (begin < words.size()) {
        // For the last word find() returns npos, which min() cuts to the text length. With "ab cd"
        // the ends are 2 and 5, and begin then becomes 6, which stops the loop.
        const size_t end = std::min(words.find(' ', begin), words.size());
        steps.push_back("replace " + words.substr(begin, end - begin));
        begin = end + 1;
    }
    steps.push_back("merge " + text + " target 4 locale " + std::to_string(locale));
    // The entity passes run in this order, which is not numeric: e-mail, URL, general, date and
    // time, phone number. A reordered loop fails every test that uses this list.
    for (const char* category : {"1", "2", "128", "16", "4"})
        steps.push_back(std::string("entities ") + category + " " + text);
    return steps;
}

TEST(LineLoop, RunsTheStepsOfEachLineInOrderThenTheBundleSteps) {
    CallLog log;
    ProbePostProcessing probe(kEveryCategory, TEXTRECO_LOCALE_CHINA, &log);
    WordBundle bundle;
    addLine(bundle, {L"ab", L"cd"});
    addLine(bundle, {L"ef"});
    // The splitter's locale is static and outlives a test. Starting from 0 proves that the 2 in
    // the log was published by this run, and before the first merge.
    PostSeparator::_locale = 0;

    EXPECT_EQ(probe.DoTask(bundle), 0);

    CallLog expected = lineSteps("ab cd", "ab cd", 2);
    const CallLog second = lineSteps("ef", "ef", 2);
    expected.insert(expected.end(), second.begin(), second.end());
    expected.push_back("address");
    expected.push_back("datetime");
    EXPECT_EQ(log, expected);
    EXPECT_EQ(PostSeparator::_locale, 2u);
}

// The log shows the cut indirectly: the merge still sees "ab-cd" as one word, while the first
// entity pass gets "ab - cd", three words joined by blanks. Entry 0 is the replacing step.
TEST(LineLoop, SplitsWordsAfterTheMergeAndBeforeTheEntities) {
    CallLog log;
    ProbePostProcessing probe(kEveryCategory, TEXTRECO_LOCALE_USA, &log);
    WordBundle bundle;
    addLine(bundle, {L"ab-cd"});

    probe.DoTask(bundle);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[1], "merge ab-cd target 4 locale 0");
    EXPECT_EQ(log[2], "entities 1 ab - cd");
}

TEST(LineLoop, WithoutAMatcherSkipsTheStepsThatNeedOne) {
    CallLog log;
    ProbePostProcessing probe(kEveryCategory, TEXTRECO_LOCALE_USA, &log, false);
    ASSERT_EQ(probe.getPatternCorrector(), nullptr);
    WordBundle bundle;
    addLine(bundle, {L"ab"});

    EXPECT_EQ(probe.DoTask(bundle), 0);
    // Replacing and the entity passes go through the matcher and drop out; the merge and both
    // bundle steps do not depend on it and still run.
    EXPECT_EQ(log, (CallLog{"merge ab target 4 locale 0", "address", "datetime"}));
    EXPECT_EQ(bundleTexts(bundle), (std::vector<std::vector<std::wstring>>{{L"ab"}}));
}

// The per-line steps have nothing to visit, but the bundle steps are still called once each, so an
// override of them must cope with a bundle that has no lines.
TEST(LineLoop, AnEmptyBundleReachesOnlyTheBundleSteps) {
    CallLog log;
    ProbePostProcessing probe(kEveryCategory, TEXTRECO_LOCALE_USA, &log);
    WordBundle bundle;
    EXPECT_EQ(probe.DoTask(bundle), 0);
    EXPECT_EQ(log, (CallLog{"address", "datetime"}));
    EXPECT_TRUE(bundle.getLines().empty());
}

TEST(LineLoop, DumpsTheBundleAsItCameInBeforeAnyStep) {
    const std::string folder = ::testing::TempDir() + "line-loop";
    // The backslash matches the way the dump joins folder and file name. Where it is no path
    // separator, it simply becomes part of the file's name.
    const std::string path = folder + "\\dump.bin";
    // A dump left by an earlier run could otherwise be loaded below and hide that this run wrote
    // none.
    std::remove(path.c_str());
    TestFile::test_dump = true;
    TestFile::test_basepath = folder.c_str();
    TestFile::test_filename = "dump.bin";

    CallLog log;
    ProbePostProcessing probe(kEveryCategory, TEXTRECO_LOCALE_USA, &log);
    // The merge step removes the first word, so a dump taken any later would hold only "cd".
    // Finding both words in the file proves that it was written first.
    probe.onMerge = [](WordLine& line) { line.removeWord(0u); };
    WordBundle bundle;
    addLine(bundle, {L"ab", L"cd"});
    probe.DoTask(bundle);
    // These settings are static; left on, they would make the line loop of later tests write dumps
    // too.
    TestFile::test_dump = false;
    TestFile::test_basepath = "";
    TestFile::test_filename = "";

    WordBundle dumped;
    ASSERT_EQ(dumped.load(path.c_str()), 0);
    EXPECT_EQ(bundleTexts(dumped), (std::vector<std::vector<std::wstring>>{{L"ab", L"cd"}}));
    EXPECT_EQ(bundleTexts(bundle), (std::vector<std::vector<std::wstring>>{{L"cd"}}));
    std::remove(path.c_str());
}

// ---- The user-defined rule and the category filter ----

struct UserDefinedCase {
    _TextRecoLocale locale;
    unsigned mask;
    bool survives;
    // Read only when the word survives; the 0 in the other rows is a filler.
    unsigned category;
};

// The word is both flagged and an e-mail. In the USA the flag wins: 1 becomes 256, so an e-mail
// mask loses the word. Elsewhere the category stays 1 and the flag has no effect.
TEST(LineLoop, UserDefinedWordsTakeTheirCategoryOnlyInUSA) {
    const UserDefinedCase cases[] = {
        {TEXTRECO_LOCALE_USA, TEXTRECO_CATEGORY_USER_DEFINED, true, 256},
        {TEXTRECO_LOCALE_USA, TEXTRECO_CATEGORY_EMAIL, false, 0},
        {TEXTRECO_LOCALE_CHINA, TEXTRECO_CATEGORY_USER_DEFINED, false, 0},
        {TEXTRECO_LOCALE_CHINA, TEXTRECO_CATEGORY_EMAIL, true, 1},
        {TEXTRECO_LOCALE_KOREA, TEXTRECO_CATEGORY_EMAIL, true, 1},
    };
    for (const UserDefinedCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "locale " << c.locale << " mask " << c.mask);
        CallLog log;
        ProbePostProcessing probe(c.mask, c.locale, &log);
        WordBundle bundle;
        addLine(bundle, {L"ab"});
        wordAt(bundle, 0, 0)->setUserDefinedFlag(1);
        wordAt(bundle, 0, 0)->setCategory(TEXTRECO_CATEGORY_EMAIL);

        probe.DoTask(bundle);
        // Has to be an assertion that stops the test: wordAt below would index a line that is
        // gone.
        ASSERT_EQ(bundle.getLines().size(), c.survives ? 1u : 0u);
        if (c.survives) {
            EXPECT_EQ(wordAt(bundle, 0, 0)->getCategory(), c.category);
        }
    }
}

TEST(LineLoop, TheRuleAndTheFilterSeeWhatTheBundleStepsMade) {
    CallLog log;
    ProbePostProcessing probe(TEXTRECO_CATEGORY_USER_DEFINED, TEXTRECO_LOCALE_USA, &log);
    probe.onAddress = [](WordBundle& b) { wordAt(b, 0, 0)->setUserDefinedFlag(1); };
    probe.onDatetime = [](WordBundle& b) {
        // A negative flag counts as set, so the rule must test for nonzero and not for 1 or for a
        // positive value.
        wordAt(b, 0, 1)->setUserDefinedFlag(-3);
        wordAt(b, 0, 2)->setCategory(TEXTRECO_CATEGORY_USER_DEFINED);
    };
    WordBundle bundle;
    addLine(bundle, {L"a", L"b", L"c", L"d"});

    probe.DoTask(bundle);
    // c took category 256 without the flag; the filter lets it through like a flagged word.
    EXPECT_EQ(bundleTexts(bundle), (std::vector<std::vector<std::wstring>>{{L"a", L"b", L"c"}}));
}

struct FilterCase {
    const char* name;
    std::vector<std::vector<unsigned>> categories;
    unsigned mask;
    // The surviving words, named "<line><word>" by their place in the input.
    std::vector<std::vector<std::wstring>> expected;
};

// A word stays when its category and the mask share a bit. With mask 1 | 4 = 5, categories 1 and 4
// stay, while 8 and 16 give 0. The rows with neighbouring removals catch a loop that steps on
// after erasing and so skips the next word or line.
TEST(LineLoop, RemovesWordsOutsideTheMaskAndLinesLeftEmpty) {
    const FilterCase cases[] = {
        {"an all-e-mail line goes", {{1, 1}, {128}}, 128, {{L"10"}}},
        {"neighbours removed in a row", {{1, 128, 1, 1, 128}}, 128, {{L"01", L"04"}}},
        {"a bit in common keeps a word", {{1, 4, 8}, {16}}, 1 | 4, {{L"00", L"01"}}},
        {"lines emptied in a row", {{1}, {2}, {128, 4}}, 4, {{L"21"}}},
        {"a line empty before the filter goes", {{128}, {}}, 128, {{L"00"}}},
        {"mask 0 removes everything", {{128, 4}, {256}}, 0, {}},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        CallLog log;
        ProbePostProcessing probe(c.mask, TEXTRECO_LOCALE_CHINA, &log);
        WordBundle bundle;
        for (size_t l = 0; l < c.categories.size(); ++l) {
            std::vector<std::wstring> names;
            // Line and word indices stay below 10, so two digits name a word without ambiguity.
            for (size_t w = 0; w < c.categories[l].size(); ++w)
                names.push_back(std::to_wstring(l) + std::to_wstring(w));
            WordLine* line = addLine(bundle, names);
            for (size_t w = 0; w < c.categories[l].size(); ++w)
                line->getWords()[w]->setCategory(c.categories[l][w]);
        }
        probe.DoTask(bundle);
        EXPECT_EQ(bundleTexts(bundle), c.expected);
    }
}

// ---- Keyword groups ----

TEST(Keywords, TheBaseMakesOneExactAndSixContainGroups) {
    CallLog log;
    ProbePostProcessing probe(0, TEXTRECO_LOCALE_USA, &log);
    ASSERT_EQ(probe.exactKeywords.size(), 1u);
    ASSERT_EQ(probe.containKeywords.size(), 6u);
    EXPECT_EQ(probe.exactKeywords[0].keywords.size(), 11u);
    EXPECT_EQ(probe.exactKeywords[0].keywords.front(), L"to");
    EXPECT_EQ(probe.exactKeywords[0].keywords.back(), L"AND");

    struct Group {
        size_t size;
        const wchar_t* first;
        const wchar_t* last;
        float heightFactor;
    };
    const Group contain[] = {
        {24, L"Jan", L"DEC", 1.0f},      {16, L"F", L"(", 1.0f},  {4, L"/", L":", 1.0f},
        {6, L"Midnight", L"NOON", 1.0f}, {8, L"st", L"TH", 0.1f}, {8, L"am", L"P.M", 1.0f},
    };
    // The position of a group matters as well as its content: other tests pick groups by index,
    // such as 4 for the ordinal endings, the only group here with a height factor of 0.1.
    for (size_t g = 0; g < probe.containKeywords.size(); ++g) {
        SCOPED_TRACE(g);
        const datetimekeywords_& group = probe.containKeywords[g];
        EXPECT_EQ(group.keywords.size(), contain[g].size);
        EXPECT_EQ(group.keywords.front(), contain[g].first);
        EXPECT_EQ(group.keywords.back(), contain[g].last);
        EXPECT_FLOAT_EQ(group.heightFactor, contain[g].heightFactor);
        EXPECT_FLOAT_EQ(group.distanceFactor, 0.3f);
    }
    EXPECT_FLOAT_EQ(probe.exactKeywords[0].distanceFactor, 0.3f);
    EXPECT_FLOAT_EQ(probe.exactKeywords[0].heightFactor, 1.0f);
}

// The two lookups differ in what has to match: "12th" contains "th" and is found, while "at5"
// contains "at" but is not equal to it. Comparison respects letter case, so "aT" fails. An empty
// text or an empty list finds nothing.
TEST(Keywords, FindSearchesInsideAndCompareWantsTheWholeText) {
    CallLog log;
    ProbePostProcessing probe(0, TEXTRECO_LOCALE_USA, &log);
    const std::vector<std::wstring>& ordinals = probe.containKeywords[4].keywords;
    const std::vector<std::wstring>& joins = probe.exactKeywords[0].keywords;
    EXPECT_TRUE(probe._findKeyword(L"12th", ordinals));
    EXPECT_TRUE(probe._findKeyword(L"ST", ordinals));
    EXPECT_FALSE(probe._findKeyword(L"12", ordinals));
    EXPECT_FALSE(probe._findKeyword(L"", ordinals));
    EXPECT_FALSE(probe._findKeyword(L"12th", {}));
    EXPECT_TRUE(probe._compareKeyword(L"at", joins));
    EXPECT_TRUE(probe._compareKeyword(L"&", joins));
    EXPECT_FALSE(probe._compareKeyword(L"at5", joins));
    EXPECT_FALSE(probe._compareKeyword(L"a", joins));
    EXPECT_FALSE(probe._compareKeyword(L"aT", joins));
}

TEST(Keywords, AnAddedGroupGoesBehindTheGroupsOfItsList) {
    CallLog log;
    ProbePostProcessing probe(0, TEXTRECO_LOCALE_USA, &log);
    std::vector<std::wstring> words = {L"x", L"y"};
    // The last argument chooses the list: true appends to the contain groups, false to the exact
    // ones. The distance factor comes before the height factor.
    probe.setDateTimeKeywords(words, 0.5f, 0.25f, true);
    probe.setDateTimeKeywords({L"z"}, 0.75f, 2.0f, false);
    // Changing the caller's vector afterwards must not reach the group, which has to hold its own
    // copy of the words.
    words[0] = L"changed";

    ASSERT_EQ(probe.containKeywords.size(), 7u);
    ASSERT_EQ(probe.exactKeywords.size(), 2u);
    EXPECT_EQ(probe.containKeywords[6].keywords, (std::vector<std::wstring>{L"x", L"y"}));
    EXPECT_FLOAT_EQ(probe.containKeywords[6].distanceFactor, 0.5f);
    EXPECT_FLOAT_EQ(probe.containKeywords[6].heightFactor, 0.25f);
    EXPECT_EQ(probe.exactKeywords[1].keywords, (std::vector<std::wstring>{L"z"}));
    EXPECT_FLOAT_EQ(probe.exactKeywords[1].distanceFactor, 0.75f);
}

// ---- The matcher ----

TEST(PatternCorrector, AnotherMatcherReplacesAndDeletesTheHeldOne) {
    int alive = 0;
    {
        CallLog log;
        // Built without a matcher of its own, so the counter covers each matcher the probe ever
        // holds.
        ProbePostProcessing probe(0, TEXTRECO_LOCALE_USA, &log, false);
        LoggingMatcher* p = new LoggingMatcher(nullptr, &alive);
        probe.setPatternCorrector(p);
        // Setting the held matcher again must not delete it, or the probe would keep a dangling
        // pointer.
        probe.setPatternCorrector(p);
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(probe.getPatternCorrector(), p);

        LoggingMatcher* q = new LoggingMatcher(nullptr, &alive);
        // The count goes from 2 to 1 here because p is deleted; p must not be used from this point
        // on.
        probe.setPatternCorrector(q);
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(probe.getPatternCorrector(), q);
    }
    // Leaving the inner scope destroys the probe, which deletes q with it.
    EXPECT_EQ(alive, 0);
}

TEST(PatternCorrector, ReplacingVisitsEveryWordInOrder) {
    CallLog log;
    ProbePostProcessing probe(0, TEXTRECO_LOCALE_USA, &log);
    WordLine line;
    fillLine(line, {L"ab", L"cd", L"ef"});
    EXPECT_EQ(probe.applyOutReplacingRegexes(line), 0);
    EXPECT_EQ(log, (CallLog{"replace ab", "replace cd", "replace ef"}));
}

// ---- The record entry ----

using Records = std::vector<_xetRecognizedText>;

// Compares raw bytes, including unused text slots and any padding. That works because makeRecord
// clears the whole record first. The size check keeps memcmp within both arrays.
bool sameBytes(const Records& a, const Records& b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(_xetRecognizedText)) == 0;
}

TEST(RecordEntry, ACountOfZeroWritesNothing) {
    CallLog log;
    ProbePostProcessing probe(kEveryCategory, TEXTRECO_LOCALE_USA, &log);
    Records records = {makeRecord(1, u"ab")};
    const Records before = records;
    unsigned short count = 0;

    EXPECT_EQ(probe.DoTask(records.data(), &count, 1), 0);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(sameBytes(records, before));
    EXPECT_EQ(log, (CallLog{"address", "datetime"}));
}

// The entry reads the smaller of count and capacity, here min(2, 0) = 0, so no line reaches the
// merge. The count is still written back, as 0.
TEST(RecordEntry, ACapacityOfZeroReadsAndWritesNoRecord) {
    CallLog log;
    ProbePostProcessing probe(kEveryCategory, TEXTRECO_LOCALE_USA, &log);
    Records records = {makeRecord(1, u"ab"), makeRecord(2, u"cd")};
    const Records before = records;
    unsigned short count = 2;

    probe.DoTask(records.data(), &count, 0);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(sameBytes(records, before));
    EXPECT_EQ(log, (CallLog{"address", "datetime"}));
}

// The count claims 5 records but the vector holds 2, so trusting it would read past the end. Both
// share line id 1 and arrive as one line; with no matcher, the merge is the first log entry.
TEST(RecordEntry, ReadsNoMoreRecordsThanTheArrayHolds) {
    CallLog log;
    ProbePostProcessing probe(kEveryCategory, TEXTRECO_LOCALE_USA, &log, false);
    Records records = {makeRecord(1, u"ab"), makeRecord(1, u"cd")};
    unsigned short count = 5;

    probe.DoTask(records.data(), &count, 2);
    EXPECT_EQ(log.front(), "merge ab cd target 4 locale 0");
    EXPECT_EQ(count, 2);
}

// Records are grouped by line id in order of first appearance, so "x" moves ahead of "y" although
// it came later. The split makes four words out of three records; a capacity of 3 drops the last,
// "y".
TEST(RecordEntry, WritesTheLinesBackUpToTheCapacity) {
    struct Case {
        unsigned capacity;
        unsigned short count;
        std::vector<std::u16string> texts;
    };
    // Line 7 holds "abcd" and "x", line 3 holds "y"; the merge step cuts "abcd" in two.
    const Case cases[] = {
        {5, 4, {u"ab", u"cd", u"x", u"y"}},
        {4, 4, {u"ab", u"cd", u"x", u"y"}},
        {3, 3, {u"ab", u"cd", u"x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        CallLog log;
        ProbePostProcessing probe(kEveryCategory, TEXTRECO_LOCALE_USA, &log);
        probe.onMerge = [](WordLine& line) {
            // The index names the last letter of the left piece: split(1) turns "abcd" into "ab"
            // and "cd". The guard leaves the line "y" alone.
            if (line.getWords()[0]->getText() == L"abcd") line.getWords()[0]->split(1);
        };
        // The filler shows which slots were written. With capacity 5 and four words, the last slot
        // must still read "old".
        Records records(c.capacity, makeRecord(9, u"old"));
        records[0] = makeRecord(7, u"abcd");
        records[1] = makeRecord(3, u"y");
        records[2] = makeRecord(7, u"x");
        unsigned short count = 3;

        EXPECT_EQ(probe.DoTask(records.data(), &count, c.capacity), 0);
        ASSERT_EQ(count, c.count);
        for (unsigned i = 0; i < c.capacity; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(recordText(records[i]), i < count ? c.texts[i] : u"old");
        }
        // Line ids are assigned anew on output: words of one line share an id, but it is not the 7
        // they came in with.
        EXPECT_EQ(records[0].lineId, records[1].lineId);
        EXPECT_NE(records[0].lineId, 7);
    }
}

// Overriding one DoTask hides the inherited overloads of that name, so the using declaration is
// needed to keep the record entry callable.
class ResultProbe : public ProbePostProcessing {
  public:
    using ProbePostProcessing::DoTask;
    using ProbePostProcessing::ProbePostProcessing;
    int DoTask(WordBundle&) override { return 5; }
};

// The entry passes on the 5 unchanged and still writes the untouched bundle back, which keeps the
// count at 1.
TEST(RecordEntry, ReturnsWhatTheLineLoopReturns) {
    CallLog log;
    ResultProbe probe(kEveryCategory, TEXTRECO_LOCALE_USA, &log);
    Records records = {makeRecord(1, u"ab")};
    unsigned short count = 1;
    EXPECT_EQ(probe.DoTask(records.data(), &count, 1), 5);
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace OMNA
