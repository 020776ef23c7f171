// The node callbacks of the phone-number networks and the digit test they use, near the
// start and at and past the end of the text.
#include <gtest/gtest.h>

#include "builders/PhoneNumberNetworkBuilderChina.h"
#include "builders/PhoneNumberNetworkBuilderCommon.h"
#include "builders/PhoneNumberNetworkBuilderKorea.h"
#include "builders/PhoneNumberNetworkBuilderUSA.h"
#include "network/ConversionMap.h"
#include "network/NetworkFixture.h"

namespace OMNA {
namespace {

using testing::show;
using Korea = PhoneNumberNetworkBuilderKorea;
using USA = PhoneNumberNetworkBuilderUSA;
using China = PhoneNumberNetworkBuilderChina;

struct Callback {
    const char* name;
    MatchCallback test;
};

// Callbacks that share one rule.
const std::vector<Callback> kSpaces = {{"Korea SPACE", Korea::SPACE}, {"USA space", USA::space}};
const std::vector<Callback> kStartFromHead = {{"startFromHead", Korea::startFromHead}};
const std::vector<Callback> kEndOnTail = {{"endOnTail", Korea::endOnTail}};
const std::vector<Callback> kLookBehinds = {{"lb_nonDigitAndDash", Korea::lb_nonDigitAndDash},
                                            {"Lookbehind_nonNumber", China::Lookbehind_nonNumber}};
const std::vector<Callback> kLookAheads = {{"la_nonDigitDash", Korea::la_nonDigitDash},
                                           {"Lookahead_nonNumber", China::Lookahead_nonNumber}};
const std::vector<Callback> kPrevNonOneDigit = {{"prev_non_one_digit", USA::prev_non_one_digit}};

struct Case {
    const std::vector<Callback>* callbacks;
    const wchar_t* text;
    unsigned pos;
    // The Point appended as text@pos+length, or nullptr when the callback fails.
    const char* point;
};

const Case kCases[] = {
    // An optional blank: length 1 on a blank, 0 anywhere else.
    {&kSpaces, L"a b", 1, "@1+1"},
    {&kSpaces, L"a b", 0, "@0+0"},
    {&kSpaces, L"a b", 3, "@3+0"},
    {&kSpaces, L"a b", 7, "@7+0"},
    {&kSpaces, L"", 0, "@0+0"},

    {&kStartFromHead, L"ab cd", 0, "@0+0"},
    {&kStartFromHead, L"ab cd", 3, "@3+0"},
    {&kStartFromHead, L"ab ", 3, "@3+0"},
    {&kStartFromHead, L"ab cd", 1, nullptr},
    {&kStartFromHead, L"ab cd", 5, nullptr},
    {&kStartFromHead, L"ab cd", 9, nullptr},

    {&kEndOnTail, L"ab cd", 5, "@5+0"},
    {&kEndOnTail, L"ab cd", 2, "@2+0"},
    {&kEndOnTail, L"ab cd", 9, "@9+0"},
    {&kEndOnTail, L"", 0, "@0+0"},
    {&kEndOnTail, L"ab cd", 0, nullptr},
    {&kEndOnTail, L"ab cd", 4, nullptr},

    // Not after a digit or '-'.
    {&kLookBehinds, L"a1-( x", 0, "@0+0"},
    {&kLookBehinds, L"a1-( x", 1, "@1+0"},
    {&kLookBehinds, L"a1-( x", 2, nullptr},
    {&kLookBehinds, L"a1-( x", 3, nullptr},
    {&kLookBehinds, L"a1-( x", 4, "@4+0"},
    {&kLookBehinds, L"a1-( x", 5, "@5+0"},
    {&kLookBehinds, L"12", 2, nullptr},
    {&kLookBehinds, L"12", 5, "@5+0"},

    // Not before a digit or '-'.
    {&kLookAheads, L"a1-( ", 0, "@0+0"},
    {&kLookAheads, L"a1-( ", 1, nullptr},
    {&kLookAheads, L"a1-( ", 2, nullptr},
    {&kLookAheads, L"a1-( ", 3, "@3+0"},
    {&kLookAheads, L"a1-( ", 4, "@4+0"},
    {&kLookAheads, L"a1-( ", 5, "@5+0"},
    {&kLookAheads, L"a1-( ", 8, "@8+0"},

    // A digit that is not a second '1' in a row; never at the start.
    {&kPrevNonOneDigit, L"212", 2, "2@2+1"},
    {&kPrevNonOneDigit, L"201", 2, "1@2+1"},
    {&kPrevNonOneDigit, L"221", 2, "1@2+1"},
    {&kPrevNonOneDigit, L"1 1", 2, "1@2+1"},
    {&kPrevNonOneDigit, L"211", 2, nullptr},
    {&kPrevNonOneDigit, L"5", 0, nullptr},
    {&kPrevNonOneDigit, L"2a", 1, nullptr},
    {&kPrevNonOneDigit, L"2 ", 1, nullptr},
    {&kPrevNonOneDigit, L"2\u0663", 1, nullptr},
    {&kPrevNonOneDigit, L"21", 2, nullptr},
    {&kPrevNonOneDigit, L"21", 6, nullptr},
};

TEST(PhoneNumberNetworkCallbacks, PassWithOnePointOrFailWithNone) {
    // The callbacks read neither the map nor the weight.
    ConversionMap map;
    map.add(L'1', L'7')->add(L' ', L'x')->add(L'a', L'3');
    for (const Case& c : kCases) {
        for (const Callback& cb : *c.callbacks) {
            std::vector<NetworkPath::Point> out;
            cb.test(c.text, c.pos, &map, out, 9.0f);
            std::vector<std::string> expected;
            if (c.point != nullptr) expected.push_back(c.point);
            EXPECT_EQ(show(out), expected) << cb.name << " at " << c.pos;
            for (const NetworkPath::Point& p : out)
                EXPECT_EQ(p.node, nullptr) << cb.name;
        }
    }
}

TEST(PhoneNumberNetworkCallbacks, AppendToWhatIsThere) {
    std::vector<NetworkPath::Point> out(1);
    USA::prev_non_one_digit(L"23", 1, nullptr, out, 1.5f);
    Korea::SPACE(L"23", 1, nullptr, out, 1.5f);
    EXPECT_EQ(show(out), (std::vector<std::string>{"@0+0", "3@1+1", "@1+0"}));
}

TEST(PhoneNumberNetworkCallbacks, IsDigitTakesOnlyAsciiDigits) {
    struct Case {
        wchar_t c;
        bool digit;
    } cases[] = {
        {L'0', true},       {L'5', true},       {L'9', true},  {L'/', false},
        {L':', false},      {L'O', false},      {L' ', false}, {L'\0', false},
        {L'\u0663', false}, {L'\uFF10', false}, {L'-', false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_digit(c.c), c.digit) << static_cast<unsigned>(c.c);
    }
}

}  // namespace
}  // namespace OMNA
