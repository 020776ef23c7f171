// The network search: the order in which paths are recorded, the start positions of each
// overload, loops, and the reductions of the plain-text and word-list searches.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "model/ModelFixture.h"
#include "network/NetworkFixture.h"
#include "network/NetworkTraveler.h"

namespace OMNA {
namespace {

using testing::parserP;
using testing::parserQ;
using testing::show;
using testing::TestNetwork;
using Shown = std::vector<std::string>;

// Searches the text as one word: every position is a start, blanks included.
std::vector<NetworkPath> searchAsOneWord(NetworkTraveler& traveler, NodeNetwork* network,
                                         const std::wstring& text) {
    // makeWord hands over a raw pointer, so the unique_ptr owns the word and frees it when the
    // search returns. The tests read the paths after that, which works because each Point carries
    // its own text.
    std::unique_ptr<Word> word(testing::makeWord(text));
    std::vector<Word*> words{word.get()};
    return traveler.searchNetwork(network, words);
}

// A test that takes any one character.
void anyCharacter(const std::wstring& text, unsigned pos, ConversionMap*,
                  std::vector<NetworkPath::Point>& out, float) {
    // A search can ask at the very end of the text. At pos == size, substr would give an empty
    // string while length still said 1, and beyond the end it would throw; returning without a
    // candidate means no match.
    if (pos >= text.size()) return;
    // Only text and length are set here. The expected "any:b@2+1" below shows that node and
    // position are filled in by the code that calls this test.
    NetworkPath::Point p;
    p.text = text.substr(pos, 1);
    p.length = 1;
    out.push_back(p);
}

TEST(NetworkTravelerFind, OnePathOfTwoNodes) {
    TestNetwork t;
    t.network->pushPath(parserP, t.words(L"A", {L"ab"}), t.words(L"B", {L"c"}), nullptr);
    NetworkTraveler traveler;
    auto paths = searchAsOneWord(traveler, t.network, L"abc");
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].start, 0u);
    EXPECT_EQ(paths[0].length, 3u);
    EXPECT_EQ(show(paths[0]), "A:ab@0+2 B:c@2+1 |P");
}

TEST(NetworkTravelerFind, EveryCandidateThenEveryChildInLinkOrder) {
    TestNetwork t;
    // Both paths start from the same prototype, but pushPath links a copy for each. optimize()
    // merges the two copies into one A with children B and C; unmerged, the paths would come out
    // grouped by copy, both B paths before both C paths.
    ProtoType* a = t.words(L"A", {L"a", L"ab"});
    t.network->pushPath(parserP, a, t.words(L"B", {L"b", L"c"}), nullptr);
    t.network->pushPath(parserQ, a, t.regex(L"C", L"[a-z]+"), nullptr);
    t.network->optimize();
    NetworkTraveler traveler;
    // At 0, A offers "a" and then "ab". After "a" the search goes on at 1, where B takes "b" and C
    // takes "bc"; after "ab" it goes on at 2, where both take "c". Starts 1 and 2 add nothing
    // because A needs an 'a'.
    EXPECT_EQ(show(searchAsOneWord(traveler, t.network, L"abc")),
              (Shown{"A:a@0+1 B:b@1+1 |P", "A:a@0+1 C:bc@1+2 |Q", "A:ab@0+2 B:c@2+1 |P",
                     "A:ab@0+2 C:c@2+1 |Q"}));
}

TEST(NetworkTravelerFind, ExtensionsComeBeforeTheirPrefixes) {
    TestNetwork t;
    ProtoType* x = t.words(L"X", {L"x"});
    // The short path is pushed first and still expected last: a node's children are searched
    // before the path ending at the node itself is recorded, so push order does not decide this.
    t.network->pushPath(parserQ, x, nullptr);
    t.network->pushPath(parserP, x, t.words(L"Y", {L"y"}), nullptr);
    t.network->optimize();
    NetworkTraveler traveler;
    EXPECT_EQ(show(searchAsOneWord(traveler, t.network, L"xy")),
              (Shown{"X:x@0+1 Y:y@1+1 |P", "X:x@0+1 |Q"}));
}

