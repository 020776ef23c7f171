// The factory of a network builder: it makes the prototypes and frees everything it was
// handed or made.
#include "network/NodeFactory.h"

#include "network/ConversionMap.h"
#include "network/MatchingDeligate.h"
#include "network/Node.h"
#include "network/NodeNetwork.h"
#include "network/ProtoType.h"

namespace OMNA {

// Prototypes go first because their nodes point at the tests and maps. Nodes built from them
// copied those same pointers, so a network must not be matched after its factory is gone.
NodeFactory::~NodeFactory() {
    for (ProtoType* p : protoTypes)
        delete p;
    protoTypes.clear();
    for (MatchingDeligate* d : deligates)
        delete d;
    deligates.clear();
    for (ConversionMap* m : conversionMaps)
        delete m;
    conversionMaps.clear();
}

ProtoType* NodeFactory::createNodeProtoType(const std::wstring& name, MatchingDeligate* deligate,
                                            ConversionMap* map, float weight) {
    deligates.insert(deligate);
    conversionMaps.insert(map);
    // Taken before the push, so it equals the new index. Network prototypes count too: node,
    // network, node gives the nodes ids 0 and 2. Equal names still get different ids and so do not
    // merge.
    int id = static_cast<int>(protoTypes.size());
    protoTypes.push_back(new ProtoType(new Node(name, id, deligate, map, weight)));
    return protoTypes.back();
}

ProtoType* NodeFactory::createNetworkProtoType() {
    protoTypes.push_back(new ProtoType(new NodeNetwork()));
    return protoTypes.back();
}

}  // namespace OMNA
