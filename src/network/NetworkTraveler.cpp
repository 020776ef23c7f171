// The exhaustive network search and the reductions of its paths to non-overlapping ones.
#include "network/NetworkTraveler.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>

#include "model/Word.h"
#include "model/WordLine.h"
#include "network/Node.h"
#include "network/NodeNetwork.h"
#include "network/SearchText.h"

namespace OMNA {

namespace {

bool isPointOf(const NetworkPath::Point& p, const Node* node, unsigned pos) {
    return p.node == node && p.pos == pos;
}

// Whether the path holds a Point of the node at pos. The Points after the first `given`
// ones were added by the walk, each where the one before it ended, so only those at its end
// can stand at pos.
bool holdsPoint(const NetworkPath& path, size_t given, const Node* node, unsigned pos) {
    for (size_t i = path.points.size(); i > given && path.points[i - 1].pos >= pos; --i) {
        if (isPointOf(path.points[i - 1], node, pos)) return true;
    }
    return std::any_of(path.points.begin(), path.points.begin() + given,
                       [&](const NetworkPath::Point& p) { return isPointOf(p, node, pos); });
}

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

}  // namespace

struct NetworkTraveler::Walk {
    explicit Walk(const std::wstring& text) : text(text) {}

    SearchText text;
    NetworkPath path;
    // How many of the path's Points the walk was given rather than added.
    size_t given = 0;
    // A deque, so that a list stays where it is while deeper ones are added.
    std::deque<std::vector<NetworkPath::Point>> candidates;
};

bool NetworkTraveler::find(Node* node, std::wstring text, unsigned pos, NetworkPath path) {
    Walk walk(text);
    walk.path = std::move(path);
    walk.given = walk.path.points.size();
    return extend(node, pos, walk, 0);
}

bool NetworkTraveler::extend(Node* node, unsigned pos, Walk& walk, size_t depth) {
    if (walk.candidates.size() <= depth) walk.candidates.emplace_back();
    std::vector<NetworkPath::Point>& points = walk.candidates[depth];
    NetworkPath& path = walk.path;
    for (const Link& link : node->getChild()) {
        Node* child = link.node;
        if (!child->mayMatch(walk.text, pos)) continue;
        // Expanding the same node at the same place again could only repeat this path, or
        // never end on a loop that matches empty text.
        if (holdsPoint(path, walk.given, child, pos)) continue;
        points.clear();
        child->match(walk.text, pos, points);
        for (NetworkPath::Point& p : points) {
            const unsigned length = p.length;
            path.points.push_back(std::move(p));
            path.length += length;
            if (extend(child, pos + length, walk, depth + 1)) {
                paths.push_back(path);
                paths.back().parser = child->getParser();
            }
            path.length -= length;
            path.points.pop_back();
        }
    }
    return node->isEndNode();
}

void NetworkTraveler::startAt(NodeNetwork* network, unsigned start, Walk& walk) {
    // The path is emptied in place, keeping its room for the next start's points.
    walk.path.start = start;
    walk.path.length = 0;
    walk.path.points.clear();
    walk.path.parser = nullptr;
    extend(network->head, start, walk, 0);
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
