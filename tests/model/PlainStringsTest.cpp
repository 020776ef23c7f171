// The exported plain string functions: lengths, copies and concatenations within their
// capacities, searches, comparison, creation and the UTF-8 encoding.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "model/PlainStrings.h"

namespace {

using namespace std::string_literals;
using Units = std::vector<unsigned short>;

// In buffer patterns '#' stands for a unit or byte the call must leave alone.
const unsigned short kUntouched = 0x7777;

// Going through unsigned char turns 0xE9 into 0x00E9; a signed char would widen to 0xFFE9. Zeros
// inside the pattern are kept because the loop follows the string's size, so patterns containing
// \0 need the s suffix on their literals.
Units widePattern(const std::string& pattern) {
    Units units;
    for (char c : pattern)
        units.push_back(c == '#' ? kUntouched : static_cast<unsigned char>(c));
    return units;
}

// A terminated wide text of the given bytes, each widened without sign.
Units wide(const std::string& text) {
    // A '#' in the text would become the marker value here too, so keep it out of sources.
    Units units = widePattern(text);
    units.push_back(0);
    return units;
}

// A text that fills all 128 units without a 0 unit.
const Units kUnterminated(128, 'a');

// The limit counts the units looked at, terminator included. For "abc" the 0 stands at index 3, so
// a limit of 4 finds it and a limit of 3 does not. A missing terminator gives 0, the same answer
// as an empty text.
TEST(PlainStringsTest, LengthsAreFoundWithinTheirLimit) {
    const Units abc = wide("abc");
    EXPECT_EQ(dyWString_findNull(abc.data(), 4), 3u);
    EXPECT_EQ(dyWString_findNull(abc.data(), 3), 0u);
    EXPECT_EQ(dyWString_findNull(abc.data(), 0), 0u);
    EXPECT_EQ(dyWString_len(abc.data()), 3u);
    // The array holds exactly 128 units, so a search that went further would leave it.
    EXPECT_EQ(dyWString_len(kUnterminated.data()), 0u);
    // The built-in limit is 128 units: 127 characters put the 0 at index 127, just inside, and one
    // more moves it out of reach.
    EXPECT_EQ(dyWString_len(wide(std::string(127, 'a')).data()), 127u);
    EXPECT_EQ(dyWString_len(wide(std::string(128, 'a')).data()), 0u);

    EXPECT_EQ(dyString_len("abc"), 3u);
    EXPECT_EQ(dyString_len(std::string(127, 'a').c_str()), 127u);
    EXPECT_EQ(dyString_len(std::string(128, 'a').c_str()), 0u);
}

// Both patterns describe the whole buffer of 8 units, including the part beyond the capacity given
// to the call.
struct WideCase {
    const char* name;
    std::string before;
    std::function<unsigned int(unsigned short*)> call;
    unsigned int result;
    std::string after;
};

// A capacity includes the terminator, so "abc" into 3 units leaves "ab" and returns 2. Capacity 1
// leaves just the terminator, and capacity 0 writes nothing at all. A source with no terminator in
// reach counts as empty.
TEST(PlainStringsTest, WideResultsStayWithinTheirCapacity) {
    const Units abc = wide("abc");
    const Units abcdef = wide("abcdef");
    const Units cd = wide("cd");
    // It has no terminator, so it suits just the calls that are told its length.
    const Units xZeroY = {'x', 0, 'y'};
    // Two cases need a closer look. Concatenating "cd" to "abcd" with capacity 4 finds no
    // terminator in the first 4 units, takes the length as 0 and writes from the start, leaving
    // the old d at index 3. appendStr copies by count, so x, 0, y after "ab" returns 5 although
    // the text now ends at 3.
    const WideCase cases[] = {
        {"copy", "########", [&](auto d) { return dyWString_copy(d, abc.data(), 8); }, 3,
         "abc\0####"s},
        {"copy cut", "########", [&](auto d) { return dyWString_copy(d, abc.data(), 3); }, 2,
         "ab\0#####"s},
        {"copy cap 1", "########", [&](auto d) { return dyWString_copy(d, abc.data(), 1); }, 0,
         "\0#######"s},
        {"copy cap 0", "########", [&](auto d) { return dyWString_copy(d, abc.data(), 0); }, 0,
         "########"},
        {"copy unterminated", "########",
         [&](auto d) { return dyWString_copy(d, kUnterminated.data(), 8); }, 0, "\0#######"s},
        {"copy2 unterminated within srcCap", "########",
         [&](auto d) { return dyWString_copy2(d, abcdef.data(), 4, 8); }, 0, "\0#######"s},
        {"copy2", "########", [&](auto d) { return dyWString_copy2(d, abc.data(), 4, 8); }, 3,
         "abc\0####"s},
        {"copy2 cut", "########", [&](auto d) { return dyWString_copy2(d, abcdef.data(), 7, 3); },
         2, "ab\0#####"s},
        {"set", "########", [](auto d) { return dyWString_set(d, "a\xE9", 8); }, 2,
         "a\xE9\0#####"s},
        {"set cut", "########", [](auto d) { return dyWString_set(d, "abcdef", 4); }, 3,
         "abc\0####"s},
        {"set cap 0", "########", [](auto d) { return dyWString_set(d, "abc", 0); }, 0, "########"},
        {"reset", "ab\0#####"s, [](auto d) { return dyWString_reset(d); }, 0, "\0b\0#####"s},
        {"concat", "ab\0#####"s, [&](auto d) { return dyWString_concat(d, cd.data(), 8); }, 4,
         "abcd\0###"s},
        {"concat cut", "ab\0#####"s, [&](auto d) { return dyWString_concat(d, abcdef.data(), 6); },
         5, "ababc\0##"s},
        {"concat into full", "abcdefg\0"s,
         [&](auto d) { return dyWString_concat(d, cd.data(), 8); }, 7, "abcdefg\0"s},
        {"concat into unterminated", "abcd####",
         [&](auto d) { return dyWString_concat(d, cd.data(), 4); }, 2, "cd\0d####"s},
        {"concat cap 0", "ab\0#####"s, [&](auto d) { return dyWString_concat(d, cd.data(), 0); }, 0,
         "ab\0#####"s},
        {"concat2", "ab\0#####"s, [](auto d) { return dyWString_concat2(d, "\xE9x", 8); }, 4,
         "ab\xE9x\0###"s},
        {"concat2 cut", "ab\0#####"s, [](auto d) { return dyWString_concat2(d, "xyz", 4); }, 3,
         "abx\0####"s},
        {"append", "ab\0#####"s, [](auto d) { return dyWString_append(d, 'c', 8); }, 3,
         "abc\0####"s},
        {"append into full", "abc\0####"s, [](auto d) { return dyWString_append(d, 'd', 4); }, 3,
         "abc\0####"s},
        {"append cap 0", "ab\0#####"s, [](auto d) { return dyWString_append(d, 'c', 0); }, 0,
         "ab\0#####"s},
        {"appendStr over terminators", "ab\0#####"s,
         [&](auto d) { return dyWString_appendStr(d, xZeroY.data(), 3, 8); }, 5, "abx\0y\0##"s},
        {"appendStr cut", "ab\0#####"s,
         [&](auto d) { return dyWString_appendStr(d, xZeroY.data(), 3, 4); }, 3, "abx\0####"s},
        {"substr", "########", [&](auto d) { return dyWString_substr(d, abcdef.data(), 2, 3, 8); },
         3, "cde\0####"s},
        {"substr to the end", "########",
         [&](auto d) { return dyWString_substr(d, abcdef.data(), 4, 10, 8); }, 2, "ef\0#####"s},
        {"substr at the end", "########",
         [&](auto d) { return dyWString_substr(d, abcdef.data(), 6, 1, 8); }, 0, "\0#######"s},
        {"substr past the end", "########",
         [&](auto d) { return dyWString_substr(d, abcdef.data(), 9, 1, 8); }, 0, "\0#######"s},
        {"substr cut", "########",
         [&](auto d) { return dyWString_substr(d, abcdef.data(), 1, 10, 3); }, 2, "bc\0#####"s},
        {"substr unterminated", "########",
         [&](auto d) { return dyWString_substr(d, kUnterminated.data(), 0, 5, 8); }, 0,
         "\0#######"s},
    };
    for (const WideCase& c : cases) {
        Units dst = widePattern(c.before);
        EXPECT_EQ(c.call(dst.data()), c.result) << c.name;
        // Comparing the full buffer also catches a write past the capacity or a cleared tail,
        // which the returned length would not show.
        EXPECT_EQ(dst, widePattern(c.after)) << c.name;
    }
}

struct NarrowCase {
    const char* name;
    std::string before;
    std::function<unsigned int(char*)> call;
    unsigned int result;
    std::string after;
};

TEST(PlainStringsTest, NarrowResultsStayWithinTheirCapacity) {
    // The middle unit does not fit in a byte: 0x1E9 keeps its low byte and becomes 0xE9.
    const Units wideSource = {'a', 0x1E9, 'c', 0};
    // Narrow concatenation differs from the wide one when the text does not fit the capacity:
    // "abcde" with capacity 3 stays as it is and returns 5, and capacity 0 returns the existing
    // length 2, where the wide call returns 0.
    const NarrowCase cases[] = {
        {"copy", "########", [](auto d) { return dyString_copy(d, "abc", 8); }, 3, "abc\0####"s},
        {"copy cut", "########", [](auto d) { return dyString_copy(d, "abcdef", 4); }, 3,
         "abc\0####"s},
        {"copy cap 0", "########", [](auto d) { return dyString_copy(d, "abc", 0); }, 0,
         "########"},
        {"toString takes low bytes", "########",
         [&](auto d) { return dyWString_toString(d, wideSource.data(), 8); }, 3,
         "a\xE9"
         "c\0####"s},
        {"toString cut", "########",
         [&](auto d) { return dyWString_toString(d, wideSource.data(), 2); }, 1, "a\0######"s},
        {"concat", "ab\0#####"s, [](auto d) { return dyString_concat(d, "cd", 8); }, 4,
         "abcd\0###"s},
        {"concat cut", "ab\0#####"s, [](auto d) { return dyString_concat(d, "cdefgh", 5); }, 4,
         "abcd\0###"s},
        {"concat into a text longer than the capacity", "abcde\0##"s,
         [](auto d) { return dyString_concat(d, "xy", 3); }, 5, "abcde\0##"s},
        {"concat cap 0", "ab\0#####"s, [](auto d) { return dyString_concat(d, "xy", 0); }, 2,
         "ab\0#####"s},
    };
    for (const NarrowCase& c : cases) {
        // The copy keeps the zeros of the pattern and gives the call a writable buffer of 8 bytes.
        std::string dst = c.before;
        EXPECT_EQ(c.call(dst.data()), c.result) << c.name;
        EXPECT_EQ(dst, c.after) << c.name;
    }
}

// Beyond 127 bytes the text would carry no NUL within the 128 bytes its length is read from.
TEST(PlainStringsTest, NarrowConcatAlwaysEndsWithinTheTextLimit) {
    // The buffer has 200 bytes, the same as the capacity passed below, so 120 + 20 characters
    // would fit. The limit of 128 is what stops the copy after 7 of the 20, with the NUL at index
    // 127.
    std::string dst = std::string(120, 'a') + '\0' + std::string(79, '#');
    const std::string tail(20, 'b');
    EXPECT_EQ(dyString_concat(dst.data(), tail.c_str(), 200), 127u);
    EXPECT_EQ(dst, std::string(120, 'a') + std::string(7, 'b') + '\0' + std::string(72, '#'));
    EXPECT_EQ(dyString_len(dst.c_str()), 127u);
}

// The first match wins, so 'b' in "abcb" gives 1. The terminator is not searchable: looking for 0
// gives -1, as does a text that has no terminator within 128 units.
TEST(PlainStringsTest, Find) {
    struct Case {
        Units s;
        unsigned short c;
        int expected;
    } cases[] = {
        {wide("abcb"), 'b', 1}, {wide("abc"), 'z', -1},   {wide("abc"), 0, -1},
        {wide(""), 'a', -1},    {kUnterminated, 'a', -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dyWString_find(c.s.data(), c.c), c.expected);
    }
}

// An empty search text is found at 0, even in an empty text. "ab" in "aab" fails on its second
// unit at index 0 and must be tried again from index 1.
TEST(PlainStringsTest, FindStr) {
    struct Case {
        const char* s;
        const char* sub;
        int expected;
    } cases[] = {
        {"abcd", "cd", 2},   {"abcd", "abcd", 0}, {"ab", "abc", -1}, {"abc", "", 0},
        {"abcabc", "ca", 2}, {"abc", "x", -1},    {"", "", 0},       {"aab", "ab", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dyWString_findStr(wide(c.s).data(), wide(c.sub).data()), c.expected)
            << c.s << " / " << c.sub;
    }
}

// The result is exactly -1, 0 or 1, and a text that is the start of the other is the smaller one.
// Units compare unsigned, so 0xFFFF is above 'a'. The last pair first differs at index 150, past
// the 128 units at which the length functions give up.
TEST(PlainStringsTest, CompareHasNoLengthLimit) {
    struct Case {
        Units a, b;
        int expected;
    } cases[] = {
        {wide("ab"), wide("abc"), -1},
        {wide("abc"), wide("ab"), 1},
        {wide(""), wide(""), 0},
        {wide("abd"), wide("abc"), 1},
        {wide("abc"), wide("abc"), 0},
        {{0xFFFF, 0}, wide("a"), 1},
        {wide(std::string(150, 'a') + "b"), wide(std::string(150, 'a') + "c"), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dyWString_compare(c.a.data(), c.b.data()), c.expected);
    }
}

TEST(PlainStringsTest, CreateWidensWithoutSign) {
    for (const char* s : {"a\xE9z", ""}) {
        unsigned short* created = dyWString_create(s);
        const Units expected = wide(s);
        // The expected size includes the terminator, so the 0 at the end is checked too. For the
        // empty text it is the only unit.
        EXPECT_EQ(Units(created, created + expected.size()), expected);
        // The caller owns the created text and releases it with free, not delete.
        std::free(created);
    }
}

// The result counts source units used, not bytes written: three units become 6 bytes and return 3.
// A 0 unit or the end of srcLen stops the encoding. With capacity 4, "ABCD" stops after "AB"
// although one more byte and the NUL would fit, so a unit needs more room than its own byte.
// Surrogates are encoded singly, 0xD800 as three bytes. Capacity 0 leaves the buffer untouched,
// without a NUL.
TEST(PlainStringsTest, Unicode2Utf8AlwaysEndsWithANulWithinTheCapacity) {
    struct Case {
        Units src;
        unsigned int srcLen, dstCap;
        std::string bytes;  // the buffer of 12 bytes afterwards
        unsigned int consumed;
    } cases[] = {
        {{0x41, 0xE9, 0x4E2D}, 3, 12, "A\xC3\xA9\xE4\xB8\xAD\0#####"s, 3},
        {{0x41, 0xE9, 0x4E2D}, 3, 4, "A\xC3\xA9\0########"s, 2},
        {{0x41, 0x4E2D}, 2, 4, "A\0##########"s, 1},
        {{0x41, 0x42, 0x43, 0x44}, 4, 4, "AB\0#########"s, 2},
        {{0x41, 0x42, 0x43}, 1, 12, "A\0##########"s, 1},
        {{0x41, 0, 0x42}, 3, 12, "A\0##########"s, 1},
        {{0x7FF, 0x800}, 2, 12, "\xDF\xBF\xE0\xA0\x80\0######"s, 2},
        {{0xD800, 0xFFFF}, 2, 12, "\xED\xA0\x80\xEF\xBF\xBF\0#####"s, 2},
        {{0x41}, 1, 2, "\0###########"s, 0},
        {{0x41}, 1, 1, "\0###########"s, 0},
        {{0x41}, 1, 0, "############", 0},
    };
    for (const Case& c : cases) {
        // The buffer is 12 bytes whatever capacity is passed, so writes beyond a smaller dstCap
        // show up as a changed '#'.
        std::string dst(12, '#');
        EXPECT_EQ(dyWString_unicode2utf8(dst.data(), c.dstCap, c.src.data(), c.srcLen), c.consumed);
        EXPECT_EQ(dst, c.bytes) << "dstCap " << c.dstCap;
    }
}

}  // namespace
