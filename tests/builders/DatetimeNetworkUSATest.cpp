// The USA date-and-time network: its prototypes and path tables, the shape of the built network,
// the look-around tests that frame its top paths, and which texts its paths match.
#include <gtest/gtest.h>

#include "builders/DatetimeFields.h"
#include "builders/DatetimeNetworkUSAFixture.h"
#include "model/Characters.h"
#include "network/ConversionMap.h"
#include "network/MatchingDeligate.h"
#include "network/NodeNetwork.h"

namespace OMNA {
namespace {

using testing::Builder;
using testing::narrowed;
using testing::UsaDatetimeNetwork;
using testing::UsaGrammar;
using testing::Words;

// The cast is unchecked, so the prototype must hold a Node. Calling this on a network prototype
// would read a NodeNetwork as a Node. Callers rule networks out first: rowNames through the path
// tables, the prototype order test through the type id.
const Node* templateNode(ProtoType* prototype) {
    return static_cast<const Node*>(prototype->getPtr());
}

// A path's elements by node name, sub-networks as N1 to N6: "LB_DATE · N2 · LA_DATE".
std::string rowNames(const UsaGrammar& grammar, const Builder::Path& path) {
    std::string out;
    for (ProtoType* element : path.elements) {
        std::string name;
        // The bound stops one short of the end because the last table is the top network, which is
        // not among the elements to be named N1 to N6. Sub-networks are recognised by pointer, so
        // the path must come from this same grammar; rows of another UsaGrammar have other
        // prototypes.
        for (std::size_t t = 0; t + 1 < grammar.tables.size(); ++t) {
            if (grammar.tables[t].network == element) name = "N" + std::to_string(t + 1);
        }
        // An empty name means that no table matched, so the element is a plain node and the cast
        // in templateNode holds. narrowed turns each wide character into one char, which is enough
        // for the ASCII node names used here.
        if (name.empty()) name = narrowed(templateNode(element)->name);
        out += (out.empty() ? "" : " · ") + name;
    }
    return out;
}

TEST(DatetimeNetworkUSATables, HoldTheListedNumberOfPathsPerNetwork) {
    // The grammar creates prototypes in a factory of its own and derives the tables from them, so
    // the table tests need neither the suite's built network nor a search.
    UsaGrammar grammar;
    // Entry t belongs to network t + 1. The last count, 38, is the top network's and must agree
    // with the rows listed in the next test.
    const std::size_t expectedCounts[] = {4, 26, 2, 12, 8, 2, 38};
    // Stops the test here on a mismatch, since the loop below indexes both the tables and the
    // counts up to 6.
    ASSERT_EQ(grammar.tables.size(), 7u);
    for (std::size_t t = 0; t < 7; ++t) {
        EXPECT_EQ(grammar.tables[t].paths.size(), expectedCounts[t]) << "network " << t + 1;
        // Only the ordinal day, which is only ever embedded, is left unmerged.
        EXPECT_EQ(grammar.tables[t].optimize, t != 0) << "network " << t + 1;
        // The top table is left out because its rows do carry parsers. A row of a sub-network is
        // just a piece of a longer path, so it must have none.
        if (t + 1 == grammar.tables.size()) continue;
        for (const Builder::Path& path : grammar.tables[t].paths)
            EXPECT_EQ(path.parser, nullptr) << rowNames(grammar, path);
    }
}

TEST(DatetimeNetworkUSATables, TopRowsAreFramedAndCarryTheirParsers) {
    // The position in this list is the row number, counted from 1, that topRowsOf reports and that
    // the match tests further down expect. Inserting or moving a path in the builder shifts those
    // numbers too: the lone N6 row is number 8, which is what "9-5pm" is tested against.
    const struct {
        // Names are copied exactly, including a trailing blank. The node named ". " therefore
        // shows two spaces before the next dot: one from its name and one from the joining " · ".
        const char* names;
        PathParser parser;
    } rows[] = {
        {"LB_DATE · N2 · LA_DATE", Builder::PARSE_DATETIME},
        {"LB_DATE · N3 · LA_DATE", Builder::PARSE_DATETIME},
        {"LB_DATE · N4 · LA_DATE", Builder::PARSE_DATETIME},
        {"LB_DATE · N5 · LA_DATE", Builder::PARSE_DATETIME},
        {"LB_DATE · MON · .  · N1 · AND · N1 · YYYY · LA_DATE", Builder::PARSE_MULTIPLE_SPOT},
        {"LB_DATE · MON · .  · DD · AND · DD · LA_DATE", Builder::PARSE_MULTIPLE_SPOT},
        {"LB_DATE · YYYY · .  · MON · .  · DD · AND · DD · LA_DATE", Builder::PARSE_MULTIPLE_SPOT},
        {"LB_DATE_RANGE · N6 · LA_DATE_RANGE", Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · N2 · DUR · N2 · LA_DATE_RANGE", Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · N3 · DUR · N3 · LA_DATE_RANGE", Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · N5 · DUR · N5 · LA_DATE_RANGE", Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · DDDAY · DUR · DDDAY · LA_DATE_RANGE",
         Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · N2 · .:-,  · N6 · LA_DATE_RANGE", Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · N3 · .:-,  · N6 · LA_DATE_RANGE", Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · DDDAY · .:-,  · N6 · LA_DATE_RANGE",
         Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · MON · .,-  · DD · DUR · DD · LA_DATE_RANGE",
         Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · MON · .,-  · DD · DUR · DD · .,-  · YYYY · LA_DATE_RANGE",
         Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · MON · .,-  · N1 · DUR · N1 · LA_DATE_RANGE",
         Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · MON · .,-  · N1 · DUR · N1 · .,-  · YYYY · LA_DATE_RANGE",
         Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · YYYY · .,-  · MON · .,-  · DD · DUR · DD · LA_DATE_RANGE",
         Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · DD · DUR · DD · .,-  · MON · LA_DATE_RANGE",
         Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · DD · DUR · DD · .,-  · MON · .,-  · YY · LA_DATE_RANGE",
         Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · DD · DUR · DD · .,-  · MON · .,-  · YYYY · LA_DATE_RANGE",
         Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · N1 · DUR · N1 · .,-  · MON · LA_DATE_RANGE",
         Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · N1 · DUR · N1 · .,-  · MON · .,-  · YY · LA_DATE_RANGE",
         Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · N1 · DUR · N1 · .,-  · MON · .,-  · YYYY · LA_DATE_RANGE",
         Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · YYYY · ./- · MM · ./- · DD · DUR · MM · ./- · DD · LA_DATE_RANGE",
         Builder::PARSE_DATETIME_DUR_DATETIME},
        {"LB_DATE_RANGE · N2 · DUR · N2 · :,  · N6 · LA_DATE_RANGE",
         Builder::PARSE_WDATE_WDATE_TIME_TIME},
        {"LB_DATE_RANGE · N3 · DUR · N3 · :,  · N6 · LA_DATE_RANGE",
         Builder::PARSE_WDATE_WDATE_TIME_TIME},
        {"LB_DATE_RANGE · DDDAY · DUR · DDDAY · :,  · N6 · LA_DATE_RANGE",
         Builder::PARSE_WEEK_WEEK_TIME_TIME},
        {"LB_DATE_RANGE · DDDAY · DUR · DDDAY · :,  · MON · :,  · DD · DUR · DD · :,  · YYYY · "
         "LA_DATE_RANGE",
         Builder::PARSE_WEEK_DATE_TIME},
        {"LB_DATE_RANGE · DDDAY · DUR · DDDAY · :,  · MON · :,  · DD · DUR · DD · :,  · YYYY · "
         ":,  · N4 · LA_DATE_RANGE",
         Builder::PARSE_WEEK_DATE_TIME},
        {"LB_DATE_RANGE · DDDAY · DUR · DDDAY · :,  · MON · :,  · DD · DUR · DD · :,  · YYYY · "
         ":,  · N6 · LA_DATE_RANGE",
         Builder::PARSE_WEEK_DATE_TIME_TIME},
        {"LB_DATE_RANGE · N6 · :,  · DDDAY · DUR · DDDAY · LA_DATE_RANGE",
         Builder::PARSE_WEEK_WEEK_TIME_TIME},
        {"LB_DATE_RANGE · MON · :,  · DD · DUR · DD · :,  · N6 · LA_DATE_RANGE",
         Builder::PARSE_WDATE_WDATE_TIME_TIME},
        {"LB_DATE_RANGE · MON · :,  · DD · DUR · DD · :,  · YYYY · :,  · N6 · LA_DATE_RANGE",
         Builder::PARSE_WDATE_WDATE_TIME_TIME},
        {"LB_DATE_RANGE · M_F, M_Th · :,  · N6 · LA_DATE_RANGE",
         Builder::PARSE_WEEK_WEEK_TIME_TIME},
        {"LB_DATE_RANGE · Weekdays, Weekends · :,  · N6 · LA_DATE_RANGE",
         Builder::PARSE_WEEK_WEEK_TIME_TIME},
    };
    UsaGrammar grammar;
    const std::vector<Builder::Path>& top = grammar.top().paths;
    // Must be fatal: the loop runs over the builder's rows and would read past the end of this
    // list if the builder had more.
    ASSERT_EQ(top.size(), std::size(rows));
    for (std::size_t r = 0; r < top.size(); ++r) {
        EXPECT_EQ(rowNames(grammar, top[r]), rows[r].names) << "top row " << r + 1;
        // Compares the parser itself, not its result. Rows with similar elements can differ here:
        // N2 · DUR · N2 ends in PARSE_DATETIME_DUR_DATETIME, while the same row followed by N6
        // ends in PARSE_WDATE_WDATE_TIME_TIME.
        EXPECT_EQ(top[r].parser, rows[r].parser) << "top row " << r + 1;
    }
}

TEST(DatetimeNetworkUSATables, SubNetworkRowsFollowTheGrammar) {
    // A sample of rows rather than the full tables, with network and row both counted from 1. The
    // last row of each sub-network is included, so a path added or dropped earlier in a table
    // shows up as a shifted name.
    const struct {
        std::size_t network;
        std::size_t row;
        const char* names;
    } rows[] = {
        {1, 1, "DDst · st"},
        {1, 4, "DDth · th"},
        {2, 1, "MM · . · DD · . · YY"},
        {2, 5, "MM · / · DD · / · YYYY"},
        {2, 9, "YYYY · - · MM · - · DD"},
        {2, 10, "MM · .- · DD"},
        {2, 11, "MM · / · DD"},
        {2, 14, "YYYY · . · MM · . · DD · ."},
        {2, 18, "MON · .,-  · N1"},
        {2, 21, "MON · .,-  · DD · .,-  · YYYY"},
        {2, 26, "YYYY · .,-  · MON · .,-  · N1"},
        {3, 1, "DDDAY · .,  · N2"},
        {3, 2, "N2 · .,  · DDDAY"},
        {4, 4, "hh · . · mm"},
        {4, 5, "hh · .: · mm · AMPM"},
        {4, 7, "hh · . · mm · . · ss"},
        {4, 12, "AMPM · hh · : · mm · : · ss"},
        {5, 2, "N2 · at · N4"},
        {5, 4, "N4 · .,  · N3"},
        {5, 8, "DDDAY · at · N4"},
        {6, 1, "N4 · DUR · N4"},
        {6, 2, "hh · DUR · hh · AMPM"},
    };
    UsaGrammar grammar;
    for (const auto& r : rows) {
        // Both numbers drop by one to become indexes: network 2, row 18 reads tables[1].paths[17].
        // Nothing checks the bounds here; the rows exist as long as the counts in the first table
        // test hold, for example 26 paths in network 2.
        const Builder::Path& path = grammar.tables[r.network - 1].paths[r.row - 1];
        // The comparison is by name, and MM, DD, hh and mm each name two different prototypes. A
        // row that swaps one for its namesake still passes here; the difference shows in the texts
        // the built network accepts.
        EXPECT_EQ(rowNames(grammar, path), r.names) << "N" << r.network << " row " << r.row;
    }
}

// The network built once for the suite.
class DatetimeNetworkUSABuilt : public UsaDatetimeNetwork {};

TEST_F(DatetimeNetworkUSABuilt, PrototypesAreCreatedInTheListedOrderWithTheDigitMap) {
    // Network prototypes take ids too: the ordinal day after the first twelve nodes, the
    // other six networks at the end.
    const struct {
        // A null name stands for a network prototype, for which only the type is checked.
        const wchar_t* name;
        // Whether the node reads its text through the shared digit conversions.
        bool digits;
    } expected[] = {
        {L"MM", true},
        {L"DD", true},
        {L"MM", true},
        {L"DD", true},
        {L"DDst", true},
        {L"DDnd", true},
        {L"DDrd", true},
        {L"DDth", true},
        {L"st", false},
        {L"nd", false},
        {L"rd", false},
        {L"th", false},
        {nullptr, false},
        {L"YYYY", true},
        {L"YY", true},
        {L"MON", false},
        {L"DDDAY", false},
        {L"hh", true},
        {L"mm", true},
        {L"ss", true},
        {L"hh", true},
        {L"mm", true},
        {L"AMPM", false},
        {L".", false},
        {L"/", false},
        {L"-", false},
        {L":", false},
        {L"at", false},
        {L"./-", false},
        {L".,- ", false},
        {L"., ", false},
        {L".:", false},
        {L".-", false},
        {L". ", false},
        {L"AND", false},
        {L"DUR", false},
        {L".:-, ", false},
        {L":, ", false},
        {L"M_F, M_Th", false},
        {L"Weekdays, Weekends", false},
        {L"LB_DATE", false},
        {L"LA_DATE", false},
        {L"LB_DATE_RANGE", false},
        {L"LA_DATE_RANGE", false},
        {nullptr, false},
        {nullptr, false},
        {nullptr, false},
        {nullptr, false},
        {nullptr, false},
        {nullptr, false},
    };
    const std::vector<ProtoType*>& made = builder->factory->protoTypes;
    // The list must match in length before it is walked, because expected is indexed by the
    // position in the factory.
    ASSERT_EQ(made.size(), std::size(expected));
    // The first prototype's map serves as the reference. The loop compares addresses, so the digit
    // nodes must share this one map; an equal copy would fail.
    const ConversionMap* digits = templateNode(made[0])->conversionMap;
    ASSERT_NE(digits, nullptr);
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (expected[i].name == nullptr) {
            EXPECT_EQ(made[i]->getPtr()->type, NodeNetwork::TYPE_ID) << "prototype " << i;
            continue;
        }
        // Fatal, because templateNode below would otherwise cast a network to a Node.
        ASSERT_EQ(made[i]->getPtr()->type, Node::TYPE_ID) << "prototype " << i;
        const Node* node = templateNode(made[i]);
        EXPECT_EQ(node->name, expected[i].name) << "prototype " << i;
        // Ids equal creation positions. UsaGrammar::topRowsOf depends on this: it compares the ids
        // of nodes in the built network with those of its own separately created prototypes, so a
        // change of order on one side would assign paths to the wrong rows.
        EXPECT_EQ(node->id, static_cast<int>(i));
        EXPECT_EQ(node->weight, 1.5f) << narrowed(node->name);
        EXPECT_EQ(node->conversionMap, expected[i].digits ? digits : nullptr)
            << narrowed(node->name);
    }
    // Characters that may be read in place of a digit. They are what lets "1O/2S/2O15" match as
    // 10/25/2015 in the match tests. The whole map is compared, so an extra entry fails as well as
    // a missing one.
    const std::map<wchar_t, wchar_t> digitConversions = {
        {L'o', L'0'}, {L'O', L'0'}, {L'<', L'4'}, {L's', L'5'}, {L'S', L'5'}, {L'z', L'2'},
        {L'Z', L'2'}, {L'!', L'1'}, {L'l', L'1'}, {L'I', L'1'}, {L'i', L'1'}, {L'\\', L'1'},
    };
    EXPECT_EQ(digits->conversions, digitConversions);
}

TEST_F(DatetimeNetworkUSABuilt, WordListsKeepTheirOrderAndDuplicates) {
    // Takes a prototype id and returns a copy of the node's words. Both casts are unchecked: the
    // id must belong to a plain node that matches by dictionary, so network ids such as 12 or 44
    // must not be passed.
    auto wordsOf = [](std::size_t id) {
        const Node* node = templateNode(builder->factory->protoTypes[id]);
        return static_cast<const DictMatchingDeligate*>(node->deligate)->words;
    };
    // Id 0 is the first MM. Its list runs 1 to 12 and then starts again at 01, so "12" stands at
    // both 11 and 23. The duplicate is expected and must not be filtered out.
    const std::vector<std::wstring> month = wordsOf(0);
    ASSERT_EQ(month.size(), 24u);
    EXPECT_EQ(month[0], L"1");
    EXPECT_EQ(month[11], L"12");
    EXPECT_EQ(month[12], L"01");
    EXPECT_EQ(month[23], L"12");
    // Id 7 is DDth. The step from "20" at index 16 to "24" at index 17 skips 21 to 23, which take
    // st, nd and rd. If those were put in, texts such as "21th" would be accepted.
    const std::vector<std::wstring> ordinalTh = wordsOf(7);
    ASSERT_EQ(ordinalTh.size(), 24u);
    EXPECT_EQ(ordinalTh[16], L"20");
    EXPECT_EQ(ordinalTh[17], L"24");
    // Ids 15 and 16 are MON and DDDAY. Their lists must equal the pattern's in content and order.
    EXPECT_EQ(wordsOf(15), usaPattern.monthWords);
    EXPECT_EQ(wordsOf(16), usaPattern.weekdayWords);
    EXPECT_EQ(wordsOf(22).size(), 12u);
}

// Every weekday word the network reads has a code.
TEST(DatetimeNetworkUSAKeywords, EveryWeekdayWordHasACode) {
    // There are fewer keys than words because the lookup below lowers the word first, so spellings
    // that differ only in case share a key. A new weekday word needs its lower-case form in the
    // map, or the loop fails for it.
    EXPECT_EQ(usaPattern.weekdayMap.size(), 24u);
    EXPECT_EQ(usaPattern.weekdayWords.size(), 48u);
    EXPECT_EQ(usaPattern.monthWords.size(), 48u);
    EXPECT_EQ(usaPattern.lookBehindWords.size(), 44u);
    EXPECT_EQ(usaPattern.lookAheadWords.size(), 54u);
    for (const std::wstring& word : usaPattern.weekdayWords)
        EXPECT_EQ(usaPattern.weekdayMap.count(asciiLower(word)), 1u) << narrowed(word);
}

// The end nodes below the network's head, each once (a node below an embedded network with
// several end nodes has several parents).
std::set<Node*> endNodesOf(NodeNetwork* network) {
    std::set<Node*> ends;
    for (Node* n : testing::nodesBelow(network->head)) {
        if (n->isEndNode()) ends.insert(n);
    }
    return ends;
}

TEST_F(DatetimeNetworkUSABuilt, EveryEndNodeOfTheTopNetworkCarriesAParser) {
    NodeNetwork* top = network;
    // The top network has to be the last prototype created; UsaGrammar::top likewise takes the
    // last table.
    EXPECT_EQ(top, builder->factory->protoTypes.back()->getPtr());
    const std::set<Node*> ends = endNodesOf(top);
    // Without this check an empty set would let the loop below pass without testing anything.
    ASSERT_FALSE(ends.empty());
    for (const Node* end : ends) {
        EXPECT_NE(end->parser, nullptr) << narrowed(end->name);
        // Each top row closes with one of the two look-ahead frames, so a different node at the
        // end would mean that a path had lost its frame.
        EXPECT_TRUE(end->name == L"LA_DATE" || end->name == L"LA_DATE_RANGE")
            << narrowed(end->name);
    }
    // The embedded networks keep their end nodes, without parser.
    for (std::size_t id : {12u, 44u, 45u, 46u, 47u, 48u}) {
        const std::set<Node*> subEnds =
            endNodesOf(static_cast<NodeNetwork*>(builder->factory->protoTypes[id]->getPtr()));
        EXPECT_FALSE(subEnds.empty()) << "network prototype " << id;
        for (const Node* end : subEnds)
            EXPECT_EQ(end->parser, nullptr) << narrowed(end->name);
    }
}

using Callback = MatchCallback;

TEST(DatetimeNetworkUSACallbacks, AcceptWithOneEmptyPointWhereTheFrameAllows) {
    const struct {
        Callback test;
        const char* testName;
        const wchar_t* text;
        // May lie beyond the end of the text. At such a position LOOKBEHIND_DATE rejects, while
        // the look-aheads and LOOKBEHIND_DATERANGE accept.
        unsigned pos;
        // The date frames are stricter than the range frames. LOOKAHEAD_DATE turns down "pm" after
        // the date but takes "for", "-" and "/", while the range frames accept a neighbouring
        // letter and turn down a digit: "x12/25" passes at 1 and "112/25" does not.
        bool accepts;
    } cases[] = {
        {Builder::LOOKBEHIND_DATE, "LB", L"12/25", 0, true},
        // The whole text before the position must be one look-behind word.
        {Builder::LOOKBEHIND_DATE, "LB", L"on12/25", 2, true},
        {Builder::LOOKBEHIND_DATE, "LB", L"For12/25", 3, true},
        {Builder::LOOKBEHIND_DATE, "LB", L"(12/25", 1, true},
        {Builder::LOOKBEHIND_DATE, "LB", L"due12/25", 3, false},
        {Builder::LOOKBEHIND_DATE, "LB", L"xon12/25", 3, false},
        {Builder::LOOKBEHIND_DATE, "LB", L"on12/25", 1, false},
        {Builder::LOOKBEHIND_DATE, "LB", L"Fo", 3, false},
        {Builder::LOOKAHEAD_DATE, "LA", L"12/25", 5, true},
        {Builder::LOOKAHEAD_DATE, "LA", L"12/25-2015", 5, true},
        {Builder::LOOKAHEAD_DATE, "LA", L"12/25/2015", 5, true},
        {Builder::LOOKAHEAD_DATE, "LA", L"12/25ln", 5, true},
        {Builder::LOOKAHEAD_DATE, "LA", L"12/25for", 5, true},
        {Builder::LOOKAHEAD_DATE, "LA", L"12/25pm", 5, false},
        {Builder::LOOKAHEAD_DATE, "LA", L"12/251", 5, false},
        {Builder::LOOKAHEAD_DATE, "LA", L"12/25", 9, true},
        {Builder::LOOKBEHIND_DATERANGE, "LBR", L"12/25", 0, true},
        {Builder::LOOKBEHIND_DATERANGE, "LBR", L"x12/25", 1, true},
        {Builder::LOOKBEHIND_DATERANGE, "LBR", L"112/25", 1, false},
        {Builder::LOOKBEHIND_DATERANGE, "LBR", L"12", 9, true},
        {Builder::LOOKAHEAD_DATERANGE, "LAR", L"12/25", 5, true},
        {Builder::LOOKAHEAD_DATERANGE, "LAR", L"12/25x", 5, true},
        {Builder::LOOKAHEAD_DATERANGE, "LAR", L"12/251", 5, false},
        {Builder::LOOKAHEAD_DATERANGE, "LAR", L"12/25", 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.testName) + " at " + std::to_string(c.pos) + " of " +
                     narrowed(c.text));
        // An accepting frame gives a Point of length 0 and a rejecting one gives -1. The zero
        // matters: a frame node must not consume text, or the start and length of a path would no
        // longer be those of the date itself.
        EXPECT_EQ(testing::callbackLength(c.test, c.text, c.pos), c.accepts ? 0 : -1);
    }
}

