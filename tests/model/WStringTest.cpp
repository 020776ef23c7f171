// The 16-bit string class: construction, searching, growth, lifetime and the free functions.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/WString.h"

namespace {

using Units = std::vector<unsigned short>;
using wyn::wstring;

wstring make(const Units& units) {
    // The length is passed along, so 0 units inside the text are kept and do not end it.
    return wstring(units.data(), static_cast<unsigned int>(units.size()));
}

// Going by size() and not by the terminator makes units behind an embedded 0 visible to the
// comparisons.
Units unitsOf(const wstring& s) {
    return Units(s.data(), s.data() + s.size());
}

// This suits plain ASCII only: where char is signed, a byte such as 0xE9 would turn into 0xFFE9.
Units ascii(const std::string& s) {
    return Units(s.begin(), s.end());
}

// The units of s followed by a 0 unit, for the functions that take a terminated text.
Units terminated(const std::string& s) {
    Units units = ascii(s);
    units.push_back(0);
    return units;
}

// A string of the given text whose buffer holds the given number of units.
wstring withCapacity(const std::string& text, unsigned int capacity) {
    wstring s;
    // Reserving first means a text that fits does not make append grow the buffer, so the capacity
    // stays as requested.
    s.reserve(capacity);
    s.append(ascii(text).data(), static_cast<unsigned int>(text.size()));
    return s;
}

TEST(WStringTest, HashOfWorkedExamples) {
    struct Case {
        const char* text;
        unsigned int hash;
    } cases[] = {{"abc", 9072003u}, {"a", 112034u}, {"", 0u}};
    for (const Case& c : cases) {
        EXPECT_EQ(wstring(c.text).hash(), c.hash) << c.text;
    }
}

TEST(WStringTest, ConstructorsTakeUnitsWithoutSignAndNullAsEmpty) {
    // The byte must be taken as unsigned, giving 0xE9 and not the sign-extended 0xFFE9.
    EXPECT_EQ(unitsOf(wstring("a\xE9")), (Units{'a', 0xE9}));
    // Without a length the text ends at the first 0 unit, so 'z' is lost here, while the
    // constructor with a length below keeps it.
    EXPECT_EQ(unitsOf(wstring(Units{'x', 'y', 0, 'z'}.data())), (Units{'x', 'y'}));
    const Units embedded{'x', 0, 'z'};
    EXPECT_EQ(unitsOf(make(embedded)), embedded);
    EXPECT_EQ(wstring(static_cast<const char*>(nullptr)).size(), 0u);
    EXPECT_EQ(wstring(static_cast<const unsigned short*>(nullptr)).size(), 0u);
    // The length of 5 must be ignored when the pointer is null, since there is nothing to read.
    EXPECT_EQ(wstring(static_cast<const unsigned short*>(nullptr), 5).size(), 0u);

    const wstring original("abc");
    const wstring copy(original);
    EXPECT_EQ(unitsOf(copy), ascii("abc"));
    // A copy gets a buffer of its own with room for just its text.
    EXPECT_EQ(copy.capacity(), 3u);
    EXPECT_NE(copy.data(), original.data());
}

TEST(WStringTest, Substr) {
    struct Case {
        // A count beyond the end is cut to what is left, and a position at or past the end gives
        // an empty string. For position 2 and count npos - 1, adding the two would wrap to 0 in 32
        // bits, yet "c" is expected.
        unsigned int pos, n;
        const char* expected;
    } cases[] = {
        {5, wstring::npos, ""},      {3, 1, ""},  {1, 10, "bc"},
        {0, wstring::npos, "abc"},   {1, 1, "b"}, {0, 0, ""},
        {2, wstring::npos - 1, "c"},
    };
    const wstring s("abc");
    for (const Case& c : cases) {
        EXPECT_EQ(unitsOf(s.substr(c.pos, c.n)), ascii(c.expected)) << c.pos << "," << c.n;
    }
}

TEST(WStringTest, FindStopsAtZeroUnitAndRfindIgnoresPosition) {
    const unsigned int npos = wstring::npos;
    EXPECT_EQ(wstring("abc").find('b', 3), npos);
    EXPECT_EQ(wstring("abc").find('b', 0), 1u);
    EXPECT_EQ(wstring("abcb").find('b', 2), 3u);
    // The search ends at the embedded 0 unit, although size() counts the 'c' behind it.
    EXPECT_EQ(make({'a', 0, 'c'}).find('c', 0), npos);
    // The last 'a' is found at 2 even though the position given is 0.
    EXPECT_EQ(wstring("aba").rfind('a', 0), 2u);
    EXPECT_EQ(wstring("aba").rfind('b', 0), 1u);
    EXPECT_EQ(wstring("aba").rfind('z', 2), npos);
    EXPECT_EQ(wstring("").rfind('a', 0), npos);
}

// Hosts take npos by reference too (std::min, containers), so it must be an object of the
// library and not only a constant of the header.
TEST(WStringTest, NposCanBeTakenByReference) {
    // Binding a reference needs an object with an address, so the test would not link if npos were
    // only declared in the class.
    const unsigned int& npos = wstring::npos;
    EXPECT_EQ(npos, 0xFFFFFFFFu);
    EXPECT_EQ(wstring("abc").find('z', 0), wstring::npos);
}

TEST(WStringTest, ToLower) {
    // '@' and '[' are the neighbours of 'A' and 'Z' in ASCII and must stay as they are.
    wstring ascii_text("AbZ@[");
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(ascii_text.toLower());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(unitsOf(ascii_text), ascii("abz@["));

    wstring accented = make({'A', 0xE9});
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(accented.toLower());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Word cannot be lowered, return false");
    // On failure the whole string is left alone, even the 'A' that stands before the unit that
    // cannot be lowered.
    EXPECT_EQ(unitsOf(accented), (Units{'A', 0xE9}));
}

TEST(WStringTest, AssignReusesOnlyABufferNotTooLarge) {
    struct Case {
        // The cases fit an upper bound of 3 * (n + 8) units for reuse: for n = 4 that is 36, so 36
        // is kept and 40 replaced; for n = 0 it is 24, so 30 is given up. A buffer smaller than n
        // is replaced too.
        unsigned int capacity, n, expectedCapacity;
    } cases[] = {{40, 4, 4}, {36, 4, 36}, {4, 4, 4}, {3, 4, 4}, {30, 0, 0}, {24, 0, 24}};
    const Units source{'w', 'x', 'y', 'z'};
    for (const Case& c : cases) {
        wstring s = withCapacity("ab", c.capacity);
        const unsigned short* before = s.data();
        s.assign(source.data(), c.n);
        EXPECT_EQ(s.capacity(), c.expectedCapacity) << c.capacity << "," << c.n;
        EXPECT_EQ(s.data() == before, c.expectedCapacity == c.capacity);
        EXPECT_EQ(unitsOf(s), Units(source.begin(), source.begin() + c.n));
        // The 0 unit behind the text must be there even with capacity 0.
        EXPECT_EQ(s.data()[s.size()], 0);
    }
}

TEST(WStringTest, GrowthOfAppendAppendStringAndReserve) {
    wstring appended("ab");
    appended.append(ascii("cde").data(), 3);
    // append grows to the old capacity plus the new size, here 2 + 5 = 7.
    EXPECT_EQ(appended.capacity(), 2u + 5u);

    wstring joined("ab");
    joined.appendString(wstring("cde"));
    // appendString grows differently, to twice the new size: 2 * 5 = 10.
    EXPECT_EQ(joined.capacity(), 10u);
    EXPECT_EQ(unitsOf(joined), ascii("abcde"));

    wstring reserved("ab");
    reserved.reserve(9);
    EXPECT_EQ(reserved.capacity(), 9u);
    // Asking for less than the present capacity neither shrinks the buffer nor cuts the text.
    reserved.reserve(3);
    EXPECT_EQ(reserved.capacity(), 9u);
    EXPECT_EQ(unitsOf(reserved), ascii("ab"));

    wstring plus("ab");
    plus += terminated("c").data();
    // A null pointer adds nothing, just like an empty text.
    plus += nullptr;
    EXPECT_EQ(unitsOf(plus), ascii("abc"));
}

TEST(WStringTest, AppendAndAssignFromTheirOwnBuffer) {
    wstring a("abcd");
    // The source lies in the buffer that has to grow, so the old units must be read before that
    // buffer is released.
    a.append(a.data(), a.size());
    EXPECT_EQ(unitsOf(a), ascii("abcdabcd"));

    wstring b("abcd");
    b.appendString(b);
    EXPECT_EQ(unitsOf(b), ascii("abcdabcd"));

    wstring reused = withCapacity("abcd", 8);
    // The buffer is reused here and source and target overlap by one unit, so the copy must cope
    // with overlapping ranges.
    reused.assign(reused.data() + 1, 2);
    EXPECT_EQ(unitsOf(reused), ascii("bc"));

    wstring renewed = withCapacity("abcd", 100);
    // A capacity of 100 is too large for 2 units, so a new buffer is made. The source still lies
    // in the old one, which must outlive the copy.
    renewed.assign(renewed.data() + 1, 2);
    EXPECT_EQ(renewed.capacity(), 2u);
    EXPECT_EQ(unitsOf(renewed), ascii("bc"));
}

TEST(WStringTest, CopyMoveAndQuit) {
    wstring original("abc");
    wstring copy;
    copy = original;
    // Writing through the copy shows that the two strings do not share a buffer.
    copy.data()[0] = 'x';
    EXPECT_EQ(unitsOf(original), ascii("abc"));
    // Assigning a string to itself must not release the text before it is copied.
    copy = copy;
    EXPECT_EQ(unitsOf(copy), ascii("xbc"));

    wstring moved(std::move(copy));
    EXPECT_EQ(unitsOf(moved), ascii("xbc"));
    // The class promises an empty string after a move, so reading the source here is allowed.
    EXPECT_EQ(copy.size(), 0u);
    wstring target("old");
    target = std::move(moved);
    EXPECT_EQ(unitsOf(target), ascii("xbc"));
    EXPECT_EQ(moved.size(), 0u);

    target.toWide();
    target.quit();
    EXPECT_EQ(target.size(), 0u);
    // quit() puts the string back on the shared empty representation, so it stays usable and a
    // second quit() has nothing left to release.
    EXPECT_EQ(target.data(), wstring::nullrep_->data());
    target.quit();
    // init sets the size and the 0 unit behind it; the two units of the text are left for the
    // caller to fill.
    target.init(2, 5);
    EXPECT_EQ(target.size(), 2u);
    EXPECT_EQ(target.capacity(), 5u);
    EXPECT_EQ(target.data()[2], 0);
}

TEST(WStringTest, EmptyStringsNeverWriteTheSharedRepresentation) {
    // All empty strings share one static representation, so a single write of a size or a 0 unit
    // into it would reach every one of them. Each call below has nothing to store and must leave
    // it alone.
    wstring empty;
    EXPECT_TRUE(empty.toLower());
    empty.append(ascii("a").data(), 0);
    empty.appendString(wstring());
    empty.assign(ascii("a").data(), 0);
    empty = static_cast<const unsigned short*>(nullptr);
    empty.reserve(0);
    // With a capacity of 0 there is no buffer of its own to hold the size 3, so the string must
    // stay on the shared representation.
    empty.init(3, 0);
    EXPECT_EQ(empty.substr(0, 1).size(), 0u);
    EXPECT_EQ((wstring() + wstring()).size(), 0u);
    EXPECT_EQ(wstring::nullrep_->size, 0u);
    EXPECT_EQ(wstring::nullrep_->capacity, 0u);
    EXPECT_EQ(wstring::nullrep_->data()[0], 0);
}

TEST(WStringTest, ToWideWidensWithoutSign) {
    wstring s = make({'a', 0xFFFF, 0x8000});
    // The first result is dropped on purpose: a second call on the same string must give the right
    // text again.
    s.toWide();
    const wchar_t* wide = s.toWide();
    EXPECT_EQ(std::wstring(wide), (std::wstring{L'a', wchar_t(0xFFFF), wchar_t(0x8000)}));
    // An empty string still yields a valid pointer to a terminator, not null.
    EXPECT_EQ(*wstring().toWide(), L'\0');
}

TEST(WStringTest, EqualityStopsAtTheFirstZeroUnit) {
    // Both strings have three units, but the comparison ends at the 0 unit and never sees 'b' and
    // 'c'.
    EXPECT_TRUE(make({'a', 0, 'b'}) == make({'a', 0, 'c'}));
    EXPECT_FALSE(wstring("ab") == wstring("abc"));
    EXPECT_FALSE(wstring("ab") == wstring("ac"));
    EXPECT_TRUE(wstring("") == wstring());
}

TEST(WStringTest, LessIsLexicographicByUnitValue) {
    struct Case {
        // Units compare as unsigned values, so 'a' comes before 0xE9, and a prefix comes before
        // the longer text. Unlike equality, the order looks past a 0 unit: the last pair is less,
        // although == would call it equal.
        Units a, b;
        bool less;
    } cases[] = {
        {ascii("ab"), ascii("abc"), true},
        {ascii("abc"), ascii("ab"), false},
        {ascii("abd"), ascii("abc"), false},
        {ascii("abc"), ascii("abd"), true},
        {{}, ascii("a"), true},
        {ascii("a"), ascii("a"), false},
        {{'a'}, {0xE9}, true},
        {{0xE9}, {'a'}, false},
        {{'a', 0, 'b'}, {'a', 0, 'c'}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(make(c.a) < make(c.b), c.less);
    }
}

TEST(WStringTest, Concatenation) {
    // The operators that take a bare pointer get no length, so these texts need a 0 unit.
    const Units tail = terminated("cd");
    const Units head = terminated("xy");
    EXPECT_EQ(unitsOf(wstring("ab") + wstring("cd")), ascii("abcd"));
    EXPECT_EQ(unitsOf(wstring("ab") + tail.data()), ascii("abcd"));
    EXPECT_EQ(unitsOf(head.data() + wstring("ab")), ascii("xyab"));
    EXPECT_EQ(unitsOf(wstring("ab") + static_cast<const unsigned short*>(nullptr)), ascii("ab"));
    const wstring sum = wstring("ab") + wstring("cd");
    // A sum gets a buffer of exactly 2 + 2 units, without the spare room that append leaves.
    EXPECT_EQ(sum.capacity(), 4u);
    EXPECT_EQ(sum.data()[4], 0);
}

TEST(WStringTest, FreeFunctions) {
    struct Case {
        Units a, b;
        // An n of 0 means no limit, so "abc" and "abd" differ with n = 0 but are equal with n = 2,
        // where only "ab" is compared.
        unsigned int n;
        int expected;
    } cases[] = {
        {ascii("abc"), ascii("abc"), 0, 0},  {ascii("abc"), ascii("abd"), 0, -1},
        {ascii("abd"), ascii("abc"), 0, 1},  {ascii("ab"), ascii("abc"), 0, -1},
        {ascii("abc"), ascii("ab"), 0, 1},   {ascii("abc"), ascii("abd"), 2, 0},
        {ascii("abc"), ascii("abd"), 3, -1}, {{0xFFFF}, ascii("a"), 0, 1},
        {ascii("a"), {0xFFFF}, 1, -1},       {{}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        Units a = c.a, b = c.b;
        a.push_back(0);
        b.push_back(0);
        EXPECT_EQ(wyn::wcsncmp(a.data(), b.data(), c.n), c.expected);
        // Without a limit both functions must agree, so these cases serve for wcscmp as well.
        if (c.n == 0) {
            EXPECT_EQ(wyn::wcscmp(a.data(), b.data()), c.expected);
        }
    }
    // Null counts as an empty text in the comparison and in the length.
    EXPECT_EQ(wyn::wcscmp(nullptr, Units{0}.data()), 0);
    EXPECT_EQ(wyn::wcslen(Units{'a', 'b', 0, 'c', 0}.data()), 2u);
    EXPECT_EQ(wyn::wcslen(nullptr), 0u);
    for (unsigned short c : Units{'A', 'M', 'Z'})
        EXPECT_EQ(wyn::wctolower(c), c + 32);
    // Only 'A' to 'Z' change. The units next to that range, a letter already small and the
    // accented capital 0xC9 come back as they are.
    for (unsigned short c : Units{'@', '[', 'a', 0xC9})
        EXPECT_EQ(wyn::wctolower(c), c);
}

}  // namespace
