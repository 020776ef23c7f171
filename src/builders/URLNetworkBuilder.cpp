// The URL networks of the three locales, built from one grammar and a table of what sets
// each locale apart, with their look-around and domain tests.
#include "builders/URLNetworkBuilder.h"

#include "builders/NetworkTables.h"
#include "builders/TopLevelDomains.h"

namespace OMNA {
namespace {

// What sets the URL network of one locale apart.
struct URLLocale {
    // Each Conversion pairs look-alike characters with the one they are taken for, and belongs to
    // a single node. An 'l' for '/' is thus offered to the "//" node and not to the single slashes
    // of a path.
    Conversion slashesLookalikes;
    Conversion dotLookalikes;
    Conversion tldLookalikes;
    Conversion labelLookalikes;
    // Used for path segments, file names, query keys and values, and fragments. The USA class has
    // no '~', so there a '~' ends the run.
    const wchar_t* xalphanumerics;
    // Of "alphas", "xalphanumerics" and "lowerLevelDomain".
    float wordWeight;
    // Whether "scheme" ":" may stand right before the host, without "//".
    bool schemeWithoutSlashes;
    // Static member functions of the builders. Their addresses are constants, which is what lets
    // the three tables be constexpr.
    MatchCallback lookbehind;
    MatchCallback lookahead;
    MatchCallback tld;
};

constexpr URLLocale china = {noConversion,
                             noConversion,
                             {L"0\u3002", L'o'},
                             {L"[", L'l'},
                             L"[0-9a-zA-Z-_~]+",
                             1.5f,
                             true,
                             URLNetworkBuilderChina::lookbehind,
                             URLNetworkBuilderChina::lookahead,
                             URLNetworkBuilderChina::tld};
constexpr URLLocale korea = {{L"l", L'/'},
                             noConversion,
                             noConversion,
                             noConversion,
                             L"[0-9a-zA-Z-_~]+",
                             4.5f,
                             true,
                             URLNetworkBuilderKorea::lookbehind,
                             URLNetworkBuilderKorea::lookahead,
                             URLNetworkBuilderKorea::tld};
constexpr URLLocale usa = {{L"l!", L'/'},
                           {L"\u00F7", L'.'},
                           noConversion,
                           noConversion,
                           L"[0-9a-zA-Z-_]+",
                           1.5f,
                           false,
                           URLNetworkBuilderUSA::lookbehind,
                           URLNetworkBuilderUSA::lookahead,
                           URLNetworkBuilderUSA::tld};

// Builds the grammar bottom-up, from nodes to host, path and query, and then to whole URLs. The
// locale changes node settings and one group of paths; the rest of the structure is common, so an
// edit here affects all three builders.
NodeNetwork* buildURLNetwork(NodeFactory& factory, const URLLocale& locale) {
    auto node = [&](const wchar_t* name, MatchingDeligate* test,
                    const Conversion& lookalikes = noConversion, float weight = 1.5f) {
        return factory.createNodeProtoType(name, test, mapOf(lookalikes), weight);
    };
    ProtoType* scheme =
        node(L"scheme", words({L"http", L"https", L"HTTP", L"HTTPS", L"Http", L"Https"}));
    ProtoType* www = node(L"www", words({L"www", L"WWW"}));
    ProtoType* colon = wordNode(factory, L":");
    ProtoType* slash = wordNode(factory, L"/");
    ProtoType* slashes = node(L"//", words({L"//"}), locale.slashesLookalikes);
    ProtoType* hash = wordNode(factory, L"#");
    ProtoType* dot = node(L".", words({L"."}), locale.dotLookalikes);
    ProtoType* equals = wordNode(factory, L"=");
    ProtoType* question = wordNode(factory, L"?");
    ProtoType* ampersand = wordNode(factory, L"&");
    ProtoType* byte = node(L"0~255", new NumberMatchingDeligate(0, 255));
    ProtoType* portNumber = node(L"0~65535", new NumberMatchingDeligate(0, 65535));
    ProtoType* tld = node(L"TLD", callback(locale.tld), locale.tldLookalikes);
    ProtoType* startingFromFront = node(L"starting_from_front", callback(locale.lookbehind));
    ProtoType* endFromBack = node(L"end_from_back", callback(locale.lookahead));
    ProtoType* alphas = node(L"alphas", regexes(L"[a-zA-Z]+"), noConversion, locale.wordWeight);
    ProtoType* xalphanumerics =
        node(L"xalphanumerics", regexes(locale.xalphanumerics), noConversion, locale.wordWeight);
    ProtoType* label = node(L"lowerLevelDomain", regexes(L"[0-9a-zA-Z-_]+"), locale.labelLookalikes,
                            locale.wordWeight);

    ProtoType* ip = network(factory, {{byte, dot, byte, dot, byte, dot, byte}});
    // Created empty and filled afterwards, because its second path refers to its own network.
    // "maps.example.com" reads as the label "maps", a dot, and the domain "example.com", which
    // ends in label, dot, tld. At least one label must precede the tld.
    ProtoType* domain = factory.createNetworkProtoType();
    fill(domain, {{label, dot, tld}, {label, dot, networkOf(domain)}});
    ProtoType* host = network(factory, {{ip}, {domain}});
    ProtoType* port = network(factory, {{colon, portNumber}});
    ProtoType* hostport = network(factory, {{host}, {host, port}});
    // The extension is letters only, so "index.html" is a file in full.
    ProtoType* file = network(factory, {{xalphanumerics, dot, alphas}});
    // Recursive like domain: "/docs/api/index.html" is a slash, "docs" and then a path again,
    // "/api/index.html", which the third form covers. A lone "/" is a path too, so a trailing
    // slash can be matched.
    ProtoType* path = factory.createNetworkProtoType();
    fill(path, {{slash},
                {slash, xalphanumerics},
                {slash, xalphanumerics, slash, file},
                {slash, xalphanumerics, networkOf(path)},
                {slash, file}});
    // "a=1&b=2" is one pair, '&' and then the query "b=2". Key and value each need at least one
    // character.
    ProtoType* query = factory.createNetworkProtoType();
    fill(query, {{xalphanumerics, equals, xalphanumerics},
                 {xalphanumerics, equals, xalphanumerics, ampersand, networkOf(query)}});
    ProtoType* fragment = network(factory, {{xalphanumerics}});
    ProtoType* hostpath = network(factory, {{hostport, path}, {hostport}});
    ProtoType* wwwDomain = network(factory, {{www, dot, domain}, {www, dot, domain, port}});

    ProtoType* url = factory.createNetworkProtoType();
    pushPaths(url, nullptr,
              {{scheme, colon, slashes, hostpath},
               {scheme, colon, slashes, hostpath, question, query},
               {scheme, colon, slashes, hostpath, question, query, hash, fragment},
               {scheme, colon, slashes, hostpath, hash, fragment}});
    // Lets "http:example.com" match in the China and Korea networks; the USA network requires the
    // "//".
    if (locale.schemeWithoutSlashes) {
        pushPaths(url, nullptr,
                  {{scheme, colon, hostpath},
                   {scheme, colon, hostpath, question, query},
                   {scheme, colon, hostpath, question, query, hash, fragment},
                   {scheme, colon, hostpath, hash, fragment}});
    }
    // A bare host such as "example.com" has no scheme, "www", query or fragment to mark it as a
    // URL, so it is accepted only between the two look-around tests. Without them any label, dot
    // and tld inside running text would match. The other paths here carry such a mark and go
    // without the tests.
    pushPaths(url, nullptr,
              {{wwwDomain},
               {startingFromFront, hostpath, endFromBack},
               {hostpath, question, query},
               {hostpath, question, query, hash, fragment},
               {hostpath, hash, fragment}});
    // Called once, after the last pushPaths, so that it sees the locale's extra paths as well.
    networkOf(url)->optimize();
    return networkOf(url);
}

// The Point of a look-around test that passes: empty, at pos.
void passWhen(bool passes, unsigned pos, std::vector<NetworkPath::Point>& out) {
    if (passes) out.push_back(acceptedAt(pos));
}

void passAtStart(const std::wstring& text, unsigned pos, bool afterBlank,
                 std::vector<NetworkPath::Point>& out) {
    // pos == 0 has to be tested first: pos is unsigned, and pos - 1 would wrap around. With
    // afterBlank, position 3 of "go example.com" passes because position 2 holds a blank.
    passWhen(pos == 0 || (afterBlank && holds(text, pos - 1, L' ')), pos, out);
}

void passAtEnd(const std::wstring& text, unsigned pos, bool beforeBlank,
               std::vector<NetworkPath::Point>& out) {
    // A comma ends a URL in every locale, a blank only with beforeBlank. In "example.com, then"
    // the test passes at position 11, on the comma, and does not consume it.
    passWhen(
        pos >= text.size() || holds(text, pos, L',') || (beforeBlank && holds(text, pos, L' ')),
        pos, out);
}

}  // namespace

URLNetworkBuilderChina::URLNetworkBuilderChina() : factory(new NodeFactory()) {
    // Fills a set shared by all builders of this class, because the static tld() has no instance
    // to read from. Until a builder has been constructed the set is empty and tld() matches
    // nothing. Constructing another one assigns the set anew and drops names added in between.
    _top_level_domain() = topLevelDomainSet();
}
URLNetworkBuilderChina::~URLNetworkBuilderChina() {
    // Only the factory goes; the static name set stays filled after the builder is gone.
    delete factory;
}
NodeNetwork* URLNetworkBuilderChina::buildNetwork() {
    return buildURLNetwork(*factory, china);
}
void URLNetworkBuilderChina::lookbehind(const std::wstring& text, unsigned pos, ConversionMap*,
                                        std::vector<NetworkPath::Point>& out, float) {
    passAtStart(text, pos, false, out);
}
void URLNetworkBuilderChina::lookahead(const std::wstring& text, unsigned pos, ConversionMap*,
                                       std::vector<NetworkPath::Point>& out, float) {
    passAtEnd(text, pos, false, out);
}
void URLNetworkBuilderChina::tld(const std::wstring& text, unsigned pos, ConversionMap*,
                                 std::vector<NetworkPath::Point>& out, float) {
    matchTopLevelDomain(_top_level_domain(), text, pos, out);
}
// Returns a reference to a function-local static, created on first use, so a change made through
// it is seen by later tld() calls.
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
void URLNetworkBuilderKorea::lookbehind(const std::wstring& text, unsigned pos, ConversionMap*,
                                        std::vector<NetworkPath::Point>& out, float) {
    // Passing true here and in lookahead() lets a bare host stand between blanks inside a
    // sentence; the China and USA builders pass false and need the start of the text.
    passAtStart(text, pos, true, out);
}
void URLNetworkBuilderKorea::lookahead(const std::wstring& text, unsigned pos, ConversionMap*,
                                       std::vector<NetworkPath::Point>& out, float) {
    passAtEnd(text, pos, true, out);
}
void URLNetworkBuilderKorea::tld(const std::wstring& text, unsigned pos, ConversionMap*,
                                 std::vector<NetworkPath::Point>& out, float) {
    matchTopLevelDomain(_top_level_domain(), text, pos, out);
}
// Separate from the sets of the other two classes, so names added for one locale do not reach the
// others.
std::set<std::wstring>& URLNetworkBuilderKorea::_top_level_domain() {
    static std::set<std::wstring> names;
    return names;
}

URLNetworkBuilderUSA::URLNetworkBuilderUSA() : factory(new NodeFactory()) {
    // The assignment must come before the network is matched against text, since tld() looks the
    // names up at match time and not while the network is built.
    _top_level_domain() = topLevelDomainSet();
}
URLNetworkBuilderUSA::~URLNetworkBuilderUSA() {
    delete factory;
}
NodeNetwork* URLNetworkBuilderUSA::buildNetwork() {
    return buildURLNetwork(*factory, usa);
}
void URLNetworkBuilderUSA::lookbehind(const std::wstring& text, unsigned pos, ConversionMap*,
                                      std::vector<NetworkPath::Point>& out, float) {
    passAtStart(text, pos, false, out);
}
void URLNetworkBuilderUSA::lookahead(const std::wstring& text, unsigned pos, ConversionMap*,
                                     std::vector<NetworkPath::Point>& out, float) {
    passAtEnd(text, pos, false, out);
}
void URLNetworkBuilderUSA::tld(const std::wstring& text, unsigned pos, ConversionMap*,
                               std::vector<NetworkPath::Point>& out, float) {
    matchTopLevelDomain(_top_level_domain(), text, pos, out);
}
std::set<std::wstring>& URLNetworkBuilderUSA::_top_level_domain() {
    static std::set<std::wstring> names;
    return names;
}

}  // namespace OMNA