TEST(DatetimeNetworkUSACallbacks, SpaceAlwaysGivesOneBlank) {
    std::vector<NetworkPath::Point> out;
    // Position 1 holds "2", not a blank, and the callback still accepts. The Point's text is a
    // blank but its length is 0, so the search does not move on. Words are joined without
    // separators here, so "Oct", "5" becomes "Oct5" with no blank to consume.
    Builder::SPACE(L"12", 1, nullptr, out, 1.5f);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].text, L" ");
    EXPECT_EQ(out[0].length, 0u);
}

// A separate class gives these tests a suite of their own. SetUpTestSuite runs again for it and
// fills the static pointers it shares with the previous suite, whose teardown has already deleted
// the old network. Nothing may be kept from one suite to the other.
class DatetimeNetworkUSAMatch : public UsaDatetimeNetwork {};

// Which top row some path covering the whole joined text follows.
TEST_F(DatetimeNetworkUSAMatch, WholeTextsFollowTheirTopRows) {
    // The words are joined before the search, so the third of "Dec", "24-26" is read from
    // "Dec24-26": Dec as MON, 24 as DD, the dash as DUR and 26 as DD, which is row 16.
    const struct {
        Words words;
        int row;
    } cases[] = {
        {{L"12/25/2015"}, 1},
        {{L"12.25.15"}, 1},
        {{L"2015-12-25"}, 1},
        {{L"1O/2S/2O15"}, 1},
        {{L"2015.12.25."}, 1},
        {{L"Oct", L"5"}, 1},
        {{L"Dec", L"25", L"2015"}, 1},
        {{L"Dec", L"3rd"}, 1},
        {{L"21st", L"Dec"}, 1},
        {{L"22nd", L"Dec"}, 1},
        {{L"11th", L"Dec"}, 1},
        {{L"Dec", L"30th"}, 1},
        {{L"Mon,", L"12/21"}, 2},
        {{L"9:30"}, 3},
        {{L"09.30"}, 3},
        {{L"9.30pm"}, 3},
        {{L"9.30.15"}, 3},
        {{L"9", L"am"}, 3},
        {{L"Dec", L"25,", L"2015", L"at", L"9:30", L"pm"}, 4},
        {{L"Dec", L"3rd", L"and", L"5th", L"2015"}, 5},
        {{L"Dec", L"3", L"&", L"5"}, 6},
        {{L"2015", L"Dec", L"3", L"&", L"5"}, 7},
        {{L"9-5pm"}, 8},
        {{L"Dec", L"31,", L"2015", L"-", L"Jan", L"2"}, 9},
        {{L"Mon", L"12/21", L"9:00", L"-", L"12/23", L"17:00"}, 11},
        {{L"Mon-Fri"}, 12},
        {{L"12/25/2015", L"9:00-17:00"}, 13},
        {{L"Mon", L"9:00-17:00"}, 15},
        {{L"Dec", L"24-26"}, 16},
        {{L"Dec", L"24-26,", L"2015"}, 17},
        {{L"2015/12/24-12/26"}, 27},
        {{L"Dec", L"30", L"-", L"Jan", L"2,", L"9:00-17:00"}, 28},
        {{L"Mon-Fri,", L"9:00-17:00"}, 30},
        {{L"Mon-Fri,", L"Dec", L"21-27,", L"2015"}, 31},
        {{L"Mon-Fri,", L"Dec", L"21-27,", L"2015,", L"9:00"}, 32},
        {{L"Mon-Fri,", L"Dec", L"21-27,", L"2015,", L"9:00-17:00"}, 33},
        {{L"9:00-17:00,", L"Mon-Wed"}, 34},
        {{L"Dec", L"21-23,", L"9:00-17:00"}, 35},
        {{L"M-F:", L"9am", L"-", L"5pm"}, 37},
        {{L"Weekends,", L"10:00", L"-", L"16:00"}, 38},
    };
    for (const auto& c : cases) {
        // Tests membership, not equality: a text may follow further rows as well, and that is no
        // failure. On a mismatch describe lists each whole path with its rows.
        EXPECT_EQ(wholeRows(c.words).count(c.row), 1u)
            << "row " << c.row << " for " << describe(c.words);
    }
}

