// Helpers for the tests of the date-and-time networks: the network built once per test file,
// the two searches the pattern matchers run (over a run of words joined without separators, or
// over a line whose words are joined by blanks), the paths and parsed readings that cover a
// whole text, and walks over a built network's nodes.
#ifndef OMNA_TESTS_BUILDERS_DATETIME_NETWORK_FIXTURE_H
#define OMNA_TESTS_BUILDERS_DATETIME_NETWORK_FIXTURE_H

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "builders/BuilderTestFixture.h"
#include "builders/DatetimePairs.h"
#include "network/NetworkPath.h"
#include "network/Node.h"
#include "network/NodeFactory.h"
#include "network/NodeNetwork.h"
#include "network/ProtoType.h"

namespace OMNA::testing {

// A wide text as UTF-8, for failure messages.
inline std::string utf8(const std::wstring& text) {
    std::string out;
    for (wchar_t wc : text) {
        const unsigned c = static_cast<unsigned>(wc);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

enum class Search { Words, Line };

inline const char* nameOf(Search search) {
    return search == Search::Words ? "run of words" : "line";
}

// What one matched path gives: its parser and the parser's strings.
struct Reading {
    PathParser parser;
    std::vector<std::string> fields;

    bool operator<(const Reading& other) const {
        if (parser != other.parser) return std::less<PathParser>()(parser, other.parser);
        return fields < other.fields;
    }
    bool operator==(const Reading& other) const {
        return parser == other.parser && fields == other.fields;
    }
};

// The network of a builder, built once for all tests of a file.
template <typename Builder>
class BuiltNetwork : public ::testing::Test {
  protected:
    struct Built {
        Builder builder;
        NodeNetwork* network = builder.buildNetwork();
    };

    static const Built& built() {
        static const Built once;
        return once;
    }

    NodeNetwork* network = built().network;
    const NodeFactory& factory = *built().builder.factory;
};

// The matched paths of a search over the words, as the pattern matcher would search them.
inline std::vector<NetworkPath> searchPaths(NodeNetwork* network,
                                            const std::vector<std::wstring>& words, Search search) {
    return search == Search::Line ? searchLine(network, words) : searchWords(network, words);
}

// The text a search reads: the words joined by blanks in a line, without separators in a run.
inline std::wstring searchedText(const std::vector<std::wstring>& words, Search search) {
    std::wstring text;
    for (const std::wstring& w : words)
        text += (text.empty() || search == Search::Words ? L"" : L" ") + w;
    return text;
}

// The paths that start at the first character and cover the whole searched text.
inline std::vector<NetworkPath> wholeTextPaths(NodeNetwork* network,
                                               const std::vector<std::wstring>& words,
                                               Search search) {
    const std::wstring text = searchedText(words, search);
    std::vector<NetworkPath> whole;
    for (NetworkPath& path : searchPaths(network, words, search)) {
        if (coversWhole(path, text)) whole.push_back(path);
    }
    return whole;
}

inline Reading readingOf(NetworkPath& path) {
    return {path.parser, path.parser ? path.parser(path.points) : std::vector<std::string>{}};
}

// The distinct readings of the paths that cover the whole searched text.
inline std::set<Reading> wholeTextReadings(NodeNetwork* network,
                                           const std::vector<std::wstring>& words, Search search) {
    std::set<Reading> readings;
    for (NetworkPath& path : wholeTextPaths(network, words, search))
        readings.insert(readingOf(path));
    return readings;
}

// The lengths of the paths that start at the first character, with their readings.
inline std::set<std::pair<unsigned, Reading>> readingsFromStart(
    NodeNetwork* network, const std::vector<std::wstring>& words, Search search) {
    std::vector<NetworkPath> paths = searchPaths(network, words, search);
    std::set<std::pair<unsigned, Reading>> readings;
    for (NetworkPath& path : paths) {
        if (path.start == 0) readings.insert({path.length, readingOf(path)});
    }
    return readings;
}

// Every node below the head along Forward links, each once.
inline std::vector<Node*> nodesBelow(Node* head) {
    std::vector<Node*> nodes;
    std::set<Node*> seen;
    std::vector<Node*> todo{head};
    while (!todo.empty()) {
        Node* n = todo.back();
        todo.pop_back();
        for (const Link& l : n->children) {
            if (l.direction == Link::Forward && seen.insert(l.node).second) {
                nodes.push_back(l.node);
                todo.push_back(l.node);
            }
        }
    }
    return nodes;
}

// The number of routes from n along Forward links that end at an end node, each end node
// counted once per route that reaches it.
inline unsigned long long routesFrom(Node* n, std::map<Node*, unsigned long long>& memo) {
    auto found = memo.find(n);
    if (found != memo.end()) return found->second;
    unsigned long long routes = n->isEndNode() ? 1 : 0;
    for (const Link& l : n->children) {
        if (l.direction == Link::Forward) routes += routesFrom(l.node, memo);
    }
    return memo[n] = routes;
}

inline unsigned long long routesOf(NodeNetwork* network) {
    std::map<Node*, unsigned long long> memo;
    return routesFrom(network->head, memo);
}

// The names of the factory's prototypes in creation order; a network prototype shows as "[]".
inline std::vector<std::wstring> prototypeNames(const NodeFactory& factory) {
    std::vector<std::wstring> names;
    for (ProtoType* p : factory.protoTypes) {
        names.push_back(p->getPtr()->type == Node::TYPE_ID ? static_cast<Node*>(p->getPtr())->name
                                                           : L"[]");
    }
    return names;
}

// One worked example: the search, the words, and the reading every path over the whole text
// gives.
struct Example {
    Search search;
    std::vector<std::wstring> words;
    PathParser parser;
    const char* fields;
};

inline std::ostream& operator<<(std::ostream& out, const Example& e) {
    return out << nameOf(e.search) << " of " << e.words.size() << " words giving " << e.fields;
}

// Readings as text, naming the two parsers of a date-and-time network.
inline std::vector<std::string> describe(const std::set<Reading>& readings, PathParser single,
                                         PathParser range) {
    std::vector<std::string> out;
    for (const Reading& r : readings) {
        std::string s = r.parser == single ? "single" : r.parser == range ? "range" : "other";
        for (const std::string& f : r.fields)
            s += " " + f;
        out.push_back(s);
    }
    return out;
}

inline void expectReadings(NodeNetwork* network, const Example& e, PathParser single,
                           PathParser range) {
    const std::set<Reading> expected = {{e.parser, {e.fields}}};
    EXPECT_EQ(describe(wholeTextReadings(network, e.words, e.search), single, range),
              describe(expected, single, range));
}

// Every end node of the top network (the factory's last network) carries one of the two
// parsers, both are used, and no node of an inner network carries one.
inline void expectParsersOnTopEndNodes(const NodeFactory& factory, PathParser single,
                                       PathParser range) {
    std::vector<NodeNetwork*> networks = networksOf(factory);
    std::set<PathParser> parsers;
    for (Node* n : nodesBelow(networks.back()->head)) {
        if (!n->isEndNode()) continue;
        EXPECT_NE(n->getParser(), nullptr) << utf8(n->name);
        parsers.insert(n->getParser());
    }
    EXPECT_EQ(parsers, (std::set<PathParser>{single, range}));
    networks.pop_back();
    for (NodeNetwork* inner : networks) {
        for (Node* n : nodesBelow(inner->head))
            EXPECT_EQ(n->getParser(), nullptr) << utf8(n->name);
    }
}

// A paired reader (each field a start and an end) run over the Points, composed as a field
// string with the fields it did not write unset.
typedef void (*PairedReader)(std::wstring*, std::wstring*, std::wstring*, std::wstring*,
                             std::wstring*, std::wstring*, std::wstring*,
                             std::vector<NetworkPath::Point>&);

inline std::string readPairs(PairedReader reader, std::vector<NetworkPath::Point>& points) {
    DatetimePairs f;
    reader(f.fields[FIELD_YEAR], f.fields[FIELD_MONTH], f.fields[FIELD_DAY],
           f.fields[FIELD_WEEKDAY], f.fields[FIELD_HOUR], f.fields[FIELD_MINUTE],
           f.fields[FIELD_SECOND], points);
    return f.compose();
}

// Points of the given nodes and texts, as a hand-made path.
inline std::vector<NetworkPath::Point> pointsOf(
    std::initializer_list<std::pair<Node*, const wchar_t*>> list) {
    std::vector<NetworkPath::Point> points;
    for (const auto& [node, text] : list) {
        NetworkPath::Point p;
        p.node = node;
        p.text = text;
        points.push_back(p);
    }
    return points;
}

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_BUILDERS_DATETIME_NETWORK_FIXTURE_H
