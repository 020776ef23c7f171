// The USA matcher shared by the tests of one program (built once: its networks and lists are
// only read by the operations under test), and the texts and spans the tests compare.
#ifndef OMNA_TESTS_MATCHER_PATTERN_MATCHER_USA_FIXTURE_H
#define OMNA_TESTS_MATCHER_PATTERN_MATCHER_USA_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "builders/PinnedToday.h"
#include "matcher/MatcherFixture.h"
#include "matcher/PatternMatcherUSA.h"
#include "model/WordLine.h"

namespace OMNA::testing {

// Appends one word per text to the line: letters 10 wide and 1 apart (as makeWord places
// them), and words `blank` apart, so that a candidate across words is penalised by
// blank / 1 times its Points' costs.
inline void printLine(WordLine& line, const std::vector<std::wstring>& texts, int32_t blank = 1) {
    int32_t left = 0;
    for (const std::wstring& text : texts) {
        const int32_t width = static_cast<int32_t>(10 * text.size());
        line.appendWord(makeWord(text, Box::fromEdges(left, 0, left + width - 1, 19)));
        left += width + blank - 1;
    }
}

// Today is pinned, so that no test reads the real clock.
class USAMatcherTest : public PinnedToday {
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
