// A test fixture that pins today's date, so that no test reads the real clock.
#ifndef OMNA_TESTS_BUILDERS_PINNED_TODAY_H
#define OMNA_TESTS_BUILDERS_PINNED_TODAY_H

#include <gtest/gtest.h>

#include "builders/Today.h"

namespace OMNA::testing {

class PinnedToday : public ::testing::Test {
  protected:
    // A Wednesday.
    static constexpr LocalDay today = {2026, 5, 20};

    void SetUp() override { pinToday(today); }
    void TearDown() override { unpinToday(); }
};

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_BUILDERS_PINNED_TODAY_H
