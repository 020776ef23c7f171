// The USA date-and-time parsers on real matched paths of the built network, with today pinned:
// the field strings of single dates and times, ranges, lists, weekday walks and date walks.
#include <gtest/gtest.h>

#include <memory>

#include "builders/DatetimeNetworkUSAFixture.h"

namespace OMNA {
namespace {

using testing::Builder;
using testing::Strings;
using testing::UsaDatetimeNetwork;
using testing::Words;

struct ParseCase {
    Words words;
    // The top row whose paths give the strings.
    int row;
    // Strings of one parse, in order. An empty list still demands something: an empty list must be
    // among the results, so finding no result at all fails the case.
    Strings expected;
};

// Passes when the expected list is among the results, whatever else is there. Inside a list the
// order counts. The set merges equal readings, so the count is 0 or 1.
void expectParses(const ParseCase& c, const std::set<Strings>& results, const std::string& about) {
    std::string got;
    for (const Strings& strings : results) {
        got += "\n  [";
        for (const std::string& s : strings)
            got += " " + s;
        got += " ]";
    }
    EXPECT_EQ(results.count(c.expected), 1u) << about << "\nparsed:" << got;
}

class DatetimeParsersUSA : public UsaDatetimeNetwork {
  protected:
    void check(const std::vector<ParseCase>& cases) {
        for (const ParseCase& c : cases)
            expectParses(c, parsesByRow(c.words, c.row), describe(c.words));
    }
};

// The unset second half of a string. A half has 17 characters: year 4, month 2, day 2, weekday 3,
// then hour, minute and second with 2 each. Fields not read stay asterisks, so 9:30 pm without a
// date is 11 asterisks and 213000.
const std::string noEnd = "-*****************";

// "1O/2S/2O15" is read as 10/25/2015, O for 0 and S for 5. A two-digit year keeps two asterisks in
// front instead of getting a century. With AM or PM, 9 pm becomes 21 and 12 am becomes 00, while
// 12 pm and 13 pm keep their number.
TEST_F(DatetimeParsersUSA, SingleDatesAndTimes) {
    check({
        // No time: minute and second stay unset.
        {{L"12/25/2015"}, 1, {"20151225*********" + noEnd}},
        {{L"12.25.15"}, 1, {"**151225*********" + noEnd}},
        {{L"1O/2S/2O15"}, 1, {"20151025*********" + noEnd}},
        {{L"Dec", L"25", L"2015"}, 1, {"20151225*********" + noEnd}},
        {{L"Sept", L"3rd"}, 1, {"****0903*********" + noEnd}},
        {{L"Mon,", L"12/21"}, 2, {"****1221MON******" + noEnd}},
        {{L"12/21", L"Tuesdays"}, 2, {"****1221TUE******" + noEnd}},
        // The hour is padded and moved by 12, and the missing second becomes 00.
        {{L"9:30", L"pm"}, 3, {"***********213000" + noEnd}},
        {{L"12", L"am"}, 3, {"***********000000" + noEnd}},
        {{L"12", L"pm"}, 3, {"***********120000" + noEnd}},
        {{L"13", L"pm"}, 3, {"***********130000" + noEnd}},
        {{L"A.M.", L"11:05"}, 3, {"***********110500" + noEnd}},
        {{L"9.30.15"}, 3, {"***********093015" + noEnd}},
        {{L"Dec", L"25,", L"2015", L"at", L"9:30", L"pm"}, 4, {"20151225***213000" + noEnd}},
        {{L"Fri", L"at", L"9am"}, 4, {"********FRI090000" + noEnd}},
    });
}

// The rows differ in where the year stands: after the days, absent, or in front. Month and year
// are written once and go into both strings; the 4th, between the 3rd and 5th, does not appear.
TEST_F(DatetimeParsersUSA, ListsOfDaysGiveOneStringPerDay) {
    check({
        {{L"Dec", L"3rd", L"and", L"5th", L"2015"},
         5,
         {"20151203*********" + noEnd, "20151205*********" + noEnd}},
        {{L"Dec", L"3", L"&", L"5"}, 6, {"****1203*********" + noEnd, "****1205*********" + noEnd}},
        {{L"2015", L"Dec", L"3", L"&", L"5"},
         7,
         {"20151203*********" + noEnd, "20151205*********" + noEnd}},
    });
}

// A field written at one end can fill the other. In "1-5pm" the start becomes 1 + 12 = 13, which
// lies before 17; in "9-5pm" it would become 21, so 9 stays. A date in front of a time range goes
// into both halves.
TEST_F(DatetimeParsersUSA, RangesCompleteOneEndFromTheOther) {
    check({
        // The start takes the year of the end, the end the month of the start.
        {{L"Dec", L"24-26,", L"2015"}, 17, {"20151224*********-20151226*********"}},
        {{L"Dec", L"24-26"}, 16, {"****1224*********-****1226*********"}},
        {{L"24", L"to", L"26", L"Dec", L"15"}, 22, {"**151224*********-**151226*********"}},
        {{L"2015/12/24-12/26"}, 27, {"20151224*********-20151226*********"}},
        // Kept as it is read: the end takes the start's year even when that puts it first.
        {{L"Dec", L"31,", L"2015", L"-", L"Jan", L"2"}, 9, {"20151231*********-20150102*********"}},
        {{L"9:00-17:00"}, 8, {"***********090000-***********170000"}},
        // The PM of the end is not carried to a start it would put after the end.
        {{L"9-5pm"}, 8, {"***********090000-***********170000"}},
        {{L"1-5pm"}, 8, {"***********130000-***********170000"}},
        {{L"Mon-Fri"}, 12, {"********MON******-********FRI******"}},
        {{L"12/25/2015", L"9:00-17:00"}, 13, {"20151225***090000-20151225***170000"}},
    });
}

// One date with two times repeats MON in both halves. Once the end has its own date, as in 12/21
// 9:00 - 12/23 17:00, its weekday stays unset unless written, because 12/23 is not a Monday when
// 12/21 is.
TEST_F(DatetimeParsersUSA, AWeekdayIsSharedOnlyByEndsOfTheSameDate) {
    check({
        {{L"Mon", L"9:00-17:00"}, 15, {"********MON090000-********MON170000"}},
        {{L"Mon", L"12/21", L"9:00-17:00"}, 14, {"****1221MON090000-****1221MON170000"}},
        {{L"Mon", L"12/21", L"9:00", L"-", L"12/23", L"17:00"},
         11,
         {"****1221MON090000-****1223***170000"}},
        {{L"Mon", L"12/21", L"-", L"Wed", L"12/23"}, 10, {"****1221MON******-****1223WED******"}},
    });
}

// The number of strings is the steps forward from the first weekday to the last, plus one: Fri to
// Mon takes three steps and gives four strings, Tue to Mon gives seven, Sat to Sat one. The time
// range is repeated in each.
TEST_F(DatetimeParsersUSA, WeekdayRangesGiveOneStringPerWeekday) {
    check({
        {{L"Mon-Fri,", L"9:00-17:00"},
         30,
         {"********MON090000-********MON170000", "********TUE090000-********TUE170000",
          "********WED090000-********WED170000", "********THU090000-********THU170000",
          "********FRI090000-********FRI170000"}},
        // Forward through the week, wrapping after Sunday.
        {{L"Fri-Mon,", L"9:00-17:00"},
         30,
         {"********FRI090000-********FRI170000", "********SAT090000-********SAT170000",
          "********SUN090000-********SUN170000", "********MON090000-********MON170000"}},
        {{L"Tue-Mon,", L"9:00-17:00"},
         30,
         {"********TUE090000-********TUE170000", "********WED090000-********WED170000",
          "********THU090000-********THU170000", "********FRI090000-********FRI170000",
          "********SAT090000-********SAT170000", "********SUN090000-********SUN170000",
          "********MON090000-********MON170000"}},
        {{L"Sat-Sat,", L"9:00-17:00"}, 30, {"********SAT090000-********SAT170000"}},
        {{L"9:00-17:00,", L"Mon-Wed"},
         34,
         {"********MON090000-********MON170000", "********TUE090000-********TUE170000",
          "********WED090000-********WED170000"}},
        {{L"M-F:", L"9am", L"-", L"5pm"},
         37,
         {"********MON090000-********MON170000", "********TUE090000-********TUE170000",
          "********WED090000-********WED170000", "********THU090000-********THU170000",
          "********FRI090000-********FRI170000"}},
        {{L"M-Th", L"9-5pm"},
         37,
         {"********MON090000-********MON170000", "********TUE090000-********TUE170000",
          "********WED090000-********WED170000", "********THU090000-********THU170000"}},
        {{L"Weekends,", L"10:00", L"-", L"16:00"},
         38,
         {"********SAT100000-********SAT160000", "********SUN100000-********SUN160000"}},
    });
}

// First and last day are both included. With a year, an end before the start gives an empty list:
// "Dec 31-2, 2015" would run from 20151231 back to 20151202. Dec 30 to Jan 2 without a year
// crosses the year's end and gives four days.
TEST_F(DatetimeParsersUSA, DateRangesWithTimesWalkDayByDay) {
    check({
        {{L"Dec", L"21-23,", L"9:00-17:00"},
         35,
         {"****1221***090000-****1221***170000", "****1222***090000-****1222***170000",
          "****1223***090000-****1223***170000"}},
        {{L"Dec", L"31-2,", L"2015,", L"9:00-17:00"}, 36, {}},
        {{L"12/31/2015-1/1/2016,", L"9:00-17:00"},
         28,
         {"20151231***090000-20151231***170000", "20160101***090000-20160101***170000"}},
        // The weekday of the start steps along with the days.
        {{L"Mon", L"12/21", L"-", L"Wed", L"12/23,", L"9:00-17:00"},
         29,
         {"****1221MON090000-****1221MON170000", "****1222TUE090000-****1222TUE170000",
          "****1223WED090000-****1223WED170000"}},
        // Without a year the walk runs on into the next year.
        {{L"Dec", L"30", L"-", L"Jan", L"2,", L"9:00-17:00"},
         28,
         {"****1230***090000-****1230***170000", "****1231***090000-****1231***170000",
          "****0101***090000-****0101***170000", "****0102***090000-****0102***170000"}},
        // Inverted dates with years give nothing.
        {{L"12/30/2016-01/02/2016,", L"9:00-17:00"}, 28, {}},
    });
}

// Here the weekdays choose among the dates. December 21, 2015 is a Monday, so Mon-Fri keeps the
// 21st to 25th and Sat-Sun the 26th and 27th. The weekday printed belongs to the date itself,
// which is why Wed-Wed shows MON, TUE and WED.
TEST_F(DatetimeParsersUSA, WeekdaysWithADateRangeKeepTheDaysOfThoseWeekdays) {
    check({
        // The time after the date range is the start time; Saturday and Sunday are skipped.
        {{L"Mon-Fri,", L"Dec", L"21-27,", L"2015,", L"9:00"},
         32,
         {"20151221MON090000" + noEnd, "20151222TUE090000" + noEnd, "20151223WED090000" + noEnd,
          "20151224THU090000" + noEnd, "20151225FRI090000" + noEnd}},
        {{L"Sat-Sun,", L"Dec", L"21-27,", L"2015"},
         31,
         {"20151226SAT******" + noEnd, "20151227SUN******" + noEnd}},
        // Equal ends let every weekday through.
        {{L"Wed-Wed,", L"Dec", L"21-23,", L"2015"},
         31,
         {"20151221MON******" + noEnd, "20151222TUE******" + noEnd, "20151223WED******" + noEnd}},
        {{L"Thu-Fri,", L"Dec", L"21-27,", L"2015,", L"9:00-5pm"},
         33,
         {"20151224THU090000-20151224THU170000", "20151225FRI090000-20151225FRI170000"}},
    });
}

// Points of hand-made nodes, for inputs that no path of the network produces.
class HandMadePath {
  public:
    HandMadePath& add(const wchar_t* name, const wchar_t* text) {
        nodes.push_back(std::make_unique<Node>(name, 0, nullptr, nullptr, 1.5f));
        NetworkPath::Point point;
        // A bare pointer, which stays valid when the vector grows: that moves the unique_ptrs, not
        // the nodes they own.
        point.node = nodes.back().get();
        point.text = text;
        points.push_back(point);
        return *this;
    }
    std::vector<NetworkPath::Point> points;

