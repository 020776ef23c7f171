// A vertex of a matching network with its links: the node's test, conversion map, weight,
// end flag and, on end nodes, the path parser. A node owns none of the objects it points to.
#ifndef OMNA_NETWORK_NODE_H
#define OMNA_NETWORK_NODE_H

#include <string>
#include <vector>

#include "network/MatchingDeligate.h"
#include "network/NetworkPath.h"
#include "network/Object.h"

namespace OMNA {

class ConversionMap;
class Node;
class SearchText;

// One edge. A Forward child link is an owning tree edge; a Backward child link is a loop
// edge to a node owned elsewhere in the same network. Parent links are always Forward.
struct Link {
    enum Direction { Forward = 0, Backward = 1 };

    Link(Node* node, Direction direction) : node(node), direction(direction) {}

    Node* node;
    Direction direction;
};

class Node : public Object {
  public:
    static const std::string TYPE_ID;

    Node();
    Node(const std::wstring& name, int id, MatchingDeligate* deligate, ConversionMap* map,
         float weight);
    // Copies everything but the links; test and map are shared.
    Node(const Node& other);
    Node& operator=(const Node&) = delete;
    // Unlinks the node from its children and parents; deletes no neighbour.
    ~Node() override;

    std::vector<Link>& getChild() { return children; }
    std::vector<Link>& getParent() { return parents; }

    bool isEndNode() const { return endNode; }
    void setEndNode(bool end) { endNode = end; }
    PathParser getParser() const { return parser; }
    void setParser(PathParser p) { parser = p; }

    // Each adds a link unless one to n (of either direction) exists already.
    void addChild(Node* n);
    void addBackwardChild(Node* n);
    void addParent(Node* n);
    // Each erases the first link to n, if any.
    void removeChild(Node* n);
    void removeParent(Node* n);
    // Erases every child link together with the child's parent link back to this node.
    void clearChild();

    // Appends the candidates of the node's test at pos, run over the converted text.
    void match(const std::wstring& text, unsigned pos, std::vector<NetworkPath::Point>& out);
    // The candidates of the node's test at pos of a search's text (converted by the node's
    // map once per search), in place of those `found` held.
    void match(SearchText& text, unsigned pos, Candidates& found);
    // The same over the text the node reads (see textIn), which must hold a test.
    void match(const ConvertedText& text, unsigned pos, Candidates& found) {
        found.clear();
        deligate->matchText(text, pos, conversionMap, found, weight);
    }

    // The search's text as the node's test reads it, or nullptr for a node without a test,
    // which finds nothing anywhere.
    const ConvertedText* textIn(SearchText& text) const {
        return deligate != nullptr ? &text.as(conversionMap) : nullptr;
    }
    // False where the node's test is known to find nothing at pos of the search's text.
    bool mayMatch(SearchText& text, unsigned pos) const {
        const ConvertedText* read = textIn(text);
        return read != nullptr && mayMatch(*read, pos);
    }
    // The same over the text the node reads, which must hold a test.
    bool mayMatch(const ConvertedText& text, unsigned pos) const {
        return !deligate->knowsStarts() || deligate->mayMatchAt(text, pos);
    }

    // What the lead filter of the node's test and map tells of pos from the text before
    // conversion (see LeadFilter::allows); -1 for a node without a test or filter.
    int allowsStart(const wchar_t* first, bool blank) const {
        return leadFilter != nullptr ? leadFilter->allows(first, blank) : -1;
    }

    // True when the ids of other's parents, counted with repetition, are all found among
    // the ids of this node's parents.
    bool hasEqualParent(Node* other);

    std::vector<Link> parents;
    std::vector<Link> children;
    // The node kind's label ("head" for a network's root); parsers find Points by it.
    std::wstring name;
    // The prototype id given by the factory; -1 for a head. Merging compares only ids.
    int id;
    MatchingDeligate* deligate;
    PathParser parser;
    ConversionMap* conversionMap;
    // Cost of a candidate that skipped blanks.
    float weight;
    bool endNode;
    // The test's filter through the node's map, or nullptr.
    const LeadFilter* leadFilter;
};

}  // namespace OMNA

#endif  // OMNA_NETWORK_NODE_H
