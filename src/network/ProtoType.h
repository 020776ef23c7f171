// Holder of one template object (a node or a network) from which fresh copies are built
// each time the template is used in a path.
#ifndef OMNA_NETWORK_PROTO_TYPE_H
#define OMNA_NETWORK_PROTO_TYPE_H

#include <string>

#include "network/Object.h"

namespace OMNA {

class ProtoType : public Object {
  public:
    static const std::string TYPE_ID;

    // Takes ownership of ptr.
    explicit ProtoType(Object* ptr);
    ProtoType(const ProtoType&) = delete;
    ProtoType& operator=(const ProtoType&) = delete;
    ~ProtoType() override;

    // A fresh copy of the template that the caller owns: an unlinked Node or a deep-copied
    // NodeNetwork; NULL for a template of any other type.
    Object* build();
    // The template itself, still owned by the prototype.
    Object* getPtr() { return ptr; }

    Object* ptr;
};

}  // namespace OMNA

#endif  // OMNA_NETWORK_PROTO_TYPE_H