TEST(NetworkTravelerFind, LoopsRunUntilTheTextIsConsumed) {
    TestNetwork t;
    // With the range 0 to 9, D takes one digit at a time. "12" as a single number is out of range,
    // so reaching the second digit needs the loop.
    ProtoType* d = t.number(L"D", 0, 9);
    t.network->pushPath(parserP, d, nullptr);
    // Passing the network itself as the last element links D back to the first nodes. After the
    // merge a single D is both an end node and its own successor. Start 0 gives 1-2 and then 1
    // alone, start 1 gives 2 alone, and the loop stops at position 2 for want of a digit.
    t.network->pushPath(parserP, d, t.network, nullptr);
    t.network->optimize();
    NetworkTraveler traveler;
    EXPECT_EQ(show(searchAsOneWord(traveler, t.network, L"12")),
              (Shown{"D:1@0+1 D:2@1+1 |P", "D:1@0+1 |P", "D:2@1+1 |P"}));
}

TEST(NetworkTravelerFind, ALoopMatchingEmptyTextDoesNotReenterTheSameNodeAndPosition) {
    TestNetwork t;
    // The pattern also matches nothing, so a loop on E could go round forever without moving. From
    // 0 it takes "ab", then an empty match at 2; a third entry would be E at 2 again, which the
    // path already holds, so the search turns back and records.
    ProtoType* e = t.regex(L"E", L"[a-z]*");
    t.network->pushPath(parserP, e, nullptr);
    t.network->pushPath(parserP, e, t.network, nullptr);
    t.network->optimize();
    NetworkTraveler traveler;
    EXPECT_EQ(show(searchAsOneWord(traveler, t.network, L"ab")),
              (Shown{"E:ab@0+2 E:@2+0 |P", "E:ab@0+2 |P", "E:b@1+1 E:@2+0 |P", "E:b@1+1 |P"}));
}

TEST(NetworkTravelerFind, APathGivenToFindIsNotReenteredWhereItHoldsTheNode) {
    TestNetwork t;
    ProtoType* e = t.regex(L"E", L"[a-z]*");
    t.network->pushPath(parserP, e, nullptr);
    t.network->pushPath(parserP, e, t.network, nullptr);
    t.network->optimize();
    Node* head = t.network->head;
    // The points must hold the network's own node. pushPath links copies, so the node inside
    // prototype e is a different object from the one the search meets.
    Node* node = head->children.at(0).node;
    auto pathWith = [node](std::initializer_list<unsigned> positions) {
        NetworkPath path;
        // Only node and pos are filled in, since these identify a visit. The points keep their
        // empty text and zero length, hence "E:@0+0" in the expected rendering.
        for (unsigned pos : positions) {
            NetworkPath::Point p;
            p.node = node;
            p.pos = pos;
            path.points.push_back(p);
        }
        return path;
    };
    NetworkTraveler traveler;
    // A Point of the node at 2, not the last one given.
    EXPECT_FALSE(traveler.find(head, L"ab", 2, pathWith({2, 0})));
    EXPECT_TRUE(traveler.paths.empty());
    // The path holds the node at 0 and 1 but not at 2, so E is entered once at 2, matches nothing
    // there and is recorded; the loop back to 2 is then refused. find returns false here as well
    // as above, so the paths member is what tells whether anything was recorded.
    EXPECT_FALSE(traveler.find(head, L"ab", 2, pathWith({0, 1})));
    EXPECT_EQ(show(traveler.paths), (Shown{"E:@0+0 E:@1+0 E:@2+0 |P"}));
}

