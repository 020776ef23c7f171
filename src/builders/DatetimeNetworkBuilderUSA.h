// The USA date-and-time network: its keyword tables, the builder with its node tests and its
// grammar kept as path tables, and the parsers that turn a matched path into date-time field
// strings.
#ifndef OMNA_BUILDERS_DATETIME_NETWORK_BUILDER_USA_H
#define OMNA_BUILDERS_DATETIME_NETWORK_BUILDER_USA_H

#include <map>
#include <string>
#include <vector>

#include "network/NetworkPath.h"

namespace OMNA {

class ConversionMap;
class NodeFactory;
class NodeNetwork;
class ProtoType;

// The words that the USA date-and-time network and its parsers read.
struct DatetimeKeywordsUSA {
    std::vector<std::wstring> amWords;
    std::vector<std::wstring> pmWords;
    // Lower-case weekday word to weekday code ("tues" to "TUE").
    std::map<std::wstring, std::wstring> weekdayMap;
    // Words that may stand right before a date (the whole text before it).
    std::vector<std::wstring> lookBehindWords;
    // Words that may follow a date; the forms with a lower-case l stand for a misread I.
    std::vector<std::wstring> lookAheadWords;
    std::vector<std::wstring> monthWords;
    std::vector<std::wstring> weekdayWords;
    // The AM words, then the PM words.
    std::vector<std::wstring> ampmWords;
};

extern const DatetimeKeywordsUSA usaPattern;

// Fills the fields that the Points supply, by the names of their nodes; an AM or PM word then
// moves the hour. `ampm` receives the code of the last AM or PM word.
void retrieve_datetime(std::wstring& year, std::wstring& month, std::wstring& day,
                       std::wstring& weekday, std::wstring& hour, std::wstring& minute,
                       std::wstring& second, unsigned& ampm,
                       const std::vector<NetworkPath::Point>& points);

class DatetimeNetworkBuilderUSA {
  public:
    // The node prototypes and networks of one build. Where the grammar writes a separator
    // by its node name, the member says which characters it takes; "Opt" marks one that may
    // match nothing.
    struct ProtoTypes {
        ProtoType *MM, *DD, *MM2, *DD2, *DDst, *DDnd, *DDrd, *DDth, *st, *nd, *rd, *th;
        // Ordinal day.
        ProtoType* N1;
        ProtoType *YYYY, *YY, *MON, *DDDAY, *hh, *mm, *ss, *hh2, *mm2, *AMPM;
        ProtoType* dot;                   // "."
        ProtoType* slash;                 // "/"
        ProtoType* dash;                  // "-"
        ProtoType* colon;                 // ":"
        ProtoType* AT;                    // "at"
        ProtoType* dotSlashDash;          // "./-"
        ProtoType* dotCommaDashOpt;       // ".,- "
        ProtoType* dotCommaOpt;           // "., "
        ProtoType* dotColon;              // ".:"
        ProtoType* dotDash;               // ".-"
        ProtoType* dotOpt;                // ". "
        ProtoType* AND;                   // "AND"
        ProtoType* DUR;                   // "DUR"
        ProtoType* dotColonDashCommaOpt;  // ".:-, "
        ProtoType* colonCommaOpt;         // ":, "
        ProtoType *MF, *WKD, *LB, *LA, *LBR, *LAR;
        // Date, weekday with date, time, date with time, time range, and the top network.
        ProtoType *N2, *N3, *N4, *N5, *N6, *top;
    };

    // One path as data: its elements (node or network prototypes) in order and the parser
    // its end nodes carry.
    struct Path {
        std::vector<ProtoType*> elements;
        PathParser parser;
    };

    // The paths of one network in push order, and whether the network is merged after them.
    struct PathTable {
        ProtoType* network;
        std::vector<Path> paths;
        bool optimize;
    };

    DatetimeNetworkBuilderUSA();
    DatetimeNetworkBuilderUSA(const DatetimeNetworkBuilderUSA&) = delete;
    DatetimeNetworkBuilderUSA& operator=(const DatetimeNetworkBuilderUSA&) = delete;
    virtual ~DatetimeNetworkBuilderUSA();

    // Builds the network once and returns the top network, owned by `factory`.
    NodeNetwork* buildNetwork();

    // The conversion map, the node prototypes and the networks, created through `factory` in
    // the order that fixes their ids.
    static ProtoTypes createProtoTypes(NodeFactory& factory);
    // The grammar: every network's paths, in the order the networks are filled.
    static std::vector<PathTable> pathTables(const ProtoTypes& p);

    // Node tests. Each appends one empty Point of length 0 when it accepts the position.
    static void LOOKBEHIND_DATE(const std::wstring& text, unsigned pos, ConversionMap* map,
                                std::vector<NetworkPath::Point>& out, float weight);
    static void LOOKAHEAD_DATE(const std::wstring& text, unsigned pos, ConversionMap* map,
                               std::vector<NetworkPath::Point>& out, float weight);
    static void LOOKBEHIND_DATERANGE(const std::wstring& text, unsigned pos, ConversionMap* map,
                                     std::vector<NetworkPath::Point>& out, float weight);
    static void LOOKAHEAD_DATERANGE(const std::wstring& text, unsigned pos, ConversionMap* map,
                                    std::vector<NetworkPath::Point>& out, float weight);
    // Always appends a Point whose text is one blank; no node uses it.
    static void SPACE(const std::wstring& text, unsigned pos, ConversionMap* map,
                      std::vector<NetworkPath::Point>& out, float weight);

    // Path parsers: the date-time field strings of a matched path.
    static std::vector<std::string> PARSE_DATETIME(std::vector<NetworkPath::Point>& points);
    static std::vector<std::string> PARSE_MULTIPLE_SPOT(std::vector<NetworkPath::Point>& points);
    static std::vector<std::string> PARSE_DATETIME_DUR_DATETIME(
        std::vector<NetworkPath::Point>& points);
    static std::vector<std::string> PARSE_WEEK_WEEK_TIME_TIME(
        std::vector<NetworkPath::Point>& points);
    static std::vector<std::string> PARSE_WDATE_WDATE_TIME_TIME(
        std::vector<NetworkPath::Point>& points);
    static std::vector<std::string> PARSE_WEEK_DATE_TIME(std::vector<NetworkPath::Point>& points);
    static std::vector<std::string> PARSE_WEEK_DATE_TIME_TIME(
        std::vector<NetworkPath::Point>& points);

    NodeFactory* factory;
};

}  // namespace OMNA

#endif  // OMNA_BUILDERS_DATETIME_NETWORK_BUILDER_USA_H
