// Builds the matching network of Korean phone numbers: domestic numbers with an area code,
// international numbers with the country code, and bare local numbers.
#ifndef OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_KOREA_H
#define OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_KOREA_H

#include <string>
#include <vector>

#include "network/NetworkPath.h"

namespace OMNA {

class ConversionMap;
class NodeFactory;
class NodeNetwork;

class PhoneNumberNetworkBuilderKorea {
  public:
    PhoneNumberNetworkBuilderKorea();
    PhoneNumberNetworkBuilderKorea(const PhoneNumberNetworkBuilderKorea&) = delete;
    PhoneNumberNetworkBuilderKorea& operator=(const PhoneNumberNetworkBuilderKorea&) = delete;
    virtual ~PhoneNumberNetworkBuilderKorea();

    // The top network; owned by the factory.
    NodeNetwork* buildNetwork();

    // An optional blank: always passes, covering the blank at the position if there is one.
    static void SPACE(const std::wstring& text, unsigned pos, ConversionMap* map,
                      std::vector<NetworkPath::Point>& out, float weight);
    // At the start of the text or after a blank.
    static void startFromHead(const std::wstring& text, unsigned pos, ConversionMap* map,
                              std::vector<NetworkPath::Point>& out, float weight);
    // At the end of the text or before a blank.
    static void endOnTail(const std::wstring& text, unsigned pos, ConversionMap* map,
                          std::vector<NetworkPath::Point>& out, float weight);
    // Not right after a digit or '-'.
    static void lb_nonDigitAndDash(const std::wstring& text, unsigned pos, ConversionMap* map,
                                   std::vector<NetworkPath::Point>& out, float weight);
    // Not right before a digit or '-'.
    static void la_nonDigitDash(const std::wstring& text, unsigned pos, ConversionMap* map,
                                std::vector<NetworkPath::Point>& out, float weight);

    NodeFactory* factory;
};

}  // namespace OMNA

#endif  // OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_KOREA_H
