// Small helpers with which a network builder writes its conversion maps, node tests and paths
// as tables: one braced list of prototypes per path.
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

// A new network prototype holding the paths, without parser, optimised.
inline ProtoType* network(NodeFactory& factory, PathTable paths) {
    ProtoType* prototype = factory.createNetworkProtoType();
    pushPaths(prototype, nullptr, paths);
    networkOf(prototype)->optimize();
    return prototype;
}

}  // namespace OMNA

#endif  // OMNA_BUILDERS_NETWORK_TABLES_H
