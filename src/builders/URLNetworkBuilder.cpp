// The URL networks of the three locales, built from one grammar and a table of what sets
// each locale apart, with their look-around and domain tests.
#include "builders/URLNetworkBuilder.h"

#include <initializer_list>

#include "builders/TopLevelDomains.h"
#include "network/ConversionMap.h"
#include "network/MatchingDeligate.h"
#include "network/NodeFactory.h"
#include "network/NodeNetwork.h"
#include "network/ProtoType.h"

namespace OMNA {
namespace {

// What sets the URL network of one locale apart. Look-alikes are strings of
// (look-alike, meant) character pairs; an empty string means no conversion map.
struct URLLocale {
    const wchar_t* slashesLookalikes;
    const wchar_t* dotLookalikes;
    const wchar_t* tldLookalikes;
    const wchar_t* labelLookalikes;
    const wchar_t* xalphanumerics;
    // Of "alphas", "xalphanumerics" and "lowerLevelDomain".
    float wordWeight;
    // Whether "scheme" ":" may stand right before the host, without "//".
    bool schemeWithoutSlashes;
    MatchCallback lookbehind;
    MatchCallback lookahead;
    MatchCallback tld;
};

constexpr URLLocale china = {L"",
                             L"",
                             L"0o\u3002o",
                             L"[l",
                             L"[0-9a-zA-Z-_~]+",
                             1.5f,
                             true,
                             URLNetworkBuilderChina::lookbehind,
                             URLNetworkBuilderChina::lookahead,
                             URLNetworkBuilderChina::tld};
constexpr URLLocale korea = {L"l/",
                             L"",
                             L"",
                             L"",
                             L"[0-9a-zA-Z-_~]+",
                             4.5f,
                             true,
                             URLNetworkBuilderKorea::lookbehind,
                             URLNetworkBuilderKorea::lookahead,
                             URLNetworkBuilderKorea::tld};
constexpr URLLocale usa = {L"l/!/",
                           L"\u00F7.",
                           L"",
                           L"",
                           L"[0-9a-zA-Z-_]+",
                           1.5f,
                           false,
                           URLNetworkBuilderUSA::lookbehind,
                           URLNetworkBuilderUSA::lookahead,
                           URLNetworkBuilderUSA::tld};

typedef std::initializer_list<std::initializer_list<Object*>> Paths;

ConversionMap* lookalikeMap(const wchar_t* pairs) {
    if (pairs[0] == L'\0') return nullptr;
    ConversionMap* map = new ConversionMap();
    for (; pairs[0] != L'\0' && pairs[1] != L'\0'; pairs += 2)
        map->add(pairs[0], pairs[1]);
    return map;
}

NodeNetwork* networkOf(ProtoType* prototype) {
    return static_cast<NodeNetwork*>(prototype->getPtr());
}

void push(NodeNetwork* network, Paths paths) {
    for (const auto& path : paths)
        network->pushPath(nullptr, path);
}

// Fills a new network with its paths and merges it, before the next network is built.
void fill(ProtoType* prototype, Paths paths) {
    push(networkOf(prototype), paths);
    networkOf(prototype)->optimize();
}

// In the paths below a network's own NodeNetwork (loop(X)) as the last element links back
// to the network's first nodes.
NodeNetwork* buildURLNetwork(NodeFactory& factory, const URLLocale& locale) {
    auto words = [&](const wchar_t* name, const std::vector<std::wstring>& list,
                     const wchar_t* lookalikes = L"") {
        return factory.createNodeProtoType(name, new DictMatchingDeligate(list),
                                           lookalikeMap(lookalikes));
    };
    auto number = [&](const wchar_t* name, int min, int max) {
        return factory.createNodeProtoType(name, new NumberMatchingDeligate(min, max), nullptr);
    };
    auto callback = [&](const wchar_t* name, MatchCallback test, const wchar_t* lookalikes = L"") {
        return factory.createNodeProtoType(name, new MatchingDeligate(test),
                                           lookalikeMap(lookalikes));
    };
    auto regex = [&](const wchar_t* name, const wchar_t* pattern, const wchar_t* lookalikes = L"") {
        return factory.createNodeProtoType(name, new RegexMatchingDeligate(pattern, nullptr),
                                           lookalikeMap(lookalikes), locale.wordWeight);
    };
    auto loop = networkOf;

    ProtoType* scheme = words(L"scheme", {L"http", L"https", L"HTTP", L"HTTPS", L"Http", L"Https"});
    ProtoType* www = words(L"www", {L"www", L"WWW"});
    ProtoType* colon = words(L":", {L":"});
    ProtoType* slash = words(L"/", {L"/"});
    ProtoType* slashes = words(L"//", {L"//"}, locale.slashesLookalikes);
    ProtoType* hash = words(L"#", {L"#"});
    ProtoType* dot = words(L".", {L"."}, locale.dotLookalikes);
    ProtoType* equals = words(L"=", {L"="});
    ProtoType* question = words(L"?", {L"?"});
    ProtoType* ampersand = words(L"&", {L"&"});
    ProtoType* byte = number(L"0~255", 0, 255);
    ProtoType* portNumber = number(L"0~65535", 0, 65535);
    ProtoType* tld = callback(L"TLD", locale.tld, locale.tldLookalikes);
    ProtoType* startingFromFront = callback(L"starting_from_front", locale.lookbehind);
    ProtoType* endFromBack = callback(L"end_from_back", locale.lookahead);
    ProtoType* alphas = regex(L"alphas", L"[a-zA-Z]+");
    ProtoType* xalphanumerics = regex(L"xalphanumerics", locale.xalphanumerics);
    ProtoType* label = regex(L"lowerLevelDomain", L"[0-9a-zA-Z-_]+", locale.labelLookalikes);

    ProtoType* ip = factory.createNetworkProtoType();
    fill(ip, {{byte, dot, byte, dot, byte, dot, byte}});
    ProtoType* domain = factory.createNetworkProtoType();
    fill(domain, {{label, dot, tld}, {label, dot, loop(domain)}});
    ProtoType* host = factory.createNetworkProtoType();
    fill(host, {{ip}, {domain}});
    ProtoType* port = factory.createNetworkProtoType();
    fill(port, {{colon, portNumber}});
    ProtoType* hostport = factory.createNetworkProtoType();
    fill(hostport, {{host}, {host, port}});
    ProtoType* file = factory.createNetworkProtoType();
    fill(file, {{xalphanumerics, dot, alphas}});
    ProtoType* path = factory.createNetworkProtoType();
    fill(path, {{slash},
                {slash, xalphanumerics},
                {slash, xalphanumerics, slash, file},
                {slash, xalphanumerics, loop(path)},
                {slash, file}});
    ProtoType* query = factory.createNetworkProtoType();
    fill(query, {{xalphanumerics, equals, xalphanumerics},
                 {xalphanumerics, equals, xalphanumerics, ampersand, loop(query)}});
    ProtoType* fragment = factory.createNetworkProtoType();
    fill(fragment, {{xalphanumerics}});
    ProtoType* hostpath = factory.createNetworkProtoType();
    fill(hostpath, {{hostport, path}, {hostport}});
    ProtoType* wwwDomain = factory.createNetworkProtoType();
    fill(wwwDomain, {{www, dot, domain}, {www, dot, domain, port}});

    NodeNetwork* url = networkOf(factory.createNetworkProtoType());
    push(url, {{scheme, colon, slashes, hostpath},
               {scheme, colon, slashes, hostpath, question, query},
               {scheme, colon, slashes, hostpath, question, query, hash, fragment},
               {scheme, colon, slashes, hostpath, hash, fragment}});
    if (locale.schemeWithoutSlashes) {
        push(url, {{scheme, colon, hostpath},
                   {scheme, colon, hostpath, question, query},
                   {scheme, colon, hostpath, question, query, hash, fragment},
                   {scheme, colon, hostpath, hash, fragment}});
    }
    push(url, {{wwwDomain},
               {startingFromFront, hostpath, endFromBack},
               {hostpath, question, query},
               {hostpath, question, query, hash, fragment},
               {hostpath, hash, fragment}});
    url->optimize();
    return url;
}

bool holds(const std::wstring& text, unsigned pos, wchar_t c) {
    return pos < text.size() && text[pos] == c;
}

// The Point of a look-around test that passes: empty, at pos.
void passWhen(bool passes, unsigned pos, std::vector<NetworkPath::Point>& out) {
    if (!passes) return;
    NetworkPath::Point point;
    point.pos = pos;
    out.push_back(point);
}

void passAtStart(const std::wstring& text, unsigned pos, bool afterBlank,
                 std::vector<NetworkPath::Point>& out) {
    passWhen(pos == 0 || (afterBlank && holds(text, pos - 1, L' ')), pos, out);
}

void passAtEnd(const std::wstring& text, unsigned pos, bool beforeBlank,
               std::vector<NetworkPath::Point>& out) {
    passWhen(
        pos >= text.size() || holds(text, pos, L',') || (beforeBlank && holds(text, pos, L' ')),
        pos, out);
}

}  // namespace

URLNetworkBuilderChina::URLNetworkBuilderChina() : factory(new NodeFactory()) {
    _top_level_domain() = topLevelDomainSet();
}
URLNetworkBuilderChina::~URLNetworkBuilderChina() {
    delete factory;
}
NodeNetwork* URLNetworkBuilderChina::buildNetwork() {
    return buildURLNetwork(*factory, china);
}
void URLNetworkBuilderChina::lookbehind(std::wstring text, unsigned pos, ConversionMap*,
                                        std::vector<NetworkPath::Point>& out, float) {
    passAtStart(text, pos, false, out);
}
void URLNetworkBuilderChina::lookahead(std::wstring text, unsigned pos, ConversionMap*,
                                       std::vector<NetworkPath::Point>& out, float) {
    passAtEnd(text, pos, false, out);
}
void URLNetworkBuilderChina::tld(std::wstring text, unsigned pos, ConversionMap*,
                                 std::vector<NetworkPath::Point>& out, float) {
    matchTopLevelDomain(_top_level_domain(), text, pos, out);
}
std::set<std::wstring>& URLNetworkBuilderChina::_top_level_domain() {
    static std::set<std::wstring> names;
    return names;
}

URLNetworkBuilderKorea::URLNetworkBuilderKorea() : factory(new NodeFactory()) {
    _top_level_domain() = topLevelDomainSet();
}
URLNetworkBuilderKorea::~URLNetworkBuilderKorea() {
    delete factory;
}
NodeNetwork* URLNetworkBuilderKorea::buildNetwork() {
    return buildURLNetwork(*factory, korea);
}
void URLNetworkBuilderKorea::lookbehind(std::wstring text, unsigned pos, ConversionMap*,
                                        std::vector<NetworkPath::Point>& out, float) {
    passAtStart(text, pos, true, out);
}
void URLNetworkBuilderKorea::lookahead(std::wstring text, unsigned pos, ConversionMap*,
                                       std::vector<NetworkPath::Point>& out, float) {
    passAtEnd(text, pos, true, out);
}
void URLNetworkBuilderKorea::tld(std::wstring text, unsigned pos, ConversionMap*,
                                 std::vector<NetworkPath::Point>& out, float) {
    matchTopLevelDomain(_top_level_domain(), text, pos, out);
}
std::set<std::wstring>& URLNetworkBuilderKorea::_top_level_domain() {
    static std::set<std::wstring> names;
    return names;
}

URLNetworkBuilderUSA::URLNetworkBuilderUSA() : factory(new NodeFactory()) {
    _top_level_domain() = topLevelDomainSet();
}
URLNetworkBuilderUSA::~URLNetworkBuilderUSA() {
    delete factory;
}
NodeNetwork* URLNetworkBuilderUSA::buildNetwork() {
    return buildURLNetwork(*factory, usa);
}
void URLNetworkBuilderUSA::lookbehind(std::wstring text, unsigned pos, ConversionMap*,
                                      std::vector<NetworkPath::Point>& out, float) {
    passAtStart(text, pos, false, out);
}
void URLNetworkBuilderUSA::lookahead(std::wstring text, unsigned pos, ConversionMap*,
                                     std::vector<NetworkPath::Point>& out, float) {
    passAtEnd(text, pos, false, out);
}
void URLNetworkBuilderUSA::tld(std::wstring text, unsigned pos, ConversionMap*,
                               std::vector<NetworkPath::Point>& out, float) {
    matchTopLevelDomain(_top_level_domain(), text, pos, out);
}
std::set<std::wstring>& URLNetworkBuilderUSA::_top_level_domain() {
    static std::set<std::wstring> names;
    return names;
}

}  // namespace OMNA
