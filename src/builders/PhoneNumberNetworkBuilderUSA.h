// Builds the matching network of North American phone numbers, digits or letters, with an
// optional country code and area code.
#ifndef OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_USA_H
#define OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_USA_H

#include <string>
#include <vector>

#include "network/NetworkPath.h"

namespace OMNA {

class ConversionMap;
class NodeFactory;
class NodeNetwork;

class PhoneNumberNetworkBuilderUSA {
  public:
    PhoneNumberNetworkBuilderUSA();
    PhoneNumberNetworkBuilderUSA(const PhoneNumberNetworkBuilderUSA&) = delete;
    PhoneNumberNetworkBuilderUSA& operator=(const PhoneNumberNetworkBuilderUSA&) = delete;
    virtual ~PhoneNumberNetworkBuilderUSA();

    // The top network; owned by the factory.
    NodeNetwork* buildNetwork();

    // The third digit of an exchange: a digit that is not a second '1' in a row (N11
    // numbers are service codes, not exchanges).
    static void prev_non_one_digit(const std::wstring& text, unsigned pos, ConversionMap* map,
                                   std::vector<NetworkPath::Point>& out, float weight);
    // An optional blank: always passes, covering the blank at the position if there is one.
    static void space(const std::wstring& text, unsigned pos, ConversionMap* map,
                      std::vector<NetworkPath::Point>& out, float weight);

    NodeFactory* factory;
};

}  // namespace OMNA

#endif  // OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_USA_H
