// The e-mail networks of the three locales, built from one grammar and a table of what sets
// each locale apart, with their domain and keyword tests.
#include "builders/EmailNetworkBuilder.h"

#include "builders/NetworkTables.h"
#include "builders/TopLevelDomains.h"
#include "model/Characters.h"

namespace OMNA {
namespace {

// What sets the e-mail network of one locale apart.
struct EmailLocale {
    // The empty row stands for no look-alikes, and the "@" node then gets a null map. Otherwise
    // every character of the row is read as '@'.
    Conversion atLookalikes;
    Conversion labelLookalikes;
    // Given to the userid node only; the other nodes are created without a weight argument.
    float useridWeight;
    MatchCallback tld;
};

// No look-alikes for "@" here, so a 0, O or Q is not read as '@'.
constexpr EmailLocale china = {noConversion, {L"(", L'c'}, 1.5f, EmailNetworkBuilderChina::tld};
constexpr EmailLocale korea = {{L"0OQ", L'@'}, {L"(", L'c'}, 3.5f, EmailNetworkBuilderKorea::tld};
// '(' in a label is read as 'l' here, but as 'c' in the other two locales.
constexpr EmailLocale usa = {{L"0OQ", L'@'}, {L"(", L'l'}, 1.5f, EmailNetworkBuilderUSA::tld};

// userid "@" DOMAIN, where DOMAIN reads one or more labels each followed by "." and ends
// with a top-level domain; after every "." the top-level domain is tried before the loop.
NodeNetwork* buildEmailNetwork(NodeFactory& factory, const EmailLocale& locale) {
    ConversionMap* atMap = mapOf(locale.atLookalikes);
    ConversionMap* labelMap = mapOf(locale.labelLookalikes);

    ProtoType* dot = wordNode(factory, L".");
    ProtoType* at = factory.createNodeProtoType(L"@", words({L"@"}), atMap);
    ProtoType* tld = factory.createNodeProtoType(L"TLD", callback(locale.tld), nullptr);
    // The pattern has no '.', so a label cannot run across a dot and the dot node has to separate
    // labels.
    ProtoType* label =
        factory.createNodeProtoType(L"lowerLevelDomain", regexes(L"[0-9a-zA-Z-_]+"), labelMap);
    // Starts and ends on a letter or digit, with at most one of '.', '_' and '-' between two of
    // them: "a.b-c" fits, "a..b" does not.
    ProtoType* userid = factory.createNodeProtoType(
        L"userid", regexes(L"[a-zA-Z0-9]([._-]?[a-zA-Z0-9])*"), nullptr, locale.useridWeight);

    // Created empty because its second path leads back to itself, so the prototype must exist
    // before its paths can be written.
    ProtoType* domain = factory.createNetworkProtoType();
    // For "mail.example.com" the loop path takes "mail." and enters the network again, where the
    // first path takes "example." and "com". Each round uses up a label and a dot.
    fill(domain, {{label, dot, tld}, {label, dot, networkOf(domain)}});

    return networkOf(network(factory, {{userid, at, domain}}));
}

// Pushes exactly one Point whatever the text holds; without a keyword its length stays 0.
void emailBehind(const std::wstring& text, unsigned pos, std::vector<NetworkPath::Point>& out) {
    const std::wstring rest = asciiLower(std::wstring(restFrom(text, pos)));
    NetworkPath::Point point = acceptedAt(pos);
    // None of the keywords is the start of another, so at most one fits and their order does not
    // matter.
    for (const std::wstring keyword : {L"email", L"e-mail", L"e."}) {
        if (rest.compare(0, keyword.size(), keyword) != 0) continue;
        point.length = static_cast<unsigned>(keyword.size());
        // Only a separator is added to the length: "email:" gives 6, "emails" gives 5. The size
        // test comes first because the text may end with the keyword.
        if (keyword.size() < rest.size() && !isAsciiLetterOrDigit(rest[keyword.size()]))
            point.length += 1;
        break;
    }
    out.push_back(point);
}

}  // namespace

// The set is shared by all instances and is empty until a builder has been constructed, so tld
// needs a constructed builder.
EmailNetworkBuilderChina::EmailNetworkBuilderChina() : factory(new NodeFactory()) {
    _top_level_domain() = topLevelDomainSet({L"CON"});
}
// The network from buildNetwork belongs to the factory and must not be used after this.
EmailNetworkBuilderChina::~EmailNetworkBuilderChina() {
    delete factory;
}
NodeNetwork* EmailNetworkBuilderChina::buildNetwork() {
    return buildEmailNetwork(*factory, china);
}
void EmailNetworkBuilderChina::tld(const std::wstring& text, unsigned pos, ConversionMap*,
                                   std::vector<NetworkPath::Point>& out, float) {
    matchTopLevelDomain(_top_level_domain(), text, pos, out);
}
void EmailNetworkBuilderChina::email_behind(const std::wstring& text, unsigned pos, ConversionMap*,
                                            std::vector<NetworkPath::Point>& out, float) {
    emailBehind(text, pos, out);
}
// Static because the callbacks have no instance from which to reach the names.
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
void EmailNetworkBuilderKorea::tld(const std::wstring& text, unsigned pos, ConversionMap*,
                                   std::vector<NetworkPath::Point>& out, float) {
    matchTopLevelDomainIgnoringBlanks(_top_level_domain(), text, pos, out);
}
std::set<std::wstring>& EmailNetworkBuilderKorea::_top_level_domain() {
    static std::set<std::wstring> names;
    return names;
}

EmailNetworkBuilderUSA::EmailNetworkBuilderUSA() : factory(new NodeFactory()) {
    // No extra name is passed, so "CON" is not added as it is for China and Korea.
    _top_level_domain() = topLevelDomainSet();
}
EmailNetworkBuilderUSA::~EmailNetworkBuilderUSA() {
    delete factory;
}
NodeNetwork* EmailNetworkBuilderUSA::buildNetwork() {
    return buildEmailNetwork(*factory, usa);
}
void EmailNetworkBuilderUSA::tld(const std::wstring& text, unsigned pos, ConversionMap*,
                                 std::vector<NetworkPath::Point>& out, float) {
    matchTopLevelDomain(_top_level_domain(), text, pos, out);
}
void EmailNetworkBuilderUSA::email_behind(const std::wstring& text, unsigned pos, ConversionMap*,
                                          std::vector<NetworkPath::Point>& out, float) {
    emailBehind(text, pos, out);
}
std::set<std::wstring>& EmailNetworkBuilderUSA::_top_level_domain() {
    static std::set<std::wstring> names;
    return names;
}

}  // namespace OMNA
