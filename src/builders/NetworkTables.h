// Small helpers with which a network builder writes its conversion maps, node tests and paths
// as tables (one braced list of prototypes per path), and with which its callback tests read
// the text and accept.
#ifndef OMNA_BUILDERS_NETWORK_TABLES_H
#define OMNA_BUILDERS_NETWORK_TABLES_H

#include <initializer_list>
#include <string>
#include <vector>

#include "network/ConversionMap.h"
#include "network/MatchingDeligate.h"
#include "network/NetworkPath.h"
#include "network/NodeFactory.h"
#include "network/NodeNetwork.h"
#include "network/ProtoType.h"

namespace OMNA {

// Paths of one network, each a list of node or network prototypes.
using PathTable = std::initializer_list<std::initializer_list<Object*>>;

// One row of a conversion map: every character of `from` stands for `to`.
struct Conversion {
    const wchar_t* from;
    wchar_t to;
};

// A new map holding the rows in order.
inline ConversionMap* conversions(std::initializer_list<Conversion> rows) {
    ConversionMap* map = new ConversionMap();
    for (const Conversion& row : rows) {
        for (const wchar_t* c = row.from; *c != L'\0'; ++c)
            map->add(*c, row.to);
    }
    return map;
}

// A row without characters, for a node that takes no map.
inline constexpr Conversion noConversion = {L"", L'\0'};

// A new map of the one row, or no map for a row without characters.
inline ConversionMap* mapOf(const Conversion& row) {
    return row.from[0] == L'\0' ? nullptr : conversions({row});
}

inline MatchingDeligate* words(const std::vector<std::wstring>& list) {
    return new DictMatchingDeligate(list);
}

template <typename... Patterns>
MatchingDeligate* regexes(Patterns... patterns) {
    return new RegexMatchingDeligate(patterns..., nullptr);
}

inline MatchingDeligate* callback(MatchCallback test) {
    return new MatchingDeligate(test);
}

// A node named after its only word, without conversion map.
inline ProtoType* wordNode(NodeFactory& factory, const std::wstring& word) {
    return factory.createNodeProtoType(word, words({word}), nullptr);
}

// Whether the text holds c at i; at or past its end it holds nothing.
inline bool holds(const std::wstring& text, unsigned i, wchar_t c) {
    return i < text.size() && text[i] == c;
}

// The Point with which a callback test accepts at pos: no text, no cost.
inline NetworkPath::Point acceptedAt(unsigned pos, unsigned length = 0) {
    NetworkPath::Point point;
    point.pos = pos;
    point.length = length;
    return point;
}

inline NodeNetwork* networkOf(ProtoType* prototype) {
    return static_cast<NodeNetwork*>(prototype->getPtr());
}

// Pushes every path into the network of the prototype, all with the same parser.
inline void pushPaths(ProtoType* network, PathParser parser, PathTable paths) {
    for (const std::initializer_list<Object*>& path : paths)
        networkOf(network)->pushPath(parser, path);
}

// Pushes the paths, without parser, into a network created earlier (one that loops back to
// itself, or one of several created together), then optimises it.
inline void fill(ProtoType* network, PathTable paths) {
    pushPaths(network, nullptr, paths);
    networkOf(network)->optimize();
}

// A new network prototype holding the paths, without parser, optimised.
inline ProtoType* network(NodeFactory& factory, PathTable paths) {
    ProtoType* prototype = factory.createNetworkProtoType();
    fill(prototype, paths);
    return prototype;
}

}  // namespace OMNA

#endif  // OMNA_BUILDERS_NETWORK_TABLES_H
