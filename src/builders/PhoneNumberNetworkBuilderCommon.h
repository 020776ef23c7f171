// Pieces shared by the phone-number network builders of all locales: the digit test and the
// bodies of the callbacks whose rule is the same in several locales.
#ifndef OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_COMMON_H
#define OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_COMMON_H

#include <string>
#include <vector>

#include "network/NetworkPath.h"

namespace OMNA {

// '0' to '9' only.
bool is_digit(wchar_t c);

namespace phone {

// Always passes; covers the blank at pos, if there is one.
void space(const std::wstring& text, unsigned pos, std::vector<NetworkPath::Point>& out);
// Passes at the start of the text or after a character that is neither a digit nor '-'.
void lookBehindNonDigitAndDash(const std::wstring& text, unsigned pos,
                               std::vector<NetworkPath::Point>& out);
// Passes at the end of the text or before a character that is neither a digit nor '-'.
void lookAheadNonDigitAndDash(const std::wstring& text, unsigned pos,
                              std::vector<NetworkPath::Point>& out);

}  // namespace phone
}  // namespace OMNA

#endif  // OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_COMMON_H
