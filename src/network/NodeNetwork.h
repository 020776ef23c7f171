// One matching network: a root node "head" below which paths of prototypes are hung. Paths
// are pushed one at a time, then sibling copies of the same prototype are merged so common
// prefixes are tested once. The network owns every node reachable along Forward links.
#ifndef OMNA_NETWORK_NODE_NETWORK_H
#define OMNA_NETWORK_NODE_NETWORK_H

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "network/NetworkPath.h"
#include "network/Object.h"

namespace OMNA {

class Node;

class NodeNetwork : public Object {
  public:
    static const std::string TYPE_ID;

    NodeNetwork();
    // Deep copy; loops of the copy point to the copy's own nodes.
    NodeNetwork(const NodeNetwork& other);
    NodeNetwork& operator=(const NodeNetwork&) = delete;
    ~NodeNetwork() override;

    void connectNode(Node* from, Node* to, bool backward);
    // Clears the end flag and parser of every node below n (n itself is kept).
    void removeCharacteristic(Node* n);
    // Appends n when it is an end node, then the end nodes below it along Forward links,
    // in pre-order.
    void getEndNode(Node* n, std::vector<Node*>& out);

    // Appends one path. Elements are node or network prototypes, or this network itself to
    // close a loop; the list ends with nullptr:
    //   network->pushPath(parser, day, dot, month, nullptr);
    template <typename... Elements,
              typename = std::enable_if_t<(std::is_convertible_v<Elements, Object*> && ...)>>
    void pushPath(PathParser parser, Elements... elements) {
        static_assert(endsWithNullptr<Elements...>(), "a path must end with nullptr");
        pushPath(parser, {static_cast<Object*>(elements)...});
    }
    // The same for a path kept as data; the path ends at the end of the list or at its first
    // null pointer.
    void pushPath(PathParser parser, const std::vector<Object*>& elements);

    void optimize();
    void optimizeUpside(Node* n);

    void clone(Node* newParent, Node* oldNode, std::map<Node*, Node*>& copies);
    // Deletes n and every node it owns.
    void dealloc(Node* n);

    // Writes the network as a DOT graph to "graph.txt" in the current directory.
    void dump();
    void dump(FILE* file, Node* n);

    Node* head;

  private:
    // The merges made so far in one optimisation, and for each node the merge count at which
    // a visit of it last changed nothing. Until the next merge, visiting that node again
    // would change nothing either, so it is skipped: a node below several parents is
    // otherwise visited once per route to it, which grows with every shared level.
    struct MergeLog {
        unsigned long merges = 0;
        std::unordered_map<Node*, unsigned long> unchangedAt;
    };
    void optimizeUpside(Node* n, MergeLog& log);
    // Gives back the unused room of the link lists of n and the nodes below it.
    static void fitLinks(Node* n, std::set<Node*>& fitted);
};

}  // namespace OMNA

#endif  // OMNA_NETWORK_NODE_NETWORK_H
