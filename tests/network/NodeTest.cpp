// Nodes and their links, prototypes and the factory's ids and ownership.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "network/NetworkFixture.h"
#include "network/Node.h"

namespace OMNA {
namespace {

using testing::parserP;
using testing::shape;

// Checks node values, link bookkeeping, parent comparison, prototype building and factory
// ownership on small graphs. Links are read straight from the public children and parents vectors,
// which this helper reduces to their target nodes so that order and identity can be compared
// without the direction. A node's destructor unlinks it from its neighbours, so tests that link
// local nodes by hand empty those vectors before the scope ends. Heap nodes joined by connectNode
// stay with the network while it can reach them, and a test deletes the ones it has cut off.
std::vector<Node*> targets(const std::vector<Link>& links) {
    std::vector<Node*> out;
    for (const Link& l : links)
        out.push_back(l.node);
    return out;
}

TEST(NodeConstruction, DefaultsAndGivenValues) {
    Node plain;
    EXPECT_EQ(plain.type, "Node");
    EXPECT_EQ(plain.name, L"");
    EXPECT_EQ(plain.id, -1);
    EXPECT_EQ(plain.deligate, nullptr);
    EXPECT_EQ(plain.conversionMap, nullptr);
    EXPECT_EQ(plain.parser, nullptr);
    EXPECT_FLOAT_EQ(plain.weight, 1.5f);
    EXPECT_FALSE(plain.isEndNode());

    MatchingDeligate test;
    ConversionMap map;
    // The test and map are locals declared earlier, so they outlive the node. Passing their
    // addresses works only because a node does not delete them; that is left to the factory.
    Node given(L"day", 7, &test, &map, 2.5f);
    EXPECT_EQ(given.name, L"day");
    EXPECT_EQ(given.id, 7);
    EXPECT_EQ(given.deligate, &test);
    EXPECT_EQ(given.conversionMap, &map);
    EXPECT_FLOAT_EQ(given.weight, 2.5f);
    EXPECT_EQ(given.getParser(), nullptr);
    EXPECT_FALSE(given.isEndNode());
}

// The copy constructor keeps the end flag and the parser, whereas a node from ProtoType::build()
// starts without either.
TEST(NodeConstruction, CopyKeepsValuesAndSharesTestButNotLinks) {
    MatchingDeligate test;
    Node parent, child;
    Node original(L"x", 3, &test, nullptr, 2.0f);
    original.setEndNode(true);
    original.setParser(parserP);
    original.addParent(&parent);
    original.addChild(&child);

    Node copy(original);
    EXPECT_EQ(copy.name, L"x");
    EXPECT_EQ(copy.id, 3);
    EXPECT_EQ(copy.deligate, &test);
    EXPECT_FLOAT_EQ(copy.weight, 2.0f);
    EXPECT_TRUE(copy.isEndNode());
    EXPECT_EQ(copy.getParser(), parserP);
    EXPECT_TRUE(copy.children.empty());
    EXPECT_TRUE(copy.parents.empty());
    // The links are plain records; unlink by hand so the destructors touch nothing stale.
    original.parents.clear();
    original.children.clear();
}

// A second add for the same target is ignored even if it asks for the other direction. Sizes are
// asserted rather than expected because the next line reads element 0.
TEST(NodeLinks, AtMostOneLinkPerTargetAndTheFirstDirectionStays) {
    Node a, n;
    a.addChild(&n);
    a.addBackwardChild(&n);
    ASSERT_EQ(a.children.size(), 1u);
    EXPECT_EQ(a.children[0].direction, Link::Forward);
    // Without this the next case would find the old link to n and ignore its own first add.
    a.children.clear();

    // Same pair in the opposite order, which shows that the earlier link wins and not that Forward
    // takes precedence.
    a.addBackwardChild(&n);
    a.addChild(&n);
    ASSERT_EQ(a.children.size(), 1u);
    EXPECT_EQ(a.children[0].direction, Link::Backward);
    a.children.clear();

    a.addParent(&n);
    a.addParent(&n);
    ASSERT_EQ(a.parents.size(), 1u);
    EXPECT_EQ(a.parents[0].direction, Link::Forward);
    a.parents.clear();
}

TEST(NodeLinks, RemoveErasesOnlyAnExistingLinkAndKeepsOrder) {
    Node a, x, y, z, stranger;
    a.addChild(&x);
    a.addChild(&y);
    a.addBackwardChild(&z);
    // Removing a node that was never linked must leave all three links in place, the backward one
    // included.
    a.removeChild(&stranger);
    EXPECT_EQ(targets(a.children), (std::vector<Node*>{&x, &y, &z}));
    a.removeChild(&y);
    EXPECT_EQ(targets(a.children), (std::vector<Node*>{&x, &z}));
    a.addParent(&x);
    a.removeParent(&stranger);
    a.removeParent(&x);
    EXPECT_TRUE(a.parents.empty());
    a.children.clear();
}

TEST(NodeLinks, ClearChildDropsTheChildrensParentLinks) {
    NodeNetwork net;
    Node* a = new Node(L"a", 0, nullptr, nullptr, 1.5f);
    Node* b = new Node(L"b", 1, nullptr, nullptr, 1.5f);
    Node* c = new Node(L"c", 2, nullptr, nullptr, 1.5f);
    net.connectNode(net.head, a, false);
    net.connectNode(a, b, false);
    net.connectNode(a, c, true);
    a->clearChild();
    EXPECT_TRUE(a->children.empty());
    EXPECT_TRUE(b->parents.empty());
    EXPECT_TRUE(c->parents.empty());
    // After clearChild nothing leads from the head to b and c, so the network no longer frees
    // them; a still hangs under the head.
    delete b;
    delete c;
}

TEST(NodeLinks, DeletingANodeUnlinksItFromAllNeighboursWhoSurvive) {
    NodeNetwork net;
    Node* p1 = new Node(L"p1", 0, nullptr, nullptr, 1.5f);
    Node* p2 = new Node(L"p2", 1, nullptr, nullptr, 1.5f);
    Node* n = new Node(L"n", 2, nullptr, nullptr, 1.5f);
    Node* c = new Node(L"c", 3, nullptr, nullptr, 1.5f);
    net.connectNode(net.head, p1, false);
    net.connectNode(net.head, p2, false);
    net.connectNode(p1, n, false);
    net.connectNode(p2, n, false);
    net.connectNode(n, c, false);
    net.connectNode(p1, c, false);  // c keeps another parent, so the network still owns it

    delete n;
    // p1 had the children n and c, in that order; only the entry for n goes.
    EXPECT_EQ(targets(p1->children), (std::vector<Node*>{c}));
    EXPECT_TRUE(p2->children.empty());
    EXPECT_EQ(targets(c->parents), (std::vector<Node*>{p1}));
    EXPECT_EQ(shape(net.head), "head(p1(c),p2)");
}

// Each parent id of b needs a parent of its own in a, in any order: {3, 1, 2} covers {2, 3}, but
// {1} does not cover {1, 1}. Extra parents in a do no harm, so the relation is not symmetric.
TEST(NodeMerge, HasEqualParentCountsParentIdsWithRepetition) {
    const struct {
        std::vector<int> aParents, bParents;
        bool equal;
    } cases[] = {
        {{1, 2}, {1}, true},       {{1}, {1, 2}, false}, {{1}, {}, true},
        {{1, 1}, {1, 1}, true},    {{1}, {1, 1}, false}, {{2}, {1}, false},
        {{3, 1, 2}, {2, 3}, true},
    };
    for (const auto& c : cases) {
        // Declared before a and b so that the parents are destroyed after them. Growing the vector
        // moves only the pointers, so linked addresses stay valid.
        std::vector<std::unique_ptr<Node>> parents;
        Node a, b;
        for (int id : c.aParents) {
            // A new node for every id, since linking one node twice would leave a single link and
            // {1, 1} would shrink to {1}. It also makes a and b share ids but no pointers.
            parents.push_back(std::make_unique<Node>(L"", id, nullptr, nullptr, 1.5f));
            a.addParent(parents.back().get());
        }
        for (int id : c.bParents) {
            parents.push_back(std::make_unique<Node>(L"", id, nullptr, nullptr, 1.5f));
            b.addParent(parents.back().get());
        }
        EXPECT_EQ(a.hasEqualParent(&b), c.equal) << ::testing::PrintToString(c.aParents) << " / "
                                                 << ::testing::PrintToString(c.bParents);
        a.parents.clear();
        b.parents.clear();
    }
}

TEST(ProtoTypeBuild, NodeCopiesStartUnlinkedNonEndWithoutParser) {
    testing::TestNetwork t;
    ProtoType* x = t.words(L"x", {L"a"});
    EXPECT_EQ(x->type, "ProtoType");
    Node* copy = static_cast<Node*>(x->build());
    Node* tmpl = static_cast<Node*>(x->getPtr());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, tmpl);
    EXPECT_EQ(copy->type, "Node");
    EXPECT_EQ(copy->id, tmpl->id);
    EXPECT_EQ(copy->deligate, tmpl->deligate);
    EXPECT_FALSE(copy->isEndNode());
    EXPECT_EQ(copy->getParser(), nullptr);
    // The caller owns what build() returns.
    delete copy;
}

TEST(ProtoTypeBuild, NetworkCopySharesNoNodeWithTheTemplate) {
    testing::TestNetwork t;
    ProtoType* x = t.words(L"x", {L"a"});
    ProtoType* y = t.words(L"y", {L"b"});
    t.network->pushPath(parserP, x, y, t.network, nullptr);
    ProtoType* holder = t.factory.protoTypes[0];

    NodeNetwork* copy = static_cast<NodeNetwork*>(holder->build());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->type, "NodeNetwork");
    EXPECT_EQ(shape(copy->head), shape(t.network->head));
    std::set<Node*> original;
    std::vector<Node*> stack{t.network->head};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        original.insert(n);
        for (const Link& l : n->children) {
            // The walk keeps no check for visited nodes, so following a backward link to an
            // ancestor could repeat forever.
            if (l.direction == Link::Forward) stack.push_back(l.node);
        }
    }
    stack = {copy->head};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        EXPECT_EQ(original.count(n), 0u);
        for (const Link& l : n->children) {
            // Tests the target before the direction, so a backward link still pointing into the
            // template is caught although it is not followed.
            EXPECT_EQ(original.count(l.node), 0u);
            if (l.direction == Link::Forward) stack.push_back(l.node);
        }
    }
    delete copy;
}

