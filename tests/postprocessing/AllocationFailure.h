// Makes large allocations fail, so that a death test can watch the fatal assertion that
// follows a failed malloc. Include it in one test file per test program.
#ifndef OMNA_TESTS_POSTPROCESSING_ALLOCATION_FAILURE_H
#define OMNA_TESTS_POSTPROCESSING_ALLOCATION_FAILURE_H

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define OMNA_TESTS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OMNA_TESTS_ASAN 1
#endif
#endif

// Allocations above this many MiB fail once failLargeAllocations has been called.
#define OMNA_TESTS_ALLOCATION_LIMIT_MIB 64
#define OMNA_TESTS_STRING(x) #x
#define OMNA_TESTS_OPTION(name, value) name "=" OMNA_TESTS_STRING(value)

#ifdef OMNA_TESTS_ASAN

// The sanitizer's allocator would report a failed malloc itself instead of returning NULL;
// its options are read at start-up, so the limit holds for the whole program.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1:" OMNA_TESTS_OPTION("max_allocation_size_mb",
                                                            OMNA_TESTS_ALLOCATION_LIMIT_MIB);
}

inline void failLargeAllocations() {}

inline bool largeAllocationsCanBeMadeToFail() {
    return true;
}

#else

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// Caps the address space at what the process holds now plus the limit.
inline void failLargeAllocations() {
    unsigned long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    const rlim_t held = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    const rlim_t cap = held + (rlim_t{OMNA_TESTS_ALLOCATION_LIMIT_MIB} << 20);
    const rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
}

// Whether the cap holds where the tests run: an emulator running the tests for another
// processor may not pass it on to the memory it maps. Tried in a child process.
inline bool largeAllocationsCanBeMadeToFail() {
    const pid_t child = fork();
    if (child == 0) {
        failLargeAllocations();
        void* block = std::malloc(size_t{OMNA_TESTS_ALLOCATION_LIMIT_MIB + 16} << 20);
        _exit(block == nullptr ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

#endif

#endif  // OMNA_TESTS_POSTPROCESSING_ALLOCATION_FAILURE_H
