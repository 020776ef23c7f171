// Builds the matching networks of Chinese phone numbers: full numbers with country or service
// codes, bare local numbers, and domestic numbers (service, mobile and landline).
#ifndef OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_CHINA_H
#define OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_CHINA_H

#include <string>
#include <vector>

#include "network/NetworkPath.h"

namespace OMNA {

class ConversionMap;
class NodeFactory;
class NodeNetwork;

class PhoneNumberNetworkBuilderChina {
  public:
    PhoneNumberNetworkBuilderChina();
    PhoneNumberNetworkBuilderChina(const PhoneNumberNetworkBuilderChina&) = delete;
    PhoneNumberNetworkBuilderChina& operator=(const PhoneNumberNetworkBuilderChina&) = delete;
    virtual ~PhoneNumberNetworkBuilderChina();

    // [0] FULL, [1] LOCAL, [2] DOMESTIC; owned by the factory.
    std::vector<NodeNetwork*> buildNetwork();

    // Look-arounds for a number standing alone; no network uses them.
    static void Lookahead_nonNumber(const std::wstring& text, unsigned pos, ConversionMap* map,
                                    std::vector<NetworkPath::Point>& out, float weight);
    static void Lookbehind_nonNumber(const std::wstring& text, unsigned pos, ConversionMap* map,
                                     std::vector<NetworkPath::Point>& out, float weight);

    NodeFactory* factory;
};

}  // namespace OMNA

#endif  // OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_CHINA_H
