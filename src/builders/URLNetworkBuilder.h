// Builders of the URL networks of China, Korea and USA: an optional scheme, a host given as
// a dotted domain ending in a known top-level domain or as an IPv4 address, an optional
// port, path, query and fragment; or a domain led by "www.".
#ifndef OMNA_BUILDERS_URL_NETWORK_BUILDER_H
#define OMNA_BUILDERS_URL_NETWORK_BUILDER_H

#include <set>
#include <string>
#include <vector>

#include "network/NetworkPath.h"

namespace OMNA {

class ConversionMap;
class NodeFactory;
class NodeNetwork;

class URLNetworkBuilderChina {
  public:
    // Refills the class's top-level-domain set.
    URLNetworkBuilderChina();
    URLNetworkBuilderChina(const URLNetworkBuilderChina&) = delete;
    URLNetworkBuilderChina& operator=(const URLNetworkBuilderChina&) = delete;
    virtual ~URLNetworkBuilderChina();

    // The top URL network, owned by the factory; call once.
    NodeNetwork* buildNetwork();

    // The test of the "starting_from_front" node: passes at the start of the text only.
    static void lookbehind(const std::wstring& text, unsigned pos, ConversionMap* map,
                           std::vector<NetworkPath::Point>& out, float weight);
    // The test of the "end_from_back" node: passes at the end of the text or before a ','.
    static void lookahead(const std::wstring& text, unsigned pos, ConversionMap* map,
                          std::vector<NetworkPath::Point>& out, float weight);
    // The test of the "TLD" node.
    static void tld(const std::wstring& text, unsigned pos, ConversionMap* map,
                    std::vector<NetworkPath::Point>& out, float weight);
    // The names the "TLD" node accepts: the built-in ones.
    static std::set<std::wstring>& _top_level_domain();

    NodeFactory* factory;
};

class URLNetworkBuilderKorea {
  public:
    // Refills the class's top-level-domain set.
    URLNetworkBuilderKorea();
    URLNetworkBuilderKorea(const URLNetworkBuilderKorea&) = delete;
    URLNetworkBuilderKorea& operator=(const URLNetworkBuilderKorea&) = delete;
    virtual ~URLNetworkBuilderKorea();

    // The top URL network, owned by the factory; call once.
    NodeNetwork* buildNetwork();

    // The test of the "starting_from_front" node: passes at the start of the text or after
    // a blank.
    static void lookbehind(const std::wstring& text, unsigned pos, ConversionMap* map,
                           std::vector<NetworkPath::Point>& out, float weight);
    // The test of the "end_from_back" node: passes at the end of the text or before a blank
    // or ','.
    static void lookahead(const std::wstring& text, unsigned pos, ConversionMap* map,
                          std::vector<NetworkPath::Point>& out, float weight);
    // The test of the "TLD" node.
    static void tld(const std::wstring& text, unsigned pos, ConversionMap* map,
                    std::vector<NetworkPath::Point>& out, float weight);
    // The names the "TLD" node accepts: the built-in ones.
    static std::set<std::wstring>& _top_level_domain();

    NodeFactory* factory;
};

class URLNetworkBuilderUSA {
  public:
    // Refills the class's top-level-domain set.
    URLNetworkBuilderUSA();
    URLNetworkBuilderUSA(const URLNetworkBuilderUSA&) = delete;
    URLNetworkBuilderUSA& operator=(const URLNetworkBuilderUSA&) = delete;
    virtual ~URLNetworkBuilderUSA();

    // The top URL network, owned by the factory; call once.
    NodeNetwork* buildNetwork();

    // The test of the "starting_from_front" node: passes at the start of the text only.
    static void lookbehind(const std::wstring& text, unsigned pos, ConversionMap* map,
                           std::vector<NetworkPath::Point>& out, float weight);
    // The test of the "end_from_back" node: passes at the end of the text or before a ','.
    static void lookahead(const std::wstring& text, unsigned pos, ConversionMap* map,
                          std::vector<NetworkPath::Point>& out, float weight);
    // The test of the "TLD" node.
    static void tld(const std::wstring& text, unsigned pos, ConversionMap* map,
                    std::vector<NetworkPath::Point>& out, float weight);
    // The names the "TLD" node accepts: the built-in ones.
    static std::set<std::wstring>& _top_level_domain();

    NodeFactory* factory;
};

}  // namespace OMNA

#endif  // OMNA_BUILDERS_URL_NETWORK_BUILDER_H
