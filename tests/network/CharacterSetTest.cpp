// Character sets: ranges joined as they are added, ASCII and other characters looked up alike.
#include <gtest/gtest.h>

#include "network/CharacterSet.h"

namespace OMNA {
namespace {

// Checks that a character set keeps sorted ranges, joins those that touch, and answers lookups
// alike below and above code 127.
TEST(CharacterSet, RangesAreJoinedAndLookedUpOnBothSidesOfAscii) {
    CharacterSet set;
    set.add(L'x', L'\u00FF');
    set.add(L'a', L'c');
    set.add(L'\u3002', L'\u3002');
    set.add(L'd', L'd');
    // U+0100 directly follows U+00FF, so the range from 'x' grows to U+0101.
    set.add(L'\u0100', L'\u0101');
    using Range = CharacterSet::Range;
    EXPECT_EQ(set.rangeList(),
              (std::vector<Range>{{L'a', L'd'}, {L'x', L'\u0101'}, {L'\u3002', L'\u3002'}}));
    for (wchar_t c :
         {L'a', L'c', L'd', L'x', L'\u007F', L'\u0080', L'\u00FF', L'\u0101', L'\u3002'})
        EXPECT_TRUE(set.contains(c)) << static_cast<int>(c);
    // These are mostly direct neighbours of a range end, where an off-by-one would show.
    for (wchar_t c : {L'\0', L'`', L'e', L'w', L'\u0102', L'\u3001', L'\u3003', L'\uFFFF'})
        EXPECT_FALSE(set.contains(c)) << static_cast<int>(c);

    CharacterSet copy;
    copy.add(set);
    EXPECT_EQ(copy.rangeList(), set.rangeList());
    EXPECT_FALSE(CharacterSet().contains(L'a'));
}

}  // namespace
}  // namespace OMNA
