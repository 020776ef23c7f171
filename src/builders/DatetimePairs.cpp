// The number prototypes and the two-halves reading shared by the China and Korea
// date-and-time builders.
#include "builders/DatetimePairs.h"

#include "builders/DatetimeFields.h"
#include "builders/NetworkTables.h"
#include "model/Characters.h"
#include "network/Node.h"

namespace OMNA {

namespace {

// Creates the number nodes and later turns the Points matched by them back into start and end
// fields, the node name being the link between the two steps. A path is read once, left to right:
// `DatetimeReading` classes each Point by name, AM/PM words change a running state, and other
// values go to the next free half of their field. Hours pass through that state first, so the
// order of the Points matters. `DatetimePairs` supplies fixed-width placeholders for fields that
// no Point fills and joins both halves into one string.
const wchar_t* const unsetFields[FIELD_COUNT] = {L"****", L"**", L"**", L"***",
                                                 L"**",   L"**", L"**"};

// The words "1" to "12", then "01" to "12".
std::vector<std::wstring> monthNumbers() {
    std::vector<std::wstring> numbers;
    for (int m = 1; m <= 12; ++m)
        numbers.push_back(std::to_wstring(m));
    for (int m = 1; m <= 12; ++m)
        numbers.push_back(two_digits(std::to_wstring(m)));
    return numbers;
}

// One field's start and end, written in turn; a value beyond the end is dropped.
class FieldPair {
  public:
    explicit FieldPair(std::wstring* pair) : pair(pair) {}

    void write(const std::wstring& value) {
        // The count belongs to one field, so a value's half depends only on how many values of
        // that field came before, not on any separator. A half that gets no value keeps what the
        // caller put there.
        if (written < 2) pair[written++] = value;
    }
    unsigned count() const { return written; }

