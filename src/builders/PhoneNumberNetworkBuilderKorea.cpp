// The Korean phone-number grammar, as path tables of node prototypes and sub-networks.
#include "builders/PhoneNumberNetworkBuilderKorea.h"

#include "builders/PhoneNumberNetworkBuilderCommon.h"
#include "network/NodeFactory.h"
#include "network/ProtoType.h"

namespace OMNA {

using phone::callback;
using phone::network;
using phone::networkOf;
using phone::number;
using phone::words;

PhoneNumberNetworkBuilderKorea::PhoneNumberNetworkBuilderKorea() : factory(new NodeFactory()) {}

PhoneNumberNetworkBuilderKorea::~PhoneNumberNetworkBuilderKorea() {
    delete factory;
}

void PhoneNumberNetworkBuilderKorea::SPACE(std::wstring text, unsigned pos, ConversionMap*,
                                           std::vector<NetworkPath::Point>& out, float) {
    phone::space(text, pos, out);
}

void PhoneNumberNetworkBuilderKorea::startFromHead(std::wstring text, unsigned pos, ConversionMap*,
                                                   std::vector<NetworkPath::Point>& out, float) {
    if (pos == 0 || phone::blankAt(text, pos - 1)) phone::pass(pos, L"", 0, out);
}

void PhoneNumberNetworkBuilderKorea::endOnTail(std::wstring text, unsigned pos, ConversionMap*,
                                               std::vector<NetworkPath::Point>& out, float) {
    if (pos >= text.size() || phone::blankAt(text, pos)) phone::pass(pos, L"", 0, out);
}

void PhoneNumberNetworkBuilderKorea::lb_nonDigitAndDash(std::wstring text, unsigned pos,
                                                        ConversionMap*,
                                                        std::vector<NetworkPath::Point>& out,
                                                        float) {
    phone::lookBehindNonDigitAndDash(text, pos, out);
}

void PhoneNumberNetworkBuilderKorea::la_nonDigitDash(std::wstring text, unsigned pos,
                                                     ConversionMap*,
                                                     std::vector<NetworkPath::Point>& out, float) {
    phone::lookAheadNonDigitAndDash(text, pos, out);
}

NodeNetwork* PhoneNumberNetworkBuilderKorea::buildNetwork() {
    NodeFactory& f = *factory;

    ConversionMap* digitMap =
        phone::conversionMap({{L"Oo", L'0'}, {L"lI", L'1'}, {L"S", L'5'}, {L"Z", L'2'}});
    ConversionMap* oneMap = phone::conversionMap({{L"lI", L'1'}});
    ConversionMap* twoMap = phone::conversionMap({{L"Z", L'2'}});
    ConversionMap* zeroMap = phone::conversionMap({{L"Oo", L'0'}});

    ProtoType* d = number(f, L"0-9", 0, 9, digitMap);
    // One prototype per digit, so that area codes take only their own digits.
    ProtoType* n1 = words(f, L"1", {L"1"}, oneMap);
    ProtoType* n2 = words(f, L"2", {L"2"}, twoMap);
    ProtoType* n3 = words(f, L"3", {L"3"});
    ProtoType* n4 = words(f, L"4", {L"4"});
    ProtoType* n5 = words(f, L"5", {L"5"});
    ProtoType* n6 = words(f, L"6", {L"6"});
    ProtoType* n7 = words(f, L"7", {L"7"});
    ProtoType* n8 = words(f, L"8", {L"8"});
    ProtoType* n9 = words(f, L"9", {L"9"});
    ProtoType* n0 = words(f, L"0", {L"0"}, zeroMap);
    ProtoType* open = words(f, L"(", {L"("});
    ProtoType* close = words(f, L")", {L")"});
    ProtoType* delim = words(f, L"delimiter", {L"-", L"_", L".", L"\u00B7"});
    ProtoType* sp = callback(f, L"space", SPACE);
    ProtoType* head = callback(f, L"startFromHead", startFromHead);
    ProtoType* tail = callback(f, L"endOnTail", endOnTail);
    ProtoType* lb = callback(f, L"LookBehindNonDigitAndDash", lb_nonDigitAndDash);
    ProtoType* la = callback(f, L"LookAheadNonDigitAndDash", la_nonDigitDash);

    ProtoType* exch3 = network(f, {{d, d, d}});
    ProtoType* exch4 = network(f, {{d, d, d, d}});
    ProtoType* line4 = network(f, {{d, d, d, d}});

    ProtoType* country = words(f, L"country", {L"82", L"+82"});

    // Area codes without their leading 0.
    ProtoType* area =
        network(f, {
                       {n1, n0}, {n1, n1}, {n1, n6}, {n1, n7}, {n1, n8}, {n1, n9}, {n6, n0},
                       {n5, n0}, {n7, n0}, {n8, n0}, {n2},     {n3, n1}, {n3, n2}, {n3, n3},
                       {n4, n1}, {n4, n2}, {n4, n3}, {n4, n4}, {n5, n1}, {n5, n2}, {n5, n3},
                       {n5, n4}, {n5, n5}, {n6, n1}, {n6, n2}, {n6, n3}, {n6, n4}, {n3, n0, n3},
                   });
    ProtoType* localBlank = network(f, {{exch3, sp, line4}, {exch4, sp, line4}});
    ProtoType* localDelim = network(f, {{exch3, delim, line4}, {exch4, delim, line4}});
    ProtoType* areaLocal = network(f, {{n0, area, sp, localBlank}});
    ProtoType* domestic = network(f, {
                                         {n0, area, sp, localDelim},
                                         {open, sp, n0, area, sp, close, sp, localDelim},
                                         {open, sp, n0, area, sp, close, sp, localBlank},
                                         {n0, area, sp, close, sp, localDelim},
                                         {n0, area, sp, close, sp, localBlank},
                                         {n0, area, sp, delim, sp, localDelim},
                                         {n0, area, sp, delim, sp, localBlank},
                                     });
    ProtoType* international =
        network(f, {
                       {country, sp, area, sp, localDelim},
                       {open, sp, country, sp, area, sp, close, sp, localDelim},
                       {country, sp, area, sp, localBlank},
                       {open, sp, country, sp, area, sp, close, sp, localBlank},
                       {country, sp, delim, sp, area, sp, delim, sp, localDelim},
                       {country, sp, delim, sp, area, sp, delim, sp, localBlank},
                   });
    ProtoType* top = network(f, {
                                    {head, localBlank, tail},
                                    {lb, areaLocal, la},
                                    {lb, localDelim, la},
                                    {domestic},
                                    {international},
                                });
    return networkOf(top);
}

}  // namespace OMNA
