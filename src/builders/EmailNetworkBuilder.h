// Builders of the e-mail address networks of China, Korea and USA: a user id, "@", one or
// more domain labels each followed by ".", and a known top-level domain.
#ifndef OMNA_BUILDERS_EMAIL_NETWORK_BUILDER_H
#define OMNA_BUILDERS_EMAIL_NETWORK_BUILDER_H

#include <set>
#include <string>
#include <vector>

#include "network/NetworkPath.h"

namespace OMNA {

class ConversionMap;
class NodeFactory;
class NodeNetwork;

class EmailNetworkBuilderChina {
  public:
    // Refills the class's top-level-domain set.
    EmailNetworkBuilderChina();
    EmailNetworkBuilderChina(const EmailNetworkBuilderChina&) = delete;
    EmailNetworkBuilderChina& operator=(const EmailNetworkBuilderChina&) = delete;
    virtual ~EmailNetworkBuilderChina();

    // The e-mail network, owned by the factory; call once.
    NodeNetwork* buildNetwork();

    // The test of the "TLD" node.
    static void tld(const std::wstring& text, unsigned pos, ConversionMap* map,
                    std::vector<NetworkPath::Point>& out, float weight);
    // One Point whose length covers an "email", "e-mail" or "e." keyword at pos and the
    // separator after it; no network uses it.
    static void email_behind(const std::wstring& text, unsigned pos, ConversionMap* map,
                             std::vector<NetworkPath::Point>& out, float weight);
    // The names the "TLD" node accepts: the built-in ones and "CON".
    static std::set<std::wstring>& _top_level_domain();

    NodeFactory* factory;
};

class EmailNetworkBuilderKorea {
  public:
    // Refills the class's top-level-domain set.
    EmailNetworkBuilderKorea();
    EmailNetworkBuilderKorea(const EmailNetworkBuilderKorea&) = delete;
    EmailNetworkBuilderKorea& operator=(const EmailNetworkBuilderKorea&) = delete;
    virtual ~EmailNetworkBuilderKorea();

    // The e-mail network, owned by the factory; call once.
    NodeNetwork* buildNetwork();

    // The test of the "TLD" node; blanks inside a name are skipped at a cost of 1.
    static void tld(const std::wstring& text, unsigned pos, ConversionMap* map,
                    std::vector<NetworkPath::Point>& out, float weight);
    // The names the "TLD" node accepts: the built-in ones and "CON".
    static std::set<std::wstring>& _top_level_domain();

    NodeFactory* factory;
};

class EmailNetworkBuilderUSA {
  public:
    // Refills the class's top-level-domain set.
    EmailNetworkBuilderUSA();
    EmailNetworkBuilderUSA(const EmailNetworkBuilderUSA&) = delete;
    EmailNetworkBuilderUSA& operator=(const EmailNetworkBuilderUSA&) = delete;
    virtual ~EmailNetworkBuilderUSA();

    // The e-mail network, owned by the factory; call once.
    NodeNetwork* buildNetwork();

    // The test of the "TLD" node.
    static void tld(const std::wstring& text, unsigned pos, ConversionMap* map,
                    std::vector<NetworkPath::Point>& out, float weight);
    // One Point whose length covers an "email", "e-mail" or "e." keyword at pos and the
    // separator after it; no network uses it.
    static void email_behind(const std::wstring& text, unsigned pos, ConversionMap* map,
                             std::vector<NetworkPath::Point>& out, float weight);
    // The names the "TLD" node accepts: the built-in ones.
    static std::set<std::wstring>& _top_level_domain();

    NodeFactory* factory;
};

}  // namespace OMNA

#endif  // OMNA_BUILDERS_EMAIL_NETWORK_BUILDER_H