  private:
    std::wstring* pair;
    unsigned written = 0;
};

// The running ampm code of a path and what the start half made of it.
struct AmpmState {
    unsigned code = AMPM_NONE;
    unsigned startHour = 0;
    // An AM/PM word stood after the start hour.
    bool endHasOwnCode = false;
};

// Converts the hour with the running code, then checks an end hour against the start. With AM
// before "11" and "12", the start is 11 and the end becomes 0; as 0 < 11 and the end has no
// marker, 12 is kept. With AM 11 and PM 2, the end has its own marker and becomes 14.
void readHour(FieldPair& hour, const std::wstring& text, AmpmState& ampm) {
    const unsigned read = leading_number(text);
    unsigned value = hour_with_ampm(read, ampm.code);
    if (hour.count() == 0) {
        ampm.startHour = value;
    } else if (!ampm.endHasOwnCode && value < ampm.startHour) {
        // The start's marker would put the end before the start.
        value = read;
    }
    // Padded again because a marker can shorten the number: 13 under AM becomes 1, written "01".
    hour.write(two_digits(std::to_wstring(value)));
}

}  // namespace

// The names given here are the keys that `datetime_parts` looks up, so a renamed node would be
// passed over when a path is read. The patterns bound the digits: years 1900 to 2099, days 1 to 31
// without "00", hours up to 24, minutes and seconds up to 60.
DatetimeNumberNodes createDatetimeNumberNodes(NodeFactory& factory, ConversionMap* digitMap) {
    DatetimeNumberNodes n;
    n.YYYY = factory.createNodeProtoType(L"YYYY", regexes(L"19[0-9]{2}|20[0-9]{2}"), digitMap);
    n.YY = factory.createNodeProtoType(L"YY", regexes(L"[0-9]{2}"), digitMap);
    n.MM = factory.createNodeProtoType(L"MM", words(monthNumbers()), digitMap);
    n.DD =
        factory.createNodeProtoType(L"DD", regexes(L"[1-9]", L"0[1-9]|[12][0-9]|3[01]"), digitMap);
    n.hh = factory.createNodeProtoType(L"hh", regexes(L"2[0-4]|[01][0-9]", L"[0-9]"), digitMap);
    n.mm = factory.createNodeProtoType(L"mm", regexes(L"60|[0-5][0-9]", L"[0-9]"), digitMap);
    n.ss = factory.createNodeProtoType(L"ss", regexes(L"60|[0-5][0-9]", L"[0-9]"), digitMap);
    return n;
}

DatetimePairs::DatetimePairs() {
    for (unsigned f = 0; f < FIELD_COUNT; ++f)
        fields[f][0] = fields[f][1] = unsetFields[f];
}

bool DatetimePairs::sameDate() const {
    return same_date(fields[FIELD_YEAR][0], fields[FIELD_MONTH][0], fields[FIELD_DAY][0],
                     fields[FIELD_YEAR][1], fields[FIELD_MONTH][1], fields[FIELD_DAY][1]);
}

// The order of `DatetimeField` is the layout of the string. Each half is 4+2+2+3+2+2+2 = 17
// characters, so two halves and the '-' make 35; a value of another width would shift all that
// follows it.
std::string DatetimePairs::compose() const {
    std::wstring start, end;
    for (unsigned f = 0; f < FIELD_COUNT; ++f) {
        start += fields[f][0];
        end += fields[f][1];
    }
    return field_string(start, end);
}

// The result points into `parts`, so it must not outlive this reading. NULL covers both a Point
// without a node and a name that has no entry.
const DatetimePart* DatetimeReading::partOf(const NetworkPath::Point& point) const {
    if (point.node == nullptr) return nullptr;
    const auto found = parts.find(point.node->name);
    return found == parts.end() ? nullptr : &found->second;
}

bool DatetimeReading::isAmpm(const NetworkPath::Point& point) const {
    const DatetimePart* part = partOf(point);
    return part != nullptr && *part == DatetimePart::Ampm;
}

// `out` is written only when the result is true.
bool DatetimeReading::valueOf(const NetworkPath::Point& point, FieldValue& out) const {
    const DatetimePart* part = partOf(point);
    if (part == nullptr) return false;
    const std::wstring& text = point.text;
    switch (*part) {
        case DatetimePart::Year:
            out = {FIELD_YEAR, text};
            return true;
        case DatetimePart::ShortYear:
            // The two stars stand for the unknown century and keep the year four wide: "15"
            // becomes "**15".
            out = {FIELD_YEAR, L"**" + text};
            return true;
        case DatetimePart::Month:
            out = {FIELD_MONTH, two_digits(text)};
            return true;
        case DatetimePart::Day:
            out = {FIELD_DAY, two_digits(text)};
            return true;
        case DatetimePart::Hour:
            out = {FIELD_HOUR, two_digits(text)};
            return true;
        case DatetimePart::Minute:
            out = {FIELD_MINUTE, two_digits(text)};
            return true;
        case DatetimePart::Second:
            out = {FIELD_SECOND, two_digits(text)};
            return true;
        case DatetimePart::FirstMonth:
            out = {FIELD_MONTH, L"01"};
            return true;
        case DatetimePart::FirstDay:
            out = {FIELD_DAY, L"01"};
            return true;
        case DatetimePart::Weekday:
            if (const std::wstring* code = weekdayOf(text)) {
                out = {FIELD_WEEKDAY, *code};
                return true;
            }
            return false;
        // An AM/PM word fills no field; `read_datetime_pairs` handles it before asking for a
        // value.
        case DatetimePart::Ampm:
            return false;
    }
    return false;
}

const std::wstring* DatetimeReading::weekdayOf(const std::wstring& word) const {
    // Only the word is lowered, so the keys of `weekdays` must already be in lower case.
    const auto found = weekdays.find(asciiLower(word));
    return found == weekdays.end() ? nullptr : &found->second;
}

std::optional<unsigned> DatetimeReading::ampmOf(const std::wstring& word) const {
    // The match is case-sensitive, unlike that of weekdays: "aM" has no entry among the English
    // words and gets `otherAmpmCode`, unless the locale adds it.
    const auto found = ampmCodes.find(word);
    if (found == ampmCodes.end()) return otherAmpmCode;
    return found->second;
}

std::map<std::wstring, DatetimePart> datetime_parts(
    std::initializer_list<std::pair<const std::wstring, DatetimePart>> own) {
    std::map<std::wstring, DatetimePart> parts = {
        {L"YYYY", DatetimePart::Year}, {L"YY", DatetimePart::ShortYear},
        {L"MM", DatetimePart::Month},  {L"DD", DatetimePart::Day},
        {L"hh", DatetimePart::Hour},   {L"mm", DatetimePart::Minute},
        {L"ss", DatetimePart::Second}, {L"ampm", DatetimePart::Ampm},
    };
    // `insert` keeps existing entries, so a locale can add node names but cannot give a shared
    // name another part.
    parts.insert(own);
    return parts;
}

std::map<std::wstring, unsigned> ampm_codes(
    std::initializer_list<std::pair<const std::wstring, unsigned>> own) {
    std::map<std::wstring, unsigned> codes = {
        {L"AM", AMPM_AM}, {L"Am", AMPM_AM}, {L"am", AMPM_AM},
        {L"PM", AMPM_PM}, {L"Pm", AMPM_PM}, {L"pm", AMPM_PM},
    };
    // As with the parts, a locale's entry for a word already listed is ignored.
    codes.insert(own);
    return codes;
}

// Stops at the first character that is not '0' to '9', so "09" gives 9 and "12x" gives 12. There
// is no overflow check; long digit runs wrap around.
unsigned leading_number(const std::wstring& text) {
    unsigned value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') break;
        value = value * 10 + static_cast<unsigned>(c - L'0');
    }
    return value;
}

