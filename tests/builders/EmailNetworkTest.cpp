// The e-mail networks of the three locales: their shape, the addresses the search finds in
// words and lines with their Points and costs, and the keyword test before an address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "builders/EmailNetworkBuilder.h"
#include "builders/EntityNetworkFixture.h"
#include "network/Node.h"
#include "network/NodeFactory.h"
#include "network/NodeNetwork.h"
#include "network/ProtoType.h"

namespace OMNA {
namespace {

using namespace testing;

typedef std::vector<std::string> Paths;

// The order of the arguments must follow the Locale enum, because the networks, the factories and
// the tables below are indexed by it.
typedef LocaleNetworks<EmailNetworkBuilderChina, EmailNetworkBuilderKorea, EmailNetworkBuilderUSA>
    EmailNetworks;

TEST(EmailNetwork, EveryLocaleBuildsTheSameLoopingGraph) {
    EmailNetworks e;
    for (int locale : {China, Korea, USA}) {
        SCOPED_TRACE(localeNames[locale]);
        EXPECT_EQ(shape(e.networks[locale]->head),
                  "head(userid(@(lowerLevelDomain(.(TLD*,^lowerLevelDomain)))))");
        // Five node prototypes, then the domain and the e-mail network.
        const std::vector<ProtoType*>& protos = e.factories[locale]->protoTypes;
        // ASSERT, because the lines below index up to 6 and cast the first five without a check; a
        // shorter list would be read past its end.
        ASSERT_EQ(protos.size(), 7u);
        const wchar_t* names[] = {L".", L"@", L"TLD", L"lowerLevelDomain", L"userid"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(static_cast<Node*>(protos[i]->getPtr())->name, names[i]);
        EXPECT_EQ(protos[6]->getPtr(), e.networks[locale]);
        EXPECT_EQ(protos[5]->type, ProtoType::TYPE_ID);
        EXPECT_EQ(protos[5]->getPtr()->type, NodeNetwork::TYPE_ID);
    }
}

// Each node kind's conversion map and weight, per locale, in creation order.
TEST(EmailNetwork, GivesEachNodeKindTheMapAndWeightOfItsLocale) {
    // A pair in a map is a character of the text and the one it is read as: "0@ O@ Q@" lets 0, O
    // and Q pass for @, and "(c" turns ( into c. Rows must stay in creation order, since
    // expectNodeKinds matches them to the prototypes by index. Korea's 3.5 shows up again below as
    // the cost "ab~3.5".
    const std::vector<NodeKind> kinds = {
        {".", {"", "", ""}, {1.5f, 1.5f, 1.5f}},
        {"@", {"", "0@ O@ Q@", "0@ O@ Q@"}, {1.5f, 1.5f, 1.5f}},
        {"TLD", {"", "", ""}, {1.5f, 1.5f, 1.5f}},
        {"lowerLevelDomain", {"(c", "(c", "(l"}, {1.5f, 1.5f, 1.5f}},
        {"userid", {"", "", ""}, {1.5f, 3.5f, 1.5f}},
    };
    EmailNetworks e;
    expectNodeKinds(e.factories, kinds);
}

// A point is shown as node name, text, start and length: "lowerLevelDomain:c@3+1" is the label c,
// one character at index 3. The four paths are two starts, a and b, times two endings, co and com;
// the first starts at 0 and ends in co.
TEST(EmailNetwork, PointsNameTheirNodes) {
    EmailNetworks e;
    for (int locale : {China, Korea, USA}) {
        SCOPED_TRACE(localeNames[locale]);
        std::vector<NetworkPath> paths = searchWords(e.networks[locale], {L"ab@c.d.com"});
        ASSERT_EQ(paths.size(), 4u);
        EXPECT_EQ(show(paths[0]),
                  "userid:ab@0+2 @:@@2+1 lowerLevelDomain:c@3+1 .:.@4+1 lowerLevelDomain:d@5+1 "
                  ".:.@6+1 TLD:co@7+2");
        EXPECT_EQ(paths[0].parser, nullptr);
    }
}

// Each case names the words of a run searched as they are, or the words of a line searched
// with blanks between them, and every path found, in search order, per locale.
TEST(EmailNetwork, FindsAddressesWithTheirPointsAndCosts) {
    // In the line "a Qb.com" the entry "0+7 a @~1.5 b . co" starts at 0 and covers seven
    // characters, the blank included, though no text shows it. The ~1.5 is the cost charged at the
    // @ point; points without ~ cost nothing.
    const struct {
        const char* what;
        std::vector<std::wstring> words;
        bool line;
        // Indexed by Locale, so the lists stand in the order China, Korea, USA. An empty list
        // means that no path may be found.
        Paths found[3];
    } cases[] = {
        {"the shorter top-level domain is recorded first, from every start",
         {L"ab@cd.ef.com"},
         false,
         {{"0+11 ab @ cd . ef . co", "0+12 ab @ cd . ef . com", "1+10 b @ cd . ef . co",
           "1+11 b @ cd . ef . com"},
          {"0+11 ab @ cd . ef . co", "0+12 ab @ cd . ef . com", "1+10 b @ cd . ef . co",
           "1+11 b @ cd . ef . com"},
          {"0+11 ab @ cd . ef . co", "0+12 ab @ cd . ef . com", "1+10 b @ cd . ef . co",
           "1+11 b @ cd . ef . com"}}},
        {"a one-letter label never ends a path", {L"a@b.c.x"}, false, {{}, {}, {}}},
        {"con is a domain in China and Korea; USA reads x@y.co",
         {L"x@y.con"},
         false,
         {{"0+6 x @ y . co", "0+7 x @ y . con"},
          {"0+6 x @ y . co", "0+7 x @ y . con"},
          {"0+6 x @ y . co"}}},
        {"the top-level domain keeps the case of the text",
         {L"A@B.Com"},
         false,
         {{"0+6 A @ B . Co", "0+7 A @ B . Com"},
          {"0+6 A @ B . Co", "0+7 A @ B . Com"},
          {"0+6 A @ B . Co", "0+7 A @ B . Com"}}},
        {"a '(' in a label reads c in China and Korea, l in USA",
         {L"a@(d.com"},
         false,
         {{"0+7 a @ cd . co", "0+8 a @ cd . com"},
          {"0+7 a @ cd . co", "0+8 a @ cd . com"},
          {"0+7 a @ ld . co", "0+8 a @ ld . com"}}},
        {"a user id holds single separators between letters and digits",
         {L"a.b_c-d@x.com"},
         false,
         {{"0+12 a.b_c-d @ x . co", "0+13 a.b_c-d @ x . com", "2+10 b_c-d @ x . co",
           "2+11 b_c-d @ x . com", "4+8 c-d @ x . co", "4+9 c-d @ x . com", "6+6 d @ x . co",
           "6+7 d @ x . com"},
          {"0+12 a.b_c-d @ x . co", "0+13 a.b_c-d @ x . com", "2+10 b_c-d @ x . co",
           "2+11 b_c-d @ x . com", "4+8 c-d @ x . co", "4+9 c-d @ x . com", "6+6 d @ x . co",
           "6+7 d @ x . com"},
          {"0+12 a.b_c-d @ x . co", "0+13 a.b_c-d @ x . com", "2+10 b_c-d @ x . co",
           "2+11 b_c-d @ x . com", "4+8 c-d @ x . co", "4+9 c-d @ x . com", "6+6 d @ x . co",
           "6+7 d @ x . com"}}},
        {"two separators in a row end the user id",
         {L"a..b@x.com"},
         false,
         {{"3+6 b @ x . co", "3+7 b @ x . com"},
          {"3+6 b @ x . co", "3+7 b @ x . com"},
          {"3+6 b @ x . co", "3+7 b @ x . com"}}},
        {"the user id takes a Q where '@' belongs, so the map does not fire",
         {L"aQb.com"},
         false,
         {{}, {}, {}}},
        {"after a user id that ends at a blank, Korea and USA read Q as '@'",
         {L"a", L"Qb.com"},
         true,
         {{},
          {"0+7 a @~1.5 b . co", "0+8 a @~1.5 b . com"},
          {"0+7 a @~1.5 b . co", "0+8 a @~1.5 b . com"}}},
        {"... and O",
         {L"a", L"Ob.com"},
         true,
         {{},
          {"0+7 a @~1.5 b . co", "0+8 a @~1.5 b . com"},
          {"0+7 a @~1.5 b . co", "0+8 a @~1.5 b . com"}}},
        {"... and 0",
         {L"a", L"0b.com"},
         true,
         {{},
          {"0+7 a @~1.5 b . co", "0+8 a @~1.5 b . com"},
          {"0+7 a @~1.5 b . co", "0+8 a @~1.5 b . com"}}},
        {"a label is read across a blank at the label's weight",
         {L"a@b.co", L"x.com"},
         true,
         {{"0+6 a @ b . co", "0+11 a @ b . cox~1.5 . co", "0+12 a @ b . cox~1.5 . com"},
          {"0+6 a @ b . co", "0+11 a @ b . cox~1.5 . co", "0+12 a @ b . cox~1.5 . com"},
          {"0+6 a @ b . co", "0+11 a @ b . cox~1.5 . co", "0+12 a @ b . cox~1.5 . com"}}},
        {"a user id read across a blank costs the user-id weight",
         {L"a", L"b@c.com"},
         true,
         {{"0+8 ab~1.5 @ c . co", "0+9 ab~1.5 @ c . com", "2+6 b @ c . co", "2+7 b @ c . com"},
          {"0+8 ab~3.5 @ c . co", "0+9 ab~3.5 @ c . com", "2+6 b @ c . co", "2+7 b @ c . com"},
          {"0+8 ab~1.5 @ c . co", "0+9 ab~1.5 @ c . com", "2+6 b @ c . co", "2+7 b @ c . com"}}},
        {"Korea reads a top-level domain across a blank at a cost of 1",
         {L"a@b.co", L"m"},
         true,
         {{"0+6 a @ b . co"}, {"0+6 a @ b . co", "0+8 a @ b . com~1"}, {"0+6 a @ b . co"}}},
    };
    // Built once for the whole table, so the cases rely on a search leaving nothing behind that
    // changes the next one.
    EmailNetworks e;
    for (const auto& c : cases) {
        for (int locale : {China, Korea, USA}) {
            SCOPED_TRACE(std::string(c.what) + " / " + localeNames[locale]);
            NodeNetwork* network = e.networks[locale];
            EXPECT_EQ(
                compact(c.line ? searchLine(network, c.words) : searchWords(network, c.words)),
                c.found[locale]);
        }
    }
}

// The length covers the keyword and at most one character after it. "e-mail: x" gives 6 + 1 = 7,
// without the blank behind the colon; "Tel/Email x" from 4 gives 5 + 1 = 6, blank included. The
// digit in "e-mail2" is not counted. A bare e gives 0, yet E with a dot gives 2.
TEST(EmailBehind, MeasuresTheKeywordAndTheSeparatorAfterIt) {
    const struct {
        const wchar_t* text;
        // May lie at or past the end of the text, as 5 and 9 do for the five letters of "email";
        // the length is then 0.
        unsigned pos;
        int length;
    } cases[] = {
        {L"e-mail: x", 0, 7}, {L"email", 0, 5},  // nothing after the keyword at the end of the text
        {L"E.x", 0, 2},                          // a letter after the keyword is not taken
        {L"mail", 0, 0},      {L"EMAIL:x", 0, 6}, {L"e-mail2", 0, 6}, {L"Tel/Email x", 4, 6},
        {L"e", 0, 0},         {L"email", 5, 0},  // at the end and past it there is nothing to read
        {L"email", 9, 0},
    };
    // The functions are called without a builder or a network. The braced list compiles only while
    // both have the same type, and both must give the same lengths.
    for (auto test :
         {EmailNetworkBuilderChina::email_behind, EmailNetworkBuilderUSA::email_behind}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(narrow(c.text) + " at " + std::to_string(c.pos));
            EXPECT_EQ(callbackLength(test, c.text, c.pos), c.length);
        }
    }
}

}  // namespace
}  // namespace OMNA
