// The China matcher shared by the tests of one program (built once: its networks and lists
// are only read by the operations under test).
#ifndef OMNA_TESTS_MATCHER_PATTERN_MATCHER_CHINA_FIXTURE_H
#define OMNA_TESTS_MATCHER_PATTERN_MATCHER_CHINA_FIXTURE_H

#include <gtest/gtest.h>

#include "matcher/MatcherFixture.h"
#include "matcher/PatternMatcherChina.h"

namespace OMNA::testing {

class ChinaMatcherTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { china = new PatternMatcherChina(); }
    static void TearDownTestSuite() {
        delete china;
        china = nullptr;
    }

    static inline PatternMatcherChina* china = nullptr;
};

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_MATCHER_PATTERN_MATCHER_CHINA_FIXTURE_H
