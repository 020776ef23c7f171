// What the China and Korea date-and-time builders share: their number node prototypes, the
// start and end fields of a date-time field string, and the reading of a matched path into
// both halves at once (the first value of a kind is the start, the second the end).
#ifndef OMNA_BUILDERS_DATETIME_PAIRS_H
#define OMNA_BUILDERS_DATETIME_PAIRS_H

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "network/NetworkPath.h"

namespace OMNA {

class ConversionMap;
class NodeFactory;
class ProtoType;

// The prototypes YYYY, YY, MM, DD, hh, mm and ss, whose tests read digits.
struct DatetimeNumberNodes {
    ProtoType* YYYY;
    ProtoType* YY;
    ProtoType* MM;
    ProtoType* DD;
    ProtoType* hh;
    ProtoType* mm;
    ProtoType* ss;
};

// Creates the number prototypes in that order, all with the digit map.
DatetimeNumberNodes createDatetimeNumberNodes(NodeFactory& factory, ConversionMap* digitMap);

enum DatetimeField : unsigned {
    FIELD_YEAR,
    FIELD_MONTH,
    FIELD_DAY,
    FIELD_WEEKDAY,
    FIELD_HOUR,
    FIELD_MINUTE,
    FIELD_SECOND,
    FIELD_COUNT
};

// The start and the end of every field, side by side, unset to begin with.
struct DatetimePairs {
    DatetimePairs();

    std::wstring& start(DatetimeField f) { return fields[f][0]; }
    std::wstring& end(DatetimeField f) { return fields[f][1]; }

    // Whether both halves name the same date (`same_date`).
    bool sameDate() const;
    // Start fields, '-', end fields, as the 35 narrow characters of a field string.
    std::string compose() const;

    std::wstring fields[FIELD_COUNT][2];
};

// What a node of a date-and-time path tells, found by the node's name.
enum class DatetimePart {
    Year,
    ShortYear,
    Month,
    Day,
    Weekday,
    Hour,
    Minute,
    Second,
    Ampm,
    // A word that stands for the first month or the first day.
    FirstMonth,
    FirstDay,
};

// What one Point of a path writes: a value into a field.
struct FieldValue {
    DatetimeField field;
    std::wstring value;
};

// How a locale reads its paths.
struct DatetimeReading {
    // The part of every node name that tells one; other nodes are passed over.
    std::map<std::wstring, DatetimePart> parts;
    // Weekday words (lower-cased) to weekday codes; a word without an entry sets nothing.
    const std::map<std::wstring, std::wstring>& weekdays;
    // AM/PM words to their ampm codes.
    std::map<std::wstring, unsigned> ampmCodes;
    // The code of an AM/PM word without an entry; none when such a word sets no code.
    std::optional<unsigned> otherAmpmCode;

    // The part of a Point's node, if it tells one.
    const DatetimePart* partOf(const NetworkPath::Point& point) const;
    // Whether the Point's node is the AM/PM word.
    bool isAmpm(const NetworkPath::Point& point) const;
    // What the Point writes, by its node's part: a number with a leading "0" when it has one
    // digit, a two-digit year after "**", a weekday word as its code, "01" for the word of the
    // first month or day. False for an AM/PM word, a weekday word without a code and a node
    // that tells no part.
    bool valueOf(const NetworkPath::Point& point, FieldValue& out) const;
    // The weekday code of a word (with 'A' to 'Z' lowered); NULL for a word without one.
    const std::wstring* weekdayOf(const std::wstring& word) const;
    // The ampm code that a word of the AM/PM node sets, if it sets one.
    std::optional<unsigned> ampmOf(const std::wstring& word) const;
};

// The parts of the number nodes and of "ampm", with a locale's own nodes added.
std::map<std::wstring, DatetimePart> datetime_parts(
    std::initializer_list<std::pair<const std::wstring, DatetimePart>> own);

// The codes of the English AM/PM words, with a locale's own words added.
std::map<std::wstring, unsigned> ampm_codes(
    std::initializer_list<std::pair<const std::wstring, unsigned>> own);

// The leading decimal digits of a text as a number; 0 when it starts with none.
unsigned leading_number(const std::wstring& text);

// The hour a marker makes of `hour`: AM takes 12 from an hour above 11, PM adds 12 to an hour
// up to 12, the daytime word adds 12 to an hour up to 11.
unsigned hour_with_ampm(unsigned hour, unsigned ampm);

// Reads a whole path: each field pointer points to a start and an end, and each value of a
// kind goes to the next of the two (a third is dropped). A running ampm code, set by AM/PM
// words, applies to every later hour; on the end hour the code carried from the start
// applies only when the end half has no AM/PM word of its own and the range does not invert.
void read_datetime_pairs(std::wstring* year, std::wstring* month, std::wstring* day,
                         std::wstring* weekday, std::wstring* hour, std::wstring* minute,
                         std::wstring* second, const std::vector<NetworkPath::Point>& points,
                         const DatetimeReading& reading);

}  // namespace OMNA

#endif  // OMNA_BUILDERS_DATETIME_PAIRS_H
