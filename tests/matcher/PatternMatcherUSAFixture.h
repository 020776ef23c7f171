// The USA matcher shared by the tests of one program (built once: its networks and lists are
// only read by the operations under test), and the texts and spans the tests compare.
#ifndef OMNA_TESTS_MATCHER_PATTERN_MATCHER_USA_FIXTURE_H
#define OMNA_TESTS_MATCHER_PATTERN_MATCHER_USA_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "matcher/MatcherFixture.h"
#include "matcher/PatternMatcherUSA.h"

namespace OMNA::testing {

// The substrings of the text that the spans cover, in span order, separated by '|'.
inline std::wstring covered(const std::wstring& text, const Spans& spans) {
    std::wstring out;
    for (const Span& s : spans)
        out += (out.empty() ? L"" : L"|") + text.substr(s.first, s.second);
    return out;
}

class USAMatcherTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { usa = new PatternMatcherUSA(); }
    static void TearDownTestSuite() {
        delete usa;
        usa = nullptr;
    }

    static inline PatternMatcherUSA* usa = nullptr;
};

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_MATCHER_PATTERN_MATCHER_USA_FIXTURE_H
