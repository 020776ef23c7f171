// Today's date is read from the C library's clock; on 32-bit targets the build asks for a
// 64-bit time_t so that the clock still reads after January 2038.
#include <gtest/gtest.h>

#include <ctime>

TEST(TimeWidth, TheClockIsReadWithSixtyFourBits) { EXPECT_EQ(sizeof(std::time_t), 8u); }