TEST(NetworkTravelerSearch, StartPositionsOfTheWordAndLineOverloads) {
    TestNetwork t;
    ProtoType* any =
        t.factory.createNodeProtoType(L"any", new MatchingDeligate(anyCharacter), nullptr);
    // With a null parser, show() adds no " |P" or " |Q" to the renderings.
    t.network->pushPath(nullptr, any, nullptr);
    NetworkTraveler traveler;

    WordLine line;
    // The line reads "a b", so the second word begins at 2. The blank at 1 is not a start here,
    // while the same text given as one word does start there.
    testing::fillLine(line, {L"a", L"b"});
    EXPECT_EQ(show(traveler.searchNetwork(t.network, line)), (Shown{"any:a@0+1", "any:b@2+1"}));

    EXPECT_EQ(show(searchAsOneWord(traveler, t.network, L"a b")),
              (Shown{"any:a@0+1", "any: @1+1", "any:b@2+1"}));

    std::unique_ptr<Word> a(testing::makeWord(L"a"));
    std::unique_ptr<Word> bc(testing::makeWord(L"bc"));
    std::vector<Word*> words{a.get(), bc.get()};
    // A list of words is joined without blanks into "abc", so "bc" begins at 1. The match at 2
    // shows that positions inside a word are starts too.
    EXPECT_EQ(show(traveler.searchNetwork(t.network, words)),
              (Shown{"any:a@0+1", "any:b@1+1", "any:c@2+1"}));
}

// user@label(.label)* with [a-z]+ labels: the shape of an e-mail network.
struct MailNetwork : TestNetwork {
    MailNetwork() {
        ProtoType* label = regex(L"L", L"[a-z]+");
        ProtoType* domain = subnetwork();
        networkOf(domain)->pushPath(nullptr, label, nullptr);
        // Naming the domain network as the last element of its own path closes the loop from Dot
        // to the domain's first nodes, which gives any number of further labels.
        networkOf(domain)->pushPath(nullptr, label, words(L"Dot", {L"."}), networkOf(domain),
                                    nullptr);
        // Both domain paths begin with L, so merging them before the domain is copied into the
        // mail network leaves one L that is an end node and also leads to Dot.
        networkOf(domain)->optimize();
        network->pushPath(nullptr, label, words(L"At", {L"@"}), domain, nullptr);
        network->optimize();
    }
};

TEST(NetworkTravelerSearch, RegexNodesBeforeABlankDoNotRepeatPaths) {
    MailNetwork t;
    // shape() prints only the name of a loop's target. ^L is the label after At, since the loop
    // was closed inside the domain before splicing; the user label in front of At is not repeated.
    ASSERT_EQ(testing::shape(t.network->head), "head(L(At(L*(Dot(^L)))))");
    NetworkTraveler traveler;
    WordLine line;
    testing::fillLine(line, {L"ab@c.d", L"x"});
    // Two starts, 0 and 1, times three ends: "dx", "d" and "c". At 5 the regex offers two
    // candidates, first "dx", which spans the blank (length 3 for d, blank and x, at cost 1.5),
    // then "d". Starts from 3 on fail because no '@' follows.
    EXPECT_EQ(show(traveler.searchNetwork(t.network, line)),
              (Shown{"L:ab@0+2 At:@@2+1 L:c@3+1 Dot:.@4+1 L:dx@5+3~1.5",
                     "L:ab@0+2 At:@@2+1 L:c@3+1 Dot:.@4+1 L:d@5+1", "L:ab@0+2 At:@@2+1 L:c@3+1",
                     "L:b@1+1 At:@@2+1 L:c@3+1 Dot:.@4+1 L:dx@5+3~1.5",
                     "L:b@1+1 At:@@2+1 L:c@3+1 Dot:.@4+1 L:d@5+1", "L:b@1+1 At:@@2+1 L:c@3+1"}));
}

