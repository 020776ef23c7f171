// Common base of the network objects (nodes, networks and prototypes). Run-time type tests
// compare `type` with each class's TYPE_ID string instead of using RTTI.
#ifndef OMNA_NETWORK_OBJECT_H
#define OMNA_NETWORK_OBJECT_H

#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>

namespace OMNA {

class Object {
  public:
    virtual ~Object() = default;

    // A copy of the concrete class's TYPE_ID, set at construction.
    std::string type;

  protected:
    explicit Object(const std::string& typeId) : type(typeId) {}
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

// True when the last type of a variadic argument list is std::nullptr_t: lists of words,
// patterns and path elements are ended by nullptr, and a missing terminator should not
// compile.
template <typename... Args>
constexpr bool endsWithNullptr() {
    if constexpr (sizeof...(Args) == 0) {
        return false;
    } else {
        using Last = std::tuple_element_t<sizeof...(Args) - 1, std::tuple<Args...>>;
        return std::is_same_v<Last, std::nullptr_t>;
    }
}

}  // namespace OMNA

#endif  // OMNA_NETWORK_OBJECT_H
