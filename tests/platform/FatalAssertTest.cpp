// The fatal assertion reports the function and line it is given and ends the process.
#include <gtest/gtest.h>

#include <csignal>

#include "platform/FatalAssert.h"

namespace {

TEST(FatalAssertDeathTest, WritesTheMessageAndAborts) {
    EXPECT_EXIT(OMNA::fatalAssert("!(str != __null)", "dyWString_create", 287),
                ::testing::KilledBySignal(SIGABRT),
                "OMNA: ASSERT FAILED at dyWString_create:287\ncondition: !\\(str != __null\\)");
}

}  // namespace
