// Network assembly from paths, the merge of equal prefixes, copying, end-node walks and the
// DOT dump.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "network/NetworkFixture.h"
#include "network/NodeNetwork.h"

namespace OMNA {
namespace {

using testing::parserP;
using testing::parserQ;
using testing::shape;
using testing::TestNetwork;

Node* child(Node* n, size_t i) {
    // at() throws when the child is missing. A failed EXPECT on the shape does not stop a test, so
    // a wrong network ends here in an exception rather than in a read past the vector. Backward
    // links count in the index too.
    return n->children.at(i).node;
}

// Three node kinds and, where a test needs one, a network prototype with two end nodes A, B.
struct Paths : TestNetwork {
    // These initializers use the factory of the base class, which is constructed before the
    // members of Paths.
    ProtoType* x = words(L"X", {L"x"});
    ProtoType* y = words(L"Y", {L"y"});
    ProtoType* z = words(L"Z", {L"z"});

    // Each call makes a new prototype. Its ends carry parserP, so a test that splices it with
    // parserQ can tell whether the inner parser was replaced.
    ProtoType* twoEnds() {
        ProtoType* n = subnetwork();
        networkOf(n)->pushPath(parserP, words(L"A", {L"a"}), nullptr);
        networkOf(n)->pushPath(parserP, words(L"B", {L"b"}), nullptr);
        return n;
    }
};

TEST(NodeNetworkPushPath, CopiesPrototypesAlongForwardLinksAndMarksTheLast) {
    Paths t;
    t.network->pushPath(parserP, t.x, t.y, t.z, nullptr);
    EXPECT_EQ(shape(t.network->head), "head(X(Y(Z*)))");
    Node* x = child(t.network->head, 0);
    Node* z = child(child(x, 0), 0);
    EXPECT_NE(x, t.x->getPtr());
    // The copy is a separate object but keeps the prototype's id. The id is what optimize() goes
    // by to recognise two copies of one prototype.
    EXPECT_EQ(x->id, static_cast<Node*>(t.x->getPtr())->id);
    EXPECT_EQ(z->getParser(), parserP);
    EXPECT_EQ(x->getParser(), nullptr);
    EXPECT_EQ(x->parents[0].node, t.network->head);
    // The end mark goes to the copy. If it reached the prototype, later paths with Z in the middle
    // would end there as well.
    EXPECT_FALSE(static_cast<Node*>(t.z->getPtr())->isEndNode());
}

TEST(NodeNetworkPushPath, ListAndVariadicFormsBuildTheSameNetwork) {
    Paths t;
    t.network->pushPath(parserP, {t.x, t.y});
    // X becomes the end node and Z is never linked. The two X copies stay apart because optimize()
    // has not run.
    t.network->pushPath(parserP, {t.x, nullptr, t.z});  // a null element ends the path
    EXPECT_EQ(shape(t.network->head), "head(X(Y*),X*)");
}

TEST(NodeNetworkPushPath, EmptyPathMarksTheHead) {
    Paths t;
    // With no element to link, the head is still the last node reached, so it receives the mark
    // and the parser.
    t.network->pushPath(parserQ, nullptr);
    EXPECT_TRUE(t.network->head->isEndNode());
    EXPECT_EQ(t.network->head->getParser(), parserQ);
}

TEST(NodeNetworkPushPath, TheNetworkItselfClosesALoopToTheHeadsChildren) {
    Paths t;
    t.network->pushPath(parserP, t.z, nullptr);
    t.network->pushPath(parserP, t.x, t.y, t.network, nullptr);
    // The loop reaches every first node, the one this path added included; no new end node.
    EXPECT_EQ(shape(t.network->head), "head(Z*,X(Y(^Z,^X)))");
    // The shape shows names only; the pointer checks prove that the loop links lead to the very
    // nodes under the head and not to copies.
    Node* y = child(child(t.network->head, 1), 0);
    EXPECT_EQ(child(y, 0), child(t.network->head, 0));
    EXPECT_EQ(child(y, 1), child(t.network->head, 1));
    // The loop adds no node of its own, and Y is not marked in its place: the path goes on through
    // the first nodes and can end at Z.
    EXPECT_FALSE(y->isEndNode());
}

TEST(NodeNetworkPushPath, NetworkPrototypeIsSplicedInAsAFreshCopy) {
    Paths t;
    ProtoType* n = t.twoEnds();
    // The path ends with the spliced network, so both of its end nodes become ends of this path,
    // and their parserP gives way to parserQ.
    t.network->pushPath(parserQ, t.x, n, nullptr);
    // With Z following, A and B are no longer ends and lose their parser; the path's end is Z
    // alone.
    t.network->pushPath(parserQ, t.y, n, t.z, nullptr);
    EXPECT_EQ(shape(t.network->head), "head(X(A*,B*),Y(A(Z*),B(Z*)))");
    Node* x = child(t.network->head, 0);
    EXPECT_EQ(child(x, 0)->getParser(), parserQ);
    EXPECT_EQ(child(x, 1)->getParser(), parserQ);
    Node* y = child(t.network->head, 1);
    EXPECT_EQ(child(y, 0)->getParser(), nullptr);
    Node* z = child(child(y, 0), 0);
    // shape() prints Z under A and again under B, but it is one node with two parents, listed in
    // the order of the end nodes.
    EXPECT_EQ(z, child(child(y, 1), 0));
    ASSERT_EQ(z->parents.size(), 2u);
    EXPECT_EQ(z->parents[0].node, child(y, 0));
    EXPECT_EQ(z->parents[1].node, child(y, 1));
    // The template is untouched.
    EXPECT_EQ(shape(TestNetwork::networkOf(n)->head), "head(A*,B*)");
}

TEST(NodeNetworkPushPath, ANodeObjectMetTwiceIsLinkedBackwardTheSecondTime) {
    Paths t;
    // build() yields a node object, which pushPath links as it stands. Passing the prototype twice
    // would give two separate X copies and no loop.
    Node* a = static_cast<Node*>(t.x->build());
    t.network->pushPath(parserP, a, t.y, a, nullptr);
    // The second X adds only a link back, so the end mark falls on Y, the last node newly reached.
    EXPECT_EQ(shape(t.network->head), "head(X(Y*(^X)))");
}

TEST(NodeNetworkPushPath, ANetworkPassedDirectlyIsConsumed) {
    Paths t;
    // The network must be on the heap, because pushPath deletes it, and must not be used after the
    // call. Its nodes Y and Z live on in the receiving network, with Z's parserP replaced by
    // parserQ.
    auto* other = new NodeNetwork;
    other->pushPath(parserP, t.y, t.z, nullptr);
    t.network->pushPath(parserQ, t.x, other, nullptr);  // deletes `other`
    EXPECT_EQ(shape(t.network->head), "head(X(Y(Z*)))");
    EXPECT_EQ(child(child(child(t.network->head, 0), 0), 0)->getParser(), parserQ);
}

TEST(NodeNetworkOptimize, WorkedExampleLeavesAPathWithALoop) {
    Paths t;
    t.network->pushPath(parserP, t.x, t.y, t.z, nullptr);
    t.network->pushPath(parserP, t.x, t.y, t.network, nullptr);
    // Before the merge there are two X nodes under the head, and the loop from the second Y leads
    // to both, hence ^X twice.
    EXPECT_EQ(shape(t.network->head), "head(X(Y(Z*)),X(Y(^X,^X)))");
    // The earlier of two equal nodes survives a merge, so this pointer stays valid across
    // optimize(); one to the second X would dangle.
    Node* x1 = child(t.network->head, 0);
    t.network->optimize();
    // X2 goes into X1, then Y2 into Y1, and the two loop links become a single one to X1.
    EXPECT_EQ(shape(t.network->head), "head(X(Y(Z*,^X)))");
    Node* y1 = child(x1, 0);
    EXPECT_EQ(child(t.network->head, 0), x1);
    EXPECT_EQ(child(y1, 1), x1);
    // X1's parents: the head and the loop from Y1; the merged Y2 is gone from both lists.
    ASSERT_EQ(x1->parents.size(), 2u);
    EXPECT_EQ(x1->parents[1].node, y1);
    EXPECT_EQ(y1->parents.size(), 1u);
}

TEST(NodeNetworkOptimize, MergesEqualPrefixesAndKeepsPushOrder) {
    // Nodes merge only along equal prefixes: in "XY ZY" the two Y stay apart because their parents
    // differ. In "XY XZ XYX" the last path joins X and then Y, which keeps its end mark, and the
    // final X stays a separate node below Y.
    const struct {
        const char* paths;  // one letter per element, paths separated by blanks
        const char* before;
        const char* after;
    } cases[] = {
        {"XY XZ", "head(X(Y*),X(Z*))", "head(X(Y*,Z*))"},
        {"XY ZY", "head(X(Y*),Z(Y*))", "head(X(Y*),Z(Y*))"},
        {"XY XZ XYX", "head(X(Y*),X(Z*),X(Y(X*)))", "head(X(Y*(X*),Z*))"},
        {"XYZ XY", "head(X(Y(Z*)),X(Y*))", "head(X(Y*(Z*)))"},
        {"X X", "head(X*,X*)", "head(X*)"},
        {"XZ YZ", "head(X(Z*),Y(Z*))", "head(X(Z*),Y(Z*))"},
    };
    for (const auto& c : cases) {
        Paths t;
        std::istringstream in(c.paths);
        for (std::string word; in >> word;) {
            std::vector<Object*> path;
            for (char e : word)
                path.push_back(e == 'X' ? t.x : e == 'Y' ? t.y : t.z);
            // Padding with nulls brings shorter paths to the three elements of the list below; a
            // null ends the path, so "XY" is pushed as X, Y.
            path.resize(3, nullptr);
            t.network->pushPath(parserP, {path[0], path[1], path[2]});
        }
        EXPECT_EQ(shape(t.network->head), c.before) << c.paths;
        t.network->optimize();
        EXPECT_EQ(shape(t.network->head), c.after) << c.paths;
    }
}

TEST(NodeNetworkOptimize, TheSurvivorKeepsItsOwnParser) {
    Paths t;
    t.network->pushPath(parserP, t.x, t.y, nullptr);
    t.network->pushPath(parserP, t.x, t.y, t.z, nullptr);
    t.network->optimize();
    Node* y = child(child(t.network->head, 0), 0);
    EXPECT_EQ(shape(t.network->head), "head(X(Y*(Z*)))");
    EXPECT_EQ(y->getParser(), parserP);
    EXPECT_EQ(child(y, 0)->getParser(), parserP);

    Paths reverse;
    reverse.network->pushPath(parserP, reverse.x, reverse.y, reverse.z, nullptr);
    reverse.network->pushPath(parserP, reverse.x, reverse.y, nullptr);
    reverse.network->optimize();
    y = child(child(reverse.network->head, 0), 0);
    EXPECT_EQ(shape(reverse.network->head), "head(X(Y*(Z*)))");
    // Here the surviving Y came from the longer path and had no parser. The merge hands it the end
    // mark of the other Y but not its parser, so an end node may have a null parser after
    // optimize().
    EXPECT_EQ(y->getParser(), nullptr);
}

// Builds nodes without a factory, so that a test can choose the ids, and thereby which nodes count
// as equal. The false makes a forward link, and the new node is returned so that calls can be
// nested.
Node* attach(NodeNetwork& net, Node* parent, const wchar_t* name, int id) {
    Node* n = new Node(name, id, nullptr, nullptr, 1.5f);
    net.connectNode(parent, n, false);
    return n;
}

TEST(NodeNetworkOptimize, OtherParentsOfAMergedNodeAreNotRelinked) {
    NodeNetwork net;
    Node* qa = attach(net, attach(net, net.head, L"r", 7), L"q", 5);
    Node* qb = attach(net, attach(net, net.head, L"s", 8), L"q", 5);
    // a and b share the id 1 and the parent head, and each has a second parent q with id 5. The
    // two q nodes sit under different parents, r and s, and are not merged themselves.
    Node* a = attach(net, net.head, L"a", 1);
    net.connectNode(qa, a, false);
    Node* b = attach(net, net.head, L"a", 1);
    net.connectNode(qb, b, false);
    attach(net, b, L"c", 2);
    net.optimize();
    // b is merged into a: its child c moves to a and b is removed. The q under s loses its link to
    // b and gets none to a, so it ends up without children.
    EXPECT_EQ(shape(net.head), "head(r(q(a(c))),s(q),a(c))");
}

TEST(NodeNetworkOptimize, AMergeBelowMayRemoveAChildOfTheNodeBeingWalked) {
    NodeNetwork net;
    Node* x = attach(net, net.head, L"X", 1);
    // The second X exists to give a a parent with the id of x. Then a has the parents c and
    // otherX, b has c and x, and the ids match pairwise, as the merge requires.
    Node* otherX = attach(net, net.head, L"X", 1);
    Node* c = attach(net, x, L"c", 2);
    Node* a = attach(net, c, L"a", 3);
    net.connectNode(otherX, a, false);
    Node* b = attach(net, c, L"a", 3);
    net.connectNode(x, b, false);
    EXPECT_EQ(shape(x), "X(c(a,a),a)");
    // Merging b into a (their parents' ids match) deletes b, a child of x too.
    net.optimizeUpside(x);
    // Only the link from c to a is left under the first X. The direct link from x to b went with b
    // and was not replaced by one to a, so the walk over x's children has to cope with a list that
    // shrinks under it.
    EXPECT_EQ(shape(net.head), "head(X(c(a)),X(a))");
}

TEST(NodeNetworkCopy, LoopsAndSharedNodesPointIntoTheCopy) {
    Paths t;
    t.network->pushPath(parserP, t.x, t.twoEnds(), t.y, nullptr);
    t.network->pushPath(parserP, t.x, t.z, t.network, nullptr);
    t.network->optimize();
    const std::string expected = "head(X(A(Y*),B(Y*),Z(^X)))";
    ASSERT_EQ(shape(t.network->head), expected);

    NodeNetwork copy(*t.network);
    EXPECT_EQ(copy.type, "NodeNetwork");
    EXPECT_EQ(shape(copy.head), expected);
    Node* x = child(copy.head, 0);
    EXPECT_NE(x, child(t.network->head, 0));
    // Equal shapes do not prove a proper copy, since shape() compares names. These checks show
    // that the loop from Z returns to the copy's own X and that A and B still share one Y instead
    // of getting one each.
    EXPECT_EQ(child(child(x, 2), 0), x);
    Node* y = child(child(x, 0), 0);
    EXPECT_EQ(child(child(x, 1), 0), y);
    EXPECT_EQ(y->parents.size(), 2u);
    EXPECT_EQ(y->getParser(), parserP);
}

TEST(NodeNetworkEndNodes, PreOrderWithANodeReachedTwiceListedTwice) {
    Paths t;
    t.network->pushPath(parserP, t.x, t.twoEnds(), t.y, nullptr);
    t.network->pushPath(parserP, t.z, nullptr);
    std::vector<Node*> ends;
    // Y is reached through A and through B and is listed for each, so a caller that needs distinct
    // nodes has to drop repeats itself. Backward links are no concern here, as this network has no
    // loop.
    t.network->getEndNode(t.network->head, ends);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[0], ends[1]);
    EXPECT_EQ(ends[0]->name, L"Y");
    EXPECT_EQ(ends[2]->name, L"Z");

