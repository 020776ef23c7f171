// The North American phone-number grammar, as path tables of node prototypes and
// sub-networks. Every group has a digit form and a letter form (vanity numbers).
#include "builders/PhoneNumberNetworkBuilderUSA.h"

#include "builders/PhoneNumberNetworkBuilderCommon.h"
#include "network/NodeFactory.h"
#include "network/ProtoType.h"

namespace OMNA {

using phone::callback;
using phone::network;
using phone::networkOf;
using phone::number;
using phone::regex;
using phone::words;

PhoneNumberNetworkBuilderUSA::PhoneNumberNetworkBuilderUSA() : factory(new NodeFactory()) {}

PhoneNumberNetworkBuilderUSA::~PhoneNumberNetworkBuilderUSA() {
    delete factory;
}

void PhoneNumberNetworkBuilderUSA::prev_non_one_digit(std::wstring text, unsigned pos,
                                                      ConversionMap*,
                                                      std::vector<NetworkPath::Point>& out, float) {
    if (pos == 0 || pos >= text.size() || !is_digit(text[pos])) return;
    if (text[pos] == L'1' && text[pos - 1] == L'1') return;
    phone::pass(pos, text.substr(pos, 1), 1, out);
}

void PhoneNumberNetworkBuilderUSA::space(std::wstring text, unsigned pos, ConversionMap*,
                                         std::vector<NetworkPath::Point>& out, float) {
    phone::space(text, pos, out);
}

NodeNetwork* PhoneNumberNetworkBuilderUSA::buildNetwork() {
    NodeFactory& f = *factory;

    ProtoType* one = words(f, L"1", {L"1"});
    ProtoType* d2to9 = number(f, L"2~9", 2, 9);
    ProtoType* a2to9 = regex(f, L"2~9_alpha", L"[A-Za-z]");
    ProtoType* d = number(f, L"0~9", 0, 9);
    ProtoType* a = regex(f, L"0~9_alpha", L"[A-Za-z]");
    ProtoType* d0to8 = number(f, L"0~8", 0, 8);
    ProtoType* a0to8 = regex(f, L"0~8_alpha", L"[A-Va-v]");
    ProtoType* notSecondOne = callback(f, L"!0~8", prev_non_one_digit);
    ProtoType* aNotSecondOne = regex(f, L"!0~8_alpha", L"[A-Za-z]");
    ProtoType* open = words(f, L"(", {L"("});
    ProtoType* close = words(f, L")", {L")"});
    ProtoType* delim = words(f, L"-./", {L"-", L".", L"/"});
    ProtoType* sp = callback(f, L"space", space);
    ProtoType* plus = words(f, L"+", {L"+"});

    ProtoType* sep = network(f, {{delim}, {sp}});
    ProtoType* area = network(f, {
                                     {d2to9, d0to8, d},
                                     {open, d2to9, d0to8, d, close},
                                     {d2to9, d0to8, d, close},
                                     {d2to9, d0to8, d, sep},
                                     {a2to9, a0to8, a},
                                     {open, a2to9, a0to8, a, close},
                                     {a2to9, a0to8, a, close},
                                     {a2to9, a0to8, a, sep},
                                 });
    ProtoType* exchange = network(f, {
                                         {d2to9, d, notSecondOne},
                                         {d2to9, d, notSecondOne, sep},
                                         {d2to9, a, aNotSecondOne},
                                         {d2to9, a, aNotSecondOne, sep},
                                     });
    ProtoType* line = network(f, {{d, d, d, d}, {a, a, a, a}});
    ProtoType* country = network(f, {{plus, one, sep}, {one, sep}, {plus, one}, {one}});
    ProtoType* top = network(f, {
                                    {country, area, exchange, line},
                                    {area, exchange, line},
                                    {exchange, line},
                                });
    return networkOf(top);
}

}  // namespace OMNA
