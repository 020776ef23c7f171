// Pieces shared by the phone-number network builders of all locales: the digit test, the
// look-around and blank callbacks whose logic is the same in several locales, and the
// helpers that turn the builders' path tables into networks.
#ifndef OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_COMMON_H
#define OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_COMMON_H

#include <initializer_list>
#include <string>
#include <vector>

#include "network/MatchingDeligate.h"
#include "network/NetworkPath.h"

namespace OMNA {

class ConversionMap;
class NodeFactory;
class NodeNetwork;
class Object;
class ProtoType;

// '0' to '9' only.
bool is_digit(wchar_t c);

namespace phone {

// Bodies of the callbacks. A position at or past the end of the text has no character, so
// nothing there is a blank, a digit or a dash.

// Always passes; covers the blank at pos, if there is one.
void space(const std::wstring& text, unsigned pos, std::vector<NetworkPath::Point>& out);
// Passes at the start of the text or after a character that is neither a digit nor '-'.
void lookBehindNonDigitAndDash(const std::wstring& text, unsigned pos,
                               std::vector<NetworkPath::Point>& out);
// Passes at the end of the text or before a character that is neither a digit nor '-'.
void lookAheadNonDigitAndDash(const std::wstring& text, unsigned pos,
                              std::vector<NetworkPath::Point>& out);

bool blankAt(const std::wstring& text, unsigned i);
// Appends the one Point of a passing callback; the calling node stamps itself on it.
void pass(unsigned pos, const std::wstring& matched, unsigned length,
          std::vector<NetworkPath::Point>& out);

// Every character of `from` is read as `to`.
struct Conversion {
    const wchar_t* from;
    wchar_t to;
};
ConversionMap* conversionMap(std::initializer_list<Conversion> conversions);

// Node prototypes; every phone prototype weighs 1.5.
ProtoType* words(NodeFactory& factory, const std::wstring& name,
                 const std::vector<std::wstring>& list, ConversionMap* map = nullptr);
ProtoType* number(NodeFactory& factory, const std::wstring& name, int min, int max,
                  ConversionMap* map = nullptr);
ProtoType* regex(NodeFactory& factory, const std::wstring& name, const wchar_t* pattern);
ProtoType* callback(NodeFactory& factory, const std::wstring& name, MatchCallback test);

// One path: node and network prototypes in order.
using Path = std::initializer_list<Object*>;

// Pushes the paths into the prototype's network in order, without parser, then merges it.
ProtoType* fill(ProtoType* network, std::initializer_list<Path> paths);
// A new network prototype filled with the paths.
ProtoType* network(NodeFactory& factory, std::initializer_list<Path> paths);
NodeNetwork* networkOf(ProtoType* network);

}  // namespace phone
}  // namespace OMNA

#endif  // OMNA_BUILDERS_PHONE_NUMBER_NETWORK_BUILDER_COMMON_H