  private:
    // Owns the nodes that the points refer to, so the points must not be used after this object is
    // gone.
    std::vector<std::unique_ptr<Node>> nodes;
};

// No hour is read, so the hour is still asterisks when PM would shift it. It must stay untouched,
// while the 2 for pm still reaches the caller through ampm.
TEST(RetrieveDatetimeUSA, AnAmOrPmWordLeavesAnHourThatIsNoNumber) {
    HandMadePath path;
    path.add(L"AMPM", L"pm");
    std::wstring year = L"****", month = L"**", day = L"**", weekday = L"***", hour = L"**",
                 minute = L"**", second = L"**";
    unsigned ampm = 0;
    retrieve_datetime(year, month, day, weekday, hour, minute, second, ampm, path.points);
    EXPECT_EQ(hour, L"**");
    EXPECT_EQ(ampm, 2u);
}

// The point after the unknown word shows that reading goes on: 3 still becomes the padded month
// 03.
TEST(RetrieveDatetimeUSA, AWeekdayWordWithoutCodeLeavesTheWeekday) {
    HandMadePath path;
    path.add(L"DDDAY", L"Someday").add(L"MM", L"3");
    std::wstring year = L"****", month = L"**", day = L"**", weekday = L"***", hour = L"**",
                 minute = L"**", second = L"**";
    unsigned ampm = 0;
    retrieve_datetime(year, month, day, weekday, hour, minute, second, ampm, path.points);
    EXPECT_EQ(weekday, L"***");
    EXPECT_EQ(month, L"03");
    EXPECT_EQ(usaPattern.weekdayMap.count(L"someday"), 0u);
}

class DatetimeParsersUSAWithoutWeekdayCodes : public testing::PinnedToday {};

// With Someday unknown, the week range has no start to walk from: the first parser gives one plain
// range with the start weekday unset and FRI at the end. The second lets both dates through,
// although neither the 26th nor the 27th is a Friday.
TEST_F(DatetimeParsersUSAWithoutWeekdayCodes, WalkNoWeekdaysAndFilterNone) {
    HandMadePath weeks;
    weeks.add(L"DDDAY", L"Someday").add(L"DUR", L"-").add(L"DDDAY", L"Fri").add(L":, ", L",");
    weeks.add(L"hh", L"9").add(L"DUR", L"-").add(L"hh", L"17");
    EXPECT_EQ(Builder::PARSE_WEEK_WEEK_TIME_TIME(weeks.points),
              Strings{"***********090000-********FRI170000"});

    HandMadePath dates;
    dates.add(L"DDDAY", L"Someday").add(L"DUR", L"-").add(L"DDDAY", L"Fri").add(L":, ", L",");
    dates.add(L"MON", L"Dec").add(L":, ", L"").add(L"DD", L"26").add(L"DUR", L"-");
    dates.add(L"DD", L"27").add(L":, ", L",").add(L"YYYY", L"2015");
    // The parentheses around the expected value keep the preprocessor from splitting the macro
    // argument at the comma between the two strings; braces do not prevent that.
    EXPECT_EQ(Builder::PARSE_WEEK_DATE_TIME(dates.points),
              (Strings{"20151226SAT******" + noEnd, "20151227SUN******" + noEnd}));
}

}  // namespace
}  // namespace OMNA
