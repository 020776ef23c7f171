// Shared pieces of the phone-number network builders.
#include "builders/PhoneNumberNetworkBuilderCommon.h"

#include "builders/NetworkTables.h"
#include "model/Characters.h"

namespace OMNA {

namespace {

// Nothing at or past the end of the text is a digit or a dash.
bool digitOrDashAt(const std::wstring& text, unsigned i) {
    return i < text.size() && (is_digit(text[i]) || text[i] == L'-');
}

}  // namespace

bool is_digit(wchar_t c) {
    return isAsciiDigit(c);
}

namespace phone {

void space(const std::wstring& text, unsigned pos, std::vector<NetworkPath::Point>& out) {
    out.push_back(acceptedAt(pos, holds(text, pos, L' ') ? 1 : 0));
}

void lookBehindNonDigitAndDash(const std::wstring& text, unsigned pos,
                               std::vector<NetworkPath::Point>& out) {
    if (pos == 0 || !digitOrDashAt(text, pos - 1)) out.push_back(acceptedAt(pos));
}

void lookAheadNonDigitAndDash(const std::wstring& text, unsigned pos,
                              std::vector<NetworkPath::Point>& out) {
    if (!digitOrDashAt(text, pos)) out.push_back(acceptedAt(pos));
}

}  // namespace phone
}  // namespace OMNA
