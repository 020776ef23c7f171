// Creates the node and network prototypes of a network builder and owns them together with
// every test and conversion map handed to it; deleting the factory frees all of them.
#ifndef OMNA_NETWORK_NODE_FACTORY_H
#define OMNA_NETWORK_NODE_FACTORY_H

#include <set>
#include <string>
#include <vector>

namespace OMNA {

class ConversionMap;
class MatchingDeligate;
class ProtoType;

class NodeFactory {
  public:
    NodeFactory() = default;
    NodeFactory(const NodeFactory&) = delete;
    NodeFactory& operator=(const NodeFactory&) = delete;
    virtual ~NodeFactory();

    // A prototype of a node whose id is its index in protoTypes. The factory takes
    // ownership of deligate and map (either may be NULL; each is deleted once however many
    // prototypes share it).
    ProtoType* createNodeProtoType(const std::wstring& name, MatchingDeligate* deligate,
                                   ConversionMap* map, float weight = 1.5f);
    // A prototype of an empty network; it takes a position (an id) in protoTypes too.
    ProtoType* createNetworkProtoType();

    std::vector<ProtoType*> protoTypes;
    std::set<MatchingDeligate*> deligates;
    std::set<ConversionMap*> conversionMaps;
};

}  // namespace OMNA

#endif  // OMNA_NETWORK_NODE_FACTORY_H
