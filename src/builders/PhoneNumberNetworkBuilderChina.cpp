// The Chinese phone-number grammar, as path tables of node prototypes and sub-networks.
#include "builders/PhoneNumberNetworkBuilderChina.h"

#include "builders/NetworkTables.h"
#include "builders/PhoneNumberNetworkBuilderCommon.h"

namespace OMNA {

PhoneNumberNetworkBuilderChina::PhoneNumberNetworkBuilderChina() : factory(new NodeFactory()) {}

// The networks returned by buildNetwork belong to the factory, so they must not be used once the
// builder is gone.
PhoneNumberNetworkBuilderChina::~PhoneNumberNetworkBuilderChina() {
    delete factory;
}

void PhoneNumberNetworkBuilderChina::Lookahead_nonNumber(const std::wstring& text, unsigned pos,
                                                         ConversionMap*,
                                                         std::vector<NetworkPath::Point>& out,
                                                         float) {
    // A refusal pushes nothing into out; a pass pushes a Point of length 0, so the character
    // looked at is not covered.
    phone::lookAheadNonDigitAndDash(text, pos, out);
}

void PhoneNumberNetworkBuilderChina::Lookbehind_nonNumber(const std::wstring& text, unsigned pos,
                                                          ConversionMap*,
                                                          std::vector<NetworkPath::Point>& out,
                                                          float) {
    phone::lookBehindNonDigitAndDash(text, pos, out);
}

// Works from the bottom up: look-alike maps, then single-character and word nodes, then
// sub-networks for the parts of a number, and last the three results. A prototype can stand in
// many paths, so changing one changes every path that names it.
std::vector<NodeNetwork*> PhoneNumberNetworkBuilderChina::buildNetwork() {
    NodeFactory& f = *factory;

    // Look-alikes the recogniser reads in place of the characters meant.
    ConversionMap* zeroMap = conversions({{L"OQ@o", L'0'}});
    // The escapes are a black circle and the Chinese character for ten, whose shape resembles a
    // plus sign.
    ConversionMap* plusMap = conversions({{L".\u25CF\u5341", L'+'}});
    ConversionMap* oneMap = conversions({{L"l\\Li]I", L'1'}});
    // The escape is the Chinese character for one, a single horizontal stroke.
    ConversionMap* dashMap = conversions({{L"'\u4E00", L'-'}});
    // Shared by the three digit-range nodes. No character stands in two rows, so the order of the
    // rows has no effect.
    ConversionMap* digitMap = conversions({{L"OoQ@", L'0'},
                                           {L"G", L'6'},
                                           {L"B", L'8'},
                                           {L"Ss", L'5'},
                                           {L"Z", L'2'},
                                           {L"i]lL\\I", L'1'}});
    ConversionMap* openMap = conversions({{L"[", L'('}});
    // ']' is read as ')' here but as '1' in oneMap and digitMap. This works because each node has
    // its own map, so the position in the path decides the meaning.
    ConversionMap* closeMap = conversions({{L"]", L')'}});

    ProtoType* d = f.createNodeProtoType(L"0~9", new NumberMatchingDeligate(0, 9), digitMap);
    // First digit of every local number, which keeps 0 and 1 out of that place.
    ProtoType* d2to9 = f.createNodeProtoType(L"2~9", new NumberMatchingDeligate(2, 9), digitMap);
    ProtoType* d3to9 = f.createNodeProtoType(L"3~9", new NumberMatchingDeligate(3, 9), digitMap);
    ProtoType* zero = f.createNodeProtoType(L"0", words({L"0"}), zeroMap);
    ProtoType* one = f.createNodeProtoType(L"1", words({L"1"}), oneMap);
    ProtoType* china = wordNode(f, L"86");
    ProtoType* plus = f.createNodeProtoType(L"+", words({L"+"}), plusMap);
    ProtoType* open = f.createNodeProtoType(L"(", words({L"("}), openMap);
    ProtoType* close = f.createNodeProtoType(L")", words({L")"}), closeMap);

    // Two to four digits, or two digits that bring their own parentheses. No leading 0 is
    // demanded.
    ProtoType* area = network(f, {
                                     {open, d, d, close},
                                     {d, d},
                                     {d, d, d},
                                     {d, d, d, d},
                                 });
    // Three digits such as "138": a 1, then 3 to 9, then any digit.
    ProtoType* mobilePrefix = network(f, {{one, d3to9, d}});

    // With zeroMap a misread "4OO" still counts as 400.
    ProtoType* service = f.createNodeProtoType(L"service code", words({L"400", L"800"}), zeroMap);
    // Exactly one separator character; where it may be left out, the tables need a second path
    // without it. The black circle is a separator here and a look-alike of '+' in plusMap.
    ProtoType* s =
        f.createNodeProtoType(L"-_.\u25CF", words({L"-", L"_", L".", L"\u25CF"}), dashMap);

    // Each path is one way of writing the prefix, since brackets and separators have no optional
    // form. Some paths also take the digits that follow 86: "(+8610)" fits {open, plus, china, d,
    // d, close}, and the full network can then go on with local7 or local8 directly. "0086-" fits
    // the last path.
    ProtoType* country = network(f, {
                                        {plus, china},
                                        {open, plus, china, close, s},
                                        {open, plus, china, close},
                                        {open, plus, china, d, d, close, s},
                                        {open, plus, china, d, d, close},
                                        {open, plus, china, s, d, d, close},
                                        {open, china, s, d, d, close},
                                        {plus, china, close},
                                        {plus, china, s, d, d, close},
                                        {china, s, d, d, close},
                                        {china, s, d, d},
                                        {china, d, d},
                                        {plus, china, d, d},
                                        {plus, china, s},
                                        {china, s},
                                        {china},
                                        {open, china, close},
                                        {open, china, s, d, d, d, close},
                                        {china, close},
                                        {china, open, zero, close},
                                        {zero, zero, china},
                                        {zero, zero, china, s},
                                    });
    ProtoType* local7 = network(f, {{d2to9, d, d, d, d, d, d}});
    ProtoType* local8 = network(f, {{d2to9, d, d, d, d, d, d, d}});
    // The first six paths split the local number with a separator, 4-4 in three of them and 4-3 in
    // the other three: "010-2345-6789" fits {area, s, ...}. The remaining eight take it unbroken,
    // with eight or seven digits. As area varies in length, ten unbroken digits can be read as 2+8
    // or as 3+7.
    ProtoType* landline = network(f, {
                                         {open, area, close, d2to9, d, d, d, s, d, d, d, d},
                                         {area, close, d2to9, d, d, d, s, d, d, d, d},
                                         {area, s, d2to9, d, d, d, s, d, d, d, d},
                                         {open, area, close, d2to9, d, d, d, s, d, d, d},
                                         {area, close, d2to9, d, d, d, s, d, d, d},
                                         {area, s, d2to9, d, d, d, s, d, d, d},
                                         {open, area, close, local8},
                                         {area, close, local8},
                                         {area, local8},
                                         {area, s, local8},
                                         {open, area, close, local7},
                                         {area, close, local7},
                                         {area, local7},
                                         {area, s, local7},
                                     });
    // Every path adds up to eleven digits, three of them from the prefix. The groupings are 11,
    // 3-8, 3-4-4, 4-3-4 and 3-3-5, so "138-1234-5678" takes the third path.
    ProtoType* mobile = network(f, {
                                       {mobilePrefix, d, d, d, d, d, d, d, d},
                                       {mobilePrefix, s, d, d, d, d, d, d, d, d},
                                       {mobilePrefix, s, d, d, d, d, s, d, d, d, d},
                                       {mobilePrefix, d, s, d, d, d, s, d, d, d, d},
                                       {mobilePrefix, s, d, d, d, s, d, d, d, d, d},
                                   });
    // Ten digits with at least one separator, grouped 3-7, 5-5, 4-3-3, 3-3-4 or 3-2-5. The
    // unbroken form is a path of the domestic network instead.
    ProtoType* serviceNumber = network(f, {
                                              {service, s, d, d, d, d, d, d, d},
                                              {service, d, d, s, d, d, d, d, d},
                                              {service, d, s, d, d, d, s, d, d, d},
                                              {service, s, d, d, d, s, d, d, d, d},
                                              {service, s, d, d, s, d, d, d, d, d},
                                          });

    // The three returned networks are created together, then filled.
    ProtoType* local = f.createNetworkProtoType();
    ProtoType* domestic = f.createNetworkProtoType();
    ProtoType* full = f.createNetworkProtoType();
    fill(local, {{local7}, {local8}});
    // Takes the service number without separators, "4001234567", while "400-123-4567" belongs to
    // the full network. Mobile and landline numbers stand here without a country prefix.
    fill(domestic, {{service, d, d, d, d, d, d, d}, {mobile}, {landline}});
    // Besides numbers after the 86 prefix, this takes service numbers with separators, a '+' with
    // any three digits, a single digit and a local number set off by separators, and the grouping
    // 1-3-3-4 that begins with a 1.
    fill(full, {
                   {serviceNumber},
                   {country, serviceNumber},
                   {plus, d, d, d, s, d, s, local7},
                   {plus, d, d, d, s, d, s, local8},
                   {one, s, d, d, d, s, d, d, d, s, d, d, d, d},
                   {country, mobile},
                   {country, local7},
                   {country, local8},
                   {country, landline},
               });

    // Callers tell the networks apart by position only, and this order differs from the order in
    // which they are created and filled.
    return {networkOf(full), networkOf(local), networkOf(domestic)};
}

}  // namespace OMNA
