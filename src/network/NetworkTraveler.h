// Runs a matching network along a text and collects every complete match as a NetworkPath,
// in search order: by start position, then depth-first with extensions before their prefixes.
#ifndef OMNA_NETWORK_NETWORK_TRAVELER_H
#define OMNA_NETWORK_NETWORK_TRAVELER_H

#include <list>
#include <string>
#include <vector>

#include "model/Letter.h"
#include "network/NetworkPath.h"

namespace OMNA {

class Node;
class NodeNetwork;
class Word;
class WordLine;

class NetworkTraveler {
  public:
    NetworkTraveler() = default;
    virtual ~NetworkTraveler() = default;

    // Extends path by every candidate of every child of node at pos, recording the complete
    // paths; returns whether node itself is an end node.
    bool find(Node* node, std::wstring text, unsigned pos, NetworkPath path);

    // Over the words' texts joined without separator, from every position.
    std::vector<NetworkPath> searchNetwork(NodeNetwork* network, std::vector<Word*>& words);
    // Over the line's text, from every position that is not a blank.
    std::vector<NetworkPath> searchNetwork(NodeNetwork* network, WordLine& line);
    // The longest non-overlapping paths over a plain text.
    std::vector<NetworkPath> searchNetwork(NodeNetwork* network, std::wstring text);
    // The best chain of disjoint paths over the words joined without separator.
    std::vector<NetworkPath> searchNetwork(NodeNetwork* network, std::vector<std::wstring>& words);

    // True when a is longer than b.
    static bool compare(const NetworkPath& a, const NetworkPath& b);
    // Whether [s2, e2] starts or ends inside [s1, e1] (identical ranges do not overlap).
    static bool overlapped(unsigned s1, unsigned e1, unsigned s2, unsigned e2);
    // Appends to chains every chain of disjoint ranges (after `last`, taken from `from` on)
    // of maximal coverage.
    void findNextPath(Range& last, std::vector<Range*> ranges, unsigned from,
                      std::vector<Range*> chain, std::vector<unsigned>,
                      std::list<std::vector<Range*>>& chains);

    // The paths of the current (or last) search.
    std::vector<NetworkPath> paths;

  private:
    // One search under way: its text, the path being walked, extended and shortened in
    // place, and what the node tests found so far.
    struct Walk;
    // find() over the walk's text and path.
    bool extend(Node* node, unsigned pos, Walk& walk);
    // Records every path of the network that starts at `start`.
    void startAt(NodeNetwork* network, unsigned start, Walk& walk);
};

}  // namespace OMNA

#endif  // OMNA_NETWORK_NETWORK_TRAVELER_H
