// Helpers shared by the network tests: a factory-backed network under construction, and
// compact renderings of network shapes, candidates and paths that tests compare as text.
#ifndef OMNA_TESTS_NETWORK_NETWORK_FIXTURE_H
#define OMNA_TESTS_NETWORK_NETWORK_FIXTURE_H

#include <sstream>
#include <string>
#include <vector>

#include "network/ConversionMap.h"
#include "network/MatchingDeligate.h"
#include "network/NetworkPath.h"
#include "network/Node.h"
#include "network/NodeFactory.h"
#include "network/NodeNetwork.h"
#include "network/ProtoType.h"

namespace OMNA {
namespace testing {

inline std::vector<std::string> parserP(std::vector<NetworkPath::Point>&) {
    return {"P"};
}
inline std::vector<std::string> parserQ(std::vector<NetworkPath::Point>&) {
    return {"Q"};
}

// One network made through its own factory, as a builder makes it.
struct TestNetwork {
    NodeFactory factory;
    NodeNetwork* network;

    TestNetwork()
        : network(static_cast<NodeNetwork*>(factory.createNetworkProtoType()->getPtr())) {}

    ProtoType* words(const std::wstring& name, const std::vector<std::wstring>& list,
                     ConversionMap* map = nullptr, float weight = 1.5f) {
        return factory.createNodeProtoType(name, new DictMatchingDeligate(list), map, weight);
    }
    ProtoType* regex(const std::wstring& name, const wchar_t* pattern, float weight = 1.5f) {
        return factory.createNodeProtoType(name, new RegexMatchingDeligate(pattern, nullptr),
                                           nullptr, weight);
    }
    ProtoType* number(const std::wstring& name, int min, int max) {
        return factory.createNodeProtoType(name, new NumberMatchingDeligate(min, max), nullptr);
    }
    // A prototype of another, embeddable network of the same factory.
    ProtoType* subnetwork() { return factory.createNetworkProtoType(); }
    static NodeNetwork* networkOf(ProtoType* p) { return static_cast<NodeNetwork*>(p->getPtr()); }
};

inline std::string narrow(const std::wstring& s) {
    return std::string(s.begin(), s.end());
}

// name, '*' for an end node, then the children in parentheses; a Backward child is written
// ^name and not followed. head -> X -> Y (end) with a loop from Y to X: head(X(Y*(^X))).
inline std::string shape(const Node* n) {
    std::string s = narrow(n->name) + (n->endNode ? "*" : "");
    if (n->children.empty()) return s;
    s += "(";
    for (size_t i = 0; i < n->children.size(); ++i) {
        const Link& l = n->children[i];
        if (i > 0) s += ",";
        s += l.direction == Link::Backward ? "^" + narrow(l.node->name) : shape(l.node);
    }
    return s + ")";
}

// text@pos+length, with ~cost when the cost is not 0: ab@0+3~1.5
inline std::string show(const NetworkPath::Point& p) {
    std::ostringstream s;
    s << narrow(p.text) << "@" << p.pos << "+" << p.length;
    if (p.cost != 0.0f) s << "~" << p.cost;
    return s.str();
}

inline std::vector<std::string> show(const std::vector<NetworkPath::Point>& points) {
    std::vector<std::string> out;
    for (const auto& p : points)
        out.push_back(show(p));
    return out;
}

// The points as name:text@pos+length joined by blanks, and the parser as " |P" or " |Q".
inline std::string show(const NetworkPath& path) {
    std::string s;
    for (const auto& p : path.points) {
        if (!s.empty()) s += " ";
        s += narrow(p.node ? p.node->name : L"?") + ":" + show(p);
    }
    if (path.parser == parserP) s += " |P";
    if (path.parser == parserQ) s += " |Q";
    return s;
}

inline std::vector<std::string> show(const std::vector<NetworkPath>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths)
        out.push_back(show(p));
    return out;
}

}  // namespace testing
}  // namespace OMNA

#endif  // OMNA_TESTS_NETWORK_NETWORK_FIXTURE_H
