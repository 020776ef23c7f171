// Node construction, links and the node's entry point into its test.
#include "network/Node.h"

#include <algorithm>
#include <set>

#include "network/ConversionMap.h"
#include "network/MatchingDeligate.h"
#include "network/SearchText.h"

namespace OMNA {

const std::string Node::TYPE_ID = "Node";

namespace {

// Direction is ignored, so an existing Forward link to n also blocks a Backward one, and the
// reverse. That keeps at most one link per neighbour in a list filled through the add methods.
bool linksTo(const std::vector<Link>& links, Node* n) {
    return std::any_of(links.begin(), links.end(), [n](const Link& l) { return l.node == n; });
}

// Does nothing when n is absent, which lets both ends of an edge be undone in either order. An
// erase shifts the later links, so callers must not be iterating over the same list.
void eraseFirstLink(std::vector<Link>& links, Node* n) {
    auto it = std::find_if(links.begin(), links.end(), [n](const Link& l) { return l.node == n; });
    if (it != links.end()) links.erase(it);
}

}  // namespace

Node::Node() : Node(L"", -1, nullptr, nullptr, 1.5f) {}

// The lead filter is looked up once, here, for this pair of test and map. Assigning deligate or
// conversionMap later leaves leadFilter as it was.
Node::Node(const std::wstring& name, int id, MatchingDeligate* deligate, ConversionMap* map,
           float weight)
    : Object(TYPE_ID),
      name(name),
      id(id),
      deligate(deligate),
      parser(nullptr),
      conversionMap(map),
      weight(weight),
      endNode(false),
      leadFilter(deligate != nullptr ? deligate->leadFilterFor(map) : nullptr) {}

Node::Node(const Node& other)
    : Object(TYPE_ID),
      name(other.name),
      id(other.id),
      deligate(other.deligate),
      parser(other.parser),
      conversionMap(other.conversionMap),
      weight(other.weight),
      endNode(other.endNode),
      leadFilter(other.leadFilter) {}

Node::~Node() {
    // Copies of the link lists: each neighbour edits only its own list, but a node may be
    // its own neighbour through a loop.
    for (const Link& l : std::vector<Link>(children))
        l.node->removeParent(this);
    // This copy is taken after the first loop, so a node that is its own child has already dropped
    // itself from parents and is not visited again.
    for (const Link& l : std::vector<Link>(parents))
        l.node->removeChild(this);
}

void Node::addChild(Node* n) {
    if (!linksTo(children, n)) children.emplace_back(n, Link::Forward);
}

void Node::addBackwardChild(Node* n) {
    if (!linksTo(children, n)) children.emplace_back(n, Link::Backward);
}

void Node::addParent(Node* n) {
    if (!linksTo(parents, n)) parents.emplace_back(n, Link::Forward);
}

void Node::removeChild(Node* n) {
    eraseFirstLink(children, n);
}

void Node::removeParent(Node* n) {
    eraseFirstLink(parents, n);
}

void Node::clearChild() {
    while (!children.empty()) {
        children.front().node->removeParent(this);
        children.erase(children.begin());
    }
}

// The SearchText lives for this call alone, so each call converts the text anew. A search that
// tests many positions should share one SearchText through the overload below.
void Node::match(const std::wstring& text, unsigned pos, std::vector<NetworkPath::Point>& out) {
    SearchText search(text);
    Candidates found;
    match(search, pos, found);
    found.appendTo(out, pos);
    for (NetworkPath::Point& p : out) {
        p.node = this;
        p.pos = pos;
    }
}

void Node::match(SearchText& text, unsigned pos, Candidates& found) {
    const ConvertedText* read = textIn(text);
    if (read == nullptr) {
        found.clear();
        return;
    }
    match(*read, pos, found);
}

// Parents are paired by id, and each parent of this node can account for one parent of other. With
// ids {3, 3, 5} here and {3, 5} there the result is true; with {3, 5} here and {3, 3} there one 3
// stays unpaired and it is false. Extra parents on this side do not matter, so the test is not
// symmetric.
bool Node::hasEqualParent(Node* other) {
    std::set<Node*> mine;
    for (const Link& l : parents)
        mine.insert(l.node);
    std::set<Node*> theirs;
    for (const Link& l : other->parents)
        theirs.insert(l.node);
    for (Node* x : mine) {
        auto same = std::find_if(theirs.begin(), theirs.end(),
                                 [x](const Node* y) { return y->id == x->id; });
        if (same != theirs.end()) theirs.erase(same);
    }
    return theirs.empty();
}

}  // namespace OMNA
