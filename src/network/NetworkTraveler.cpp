// The exhaustive network search and the reductions of its paths to non-overlapping ones.
#include "network/NetworkTraveler.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>

#include "model/Word.h"
#include "model/WordLine.h"
#include "network/Node.h"
#include "network/NodeNetwork.h"
#include "network/SearchText.h"

namespace OMNA {

namespace {

int64_t rangeLength(const Range& r) {
    return int64_t{r.end} - r.start + 1;
}

// Adjacent ranges do not overlap.
bool rangesOverlap(const Range& a, const Range& b) {
    int64_t extent = int64_t{std::max(a.end, b.end)} - std::min(a.start, b.start) + 1;
    return rangeLength(a) + rangeLength(b) > extent;
}

int64_t coverage(const std::vector<Range*>& chain) {
    int64_t sum = 0;
    for (const Range* r : chain)
        sum += rangeLength(*r);
    return sum;
}

int64_t longestRange(const std::vector<Range*>& chain) {
    int64_t longest = 0;
    for (const Range* r : chain)
        longest = std::max(longest, rangeLength(*r));
    return longest;
}

// The number of the chain's boundaries (its first begin plus the running sums of its range
// lengths) that are not word ends.
unsigned boundariesOffWordEnds(const std::vector<Range*>& chain,
                               const std::vector<int64_t>& wordEnds) {
    unsigned count = 0;
    int64_t boundary = chain.front()->start;
    for (const Range* r : chain) {
        boundary += rangeLength(*r);
        if (!std::binary_search(wordEnds.begin(), wordEnds.end(), boundary)) ++count;
    }
    return count;
}

// What the node tests found at the positions of one search. A test reads nothing but the
// search's text as the node's map converted it, its position and the node's weight, so the
// nodes that share a test, map and weight find the same at a position; a network has many
// nodes and few tests. Every path of a start stands at or after it, so what was found
// before the start is given up as the search moves on, and its lists are reused: the memo
// stays as small as one start's reach, however long the line.
class MatchMemo {
  public:
    // Forgets every result, keeping the room of their lists, for a text of this length.
    void clear(size_t length) {
        releaseBefore(found.size());
        released = 0;
        if (found.size() <= length) found.resize(length + 1);
    }
    // Gives up what was found before pos.
    void releaseBefore(size_t pos) {
        for (; released < std::min(pos, found.size()); ++released) {
            for (const Entry& e : found[released])
                spare.push_back(e.result);
            found[released].clear();
        }
    }
    // The candidates of the node's test at pos of the text it reads.
    const Candidates& of(Node& node, const ConvertedText& text, unsigned pos) {
        if (pos >= found.size()) found.resize(pos + 1);
        std::vector<Entry>& here = found[pos];
        const uint32_t weight = bitsOf(node.weight);
        for (const Entry& e : here) {
            if (e.test == node.deligate && e.map == node.conversionMap && e.weight == weight)
                return *e.result;
        }
        Candidates& list = fresh();
        node.match(text, pos, list);
        here.push_back({node.deligate, node.conversionMap, &list, weight});
        return list;
    }
    void swap(MatchMemo& other) {
        found.swap(other.found);
        spare.swap(other.spare);
        lists.swap(other.lists);
        std::swap(released, other.released);
    }

  private:
    struct Entry {
        const MatchingDeligate* test;
        const ConversionMap* map;
        Candidates* result;
        uint32_t weight;
    };

    // Weights compare by their bits, so that even a NaN weight finds its own results.
    static uint32_t bitsOf(float weight) {
        uint32_t bits;
        std::memcpy(&bits, &weight, sizeof bits);
        return bits;
    }
    // A list for the next result: the one given up last, whose room is the likeliest to be
    // at hand. Lists stay where they are while others are added.
    Candidates& fresh() {
        if (spare.empty()) {
            lists.push_back(std::make_unique<Candidates>());
            return *lists.back();
        }
        Candidates* list = spare.back();
        spare.pop_back();
        return *list;
    }

    // What was found at each position, in the order it was asked for.
    std::vector<std::vector<Entry>> found;
    // The positions before this one hold nothing.
    size_t released = 0;
    std::vector<std::unique_ptr<Candidates>> lists;
    std::vector<Candidates*> spare;
};

}  // namespace

struct NetworkTraveler::Walk {
    // A Point of the path under way; its text a view until the path is recorded.
    struct Step {
        // Member by member: a step built whole on the stack and copied in stalls the copy.
        Step(Node* node, const Candidates::Candidate& c, unsigned pos)
            : node(node), text(c.text), pos(pos), length(c.length), cost(c.cost) {}

        Node* node;
        std::wstring_view text;
        unsigned pos;
        unsigned length;
        float cost;
    };

