// The built-in top-level-domain names, from which the e-mail and URL builders fill their
// sets and the pattern matchers their alternations, and the domain tests over such a set.
#ifndef OMNA_BUILDERS_TOP_LEVEL_DOMAINS_H
#define OMNA_BUILDERS_TOP_LEVEL_DOMAINS_H

#include <cstddef>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "network/NetworkPath.h"

namespace OMNA {

constexpr std::size_t topLevelDomainCount = 742;

// Upper-case ASCII names (letters, digits and '-'), distinct, in ascending code-point order.
extern const wchar_t* const topLevelDomainNames[topLevelDomainCount];

// Every length that occurs among the names, ascending; the domain tests try exactly these.
inline constexpr unsigned topLevelDomainLengths[] = {2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                     12, 13, 14, 15, 16, 17, 22, 23, 24};

// A set of the built-in names and the extra ones.
std::set<std::wstring> topLevelDomainSet(std::initializer_list<const wchar_t*> extra = {});

// Appends, shortest first, one Point per name of `names` that the text spells at pos in any
// case of a to z: the text as written, its length, cost 0. Nothing at or past the end.
void matchTopLevelDomain(const std::set<std::wstring>& names, const std::wstring& text,
                         unsigned pos, std::vector<NetworkPath::Point>& out);

// The same over the text from pos with its blanks removed: a Point covers the blanks it
// skipped too and then costs 1.
void matchTopLevelDomainIgnoringBlanks(const std::set<std::wstring>& names,
                                       const std::wstring& text, unsigned pos,
                                       std::vector<NetworkPath::Point>& out);

}  // namespace OMNA

#endif  // OMNA_BUILDERS_TOP_LEVEL_DOMAINS_H
