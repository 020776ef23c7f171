// Shared pieces of the phone-number network builders.
#include "builders/PhoneNumberNetworkBuilderCommon.h"

#include "network/ConversionMap.h"
#include "network/NodeFactory.h"
#include "network/NodeNetwork.h"
#include "network/ProtoType.h"

namespace OMNA {

namespace {

const float kWeight = 1.5f;

bool digitOrDashAt(const std::wstring& text, unsigned i) {
    return i < text.size() && (is_digit(text[i]) || text[i] == L'-');
}

}  // namespace

bool is_digit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

namespace phone {

bool blankAt(const std::wstring& text, unsigned i) {
    return i < text.size() && text[i] == L' ';
}

void pass(unsigned pos, const std::wstring& matched, unsigned length,
          std::vector<NetworkPath::Point>& out) {
    NetworkPath::Point p;
    p.text = matched;
    p.pos = pos;
    p.length = length;
    out.push_back(p);
}

void space(const std::wstring& text, unsigned pos, std::vector<NetworkPath::Point>& out) {
    pass(pos, L"", blankAt(text, pos) ? 1 : 0, out);
}

void lookBehindNonDigitAndDash(const std::wstring& text, unsigned pos,
                               std::vector<NetworkPath::Point>& out) {
    if (pos == 0 || !digitOrDashAt(text, pos - 1)) pass(pos, L"", 0, out);
}

void lookAheadNonDigitAndDash(const std::wstring& text, unsigned pos,
                              std::vector<NetworkPath::Point>& out) {
    if (!digitOrDashAt(text, pos)) pass(pos, L"", 0, out);
}

ConversionMap* conversionMap(std::initializer_list<Conversion> conversions) {
    ConversionMap* map = new ConversionMap();
    for (const Conversion& c : conversions) {
        for (const wchar_t* from = c.from; *from != L'\0'; ++from)
            map->add(*from, c.to);
    }
    return map;
}

ProtoType* words(NodeFactory& factory, const std::wstring& name,
                 const std::vector<std::wstring>& list, ConversionMap* map) {
    return factory.createNodeProtoType(name, new DictMatchingDeligate(list), map, kWeight);
}

ProtoType* number(NodeFactory& factory, const std::wstring& name, int min, int max,
                  ConversionMap* map) {
    return factory.createNodeProtoType(name, new NumberMatchingDeligate(min, max), map, kWeight);
}

ProtoType* regex(NodeFactory& factory, const std::wstring& name, const wchar_t* pattern) {
    return factory.createNodeProtoType(name, new RegexMatchingDeligate(pattern, nullptr), nullptr,
                                       kWeight);
}

ProtoType* callback(NodeFactory& factory, const std::wstring& name, MatchCallback test) {
    return factory.createNodeProtoType(name, new MatchingDeligate(test), nullptr, kWeight);
}

NodeNetwork* networkOf(ProtoType* network) {
    return static_cast<NodeNetwork*>(network->getPtr());
}

ProtoType* fill(ProtoType* network, std::initializer_list<Path> paths) {
    NodeNetwork* n = networkOf(network);
    for (const Path& path : paths)
        n->pushPath(nullptr, path);
    n->optimize();
    return network;
}

ProtoType* network(NodeFactory& factory, std::initializer_list<Path> paths) {
    return fill(factory.createNetworkProtoType(), paths);
}

}  // namespace phone
}  // namespace OMNA