TEST(ProtoTypeBuild, OtherTemplatesBuildNothing) {
    ProtoType empty(nullptr);
    EXPECT_EQ(empty.build(), nullptr);
    ProtoType nested(new ProtoType(nullptr));
    EXPECT_EQ(nested.build(), nullptr);
}

// An id is the prototype's index in protoTypes: a gets 0, the network uses up 1, and b gets 2. The
// network's head is not numbered and keeps -1.
TEST(NodeFactoryIds, NetworkPrototypesTakeAPosition) {
    NodeFactory f;
    ProtoType* first = f.createNodeProtoType(L"a", nullptr, nullptr);
    ProtoType* net = f.createNetworkProtoType();
    ProtoType* second = f.createNodeProtoType(L"b", nullptr, nullptr, 2.0f);
    EXPECT_EQ(static_cast<Node*>(first->getPtr())->id, 0);
    EXPECT_EQ(static_cast<Node*>(second->getPtr())->id, 2);
    EXPECT_FLOAT_EQ(static_cast<Node*>(first->getPtr())->weight, 1.5f);
    EXPECT_FLOAT_EQ(static_cast<Node*>(second->getPtr())->weight, 2.0f);
    EXPECT_EQ(static_cast<NodeNetwork*>(net->getPtr())->head->id, -1);
    EXPECT_EQ(f.protoTypes, (std::vector<ProtoType*>{first, net, second}));
}