TEST(NetworkTravelerSearch, ALongAddressGivesEachDistinctPathOnce) {
    MailNetwork t;
    NetworkTraveler traveler;
    WordLine line;
    testing::fillLine(line, {L"john@a.b.c.d.e.f.g.h.i.j.k.l.com", L"x"});
    const Shown paths = show(traveler.searchNetwork(t.network, line));
    // 4 starts inside "john"; ends after each of the 12 one-letter labels and two at "com"
    // ("comx" across the blank and "com").
    EXPECT_EQ(paths.size(), 4u * 14u);
    // The set drops equal renderings, so equal sizes prove that no path was recorded twice.
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size());
    // The first path is the longest one: extensions are recorded before their prefixes, and the
    // candidate across the blank comes before plain "com". That candidate covers 29 to 33, hence
    // length 5 for the four letters of "comx".
    EXPECT_EQ(paths[0],
              "L:john@0+4 At:@@4+1 L:a@5+1 Dot:.@6+1 L:b@7+1 Dot:.@8+1 L:c@9+1 "
              "Dot:.@10+1 L:d@11+1 Dot:.@12+1 L:e@13+1 Dot:.@14+1 L:f@15+1 Dot:.@16+1 "
              "L:g@17+1 Dot:.@18+1 L:h@19+1 Dot:.@20+1 L:i@21+1 Dot:.@22+1 L:j@23+1 "
              "Dot:.@24+1 L:k@25+1 Dot:.@26+1 L:l@27+1 Dot:.@28+1 L:comx@29+5~1.5");
}

TEST(NetworkTravelerSearch, NullNetworkOrNoMatchGivesNothingAndClearsTheLastResult) {
    TestNetwork t;
    t.network->pushPath(nullptr, t.words(L"A", {L"a"}), nullptr);
    NetworkTraveler traveler;
    EXPECT_EQ(searchAsOneWord(traveler, t.network, L"a").size(), 1u);
    EXPECT_EQ(traveler.paths.size(), 1u);
    EXPECT_TRUE(searchAsOneWord(traveler, t.network, L"b").empty());
    EXPECT_TRUE(traveler.paths.empty());

    // Fills the accumulator again, so that the calls with a null network have a result to clear.
    EXPECT_EQ(searchAsOneWord(traveler, t.network, L"a").size(), 1u);
    WordLine line;
    std::vector<std::wstring> words{L"a"};
    std::vector<Word*> none;
    EXPECT_TRUE(traveler.searchNetwork(nullptr, line).empty());
    EXPECT_TRUE(traveler.searchNetwork(nullptr, none).empty());
    EXPECT_TRUE(traveler.searchNetwork(nullptr, std::wstring(L"a")).empty());
    EXPECT_TRUE(traveler.searchNetwork(nullptr, words).empty());
    EXPECT_TRUE(traveler.paths.empty());
}

TEST(NetworkTravelerOverlapped, SecondRangeStartingOrEndingInsideTheFirst) {
    // Range ends are inclusive: 0-2 and 2-3 share position 2 and overlap. The relation is not
    // symmetric: 1-3 within 0-4 counts when it is the second range, not when it is the first.
    // Equal ranges do not count, which lets two paths over the same text both survive.
    const struct {
        unsigned s1, e1, s2, e2;
        bool overlapped;
    } cases[] = {
        {0, 4, 2, 6, true}, {2, 6, 0, 4, true},  {0, 4, 0, 4, false},
        {0, 4, 1, 3, true}, {1, 3, 0, 4, false}, {0, 1, 2, 3, false},
        {0, 2, 2, 3, true}, {2, 3, 0, 2, true},  {5, 6, 0, 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NetworkTraveler::overlapped(c.s1, c.e1, c.s2, c.e2), c.overlapped)
            << c.s1 << "-" << c.e1 << " / " << c.s2 << "-" << c.e2;
    }
    NetworkPath longer, shorter;
    longer.length = 3;
    shorter.length = 2;
    EXPECT_TRUE(NetworkTraveler::compare(longer, shorter));
    EXPECT_FALSE(NetworkTraveler::compare(shorter, longer));
    // Equal lengths must compare false in both directions, as a strict ordering for std::sort
    // requires.
    EXPECT_FALSE(NetworkTraveler::compare(longer, longer));
}

