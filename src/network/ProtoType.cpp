// Prototypes: owned templates from which fresh nodes and networks are copied.
#include "network/ProtoType.h"

#include "network/Node.h"
#include "network/NodeNetwork.h"

namespace OMNA {

const std::string ProtoType::TYPE_ID = "ProtoType";

ProtoType::ProtoType(Object* ptr) : Object(TYPE_ID), ptr(ptr) {}

ProtoType::~ProtoType() {
    delete ptr;
    ptr = nullptr;
}

Object* ProtoType::build() {
    if (ptr == nullptr) return nullptr;
    if (ptr->type == Node::TYPE_ID) return new Node(*static_cast<Node*>(ptr));
    if (ptr->type == NodeNetwork::TYPE_ID) return new NodeNetwork(*static_cast<NodeNetwork*>(ptr));
    return nullptr;
}

}  // namespace OMNA