    // Clears the end marks and parsers below the given node, not just on it: no end node is found
    // afterwards, and Z has no parser.
    t.network->removeCharacteristic(t.network->head);
    ends.clear();
    t.network->getEndNode(t.network->head, ends);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(child(t.network->head, 1)->getParser(), nullptr);
}

// Runs dump() in a fresh directory and returns the file's bytes.
std::string dumpedGraph(NodeNetwork& network) {
    // mkdtemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/engine_dumpXXXXXX";
    EXPECT_NE(mkdtemp(dir), nullptr);
    // Given a null buffer, getcwd allocates one itself, which free() releases below. The old
    // directory has to be restored, because the working directory belongs to the whole process and
    // later tests share it.
    char* previous = getcwd(nullptr, 0);
    EXPECT_EQ(chdir(dir), 0);
    network.dump();
    std::ifstream in("graph.txt", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // rmdir removes only empty directories, so the file has to go first.
    std::remove("graph.txt");
    EXPECT_EQ(chdir(previous), 0);
    free(previous);
    rmdir(dir);
    return bytes;
}

std::string edge(const Node* from, const Node* to) {
    // One buffer serves the edge line and both labels. Each text is copied into a std::string
    // before the next snprintf overwrites it.
    char line[200];
    auto label = [&line](const Node* n) {
        snprintf(line, sizeof line,
                 n->endNode ? "x%p[label=\"%s\", color=\"red\"];\n" : "x%p[label=\"%s\"];\n",
                 static_cast<const void*>(n), testing::narrow(n->name).c_str());
        return std::string(line);
    };
    // Graph nodes are named by their addresses, which change from run to run, so the expected text
    // has to be built from the live nodes. The edge comes first, then the label of its source and
    // that of its target, repeated for every edge.
    snprintf(line, sizeof line, "x%p -> x%p;\n", static_cast<const void*>(from),
             static_cast<const void*>(to));
    std::string s = line;
    s += label(from);
    return s + label(to);
}

TEST(NodeNetworkDump, OnePathGivesOneEdgeAndTwoLabels) {
    Paths t;
    t.network->pushPath(parserP, t.x, nullptr);
    Node* x = child(t.network->head, 0);
    EXPECT_EQ(dumpedGraph(*t.network),
              "strict digraph graphname {\n" + edge(t.network->head, x) + "}");
}

TEST(NodeNetworkDump, BackwardEdgesAreDrawnButNotFollowed) {
    Paths t;
    t.network->pushPath(parserP, t.x, t.y, t.z, nullptr);
    t.network->pushPath(parserP, t.x, t.y, t.network, nullptr);
    t.network->optimize();
    Node* head = t.network->head;
    Node* x = child(head, 0);
    Node* y = child(x, 0);
    Node* z = child(y, 0);
    // The edge from Y back to X is written after Y's forward edge. X's own edges do not follow a
    // second time; following them would never end.
    EXPECT_EQ(dumpedGraph(*t.network), "strict digraph graphname {\n" + edge(head, x) + edge(x, y) +
                                           edge(y, z) + edge(y, x) + "}");
}

TEST(NodeNetworkDump, WideNamesAreWrittenAsUtf8) {
    TestNetwork t;
    t.network->pushPath(parserP, t.words(L"\u5E74", {L"x"}), t.words(L"\uC6D4", {L"y"}),
                        t.words(L"\U00020000e", {L"z"}), nullptr);
    // The expected bytes are spelled out because narrow(), which edge() uses, cuts each wide
    // character down to a char. U+5E74 splits into the bits 0101, 111001 and 110100, giving E5 B9
    // B4; U+20000 needs four bytes, F0 A0 80 80.
    const std::string dump = dumpedGraph(*t.network);
    EXPECT_NE(dump.find("[label=\"\xE5\xB9\xB4\"];\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("[label=\"\xEC\x9B\x94\"];\n"), std::string::npos) << dump;
    // The literal is split before the e because a hex escape takes in every hex digit that
    // follows. Only this last node of the path is an end node, hence the red.
    EXPECT_NE(dump.find("[label=\"\xF0\xA0\x80\x80"
                        "e\", color=\"red\"];\n"),
              std::string::npos)
        << dump;
}

}  // namespace
}  // namespace OMNA