TEST_F(DatetimeNetworkUSAMatch, TextsThatNoPathCoversWhole) {
    const Words cases[] = {
        {L"12/25-2015"},               // mixed separators: no year path
        {L"Dec", L"13st"}, {L"9.30"},  // a time with a dot needs two-digit hours and minutes
        {L"12/25/20151"},              // a date followed by a digit
        {L"Fri-Mon7"},
    };
    // An empty result means that no path spans the joined text from end to end. Shorter paths may
    // still be found inside it, as the next test shows for "12/25-2015". "12/25/20151" fails
    // because the look-ahead frame refuses the digit after the year.
    for (const Words& words : cases)
        EXPECT_TRUE(wholeMatches(words).empty()) << describe(words);
}

TEST_F(DatetimeNetworkUSAMatch, MixedSeparatorsLeaveTheDateBeforeTheDash) {
    bool dateFound = false;
    for (const NetworkPath& path : search({L"12/25-2015"})) {
        // Start 0 and length 5 are exactly "12/25"; the frames add nothing to the length.
        // LOOKAHEAD_DATE accepts the dash that follows, so the date can end there. Row 1 is the
        // framed N2.
        if (path.start == 0 && path.length == 5 && grammar->topRowsOf(path).count(1))
            dateFound = true;
    }
    EXPECT_TRUE(dateFound);
}

// The look-behind frame lets a date start right after a whole look-behind word only.
TEST_F(DatetimeNetworkUSAMatch, ADateStartsAfterAWholeLookBehindWord) {
    // Collects the offsets in the joined text at which a path of rows 1 to 7 begins. Those are the
    // rows framed by LB_DATE. From row 8 on the frame is LB_DATE_RANGE, which checks just for a
    // digit before the start and would let a match begin after "due".
    auto startsOfDates = [](const Words& words) {
        std::set<unsigned> starts;
        for (const NetworkPath& path : search(words)) {
            for (int row : grammar->topRowsOf(path))
                if (row <= 7) starts.insert(path.start);
        }
        return starts;
    };
    // "on" takes offsets 0 and 1, so the date begins at 2 with a complete look-behind word before
    // it.
    EXPECT_EQ(startsOfDates({L"on", L"12/25"}).count(2), 1u);
    EXPECT_EQ(startsOfDates({L"due", L"12/25"}).count(3), 0u);
    // Stronger than the line above: a later start must fail too. "2/25" at offset 4 would read as
    // a date, but the text before it is "due1", which is not a look-behind word either.
    EXPECT_TRUE(startsOfDates({L"due", L"12/25"}).empty());
}

}  // namespace
}  // namespace OMNA
