// The Korean phone-number grammar, as path tables of node prototypes and sub-networks.
#include "builders/PhoneNumberNetworkBuilderKorea.h"

#include "builders/NetworkTables.h"
#include "builders/PhoneNumberNetworkBuilderCommon.h"

namespace OMNA {

PhoneNumberNetworkBuilderKorea::PhoneNumberNetworkBuilderKorea() : factory(new NodeFactory()) {}

// Ends the life of the network that buildNetwork returned, as the factory owns it.
PhoneNumberNetworkBuilderKorea::~PhoneNumberNetworkBuilderKorea() {
    delete factory;
}

void PhoneNumberNetworkBuilderKorea::SPACE(const std::wstring& text, unsigned pos, ConversionMap*,
                                           std::vector<NetworkPath::Point>& out, float) {
    // Pushes a Point in either case, of length 1 on a blank and 0 otherwise, so a node with this
    // test is an optional single blank.
    phone::space(text, pos, out);
}

void PhoneNumberNetworkBuilderKorea::startFromHead(const std::wstring& text, unsigned pos,
                                                   ConversionMap*,
                                                   std::vector<NetworkPath::Point>& out, float) {
    // Stricter than lb_nonDigitAndDash: after a letter this refuses, while that one passes. The
    // test for 0 must come first, because pos - 1 would wrap round for an unsigned 0.
    if (pos == 0 || holds(text, pos - 1, L' ')) out.push_back(acceptedAt(pos));
}

void PhoneNumberNetworkBuilderKorea::endOnTail(const std::wstring& text, unsigned pos,
                                               ConversionMap*, std::vector<NetworkPath::Point>& out,
                                               float) {
    // The blank itself is not covered, as the Point has length 0.
    if (pos >= text.size() || holds(text, pos, L' ')) out.push_back(acceptedAt(pos));
}

void PhoneNumberNetworkBuilderKorea::lb_nonDigitAndDash(const std::wstring& text, unsigned pos,
                                                        ConversionMap*,
                                                        std::vector<NetworkPath::Point>& out,
                                                        float) {
    phone::lookBehindNonDigitAndDash(text, pos, out);
}

void PhoneNumberNetworkBuilderKorea::la_nonDigitDash(const std::wstring& text, unsigned pos,
                                                     ConversionMap*,
                                                     std::vector<NetworkPath::Point>& out, float) {
    phone::lookAheadNonDigitAndDash(text, pos, out);
}

NodeNetwork* PhoneNumberNetworkBuilderKorea::buildNetwork() {
    NodeFactory& f = *factory;

    // Used only by the any-digit node. The nodes for single digits have their own maps or none, so
    // 'S' is read as 5 in a subscriber number but not in an area code.
    ConversionMap* digitMap =
        conversions({{L"Oo", L'0'}, {L"lI", L'1'}, {L"S", L'5'}, {L"Z", L'2'}});
    ConversionMap* oneMap = conversions({{L"lI", L'1'}});
    ConversionMap* twoMap = conversions({{L"Z", L'2'}});
    ConversionMap* zeroMap = conversions({{L"Oo", L'0'}});

    ProtoType* d = f.createNodeProtoType(L"0-9", new NumberMatchingDeligate(0, 9), digitMap);
    // One prototype per digit, so that area codes take only their own digits.
    ProtoType* n1 = f.createNodeProtoType(L"1", words({L"1"}), oneMap);
    ProtoType* n2 = f.createNodeProtoType(L"2", words({L"2"}), twoMap);
    ProtoType* n3 = wordNode(f, L"3");
    ProtoType* n4 = wordNode(f, L"4");
    ProtoType* n5 = wordNode(f, L"5");
    ProtoType* n6 = wordNode(f, L"6");
    ProtoType* n7 = wordNode(f, L"7");
    ProtoType* n8 = wordNode(f, L"8");
    ProtoType* n9 = wordNode(f, L"9");
    ProtoType* n0 = f.createNodeProtoType(L"0", words({L"0"}), zeroMap);
    ProtoType* open = wordNode(f, L"(");
    ProtoType* close = wordNode(f, L")");
    // One character, with no look-alikes; the escape is the middle dot.
    ProtoType* delim =
        f.createNodeProtoType(L"delimiter", words({L"-", L"_", L".", L"\u00B7"}), nullptr);
    ProtoType* sp = f.createNodeProtoType(L"space", callback(SPACE), nullptr);
    ProtoType* head = f.createNodeProtoType(L"startFromHead", callback(startFromHead), nullptr);
    ProtoType* tail = f.createNodeProtoType(L"endOnTail", callback(endOnTail), nullptr);
    ProtoType* lb =
        f.createNodeProtoType(L"LookBehindNonDigitAndDash", callback(lb_nonDigitAndDash), nullptr);
    ProtoType* la =
        f.createNodeProtoType(L"LookAheadNonDigitAndDash", callback(la_nonDigitDash), nullptr);

    ProtoType* exch3 = network(f, {{d, d, d}});
    ProtoType* exch4 = network(f, {{d, d, d, d}});
    ProtoType* line4 = network(f, {{d, d, d, d}});

    // The plus is part of the word, so no separate node for it is needed and "+82" and "82" share
    // the same paths.
    ProtoType* country = f.createNodeProtoType(L"country", words({L"82", L"+82"}), nullptr);

    // Area codes without their leading 0.
    ProtoType* area =
        network(f, {
                       {n1, n0}, {n1, n1}, {n1, n6}, {n1, n7}, {n1, n8}, {n1, n9}, {n6, n0},
                       {n5, n0}, {n7, n0}, {n8, n0}, {n2},     {n3, n1}, {n3, n2}, {n3, n3},
                       {n4, n1}, {n4, n2}, {n4, n3}, {n4, n4}, {n5, n1}, {n5, n2}, {n5, n3},
                       {n5, n4}, {n5, n5}, {n6, n1}, {n6, n2}, {n6, n3}, {n6, n4}, {n3, n0, n3},
                   });
    // Because sp also passes without a blank, this takes "1234 5678" and the unbroken "12345678"
    // alike.
    ProtoType* localBlank = network(f, {{exch3, sp, line4}, {exch4, sp, line4}});
    // The delimiter is required here and no blanks are allowed around it.
    ProtoType* localDelim = network(f, {{exch3, delim, line4}, {exch4, delim, line4}});
    // The leading 0 is added here because area leaves it out: "02" is n0 followed by the path
    // {n2}. Kept apart from domestic because the top network puts look-arounds on this form, which
    // may be a plain run of digits.
    ProtoType* areaLocal = network(f, {{n0, area, sp, localBlank}});
    // "(02) 1234-5678" takes the second path, "02)1234-5678" the fourth and "02-1234-5678" the
    // sixth. The optional blanks save a separate path for each spacing.
    ProtoType* domestic = network(f, {
                                         {n0, area, sp, localDelim},
                                         {open, sp, n0, area, sp, close, sp, localDelim},
                                         {open, sp, n0, area, sp, close, sp, localBlank},
                                         {n0, area, sp, close, sp, localDelim},
                                         {n0, area, sp, close, sp, localBlank},
                                         {n0, area, sp, delim, sp, localDelim},
                                         {n0, area, sp, delim, sp, localBlank},
                                     });
    // The country code takes the place of the leading 0, so area follows it directly, as in "+82 2
    // 1234-5678". A delimiter after the country code goes with one after the area code as well:
    // "+82-2-1234-5678".
    ProtoType* international =
        network(f, {
                       {country, sp, area, sp, localDelim},
                       {open, sp, country, sp, area, sp, close, sp, localDelim},
                       {country, sp, area, sp, localBlank},
                       {open, sp, country, sp, area, sp, close, sp, localBlank},
                       {country, sp, delim, sp, area, sp, delim, sp, localDelim},
                       {country, sp, delim, sp, area, sp, delim, sp, localBlank},
                   });
    // The less a form shows that it is a phone number, the stricter its edges. Bare digits need a
    // blank or the end of the text on both sides; the next two forms must only not touch a digit
    // or dash. So the tail "1234-5678" of "02-1234-5678" is refused as a local number, because a
    // dash stands before it, and the whole is left to domestic. The last two forms have no edge
    // tests.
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
