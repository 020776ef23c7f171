// The e-mail networks of the three locales, built from one grammar and a table of what sets
// each locale apart, with their domain and keyword tests.
#include "builders/EmailNetworkBuilder.h"

#include "builders/TopLevelDomains.h"
#include "network/ConversionMap.h"
#include "network/MatchingDeligate.h"
#include "network/NodeFactory.h"
#include "network/NodeNetwork.h"
#include "network/ProtoType.h"

namespace OMNA {
namespace {

// What sets the e-mail network of one locale apart. Look-alikes are strings of
// (look-alike, meant) character pairs; an empty string means no conversion map.
struct EmailLocale {
    const wchar_t* atLookalikes;
    const wchar_t* labelLookalikes;
    float useridWeight;
    MatchCallback tld;
};

constexpr EmailLocale china = {L"", L"(c", 1.5f, EmailNetworkBuilderChina::tld};
constexpr EmailLocale korea = {L"0@O@Q@", L"(c", 3.5f, EmailNetworkBuilderKorea::tld};
constexpr EmailLocale usa = {L"0@O@Q@", L"(l", 1.5f, EmailNetworkBuilderUSA::tld};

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

// userid "@" DOMAIN, where DOMAIN reads one or more labels each followed by "." and ends
// with a top-level domain; after every "." the top-level domain is tried before the loop.
NodeNetwork* buildEmailNetwork(NodeFactory& factory, const EmailLocale& locale) {
    ConversionMap* atMap = lookalikeMap(locale.atLookalikes);
    ConversionMap* labelMap = lookalikeMap(locale.labelLookalikes);

    ProtoType* dot =
        factory.createNodeProtoType(L".", new DictMatchingDeligate(L".", nullptr), nullptr);
    ProtoType* at =
        factory.createNodeProtoType(L"@", new DictMatchingDeligate(L"@", nullptr), atMap);
    ProtoType* tld = factory.createNodeProtoType(L"TLD", new MatchingDeligate(locale.tld), nullptr);
    ProtoType* label = factory.createNodeProtoType(
        L"lowerLevelDomain", new RegexMatchingDeligate(L"[0-9a-zA-Z-_]+", nullptr), labelMap);
    ProtoType* userid = factory.createNodeProtoType(
        L"userid", new RegexMatchingDeligate(L"[a-zA-Z0-9]([._-]?[a-zA-Z0-9])*", nullptr), nullptr,
        locale.useridWeight);

    ProtoType* domainPrototype = factory.createNetworkProtoType();
    NodeNetwork* domain = networkOf(domainPrototype);
    domain->pushPath(nullptr, label, dot, tld, nullptr);
    domain->pushPath(nullptr, label, dot, domain, nullptr);
    domain->optimize();

    NodeNetwork* email = networkOf(factory.createNetworkProtoType());
    email->pushPath(nullptr, userid, at, domainPrototype, nullptr);
    email->optimize();
    return email;
}

bool isAsciiLetterOrDigit(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
}

void emailBehind(const std::wstring& text, unsigned pos, std::vector<NetworkPath::Point>& out) {
    std::wstring rest = pos < text.size() ? text.substr(pos) : std::wstring();
    for (wchar_t& c : rest) {
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    NetworkPath::Point point;
    point.pos = pos;
    for (const std::wstring keyword : {L"email", L"e-mail", L"e."}) {
        if (rest.compare(0, keyword.size(), keyword) != 0) continue;
        point.length = static_cast<unsigned>(keyword.size());
        if (keyword.size() < rest.size() && !isAsciiLetterOrDigit(rest[keyword.size()]))
            point.length += 1;
        break;
    }
    out.push_back(point);
}

}  // namespace

EmailNetworkBuilderChina::EmailNetworkBuilderChina() : factory(new NodeFactory()) {
    _top_level_domain() = topLevelDomainSet({L"CON"});
}
EmailNetworkBuilderChina::~EmailNetworkBuilderChina() {
    delete factory;
}
NodeNetwork* EmailNetworkBuilderChina::buildNetwork() {
    return buildEmailNetwork(*factory, china);
}
void EmailNetworkBuilderChina::tld(std::wstring text, unsigned pos, ConversionMap*,
                                   std::vector<NetworkPath::Point>& out, float) {
    matchTopLevelDomain(_top_level_domain(), text, pos, out);
}
void EmailNetworkBuilderChina::email_behind(std::wstring text, unsigned pos, ConversionMap*,
                                            std::vector<NetworkPath::Point>& out, float) {
    emailBehind(text, pos, out);
}
std::set<std::wstring>& EmailNetworkBuilderChina::_top_level_domain() {
    static std::set<std::wstring> names;
    return names;
}

EmailNetworkBuilderKorea::EmailNetworkBuilderKorea() : factory(new NodeFactory()) {
    _top_level_domain() = topLevelDomainSet({L"CON"});
}
EmailNetworkBuilderKorea::~EmailNetworkBuilderKorea() {
    delete factory;
}
NodeNetwork* EmailNetworkBuilderKorea::buildNetwork() {
    return buildEmailNetwork(*factory, korea);
}
void EmailNetworkBuilderKorea::tld(std::wstring text, unsigned pos, ConversionMap*,
                                   std::vector<NetworkPath::Point>& out, float) {
    matchTopLevelDomainIgnoringBlanks(_top_level_domain(), text, pos, out);
}
std::set<std::wstring>& EmailNetworkBuilderKorea::_top_level_domain() {
    static std::set<std::wstring> names;
    return names;
}

EmailNetworkBuilderUSA::EmailNetworkBuilderUSA() : factory(new NodeFactory()) {
    _top_level_domain() = topLevelDomainSet();
}
EmailNetworkBuilderUSA::~EmailNetworkBuilderUSA() {
    delete factory;
}
NodeNetwork* EmailNetworkBuilderUSA::buildNetwork() {
    return buildEmailNetwork(*factory, usa);
}
void EmailNetworkBuilderUSA::tld(std::wstring text, unsigned pos, ConversionMap*,
                                 std::vector<NetworkPath::Point>& out, float) {
    matchTopLevelDomain(_top_level_domain(), text, pos, out);
}
void EmailNetworkBuilderUSA::email_behind(std::wstring text, unsigned pos, ConversionMap*,
                                          std::vector<NetworkPath::Point>& out, float) {
    emailBehind(text, pos, out);
}
std::set<std::wstring>& EmailNetworkBuilderUSA::_top_level_domain() {
    static std::set<std::wstring> names;
    return names;
}

}  // namespace OMNA
