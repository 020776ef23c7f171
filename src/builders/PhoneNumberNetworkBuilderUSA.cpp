// The North American phone-number grammar, as path tables of node prototypes and
// sub-networks. Every group has a digit form and a letter form (vanity numbers).
#include "builders/PhoneNumberNetworkBuilderUSA.h"

#include "builders/NetworkTables.h"
#include "builders/PhoneNumberNetworkBuilderCommon.h"

namespace OMNA {

// Assembles the phone grammar from the bottom up: character nodes first, then the area, exchange,
// line and country networks made of them, and last a top network that strings those groups
// together. The constructor only sets up the factory through which buildNetwork() makes its
// prototypes; the network it returns must not be used after the builder is gone. The two static
// tests are handed to nodes as callbacks, keep no state, and answer by appending a Point or, to
// refuse, nothing.
PhoneNumberNetworkBuilderUSA::PhoneNumberNetworkBuilderUSA() : factory(new NodeFactory()) {}

PhoneNumberNetworkBuilderUSA::~PhoneNumberNetworkBuilderUSA() {
    delete factory;
}

// Position 0 is refused because the rule looks at the character before. In "911" the last '1'
// follows a '1', so nothing is appended; in "201" it follows a '0' and a Point of length 1 comes
// out.
void PhoneNumberNetworkBuilderUSA::prev_non_one_digit(const std::wstring& text, unsigned pos,
                                                      ConversionMap*,
                                                      std::vector<NetworkPath::Point>& out, float) {
    if (pos == 0 || pos >= text.size() || !is_digit(text[pos])) return;
    if (text[pos] == L'1' && text[pos - 1] == L'1') return;
    NetworkPath::Point digit = acceptedAt(pos, 1);
    digit.text = text.substr(pos, 1);
    out.push_back(digit);
}

void PhoneNumberNetworkBuilderUSA::space(const std::wstring& text, unsigned pos, ConversionMap*,
                                         std::vector<NetworkPath::Point>& out, float) {
    phone::space(text, pos, out);
}

NodeNetwork* PhoneNumberNetworkBuilderUSA::buildNetwork() {
    NodeFactory& f = *factory;

    ProtoType* one = wordNode(f, L"1");
    ProtoType* d2to9 = f.createNodeProtoType(L"2~9", new NumberMatchingDeligate(2, 9), nullptr);
    ProtoType* a2to9 = f.createNodeProtoType(L"2~9_alpha", regexes(L"[A-Za-z]"), nullptr);
    ProtoType* d = f.createNodeProtoType(L"0~9", new NumberMatchingDeligate(0, 9), nullptr);
    ProtoType* a = f.createNodeProtoType(L"0~9_alpha", regexes(L"[A-Za-z]"), nullptr);
    ProtoType* d0to8 = f.createNodeProtoType(L"0~8", new NumberMatchingDeligate(0, 8), nullptr);
    // W to Z, the letters on the 9 key, are left out to mirror d0to8. a2to9 can take every letter
    // because keys 0 and 1 carry none.
    ProtoType* a0to8 = f.createNodeProtoType(L"0~8_alpha", regexes(L"[A-Va-v]"), nullptr);
    ProtoType* notSecondOne = f.createNodeProtoType(L"!0~8", callback(prev_non_one_digit), nullptr);
    ProtoType* aNotSecondOne = f.createNodeProtoType(L"!0~8_alpha", regexes(L"[A-Za-z]"), nullptr);
    ProtoType* open = wordNode(f, L"(");
    ProtoType* close = wordNode(f, L")");
    ProtoType* delim = f.createNodeProtoType(L"-./", words({L"-", L".", L"/"}), nullptr);
    ProtoType* sp = f.createNodeProtoType(L"space", callback(space), nullptr);
    ProtoType* plus = wordNode(f, L"+");

    // The space node passes even where no blank stands, so a sep may be empty.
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
    // Both forms start with a digit, so the letter form reads "2AB", not "ABC". notSecondOne must
    // directly follow d, since it looks one character back.
    ProtoType* exchange = network(f, {
                                         {d2to9, d, notSecondOne},
                                         {d2to9, d, notSecondOne, sep},
                                         {d2to9, a, aNotSecondOne},
                                         {d2to9, a, aNotSecondOne, sep},
                                     });
    ProtoType* line = network(f, {{d, d, d, d}, {a, a, a, a}});
    ProtoType* country = network(f, {{plus, one, sep}, {one, sep}, {plus, one}, {one}});
    // A country code needs an area code after it. "212-555-1234" takes the second path as "212-",
    // "555-", "1234"; "555-1234" takes the third.
    ProtoType* top = network(f, {
                                    {country, area, exchange, line},
                                    {area, exchange, line},
                                    {exchange, line},
                                });
    return networkOf(top);
}

}  // namespace OMNA
