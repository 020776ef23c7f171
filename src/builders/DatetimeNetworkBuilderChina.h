// The matching network that finds Chinese dates, times, weekdays and ranges of them, and the
// path parsers that turn its matches into date-time field strings.
#ifndef OMNA_BUILDERS_DATETIME_NETWORK_BUILDER_CHINA_H
#define OMNA_BUILDERS_DATETIME_NETWORK_BUILDER_CHINA_H

#include <map>
#include <string>
#include <vector>

#include "network/NetworkPath.h"

namespace OMNA {

class ConversionMap;
class NodeFactory;
class NodeNetwork;

// The words the China network and its parsers read.
struct DatetimePatternChina {
    // Weekday words to weekday codes ("MON" to "SUN").
    std::map<std::wstring, std::wstring> weekdayMap;
    // "0" to "9": a single date or time must not run on into one.
    std::vector<std::wstring> digitWords;
};

extern const DatetimePatternChina chnPattern;

class DatetimeNetworkBuilderChina {
  public:
    DatetimeNetworkBuilderChina();
    DatetimeNetworkBuilderChina(const DatetimeNetworkBuilderChina&) = delete;
    DatetimeNetworkBuilderChina& operator=(const DatetimeNetworkBuilderChina&) = delete;
    // Deletes the factory and with it every prototype, network, test and map built.
    virtual ~DatetimeNetworkBuilderChina();

    // Builds the network; it belongs to the factory.
    NodeNetwork* buildNetwork();

    // Accepts (with an empty Point) unless a digit follows right at the position.
    static void LOOKAHEAD_NEG_DATE(const std::wstring& text, unsigned pos, ConversionMap* map,
                                   std::vector<NetworkPath::Point>& out, float weight);

    // A single date, time or date with time.
    static std::vector<std::string> PARSE_DATETIME(std::vector<NetworkPath::Point>& points);
    // A range of dates, times or weekdays.
    static std::vector<std::string> PARSE_DATETIME_DUR_DATETIME(
        std::vector<NetworkPath::Point>& points);

    NodeFactory* factory;
};

// Fills the fields of one half from the Points; `ampm` receives the code of the last AM/PM
// word. A PM word turns an hour up to 12 into the afternoon hour.
void retrieve_datetime_chinese(std::wstring& year, std::wstring& month, std::wstring& day,
                               std::wstring& weekday, std::wstring& hour, std::wstring& minute,
                               std::wstring& second, unsigned* ampm,
                               std::vector<NetworkPath::Point>& points);

// Reads a whole path into both halves: each argument points to a start and an end field;
// the first value of a kind fills the start, the second the end.
void retrieve_datetime_china(std::wstring* year, std::wstring* month, std::wstring* day,
                             std::wstring* weekday, std::wstring* hour, std::wstring* minute,
                             std::wstring* second, std::vector<NetworkPath::Point>& points);

}  // namespace OMNA

#endif  // OMNA_BUILDERS_DATETIME_NETWORK_BUILDER_CHINA_H
