// Network assembly from paths of prototypes, the merge of equal prefixes, deep copy,
// deletion and the DOT dump.
#include "network/NodeNetwork.h"

#include <cstdint>
#include <set>

#include "model/Characters.h"
#include "network/Node.h"
#include "network/ProtoType.h"

namespace OMNA {

const std::string NodeNetwork::TYPE_ID = "NodeNetwork";

namespace {

// UTF-8 bytes of a wide string of code points; anything that is not a Unicode scalar value
// becomes U+FFFD.
std::string toUtf8(const std::wstring& text) {
    std::string out;
    for (wchar_t wc : text) {
        uint32_t c = static_cast<uint32_t>(wc);
        // The replacement also bounds c at 0x10FFFF, whose UTF-8 form fits the four bytes below.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        char bytes[4];
        out.append(bytes, putUtf8(c, bytes));
    }
    return out;
}

void writeLabel(FILE* file, Node* n) {
    const char* format =
        n->isEndNode() ? "x%p[label=\"%s\", color=\"red\"];\n" : "x%p[label=\"%s\"];\n";
    fprintf(file, format, static_cast<void*>(n), toUtf8(n->name).c_str());
}

bool isBackward(const Link& l) {
    return l.direction == Link::Backward;
}

}  // namespace

NodeNetwork::NodeNetwork() : Object(TYPE_ID), head(new Node(L"head", -1, nullptr, nullptr, 1.5f)) {}

// The head is copied apart from the rest because clone() copies just what lies below a node. The
// map pairs each old node with its single copy.
NodeNetwork::NodeNetwork(const NodeNetwork& other) : Object(TYPE_ID), head(new Node(*other.head)) {
    std::map<Node*, Node*> copies;
    clone(head, other.head, copies);
}

NodeNetwork::~NodeNetwork() {
    dealloc(head);
    head = nullptr;
}

// The child link records whether the edge is a loop, while the parent link is added either way. A
// loop target therefore lists the loop's tail among its parents, which hasEqualParent() counts and
// the node destructor uses to unlink.
void NodeNetwork::connectNode(Node* from, Node* to, bool backward) {
    if (backward) {
        from->addBackwardChild(to);
    } else {
        from->addChild(to);
    }
    to->addParent(from);
}

void NodeNetwork::removeCharacteristic(Node* n) {
    for (const Link& l : n->getChild()) {
        l.node->setEndNode(false);
        l.node->setParser(nullptr);
        // Loop targets are cleared but not entered; following Backward links would make the
        // recursion endless.
        if (!isBackward(l)) removeCharacteristic(l.node);
    }
}

void NodeNetwork::getEndNode(Node* n, std::vector<Node*>& out) {
    if (n->isEndNode()) out.push_back(n);
    for (const Link& l : n->getChild()) {
        if (!isBackward(l)) getEndNode(l.node, out);
    }
}

// tails holds the nodes that the next element is hung on, starting with the head. For a node A, a
// network with end nodes x and y, then a node B, the head links to A, A to the network's first
// nodes, and both x and y to B, which becomes the end node.
void NodeNetwork::pushPath(PathParser parser, const std::vector<Object*>& elements) {
    std::vector<Node*> tails{head};
    std::set<Object*> seen{this};
    std::vector<NodeNetwork*> shells;
    for (Object* e : elements) {
        if (e == nullptr) break;
        if (e->type == ProtoType::TYPE_ID) {
            // Each use of a prototype yields a new object, so naming it twice in a path gives two
            // nodes in sequence, not a loop.
            e = static_cast<ProtoType*>(e)->build();
            if (e == nullptr) continue;
        }
        // Seeing the same object again means a loop. This network is in the set from the start, so
        // passing it links the tails back to the head's children, including the first node of the
        // path being pushed.
        const bool back = !seen.insert(e).second;
        if (e->type == Node::TYPE_ID) {
            Node* n = static_cast<Node*>(e);
            removeCharacteristic(n);
            for (Node* tail : tails)
                connectNode(tail, n, back);
            // After a loop to a node the tails stay, so the next element continues from the node
            // that closes the loop.
            if (!back) tails = {n};
        } else if (e->type == NodeNetwork::TYPE_ID) {
            NodeNetwork* network = static_cast<NodeNetwork*>(e);
            Node* h = network->head;
            // A copy: linking this network's own tails may add to h's child list.
            const std::vector<Link> firsts = h->getChild();
            for (Node* tail : tails) {
                for (const Link& l : firsts)
                    connectNode(tail, l.node, back);
            }
            // A loop back to a network leaves no tails, so the path marks no end node of its own;
            // its matches finish at end nodes reached through the loop.
            tails.clear();
            if (!back) {
                // The order matters: the end nodes are gathered before their flags are cleared,
                // and clearChild() then detaches the nodes from h, so that deleting the emptied
                // network does not delete nodes now owned here.
                getEndNode(h, tails);
                removeCharacteristic(h);
                h->clearChild();
                shells.push_back(network);
            }
        }
    }
    for (Node* tail : tails) {
        tail->setParser(parser);
        tail->setEndNode(true);
    }
    // Deleted after the whole path is built, because seen compares addresses: a network freed
    // earlier could give its address to a later element, which would then pass for a loop.
    for (NodeNetwork* shell : shells)
        delete shell;
}

void NodeNetwork::optimize() {
    MergeLog log;
    optimizeUpside(head, log);
    // Merging emptied much of the link lists' room; the built network keeps only what it uses.
    std::set<Node*> fitted;
    fitLinks(head, fitted);
}

void NodeNetwork::fitLinks(Node* n, std::set<Node*>& fitted) {
    // A node reached by several routes is fitted once.
    if (!fitted.insert(n).second) return;
    n->getChild().shrink_to_fit();
    n->getParent().shrink_to_fit();
    for (const Link& l : n->getChild()) {
        if (!isBackward(l)) fitLinks(l.node, fitted);
    }
}

void NodeNetwork::optimizeUpside(Node* n) {
    MergeLog log;
    optimizeUpside(n, log);
}

// Works from the top down: the children of n are merged before any is visited. Joining b into a
// puts b's children beside a's, and the later visit to a merges those in turn.
void NodeNetwork::optimizeUpside(Node* n, MergeLog& log) {
    const auto settled = log.unchangedAt.find(n);
    if (settled != log.unchangedAt.end() && settled->second == log.merges) return;
    const unsigned long mergesBefore = log.merges;
    std::vector<Link>& children = n->getChild();
    for (size_t i = 0; i < children.size() && children.size() >= 2;) {
        Node* a = children[i].node;
        ++i;
        for (size_t j = i; j < children.size();) {
            Node* b = children[j].node;
            // A sibling with a parent id that a lacks is kept, since deleting it would cut the
            // route from that parent. On a merge j stays put, as the next sibling moves into its
            // slot: ids 2, 5, 2 with equal parents become 2, 5.
            if (a->id != b->id || !a->hasEqualParent(b)) {
                ++j;
                continue;
            }
            for (const Link& l : std::vector<Link>(b->getChild())) {
                connectNode(a, l.node, isBackward(l));
            }
            a->setEndNode(a->isEndNode() || b->isEndNode());
            children.erase(children.begin() + j);
            log.unchangedAt.erase(b);
            delete b;
            ++log.merges;
        }
    }
    // By index: a merge further down may delete a node that also hangs below n.
    for (size_t k = 0; k < children.size(); ++k) {
        if (!isBackward(children[k])) optimizeUpside(children[k].node, log);
    }
    // Recorded only if nothing below n merged either. A visit that raises the count from 3 to 5
    // records nothing; the next one, if it leaves 5 unchanged, stores 5, and n is skipped while
    // the count stays 5.
    if (log.merges == mergesBefore) log.unchangedAt[n] = log.merges;
}

void NodeNetwork::clone(Node* newParent, Node* oldNode, std::map<Node*, Node*>& copies) {
    for (const Link& l : oldNode->getChild()) {
        // A loop or a shared node finds the copy made on first sight, even when the Backward link
        // is met before the Forward one. The reference stays valid through the recursion because
        // std::map does not move its elements on insertion.
        Node*& copy = copies[l.node];
        if (copy == nullptr) copy = new Node(*l.node);
        connectNode(newParent, copy, isBackward(l));
        if (!isBackward(l)) clone(copy, l.node, copies);
    }
}

void NodeNetwork::dealloc(Node* n) {
    if (n == nullptr) return;
    std::vector<Link>& children = n->getChild();
    while (!children.empty()) {
        const Link first = children.front();
        // A loop target is unlinked, not deleted, as a Forward link elsewhere owns it. It is still
        // alive here, because a node deleted earlier has removed itself from its parents' child
        // lists.
        if (isBackward(first)) {
            first.node->removeParent(n);
            children.erase(children.begin());
        } else {
            dealloc(first.node);  // its destructor erases the link from n
        }
    }
    delete n;
}

void NodeNetwork::dump() {
    FILE* file = fopen("graph.txt", "wt");
    if (file == nullptr) return;
    fputs("strict digraph graphname {\n", file);
    dump(file, head);
    fputc('}', file);
    fclose(file);
}

// Loop edges are written but not followed. A shared node is written once per route, and the
// graph's "strict" keyword folds the repeated edges into one.
void NodeNetwork::dump(FILE* file, Node* n) {
    for (const Link& l : n->getChild()) {
        fprintf(file, "x%p -> x%p;\n", static_cast<void*>(n), static_cast<void*>(l.node));
        writeLabel(file, n);
        writeLabel(file, l.node);
    }
    for (const Link& l : n->getChild()) {
        if (!isBackward(l)) dump(file, l.node);
    }
}

}  // namespace OMNA