TEST(NetworkTravelerPlainText, LongestFirstWithoutOverlaps) {
    TestNetwork t;
    // "cdefg" is as long as "abcde", so length alone does not choose between them; the path with
    // the earlier start stays.
    t.network->pushPath(nullptr, t.words(L"V", {L"abcde", L"bcd", L"cdefg"}), nullptr);
    t.network->pushPath(nullptr, t.words(L"W", {L"abcde"}), nullptr);
    NetworkTraveler traveler;
    // [0,4] twice stays; [2,6] (as long) and [1,3] (inside) go.
    EXPECT_EQ(show(traveler.searchNetwork(t.network, std::wstring(L"abcdefg"))),
              (Shown{"V:abcde@0+5", "W:abcde@0+5"}));
}

TEST(NetworkTravelerPlainText, ZeroLengthPathsOverlapNothingAndAFullMatchStopsTheStarts) {
    // In "ab1", W also matches "b" at 1, but that lies inside the longer "ab" and is dropped. The
    // empty Z matches at 0 and 1 survive and sort last by length; at 2, Z takes "1". Empty text
    // has no start position, so not even an empty match is recorded.
    const struct {
        const wchar_t* text;
        Shown expected;
    } cases[] = {
        {L"ab1", {"W:ab@0+2", "Z:1@2+1", "Z:@0+0", "Z:@1+0"}},
        // The path over the whole text from start 0 ends the search: no empty match at 1.
        {L"ab x", {"W:abx@0+4~1.5", "Z:@0+0"}},
        {L"", {}},
    };
    for (const auto& c : cases) {
        TestNetwork t;
        t.network->pushPath(nullptr, t.regex(L"W", L"[a-z]+"), nullptr);
        t.network->pushPath(nullptr, t.regex(L"Z", L"[0-9]*"), nullptr);
        NetworkTraveler traveler;
        EXPECT_EQ(show(traveler.searchNetwork(t.network, std::wstring(c.text))), c.expected)
            << testing::narrow(c.text);
    }
}

TEST(NetworkTravelerWordList, BestChainOfDisjointPaths) {
    // The words are joined without blanks and one chain is returned in text order. Chains are
    // ranked by characters covered, then by fewest range ends inside a word, then by their longest
    // range, and finally the earlier chain stays. In the second case [a][bcd] has the longer
    // range, 3 against 2, but loses on the boundary at 1 inside "ab".
    const struct {
        std::vector<std::wstring> dictionary, words;
        Shown expected;
    } cases[] = {
        // Both chains cover 4 and end on word ends; the longer longest range wins.
        {{L"ab", L"cd", L"abcd"}, {L"ab", L"cd"}, {"D:abcd@0+4"}},
        // [a][bcd] has a boundary inside a word; [ab][cd] has none.
        {{L"a", L"bcd", L"ab", L"cd"}, {L"ab", L"cd"}, {"D:ab@0+2", "D:cd@2+2"}},
        // Maximal coverage comes first: [ab][cd] beats [abc] though 'abc' ends a word.
        {{L"abc", L"ab", L"cd"}, {L"abc", L"d"}, {"D:ab@0+2", "D:cd@2+2"}},
        // [ab][cd], [abc][d] and [a][bcd] each end once inside the word; of the two with a
        // longest range of 3 the earlier chain stays.
        {{L"ab", L"cd", L"abc", L"d", L"a", L"bcd"}, {L"abcd"}, {"D:abc@0+3", "D:d@3+1"}},
        {{L"x"}, {L"ab", L"cd"}, {}},
        {{L"a"}, {}, {}},
    };
    for (const auto& c : cases) {
        TestNetwork t;
        t.network->pushPath(nullptr, t.words(L"D", c.dictionary), nullptr);
        NetworkTraveler traveler;
        std::vector<std::wstring> words = c.words;
        // The leading :: is needed: within OMNA, plain testing names the fixture's namespace and
        // hides gtest's.
        EXPECT_EQ(show(traveler.searchNetwork(t.network, words)), c.expected)
            << ::testing::PrintToString(c.words.size());
        // The accumulator keeps the last result, as after every search.
        EXPECT_EQ(show(traveler.paths), c.expected) << ::testing::PrintToString(c.words.size());
    }
}

}  // namespace
}  // namespace OMNA
