// The China post-processor shared by the tests of one program: made once, since its matcher
// builds every China network; the tests only read it or restore what they change.
#ifndef OMNA_TESTS_POSTPROCESSING_POST_PROCESSING_CHINA_FIXTURE_H
#define OMNA_TESTS_POSTPROCESSING_POST_PROCESSING_CHINA_FIXTURE_H

#include <gtest/gtest.h>

#include "postprocessing/PostProcessingChina.h"

namespace OMNA::testing {

// China is PostProcessingChina or a subclass that exposes some of its parts.
template <typename China = PostProcessingChina>
class ChinaPostProcessorTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { china = new China(0xFFFFu, 0); }
    static void TearDownTestSuite() {
        delete china;
        china = nullptr;
    }

    static inline China* china = nullptr;
};

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_POSTPROCESSING_POST_PROCESSING_CHINA_FIXTURE_H