// The three limits differ at noon: 12 becomes 0 under AM but stays 12 under the daytime word.
// Hours outside a marker's limit pass unchanged, such as 15 under PM.
unsigned hour_with_ampm(unsigned hour, unsigned ampm) {
    if (ampm == AMPM_AM && hour > 11) return hour - 12;
    if (ampm == AMPM_PM && hour <= 12) return hour + 12;
    if (ampm == AMPM_DAYTIME && hour <= 11) return hour + 12;
    return hour;
}

void read_datetime_pairs(std::wstring* year, std::wstring* month, std::wstring* day,
                         std::wstring* weekday, std::wstring* hour, std::wstring* minute,
                         std::wstring* second, const std::vector<NetworkPath::Point>& points,
                         const DatetimeReading& reading) {
    // Must follow the order of `DatetimeField`, since the array is indexed by field.
    FieldPair pairs[FIELD_COUNT] = {FieldPair(year),    FieldPair(month), FieldPair(day),
                                    FieldPair(weekday), FieldPair(hour),  FieldPair(minute),
                                    FieldPair(second)};
    AmpmState ampm;
    for (const NetworkPath::Point& p : points) {
        // `field` has no value until `valueOf` returns true, so `v` is read only in that branch.
        FieldValue v;
        if (reading.isAmpm(p)) {
            const std::optional<unsigned> code = reading.ampmOf(p.text);
            // A word without a code leaves both the running code and the end's flag as they were.
            if (!code) continue;
            ampm.code = *code;
            // Once a start hour is written, a marker counts as the end's own, and the end hour
            // then takes its conversion even if it falls before the start. The start hour already
            // written is not changed.
            if (pairs[FIELD_HOUR].count() > 0) ampm.endHasOwnCode = true;
        } else if (reading.valueOf(p, v)) {
            if (v.field == FIELD_HOUR)
                readHour(pairs[FIELD_HOUR], v.value, ampm);
            else
                pairs[v.field].write(v.value);
        }
    }
}

}  // namespace OMNA