    // The walk takes the room an ended walk of this thread left; a walk begun inside
    // another one makes its own.
    explicit Walk(const std::wstring& text) : text(text) {
        Room& room = spare();
        if (!room.inUse) {
            room.inUse = ownsRoom = true;
            matches.swap(room.matches);
            steps.swap(room.steps);
        }
        matches.clear(text.size());
        steps.clear();
        steps.reserve(16);
    }
    ~Walk() {
        if (!ownsRoom) return;
        Room& room = spare();
        room.matches.swap(matches);
        room.steps.swap(steps);
        room.inUse = false;
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    // Starts the path afresh at `start`, keeping the room it has.
    void restart(unsigned start) {
        matches.releaseBefore(start);
        given.start = start;
        given.length = 0;
        given.points.clear();
        steps.clear();
        length = 0;
    }

    // Whether the path holds a Point of the node at pos. The steps were added each where the
    // one before it ended, so only those at its end can stand at pos.
    bool holds(const Node* node, unsigned pos) const {
        for (size_t i = steps.size(); i > 0 && steps[i - 1].pos >= pos; --i) {
            if (steps[i - 1].node == node && steps[i - 1].pos == pos) return true;
        }
        return std::any_of(
            given.points.begin(), given.points.end(),
            [&](const NetworkPath::Point& p) { return p.node == node && p.pos == pos; });
    }

    // The path as it stands, ending at an end node with this parser.
    NetworkPath recorded(PathParser parser) const {
        NetworkPath path;
        path.start = given.start;
        path.length = given.length + length;
        path.points.reserve(given.points.size() + steps.size());
        path.points = given.points;
        for (const Step& s : steps) {
            NetworkPath::Point& p = path.points.emplace_back();
            p.node = s.node;
            p.text = std::wstring(s.text);
            p.pos = s.pos;
            p.length = s.length;
            p.cost = s.cost;
        }
        path.parser = parser;
        return path;
    }

    SearchText text;
    // The Points find() was given, with the path's start and their length.
    NetworkPath given;
    std::vector<Step> steps;
    // The steps' lengths added.
    unsigned length = 0;
    MatchMemo matches;

    // The results and steps of the last walk this thread ended, kept for their room; what
    // they still hold is stale and is cleared before use.
    struct Room {
        MatchMemo matches;
        std::vector<Step> steps;
        bool inUse = false;
    };
    bool ownsRoom = false;
    static Room& spare() {
        thread_local Room room;
        return room;
    }
};

bool NetworkTraveler::find(Node* node, std::wstring text, unsigned pos, NetworkPath path) {
    Walk walk(text);
    walk.given = std::move(path);
    return extend(node, pos, walk);
}

bool NetworkTraveler::extend(Node* node, unsigned pos, Walk& walk) {
    // Most children are told apart by the text's first character from pos that is not a
    // blank, without their converted texts.
    const std::wstring& source = walk.text.source();
    size_t lead = pos;
    while (lead < source.size() && source[lead] == L' ')
        ++lead;
    const wchar_t* first = lead < source.size() ? &source[lead] : nullptr;
    const bool blank = pos < source.size() && source[pos] == L' ';
    for (const Link& link : node->getChild()) {
        Node* child = link.node;
        const int allowed = child->allowsStart(first, blank);
        if (allowed == 0) continue;
        const ConvertedText* read = child->textIn(walk.text);
        if (read == nullptr || (allowed < 0 && !child->mayMatch(*read, pos))) continue;
        // Expanding the same node at the same place again could only repeat this path, or
        // never end on a loop that matches empty text.
        if (walk.holds(child, pos)) continue;
        // The list stays where it is while deeper nodes add theirs.
        const Candidates& found = walk.matches.of(*child, *read, pos);
        for (const Candidates::Candidate& c : found.list) {
            walk.steps.emplace_back(child, c, pos);
            walk.length += c.length;
            if (extend(child, pos + c.length, walk))
                paths.push_back(walk.recorded(child->getParser()));
            walk.length -= c.length;
            walk.steps.pop_back();
        }
    }
    return node->isEndNode();
}

void NetworkTraveler::startAt(NodeNetwork* network, unsigned start, Walk& walk) {
    walk.restart(start);
    extend(network->head, start, walk);
}

std::vector<NetworkPath> NetworkTraveler::searchNetwork(NodeNetwork* network,
                                                        std::vector<Word*>& words) {
    std::wstring text;
    for (const Word* w : words)
        text += w->getText();
    paths.clear();
    if (network == nullptr) return paths;
    Walk walk(text);
    for (unsigned start = 0; start < text.size(); ++start)
        startAt(network, start, walk);
    return paths;
}

std::vector<NetworkPath> NetworkTraveler::searchNetwork(NodeNetwork* network, WordLine& line) {
    const std::wstring text = line.getText();
    paths.clear();
    if (network == nullptr) return paths;
    Walk walk(text);
    for (unsigned start = 0; start < text.size(); ++start) {
        if (text[start] != L' ') startAt(network, start, walk);
    }
    return paths;
}

std::vector<NetworkPath> NetworkTraveler::searchNetwork(NodeNetwork* network, std::wstring text) {
    paths.clear();
    if (network == nullptr) return paths;
    Walk walk(text);
    for (unsigned start = 0; start < text.size(); ++start) {
        const size_t before = paths.size();
        startAt(network, start, walk);
        // Paths of earlier starts cannot end later than they did, so only the new ones count.
        bool reachesEnd = std::any_of(paths.begin() + before, paths.end(), [&](const auto& p) {
            return p.start + p.length == text.size();
        });
        if (reachesEnd) break;
    }
    std::stable_sort(paths.begin(), paths.end(), compare);
    // A zero-length path covers nothing: it neither removes another path nor is removed.
    for (size_t i = 0; i < paths.size(); ++i) {
        const NetworkPath& a = paths[i];
        if (a.length == 0) continue;
        for (size_t j = i + 1; j < paths.size();) {
            const NetworkPath& b = paths[j];
            if (b.length > 0 &&
                overlapped(a.start, a.start + a.length - 1, b.start, b.start + b.length - 1)) {
                paths.erase(paths.begin() + j);
            } else {
                ++j;
            }
        }
    }
    return paths;
}

std::vector<NetworkPath> NetworkTraveler::searchNetwork(NodeNetwork* network,
                                                        std::vector<std::wstring>& words) {
    std::wstring text;
    std::vector<int64_t> wordEnds;
    for (const std::wstring& w : words) {
        text += w;
        wordEnds.push_back(static_cast<int64_t>(text.size()));
    }
    paths.clear();
    if (network != nullptr) {
        Walk walk(text);
        for (unsigned start = 0; start < text.size(); ++start)
            startAt(network, start, walk);
    }
    std::stable_sort(paths.begin(), paths.end(),
                     [](const NetworkPath& a, const NetworkPath& b) { return a.start < b.start; });

    std::vector<Range> ranges(paths.size());
    std::vector<Range*> rangeList;
    for (size_t i = 0; i < paths.size(); ++i) {
        ranges[i].start = static_cast<int32_t>(paths[i].start);
        ranges[i].end = static_cast<int32_t>(paths[i].start + paths[i].length) - 1;
        rangeList.push_back(&ranges[i]);
    }
    std::list<std::vector<Range*>> chains;
    for (size_t i = 0; i < rangeList.size(); ++i) {
        findNextPath(*rangeList[i], rangeList, static_cast<unsigned>(i + 1), {rangeList[i]}, {},
                     chains);
    }

    const std::vector<Range*>* best = nullptr;
    unsigned bestCount = UINT_MAX;
    for (const std::vector<Range*>& chain : chains) {
        unsigned count = boundariesOffWordEnds(chain, wordEnds);
        if (count < bestCount ||
            (count == bestCount && longestRange(chain) > longestRange(*best))) {
            best = &chain;
            bestCount = count;
        }
    }
    std::vector<NetworkPath> result;
    if (best != nullptr) {
        for (const Range* r : *best)
            result.push_back(paths[r - ranges.data()]);
    }
    paths = std::move(result);
    return paths;
}

bool NetworkTraveler::compare(const NetworkPath& a, const NetworkPath& b) {
    return a.length > b.length;
}

bool NetworkTraveler::overlapped(unsigned s1, unsigned e1, unsigned s2, unsigned e2) {
    if (s1 == s2 && e1 == e2) return false;
    if (s1 <= s2 && s2 <= e1) return true;
    return s1 <= e2 && e2 <= e1;
}

void NetworkTraveler::findNextPath(Range& last, std::vector<Range*> ranges, unsigned from,
                                   std::vector<Range*> chain, std::vector<unsigned>,
                                   std::list<std::vector<Range*>>& chains) {
    for (size_t k = from; k < ranges.size(); ++k) {
        if (rangesOverlap(last, *ranges[k])) continue;
        std::vector<Range*> longer = chain;
        longer.push_back(ranges[k]);
        findNextPath(*ranges[k], ranges, static_cast<unsigned>(k + 1), longer, {}, chains);
    }
    if (!chains.empty()) {
        int64_t mine = coverage(chain);
        int64_t theirs = coverage(chains.front());
        if (mine < theirs) return;
        if (mine > theirs) chains.clear();
    }
    chains.push_back(chain);
}

}  // namespace OMNA
