// The fatal assertion of the library: records why the process stops, then stops it.
#ifndef OMNA_PLATFORM_FATAL_ASSERT_H
#define OMNA_PLATFORM_FATAL_ASSERT_H

namespace OMNA {

// Writes "OMNA: ASSERT FAILED at <function>:<line>" and the failed condition to stderr and
// aborts the process. Callers pass the function name and line they report, not __LINE__.
[[noreturn]] void fatalAssert(const char* condition, const char* function, int line);

}  // namespace OMNA

#endif  // OMNA_PLATFORM_FATAL_ASSERT_H
