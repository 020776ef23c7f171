// Helpers of every network-builder test: the two searches the pattern matchers run, what the
// paths over a whole text read, the networks a builder made, and what a callback test does at
// one position.
#ifndef OMNA_TESTS_BUILDERS_BUILDER_TEST_FIXTURE_H
#define OMNA_TESTS_BUILDERS_BUILDER_TEST_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "model/ModelFixture.h"
#include "model/Word.h"
#include "model/WordLine.h"
#include "network/ConversionMap.h"
#include "network/MatchingDeligate.h"
#include "network/NetworkPath.h"
#include "network/NetworkTraveler.h"
#include "network/NodeFactory.h"
#include "network/NodeNetwork.h"
#include "network/ProtoType.h"

namespace OMNA::testing {

// ASCII as it is, anything else as <hex>.
inline std::string ascii(const std::wstring& s) {
    std::string out;
    for (wchar_t c : s) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buf[16];
            snprintf(buf, sizeof buf, "<%X>", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out;
}

// Every path of the run-of-words search over words holding the texts, which it reads joined
// without separators.
inline std::vector<NetworkPath> searchWords(NodeNetwork* network,
                                            const std::vector<std::wstring>& texts) {
    std::vector<Word*> words;
    for (const std::wstring& t : texts)
        words.push_back(makeWord(t));
    NetworkTraveler traveler;
    std::vector<NetworkPath> paths = traveler.searchNetwork(network, words);
    for (Word* w : words)
        delete w;
    return paths;
}

// Every path of the line search over a line of words holding the texts, which it reads
// joined by blanks.
inline std::vector<NetworkPath> searchLine(NodeNetwork* network,
                                           const std::vector<std::wstring>& texts) {
    WordLine line;
    fillLine(line, texts);
    NetworkTraveler traveler;
    return traveler.searchNetwork(network, line);
}

inline bool coversWhole(const NetworkPath& path, const std::wstring& text) {
    return path.start == 0 && path.length == text.size();
}

// The Points' texts put together: the text as the network read and corrected it.
inline std::string corrected(const NetworkPath& path) {
    std::wstring s;
    for (const NetworkPath::Point& p : path.points)
        s += p.text;
    return ascii(s);
}

// A map's conversions as from-to pairs in code-point order, "@0 B8"; empty for no map.
inline std::string conversionsOf(const ConversionMap* map) {
    std::string out;
    if (map == nullptr) return out;
    for (const auto& [from, to] : map->conversions)
        out += (out.empty() ? "" : " ") + ascii(std::wstring{from, to});
    return out;
}

// The distinct corrected texts of the paths that cover the whole text.
inline std::set<std::string> wholeTexts(const std::vector<NetworkPath>& paths,
                                        const std::wstring& text) {
    std::set<std::string> out;
    for (const NetworkPath& p : paths) {
        if (coversWhole(p, text)) out.insert(corrected(p));
    }
    return out;
}

// The networks of the factory's network prototypes, in creation order.
inline std::vector<NodeNetwork*> networksOf(const NodeFactory& factory) {
    std::vector<NodeNetwork*> networks;
    for (ProtoType* p : factory.protoTypes) {
        if (p->getPtr()->type == NodeNetwork::TYPE_ID)
            networks.push_back(static_cast<NodeNetwork*>(p->getPtr()));
    }
    return networks;
}

// What a callback test does at a position: -1 when it rejects, else the length of the one
// Point it appends, which must be empty, at the position and free.
inline int callbackLength(MatchCallback test, const std::wstring& text, unsigned pos) {
    std::vector<NetworkPath::Point> out;
    test(text, pos, nullptr, out, 1.5f);
    if (out.empty()) return -1;
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].node, nullptr);
    EXPECT_EQ(out[0].text, L"");
    EXPECT_EQ(out[0].pos, pos);
    EXPECT_EQ(out[0].cost, 0.0f);
    return static_cast<int>(out[0].length);
}

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_BUILDERS_BUILDER_TEST_FIXTURE_H
