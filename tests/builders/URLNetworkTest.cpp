// The URL networks of the three locales: their prototypes, which texts they read whole and
// as what, the Points and costs of a match, where a bare host may stand, and the
// look-around tests.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "builders/EntityNetworkFixture.h"
#include "builders/URLNetworkBuilder.h"
#include "network/Node.h"
#include "network/NodeFactory.h"
#include "network/NodeNetwork.h"
#include "network/ProtoType.h"

namespace OMNA {
namespace {

using namespace testing;

typedef std::set<std::string> Readings;

typedef LocaleNetworks<URLNetworkBuilderChina, URLNetworkBuilderKorea, URLNetworkBuilderUSA>
    URLNetworks;

TEST(URLNetwork, MakesEighteenNodeKindsThenTwelveNetworksEndingWithTheTopOne) {
    URLNetworks u;
    const wchar_t* names[] = {L"scheme",
                              L"www",
                              L":",
                              L"/",
                              L"//",
                              L"#",
                              L".",
                              L"=",
                              L"?",
                              L"&",
                              L"0~255",
                              L"0~65535",
                              L"TLD",
                              L"starting_from_front",
                              L"end_from_back",
                              L"alphas",
                              L"xalphanumerics",
                              L"lowerLevelDomain"};
    for (int locale : {China, Korea, USA}) {
        SCOPED_TRACE(localeNames[locale]);
        const std::vector<ProtoType*>& protos = u.factories[locale]->protoTypes;
        ASSERT_EQ(protos.size(), 30u);
        for (int i = 0; i < 18; ++i)
            EXPECT_EQ(static_cast<Node*>(protos[i]->getPtr())->name, names[i]);
        for (int i = 18; i < 30; ++i)
            EXPECT_EQ(protos[i]->getPtr()->type, NodeNetwork::TYPE_ID);
        EXPECT_EQ(protos[29]->getPtr(), u.networks[locale]);
    }
}

// Each node kind's conversion map and weight, per locale, in creation order.
TEST(URLNetwork, GivesEachNodeKindTheMapAndWeightOfItsLocale) {
    const std::vector<NodeKind> kinds = {
        {"scheme", {"", "", ""}, {1.5f, 1.5f, 1.5f}},
        {"www", {"", "", ""}, {1.5f, 1.5f, 1.5f}},
        {":", {"", "", ""}, {1.5f, 1.5f, 1.5f}},
        {"/", {"", "", ""}, {1.5f, 1.5f, 1.5f}},
        {"//", {"", "l/", "!/ l/"}, {1.5f, 1.5f, 1.5f}},
        {"#", {"", "", ""}, {1.5f, 1.5f, 1.5f}},
        {".", {"", "", "<F7>."}, {1.5f, 1.5f, 1.5f}},
        {"=", {"", "", ""}, {1.5f, 1.5f, 1.5f}},
        {"?", {"", "", ""}, {1.5f, 1.5f, 1.5f}},
        {"&", {"", "", ""}, {1.5f, 1.5f, 1.5f}},
        {"0~255", {"", "", ""}, {1.5f, 1.5f, 1.5f}},
        {"0~65535", {"", "", ""}, {1.5f, 1.5f, 1.5f}},
        {"TLD", {"0o <3002>o", "", ""}, {1.5f, 1.5f, 1.5f}},
        {"starting_from_front", {"", "", ""}, {1.5f, 1.5f, 1.5f}},
        {"end_from_back", {"", "", ""}, {1.5f, 1.5f, 1.5f}},
        {"alphas", {"", "", ""}, {1.5f, 4.5f, 1.5f}},
        {"xalphanumerics", {"", "", ""}, {1.5f, 4.5f, 1.5f}},
        {"lowerLevelDomain", {"[l", "", ""}, {1.5f, 4.5f, 1.5f}},
    };
    URLNetworks u;
    expectNodeKinds(u.factories, kinds);
}

// The texts of the paths that read the whole of a single word, per locale; a locale that
// does not read the text has no entry. Conversions show in the texts.
TEST(URLNetwork, ReadsWholeTexts) {
    const struct {
        const wchar_t* text;
        Readings read[3];
    } cases[] = {
        {L"http://abc.com", {{"http://abc.com"}, {"http://abc.com"}, {"http://abc.com"}}},
        {L"HTTPS://abc.com", {{"HTTPS://abc.com"}, {"HTTPS://abc.com"}, {"HTTPS://abc.com"}}},
        // A scheme must be followed by ':'; only China and Korea go on without "//".
        {L"http:abc.com", {{"http:abc.com"}, {"http:abc.com"}, {}}},
        {L"http//abc.com", {{}, {}, {}}},
        {L"hTTp://abc.com", {{}, {}, {}}},
        {L"ftp://abc.com", {{}, {}, {}}},
        {L"abc.com", {{"abc.com"}, {"abc.com"}, {"abc.com"}}},
        {L"a.b.c.d.com", {{"a.b.c.d.com"}, {"a.b.c.d.com"}, {"a.b.c.d.com"}}},
        {L"my-site_2.com/x-y_z",
         {{"my-site_2.com/x-y_z"}, {"my-site_2.com/x-y_z"}, {"my-site_2.com/x-y_z"}}},
        {L"a^b.com", {{}, {}, {}}},
        {L"abc.con", {{}, {}, {}}},
        {L"abc.c", {{}, {}, {}}},
        {L"www.abc.com", {{"www.abc.com"}, {"www.abc.com"}, {"www.abc.com"}}},
        {L"WWW.abc.com:8080", {{"WWW.abc.com:8080"}, {"WWW.abc.com:8080"}, {"WWW.abc.com:8080"}}},
        // IPv4 parts are 0 to 255, a port 0 to 65535.
        {L"192.168.0.1", {{"192.168.0.1"}, {"192.168.0.1"}, {"192.168.0.1"}}},
        {L"192.168.0.256", {{}, {}, {}}},
        {L"10.0.0.1:80/index.html",
         {{"10.0.0.1:80/index.html"}, {"10.0.0.1:80/index.html"}, {"10.0.0.1:80/index.html"}}},
        {L"abc.com:65535", {{"abc.com:65535"}, {"abc.com:65535"}, {"abc.com:65535"}}},
        {L"abc.com:65536", {{}, {}, {}}},
        {L"abc.com/", {{"abc.com/"}, {"abc.com/"}, {"abc.com/"}}},
        {L"abc.com/a", {{"abc.com/a"}, {"abc.com/a"}, {"abc.com/a"}}},
        {L"abc.com/a/", {{"abc.com/a/"}, {"abc.com/a/"}, {"abc.com/a/"}}},
        {L"abc.com/a/b", {{"abc.com/a/b"}, {"abc.com/a/b"}, {"abc.com/a/b"}}},
        {L"abc.com/a/b/c.html",
         {{"abc.com/a/b/c.html"}, {"abc.com/a/b/c.html"}, {"abc.com/a/b/c.html"}}},
        {L"abc.com?a=1", {{"abc.com?a=1"}, {"abc.com?a=1"}, {"abc.com?a=1"}}},
        {L"abc.com?a=1&b=2&c=3",
         {{"abc.com?a=1&b=2&c=3"}, {"abc.com?a=1&b=2&c=3"}, {"abc.com?a=1&b=2&c=3"}}},
        {L"abc.com?a=1&", {{}, {}, {}}},
        {L"abc.com#top", {{"abc.com#top"}, {"abc.com#top"}, {"abc.com#top"}}},
        {L"abc.com/a?b=c#d", {{"abc.com/a?b=c#d"}, {"abc.com/a?b=c#d"}, {"abc.com/a?b=c#d"}}},
        {L"http:abc.com/a#d", {{"http:abc.com/a#d"}, {"http:abc.com/a#d"}, {}}},
        // USA names stop before '~'.
        {L"abc.com/~me", {{"abc.com/~me"}, {"abc.com/~me"}, {}}},
        // Look-alikes: "//" from l/ (Korea, USA) and !/ (USA); '.' from U+00F7 (USA); a
        // top-level domain with o from 0 or U+3002 (China); a label with l from '[' (China).
        {L"http:l/abc.com", {{}, {"http://abc.com"}, {"http://abc.com"}}},
        {L"http:!/abc.com", {{}, {}, {"http://abc.com"}}},
        {L"abc\u00F7com", {{}, {}, {"abc.com"}}},
        {L"abc.c0m", {{"abc.com"}, {}, {}}},
        {L"abc.c\u3002m", {{"abc.com"}, {}, {}}},
        {L"[ink.com", {{"link.com"}, {}, {}}},
        // So China never reads the internationalised names that hold a digit zero.
        {L"abc.xn--3bst00m", {{}, {"abc.xn--3bst00m"}, {"abc.xn--3bst00m"}}},
        {L"abc.xn--p1ai", {{"abc.xn--p1ai"}, {"abc.xn--p1ai"}, {"abc.xn--p1ai"}}},
    };
    URLNetworks u;
    for (const auto& c : cases) {
        for (int locale : {China, Korea, USA}) {
            SCOPED_TRACE(narrow(c.text) + " / " + localeNames[locale]);
            EXPECT_EQ(wholeTexts(searchWords(u.networks[locale], {c.text}), c.text),
                      c.read[locale]);
        }
    }
}

TEST(URLNetwork, NamesEveryPartOfAFullURL) {
    const std::wstring text = L"http://www.abc.com:80/a?x=1&y=2#top";
    URLNetworks u;
    for (int locale : {China, Korea, USA}) {
        SCOPED_TRACE(localeNames[locale]);
        std::vector<std::string> whole;
        for (const NetworkPath& p : searchWords(u.networks[locale], {text})) {
            if (coversWhole(p, text)) whole.push_back(show(p));
        }
        EXPECT_EQ(whole, std::vector<std::string>{
                             "scheme:http@0+4 :::@4+1 //://@5+2 lowerLevelDomain:www@7+3 .:.@10+1 "
                             "lowerLevelDomain:abc@11+3 .:.@14+1 TLD:com@15+3 :::@18+1 "
                             "0~65535:80@19+2 /:/@21+1 xalphanumerics:a@22+1 ?:?@23+1 "
                             "xalphanumerics:x@24+1 =:=@25+1 xalphanumerics:1@26+1 &:&@27+1 "
                             "xalphanumerics:y@28+1 =:=@29+1 xalphanumerics:2@30+1 #:#@31+1 "
                             "xalphanumerics:top@32+3"});
    }
}

TEST(URLNetwork, TriesTheShorterTopLevelDomainFirst) {
    URLNetworks u;
    for (int locale : {China, Korea, USA}) {
        SCOPED_TRACE(localeNames[locale]);
        // The path through www "." DOMAIN needs no look-ahead, so it also ends in "co".
        std::vector<std::string> www;
        for (const NetworkPath& p : searchWords(u.networks[locale], {L"www.ab.com"})) {
            if (p.start == 0 && p.points[0].text == L"www") www.push_back(compact(p));
        }
        EXPECT_EQ(www, (std::vector<std::string>{"0+9 www . ab . co", "0+10 www . ab . com"}));
    }
}

// Paths of the line search, per locale: a bare host stands at the start of the text (Korea:
// also after a blank) and ends at its end or before ',' (Korea: also before a blank). Korea
// charges 4.5 for a name read across a blank, the others 1.5.
TEST(URLNetwork, PlacesBareHostsAndChargesBlanksSkipped) {
    const struct {
        std::vector<std::wstring> words;
        std::vector<std::string> found[3];
    } cases[] = {
        {{L"abc.com,", L"x"}, {{"0+7  abc . com "}, {"0+7  abc . com "}, {"0+7  abc . com "}}},
        {{L"see", L"abc.com", L"now"}, {{}, {"0+11  seeabc~4.5 . com ", "4+7  abc . com "}, {}}},
        {{L"ab", L"c.com"},
         {{"0+8  abc~1.5 . com "},
          {"0+8  abc~4.5 . com ", "3+5  c . com "},
          {"0+8  abc~1.5 . com "}}},
    };
    URLNetworks u;
    for (const auto& c : cases) {
        for (int locale : {China, Korea, USA}) {
            SCOPED_TRACE(narrow(c.words[0]) + " / " + localeNames[locale]);
            EXPECT_EQ(compact(searchLine(u.networks[locale], c.words)), c.found[locale]);
        }
    }
}

TEST(URLLookAround, PassesAtTheEdgesOfTheTextAndKoreaAtBlanks) {
    const struct {
        const wchar_t* text;
        unsigned pos;
        bool behind[3];
        bool ahead[3];
    } cases[] = {
        {L"ab", 0, {true, true, true}, {false, false, false}},
        {L"a b", 2, {false, true, false}, {false, false, false}},
        {L"a b", 1, {false, false, false}, {false, true, false}},
        {L"a,b", 1, {false, false, false}, {true, true, true}},
        {L"a,b", 2, {false, false, false}, {false, false, false}},
        {L"ab", 2, {false, false, false}, {true, true, true}},
        // Past the end there is no character: nothing before it, the end after it.
        {L"a ", 5, {false, false, false}, {true, true, true}},
        {L"", 0, {true, true, true}, {true, true, true}},
    };
    const MatchCallback behind[3] = {URLNetworkBuilderChina::lookbehind,
                                     URLNetworkBuilderKorea::lookbehind,
                                     URLNetworkBuilderUSA::lookbehind};
    const MatchCallback ahead[3] = {URLNetworkBuilderChina::lookahead,
                                    URLNetworkBuilderKorea::lookahead,
                                    URLNetworkBuilderUSA::lookahead};
    // A passing look-around appends one empty Point of length 0.
    auto length = [](bool passes) { return passes ? 0 : -1; };
    for (const auto& c : cases) {
        for (int locale : {China, Korea, USA}) {
            SCOPED_TRACE("'" + narrow(c.text) + "' at " + std::to_string(c.pos) + " / " +
                         localeNames[locale]);
            EXPECT_EQ(callbackLength(behind[locale], c.text, c.pos), length(c.behind[locale]));
            EXPECT_EQ(callbackLength(ahead[locale], c.text, c.pos), length(c.ahead[locale]));
        }
    }
}

}  // namespace
}  // namespace OMNA
