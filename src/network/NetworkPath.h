// The result records of a network search: one candidate match of a node (Point) and one
// complete match of a network (NetworkPath), with the parser type carried by end nodes.
#ifndef OMNA_NETWORK_NETWORK_PATH_H
#define OMNA_NETWORK_NETWORK_PATH_H

#include <string>
#include <vector>

namespace OMNA {

class Node;

struct NetworkPath {
    // One candidate match of one node.
    struct Point {
        // The node whose test produced the candidate; parsers look at its name.
        Node* node = nullptr;
        // The matched text as the test reports it (conversions applied).
        std::wstring text;
        // Where the candidate starts in the searched text.
        unsigned pos = 0;
        // Characters of the searched text covered, skipped blanks included.
        unsigned length = 0;
        // 0 for an exact match, the node's weight when blanks were skipped.
        float cost = 0.0f;
    };

    // Turns the Points of a matched path into narrow strings (date-time field strings).
    typedef std::vector<std::string> (*Parser)(std::vector<Point>&);

    unsigned start = 0;
    // Sum of the Points' lengths.
    unsigned length = 0;
    std::vector<Point> points;
    // Parser of the end node where the path stops; NULL for networks without parsers.
    Parser parser = nullptr;
};

typedef NetworkPath::Parser PathParser;

}  // namespace OMNA

#endif  // OMNA_NETWORK_NETWORK_PATH_H
