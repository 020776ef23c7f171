// The matching network that finds Korean dates, times, weekdays and ranges of them, its
// callback tests and the path parsers that turn its matches into date-time field strings.
#ifndef OMNA_BUILDERS_DATETIME_NETWORK_BUILDER_KOREA_H
#define OMNA_BUILDERS_DATETIME_NETWORK_BUILDER_KOREA_H

#include <map>
#include <string>
#include <vector>

#include "network/NetworkPath.h"

namespace OMNA {

class ConversionMap;
class NodeFactory;
class NodeNetwork;

// The words the Korea network, its callbacks and its parsers read.
struct DatetimePatternKorea {
    // Weekday words to weekday codes ("MON" to "SUN").
    std::map<std::wstring, std::wstring> weekdayMap;
    // Words that may stand right before a date.
    std::vector<std::wstring> lookBehindWords;
    // "0" to "9": a single date or time must not run on into one.
    std::vector<std::wstring> digitWords;
};

extern const DatetimePatternKorea korPattern;

class DatetimeNetworkBuilderKorea {
  public:
    DatetimeNetworkBuilderKorea();
    DatetimeNetworkBuilderKorea(const DatetimeNetworkBuilderKorea&) = delete;
    DatetimeNetworkBuilderKorea& operator=(const DatetimeNetworkBuilderKorea&) = delete;
    // Deletes the factory and with it every prototype, network, test and map built.
    virtual ~DatetimeNetworkBuilderKorea();

    // Builds the network; it belongs to the factory.
    NodeNetwork* buildNetwork();

    // Callback tests: each accepts with one empty Point or rejects with none.
    // Accepts always, covering one blank when one stands at the position.
    static void SPACE(const std::wstring& text, unsigned pos, ConversionMap* map,
                      std::vector<NetworkPath::Point>& out, float weight);
    // Rejects a digit right at the position.
    static void LOOKAHEAD_NEG_DATE(const std::wstring& text, unsigned pos, ConversionMap* map,
                                   std::vector<NetworkPath::Point>& out, float weight);
    // Rejects 간 at the position.
    static void LOOKAHEAD_SI(const std::wstring& text, unsigned pos, ConversionMap* map,
                             std::vector<NetworkPath::Point>& out, float weight);
    // Rejects 초, 중, 말, 호 or 간 at the position.
    static void LOOKAHEAD_WOL(const std::wstring& text, unsigned pos, ConversionMap* map,
                              std::vector<NetworkPath::Point>& out, float weight);
    // Accepts at the start, after a blank, or when the whole text before the position is one
    // of the look-behind words.
    static void LOOKBEHIND_DATE(const std::wstring& text, unsigned pos, ConversionMap* map,
                                std::vector<NetworkPath::Point>& out, float weight);
    // Rejects right after a digit.
    static void LOOKBEHIND_DATERANGE(const std::wstring& text, unsigned pos, ConversionMap* map,
                                     std::vector<NetworkPath::Point>& out, float weight);
    // Rejects a digit right at the position.
    static void LOOKAHEAD_DATERANGE(const std::wstring& text, unsigned pos, ConversionMap* map,
                                    std::vector<NetworkPath::Point>& out, float weight);

    // A single date, time or date with time.
    static std::vector<std::string> PARSE_DATETIME(std::vector<NetworkPath::Point>& points);
    // A range: the first value of a kind is its start, the second its end.
    static std::vector<std::string> PARSE_DATETIME_DUR_DATETIME(
        std::vector<NetworkPath::Point>& points);

    NodeFactory* factory;
};

// Reads a whole path into both halves: each argument points to a start and an end field;
// the first value of a kind fills the start, the second the end.
void retrieve_datetime_korea(std::wstring* year, std::wstring* month, std::wstring* day,
                             std::wstring* weekday, std::wstring* hour, std::wstring* minute,
                             std::wstring* second, std::vector<NetworkPath::Point>& points);

}  // namespace OMNA

#endif  // OMNA_BUILDERS_DATETIME_NETWORK_BUILDER_KOREA_H
