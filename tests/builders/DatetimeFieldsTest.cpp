// The date-time field helpers: time and range completion, the AM/PM carry, month names,
// weekdays, day stepping of fields, and splitting matched paths by node name.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "builders/DatetimeFields.h"
#include "builders/PinnedToday.h"
#include "network/Node.h"

namespace OMNA {
namespace {

using testing::PinnedToday;

// Checks the field helpers on texts in which asterisks stand for an unset field. Most tests run a
// table of rows: the loop copies a row's input texts into local strings, the helper rewrites those
// by reference, and the result is compared with the row's expected texts. Tests whose helpers fill
// gaps from today run on the PinnedToday fixture, so their results do not depend on the real date.
// The path tests build Points over nodes that the NamedPath fixture owns, and give each Point a
// numbered text so that two Points with the same name can be told apart.
TEST(ModifyTime, CompletesTheSmallerUnitsOfAGivenTime) {
    const struct {
        const wchar_t *hour, *minute, *second, *expectMinute, *expectSecond;
    } cases[] = {
        {L"09", L"**", L"**", L"00", L"00"}, {L"**", L"30", L"**", L"30", L"00"},
        {L"**", L"**", L"**", L"**", L"**"}, {L"09", L"15", L"**", L"15", L"00"},
        {L"09", L"15", L"45", L"15", L"45"}, {L"**", L"**", L"10", L"**", L"10"},
    };
    using ModifyTimeFunction = void (*)(std::wstring&, std::wstring&, std::wstring&);
    // The three variants must agree on one rule: an unset unit becomes 00 only when a larger unit
    // is set. So 09:**:** gives 09:00:00 and **:30:** gives second 00, while **:**:10 keeps its
    // minute unset.
    for (ModifyTimeFunction modify : {&modify_time, &modify_time_china, &modify_time_korea}) {
        for (const auto& c : cases) {
            std::wstring hour = c.hour, minute = c.minute, second = c.second;
            modify(hour, minute, second);
            // Filling goes downwards only, so an unset hour stays unset even when the minute is
            // given.
            EXPECT_EQ(hour, c.hour);
            EXPECT_EQ(minute, c.expectMinute) << c.hour << ':' << c.minute << ':' << c.second;
            EXPECT_EQ(second, c.expectSecond) << c.hour << ':' << c.minute << ':' << c.second;
        }
    }
}

// An unset end takes the whole text of the other, and a two-digit year takes only the century of a
// four-digit one: 2016 - **17 becomes 2016 - 2017. With **** and **17 there is no century to take,
// so both ends read **17. Two unset ends stay as they are, even when their widths differ, and so
// do two empty ones.
TEST(AdjustDatetimeBaseOnRange, CompletesOneEndFromTheOther) {
    const struct {
        const wchar_t *start, *end, *expectStart, *expectEnd;
    } cases[] = {
        {L"**", L"05", L"05", L"05"},
        {L"05", L"**", L"05", L"05"},
        {L"**", L"**", L"**", L"**"},
        {L"03", L"04", L"03", L"04"},
        {L"***", L"MON", L"MON", L"MON"},
        {L"**", L"***", L"**", L"***"},
        {L"2016", L"**17", L"2016", L"2017"},
        {L"**16", L"2017", L"2016", L"2017"},
        {L"****", L"**17", L"**17", L"**17"},
        {L"2024", L"****", L"2024", L"2024"},
        {L"**16", L"**17", L"**16", L"**17"},
        {L"2016", L"2017", L"2016", L"2017"},
        {L"", L"", L"", L""},
    };
    for (const auto& c : cases) {
        std::wstring start = c.start, end = c.end;
        adjust_datetime_base_on_range(start, end);
        EXPECT_EQ(start, c.expectStart) << c.start << " - " << c.end;
        EXPECT_EQ(end, c.expectEnd) << c.start << " - " << c.end;
    }
}

// A marker on one end is tried on the unmarked end by adding 12 to its hour, and kept only if the
// start does not fall after the end. For 1:00 - 17:00 PM the start becomes 13, but for 9:00 it
// would be 21, so 09 stays. The marked end is weighed as a PM hour even when its text is not
// converted: in 11 PM - 2:00 the end would be 14, which lies before 23, so it stays 02. Equal
// times pass, as 05 - 05 PM gives 17 - 05.
TEST(AdjustHourBaseOnAmpmRange, CarriesPmOnlyWhereTheRangeStaysInOrder) {
    const struct {
        const wchar_t *startHour, *startMinute, *endHour, *endMinute;
        unsigned startAmpm, endAmpm;
        const wchar_t *expectStart, *expectEnd;
    } cases[] = {
        // 9 - 5 PM stays a morning-to-afternoon range, whether or not the end was converted.
        {L"09", L"00", L"05", L"00", AMPM_NONE, AMPM_PM, L"09", L"05"},
        {L"09", L"00", L"17", L"00", AMPM_NONE, AMPM_PM, L"09", L"17"},
        {L"01", L"00", L"17", L"00", AMPM_NONE, AMPM_PM, L"13", L"17"},
        {L"01", L"00", L"05", L"00", AMPM_NONE, AMPM_PM, L"13", L"05"},
        {L"05", L"00", L"05", L"00", AMPM_NONE, AMPM_PM, L"17", L"05"},
        {L"14", L"00", L"17", L"00", AMPM_NONE, AMPM_PM, L"14", L"17"},
        // 12 o'clock sharp carries as 24, which would invert 12:00 - 5 PM.
        {L"12", L"00", L"17", L"00", AMPM_NONE, AMPM_PM, L"12", L"17"},
        {L"12", L"30", L"17", L"00", AMPM_NONE, AMPM_PM, L"12", L"17"},
        {L"12", L"00", L"12", L"00", AMPM_NONE, AMPM_PM, L"12", L"12"},
        // The end takes the start's PM marker unless that puts it before the start.
        {L"17", L"00", L"09", L"00", AMPM_PM, AMPM_NONE, L"17", L"21"},
        {L"05", L"00", L"09", L"00", AMPM_PM, AMPM_NONE, L"05", L"21"},
        {L"23", L"00", L"02", L"00", AMPM_PM, AMPM_NONE, L"23", L"02"},
        {L"11", L"00", L"02", L"00", AMPM_PM, AMPM_NONE, L"11", L"02"},
        {L"17", L"00", L"12", L"00", AMPM_PM, AMPM_NONE, L"17", L"24"},
        {L"17", L"00", L"12", L"30", AMPM_PM, AMPM_NONE, L"17", L"12"},
        // Other pairs of markers, and unset hours, change nothing.
        {L"09", L"00", L"05", L"00", AMPM_AM, AMPM_NONE, L"09", L"05"},
        {L"09", L"00", L"05", L"00", AMPM_NONE, AMPM_NONE, L"09", L"05"},
        {L"09", L"00", L"05", L"00", AMPM_AM, AMPM_PM, L"09", L"05"},
        {L"09", L"00", L"05", L"00", AMPM_PM, AMPM_PM, L"09", L"05"},
        {L"01", L"00", L"05", L"00", AMPM_NONE, AMPM_DAYTIME, L"01", L"05"},
        {L"01", L"00", L"05", L"00", AMPM_DAYTIME, AMPM_NONE, L"01", L"05"},
        {L"**", L"**", L"05", L"00", AMPM_NONE, AMPM_PM, L"**", L"05"},
        {L"05", L"00", L"**", L"**", AMPM_PM, AMPM_NONE, L"05", L"**"},
        // An hour that is not a number takes no marker; as the other end it reads as 0.
        {L"ab", L"00", L"05", L"00", AMPM_NONE, AMPM_PM, L"ab", L"05"},
        {L"05", L"00", L"x", L"00", AMPM_PM, AMPM_NONE, L"05", L"x"},
        {L"ab", L"00", L"05", L"00", AMPM_PM, AMPM_NONE, L"ab", L"17"},
    };
    for (const auto& c : cases) {
        std::wstring startHour = c.startHour, startMinute = c.startMinute, startSecond = L"00";
        std::wstring endHour = c.endHour, endMinute = c.endMinute, endSecond = L"00";
        // The minutes take part in the decision: after a 17:00 PM start, an end of 12:00 becomes
        // 24 while 12:30 stays 12.
        adjust_hour_base_on_ampm_range(startHour, startMinute, startSecond, endHour, endMinute,
                                       endSecond, c.startAmpm, c.endAmpm);
        // The trace prints the row and not the local strings, because the call may already have
        // rewritten the hours.
        SCOPED_TRACE(::testing::Message()
                     << c.startHour << ':' << c.startMinute << " (" << c.startAmpm << ") - "
                     << c.endHour << ':' << c.endMinute << " (" << c.endAmpm << ")");
        EXPECT_EQ(startHour, c.expectStart);
        EXPECT_EQ(endHour, c.expectEnd);
        // The carry rewrites hours alone; the minutes it looks at must come back unchanged.
        EXPECT_EQ(startMinute, c.startMinute);
        EXPECT_EQ(endMinute, c.endMinute);
    }
}

// The whole text has to be a short or full month name. A cut name such as Septem, a longer word
// such as Mayo, a leading blank or an accented letter gives the unset month ** instead of a near
// match. SEPT is accepted beside SEP.
TEST(ParseMon, ReadsMonthNamesInAnyCase) {
    const struct {
        const wchar_t *text, *month;
    } cases[] = {
        {L"Jan", L"01"},       {L"feb", L"02"},      {L"MAR", L"03"},      {L"Apr", L"04"},
        {L"May", L"05"},       {L"jun", L"06"},      {L"Jul", L"07"},      {L"AUG", L"08"},
        {L"Sep", L"09"},       {L"SEPT", L"09"},     {L"oct", L"10"},      {L"Nov", L"11"},
        {L"Dec", L"12"},       {L"January", L"01"},  {L"FEBRUARY", L"02"}, {L"march", L"03"},
        {L"April", L"04"},     {L"June", L"06"},     {L"JULY", L"07"},     {L"August", L"08"},
        {L"September", L"09"}, {L"October", L"10"},  {L"november", L"11"}, {L"december", L"12"},
        {L"Mayo", L"**"},      {L"", L"**"},         {L"Ja", L"**"},       {L"Septem", L"**"},
        {L" jan", L"**"},      {L"J\u00C1N", L"**"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_MON(c.text), c.month) << c.text;
}

using WeekDay = PinnedToday;

// The rows cover the leap-year rules, with 29 February 2000 existing and 1 March 1900 following 28
// February. A partly given date is completed field by field: 2024 with no month or day becomes
// 2024-05-20, a Monday.
TEST_F(WeekDay, NamesTheWeekdayOfFieldTexts) {
    const struct {
        const wchar_t *year, *month, *day, *weekday;
    } cases[] = {
        {L"2024", L"03", L"01", L"FRI"},
        {L"2000", L"02", L"29", L"TUE"},
        {L"2024", L"01", L"01", L"MON"},
        {L"2024", L"02", L"29", L"THU"},
        {L"2023", L"12", L"31", L"SUN"},
        {L"1900", L"03", L"01", L"THU"},
        {L"2024", L"03", L"16", L"SAT"},
        {L"**24", L"03", L"01", L"FRI"},
        // Missing fields take the pinned today, Wednesday 2026-05-20.
        {L"****", L"**", L"**", L"WED"},
        {L"****", L"**", L"21", L"THU"},
        {L"2024", L"**", L"**", L"MON"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(weekDay(c.year, c.month, c.day), c.weekday)
            << c.year << '-' << c.month << '-' << c.day;
    }
}

TEST_F(WeekDay, TwoDigitYearsTakeTodaysCentury) {
    // The pin has to come before the call, which reads today to find the century. The weekday
    // alone shows which century was used, since 1 March 2016 would be TUE.
    pinToday({1999, 1, 1});
    EXPECT_EQ(weekDay(L"**16", L"03", L"01"), L"WED");  // 1916-03-01
}

using StringToDate = PinnedToday;

TEST_F(StringToDate, ResolvesFieldTextsAgainstToday) {
    const struct {
        const wchar_t *year, *month, *day;
        unsigned expectYear, expectMonth, expectDay;
    } cases[] = {
        {L"2024", L"03", L"01", 2024, 3, 1},
        {L"****", L"**", L"05", 2026, 5, 5},
        {L"**16", L"**", L"**", 2016, 5, 20},
        {L"2016", L"03", L"**", 2016, 3, 20},
        // Characters beyond ASCII never read as digits.
        {L"20\u0131\u0136", L"\u0130\u0132", L"\u0131", 20, 0, 0},
    };
    for (const auto& c : cases) {
        std::wstring weekday = L"SUN";
        // The weekday passed in takes no part in the result and is not corrected: it stays SUN
        // although 2024-03-01 is a Friday.
        const Date d = string_to_date(c.year, c.month, c.day, weekday);
        // In the non-ASCII row the low bytes of the characters are digits, so cutting them down
        // would give 2016-02-01. Reading stops at the first such character instead, which leaves
        // year 20 and month and day 0.
        EXPECT_EQ(d.year, c.expectYear) << c.year;
        EXPECT_EQ(d.month, c.expectMonth) << c.month;
        EXPECT_EQ(d.day, c.expectDay) << c.day;
        EXPECT_EQ(weekday, L"SUN");
    }
}

// The Date supplies the calendar, while the texts decide which fields are written and in what
// form. An unset year or month stays unset, a two-digit year keeps its asterisks, so **99 becomes
// **00, and a four-digit year is padded, as in 0006. The weekday steps from its own text and not
// from the Date: 2024-03-15 is a Friday, yet SUN becomes MON.
TEST(Tomorrow, MovesTheGivenFieldsToTheNextDay) {
    const struct {
        Date date;
        const wchar_t *year, *month, *day, *weekday;
        const wchar_t *expectYear, *expectMonth, *expectDay, *expectWeekday;
    } cases[] = {
        {{2024, 2, 28}, L"2024", L"02", L"28", L"WED", L"2024", L"02", L"29", L"THU"},
        {{2023, 12, 31}, L"**23", L"12", L"31", L"***", L"**24", L"01", L"01", L"***"},
        {{2024, 3, 15}, L"****", L"**", L"15", L"SUN", L"****", L"**", L"16", L"MON"},
        {{2099, 12, 31}, L"**99", L"12", L"31", L"THU", L"**00", L"01", L"01", L"FRI"},
        {{5, 12, 31}, L"0005", L"12", L"31", L"SAT", L"0006", L"01", L"01", L"SUN"},
        {{2024, 1, 9}, L"2024", L"01", L"09", L"TUE", L"2024", L"01", L"10", L"WED"},
        // A weekday that is not a code stays as it is.
        {{2024, 1, 9}, L"2024", L"01", L"09", L"Tue", L"2024", L"01", L"10", L"Tue"},
    };
    for (const auto& c : cases) {
        std::wstring year = c.year, month = c.month, day = c.day, weekday = c.weekday;
        tomorrow(c.date, year, month, day, weekday);
        SCOPED_TRACE(::testing::Message()
                     << c.year << '-' << c.month << '-' << c.day << ' ' << c.weekday);
        EXPECT_EQ(year, c.expectYear);
        EXPECT_EQ(month, c.expectMonth);
        EXPECT_EQ(day, c.expectDay);
        EXPECT_EQ(weekday, c.expectWeekday);
    }
}

// The step to 29 February shows in the texts alone; the Date passed in still reads 28 February
// afterwards.
TEST(Tomorrow, LeavesTheCallersDateAlone) {
    const Date date(2024, 2, 28);
    std::wstring year = L"2024", month = L"02", day = L"28", weekday = L"WED";
    tomorrow(date, year, month, day, weekday);
    EXPECT_EQ(date, Date(2024, 2, 28));
}

TEST(NextWeekday, StepsThroughTheWeekInCalendarOrder) {
    const wchar_t* const week[7] = {L"MON", L"TUE", L"WED", L"THU", L"FRI", L"SAT", L"SUN"};
    for (unsigned i = 0; i < 7; ++i) {
        // The entry of week is a bare pointer, so the other side is made a std::wstring to compare
        // characters and not addresses.
        EXPECT_EQ(std::wstring(nextWeekdayTable[i].day), week[i]);
        // The modulo closes the week: for SUN, i is 6 and (6 + 1) % 7 is 0, which is MON.
        EXPECT_EQ(std::wstring(nextWeekdayTable[i].next), week[(i + 1) % 7]);
        EXPECT_EQ(nextWeekdayOf(week[i]), week[(i + 1) % 7]);
        EXPECT_TRUE(isWeekdayCode(week[i]));
    }
    // Codes match whole and in upper case only. Any other text is returned unchanged, so an unset
    // weekday passes through a day step as ***.
    for (const wchar_t* other : {L"***", L"mon", L"", L"MONDAY"}) {
        EXPECT_EQ(nextWeekdayOf(other), other);
        EXPECT_FALSE(isWeekdayCode(other)) << other;
    }
}

// Each half is 17 characters: four for the year, two each for month and day, three for the weekday
// and six for the time. The halves are joined by a hyphen. In the second row plain narrowing would
// yield 2240-01, which looks like real digits, so question marks take their place.
TEST(FieldString, JoinsTheHalvesNarrowed) {
    const struct {
        const wchar_t *start, *end;
        const char* expected;
    } cases[] = {
        {L"20240305TUE******", L"****0307*********", "20240305TUE******-****0307*********"},
        // Characters beyond ASCII do not pass for the digits they would be cut down to.
        {L"2\u0132\u01340", L"\u0130\u0131", "2??0-??"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(field_string(c.start, c.end), c.expected) << c.start;
    // A single date or time has an end half of seventeen '*'.
    EXPECT_EQ(field_string(L"***********093000"), "***********093000-*****************");
}

// Points of a path whose nodes carry the given names, in order.
class NamedPath : public ::testing::Test {
  protected:
    // The Points hold raw pointers to nodes owned by the fixture, so they are valid only during
    // the test. Growing the vector moves the unique_ptrs but not the Nodes, which keeps earlier
    // pointers good.
    std::vector<NetworkPath::Point> path(std::initializer_list<const wchar_t*> names) {
        std::vector<NetworkPath::Point> points;
        for (const wchar_t* name : names) {
            nodes.push_back(std::make_unique<Node>(name, static_cast<int>(nodes.size()), nullptr,
                                                   nullptr, 0.0f));
            NetworkPath::Point point;
            point.node = nodes.back().get();
            // The number is the count of nodes made so far in this test, starting at 1. It runs on
            // over several calls of path, so a text is not repeated within a test.
            point.text = std::wstring(name) + L"#" + std::to_wstring(nodes.size());
            points.push_back(point);
        }
        return points;
    }

    static std::vector<std::wstring> texts(const std::vector<NetworkPath::Point>& points) {
        std::vector<std::wstring> result;
        for (const auto& p : points)
            result.push_back(p.text);
        return result;
    }

    std::vector<std::unique_ptr<Node>> nodes;
};

using Texts = std::vector<std::wstring>;

TEST_F(NamedPath, FindNodeReturnsTheFirstPointSoNamed) {
    const auto points = path({L"P", L"DUR", L"Q", L"DUR"});
    // Comparing addresses shows that the result points into the caller's vector and is not a copy,
    // so it lasts only as long as that vector is left unchanged.
    EXPECT_EQ(find_node(points, L"DUR"), &points[1]);
    EXPECT_EQ(find_node(points, L"P"), &points[0]);
    EXPECT_EQ(find_node(points, L"R"), nullptr);
    EXPECT_EQ(find_node({}, L"P"), nullptr);
}

// The split Point itself goes to neither side. With DUR at the second and fourth place, the
// forward split drops DUR#2 and keeps DUR#4 in the after part, and the backward split does the
// reverse.
TEST_F(NamedPath, SplitsAtTheFirstOrLastPointSoNamed) {
    const auto points = path({L"P", L"DUR", L"Q", L"DUR", L"R"});
    const struct {
        bool backward;
        const wchar_t* name;
        Texts before, after;
    } cases[] = {
        {false, L"DUR", {L"P#1"}, {L"Q#3", L"DUR#4", L"R#5"}},
        {true, L"DUR", {L"P#1", L"DUR#2", L"Q#3"}, {L"R#5"}},
        {false, L"P", {}, {L"DUR#2", L"Q#3", L"DUR#4", L"R#5"}},
        {true, L"R", {L"P#1", L"DUR#2", L"Q#3", L"DUR#4"}, {}},
        // Without such a Point the last one is the split.
        {false, L"AND", {L"P#1", L"DUR#2", L"Q#3", L"DUR#4"}, {}},
        {true, L"AND", {L"P#1", L"DUR#2", L"Q#3", L"DUR#4"}, {}},
    };
    for (const auto& c : cases) {
        std::vector<NetworkPath::Point> before, after;
        (c.backward ? split_matching_result_from_backward : split_matching_result)(points, c.name,
                                                                                   before, after);
        SCOPED_TRACE(::testing::Message() << (c.backward ? "backward " : "") << c.name);
        EXPECT_EQ(texts(before), c.before);
        EXPECT_EQ(texts(after), c.after);
    }
}

// The outputs are added to and not cleared, so a caller that reuses a vector keeps its old Points
// in front.
TEST_F(NamedPath, SplitAppendsAndLeavesOutputsAloneForAnEmptyPath) {
    const auto points = path({L"P", L"DUR", L"Q"});
    // These calls continue the numbering of the first path, which used 1 to 3, hence X#4 and Y#5
    // below.
    auto before = path({L"X"});
    auto after = path({L"Y"});
    split_matching_result(points, L"DUR", before, after);
    EXPECT_EQ(texts(before), (Texts{L"X#4", L"P#1"}));
    EXPECT_EQ(texts(after), (Texts{L"Y#5", L"Q#3"}));

    // An empty path has no last Point to fall back on, so neither function may touch its outputs;
    // the one Point already in emptyBefore has to survive.
    for (auto split : {split_matching_result, split_matching_result_from_backward}) {
        std::vector<NetworkPath::Point> emptyBefore = path({L"X"}), emptyAfter;
        split({}, L"DUR", emptyBefore, emptyAfter);
        EXPECT_EQ(emptyBefore.size(), 1u);
        EXPECT_TRUE(emptyAfter.empty());
    }
}

// The only Point is the split either way: DUR matches it by name, and AND falls back to the last
// Point, which is the same one.
TEST_F(NamedPath, ASinglePointGoesToNeitherSide) {
    const auto points = path({L"DUR"});
    for (const wchar_t* name : {L"DUR", L"AND"}) {
        std::vector<NetworkPath::Point> before, after;
        split_matching_result_from_backward(points, name, before, after);
        EXPECT_TRUE(before.empty()) << name;
        EXPECT_TRUE(after.empty()) << name;
    }
}

}  // namespace
}  // namespace OMNA
