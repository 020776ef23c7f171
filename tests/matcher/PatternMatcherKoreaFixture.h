// The Korea matcher shared by the tests of one program (built once: its networks and lists
// are only read by the operations under test), lines of words and network paths over them.
#ifndef OMNA_TESTS_MATCHER_PATTERN_MATCHER_KOREA_FIXTURE_H
#define OMNA_TESTS_MATCHER_PATTERN_MATCHER_KOREA_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matcher/MatcherFixture.h"
#include "matcher/PatternMatcherKorea.h"
#include "model/WordLine.h"

namespace OMNA::testing {

class KoreaMatcherTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { korea = new PatternMatcherKorea(); }
    static void TearDownTestSuite() {
        delete korea;
        korea = nullptr;
    }

    static inline PatternMatcherKorea* korea = nullptr;
};

// A line of one word per blank-separated piece of the text, so that its text is the text.
struct TextLine {
    explicit TextLine(const std::wstring& text) {
        std::vector<std::wstring> pieces;
        for (std::size_t start = 0;;) {
            const std::size_t blank = text.find(L' ', start);
            pieces.push_back(text.substr(start, blank - start));
            if (blank == std::wstring::npos) break;
            start = blank + 1;
        }
        fillLine(line, pieces);
    }
    WordLine line;
};

// A path over [start, end] of a line text, of one Point.
inline NetworkPath pathOver(unsigned start, unsigned end) {
    NetworkPath path;
    path.start = start;
    path.length = end - start + 1;
    return path;
}

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_MATCHER_PATTERN_MATCHER_KOREA_FIXTURE_H
