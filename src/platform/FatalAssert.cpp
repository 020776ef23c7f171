// The fatal assertion, written to stderr in place of the platform's log.
#include "platform/FatalAssert.h"

#include <cstdio>
#include <cstdlib>

namespace OMNA {

void fatalAssert(const char* condition, const char* function, int line) {
    std::fprintf(stderr, "OMNA: ASSERT FAILED at %s:%d\n", function, line);
    std::fprintf(stderr, "condition: %s\n", condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace OMNA