int deletedTests = 0;

// Counts deletions made through a base pointer, which reach this destructor because the base one
// is virtual.
struct CountedTest : MatchingDeligate {
    ~CountedTest() override { ++deletedTests; }
};

TEST(NodeFactoryOwnership, EachTestAndMapIsDeletedOnceAndNullIsSkipped) {
    // The counter is global, so a repeated run in one process would otherwise start at the old
    // total.
    deletedTests = 0;
    auto* f = new NodeFactory;
    auto* shared = new CountedTest;
    auto* other = new CountedTest;
    ConversionMap* map = (new ConversionMap)->add(L'O', L'0');
    f->createNodeProtoType(L"a", shared, map);
    f->createNodeProtoType(L"b", shared, map);
    f->createNodeProtoType(L"c", other, nullptr);
    f->createNodeProtoType(L"d", nullptr, nullptr);
    // Four prototypes give three entries because shared is stored once; a null is stored as an
    // entry too.
    EXPECT_EQ(f->deligates.size(), 3u);       // shared, other, NULL
    EXPECT_EQ(f->conversionMaps.size(), 2u);  // map, NULL

    NodeNetwork* net = static_cast<NodeNetwork*>(f->createNetworkProtoType()->getPtr());
    // Fills the network with nodes built from the prototypes, so deleting the factory has to free
    // those as well.
    net->pushPath(parserP, f->protoTypes[0], f->protoTypes[1], f->protoTypes[2], nullptr);
    delete f;  // the sanitizer reports any leak or double free of the nodes, tests and maps
    // Two objects for three uses: deleting once per prototype would have counted shared twice.
    EXPECT_EQ(deletedTests, 2);
}

}  // namespace
}  // namespace OMNA
