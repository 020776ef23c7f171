// Named pieces the locale matchers compose their patterns from: the character classes of the
// characters that the recogniser confuses with digits, the phone keywords, the top-level-domain
// alternation, the two whole patterns written in a form that cannot backtrack exponentially,
// and the output pairs every locale appends alike.
#ifndef OMNA_MATCHER_PATTERN_PIECES_H
#define OMNA_MATCHER_PATTERN_PIECES_H

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "matcher/PatternMatcher.h"

namespace OMNA {

// A digit or a character read for one (the USA form).
inline constexpr wchar_t OCR_DIGIT[] = LR"(([0-9oO@sSzZ<[lIi\]\\]))";
inline constexpr wchar_t OCR_DIGIT_2_9[] = LR"(([2-9sSzZ<]))";
inline constexpr wchar_t OCR_DIGIT_1_9[] = LR"(([1-9sSzZ<[lIi\]\\]))";
// A capital letter, or a digit or letter read for one.
inline constexpr wchar_t OCR_LETTER[] = LR"(([A-Z10l]))";
// A character of a phone number, separators ('-', U+4E00 and '.') included (USA and China).
inline constexpr wchar_t OCR_PHONE_CHAR[] = LR"(([0-9oO@sSzZ<[!lIi\]\\&%+.一-]))";
inline constexpr wchar_t OCR_NUMBER_DIGIT[] = LR"(([0-9oO@sS<[!lIi\]\\]))";
inline constexpr wchar_t PHONE_KEYWORDS[] =
    L"Fax|Tel|Telephone|Cel|Cell|Mobile|Phone|Direct|Office|Home";
// A character of an e-mail address (all locales).
inline constexpr wchar_t EMAIL_CHAR[] = LR"(([\[\](]|[a-zA-Z0-9/_!)&=$?#-]))";

// The pieces and literals joined in order, as a pattern is written: "a" + PIECE + "b".
std::wstring compose(std::initializer_list<std::wstring_view> parts);

// The built-in top-level-domain names in upper case and ascending order, joined by '|'.
std::wstring topLevelDomainList();

// "(" + PHONE_KEYWORDS + "|" + its upper-case copy + "|" + its upper-case copy + ")".
std::wstring phoneKeywordGroup();

// A whole text of phone characters after an optional keyword and '+':
//   "^" + phoneKeywordGroup() + "?\+?(" + phoneChar + separator + "?)+[.,]?$"
// Every separator is itself a phone character, so the repeated group spells exactly the
// nonempty runs of phone characters, and the anchors fix the span: phoneChar + "+" is the
// same expression without the nested repetition that backtracks exponentially on a text
// that fails at its end.
std::wstring phoneCandidateWholeText(std::wstring_view phoneChar);

// An e-mail address whose runs of address characters are joined by separators, written
//   "(" + EMAIL_CHAR + "+[S-])*" + EMAIL_CHAR + "+@(" + EMAIL_CHAR + "+[S-])+[A-Za-z\[\](]+"
// (S: `separators`, the separator class without '-'), here in an equivalent form that cannot
// backtrack exponentially. '-' is both an address character and a separator, so runs joined
// by '-' are one longer run: the runs need joining only by the other separators, which no
// run holds. After the '@' the written form's greedy search ends its runs at the last
// separator that a letter follows; the runs of the equivalent form, tried longest first,
// end there too, and the letters after it are the same.
std::wstring emailAddressPattern(std::wstring_view separators);

// The measure pairs, then the other pairs, as every locale appends them.
std::vector<PatternRow> measureAndOtherPairRows(PatternMatcher& matcher);

}  // namespace OMNA

#endif  // OMNA_MATCHER_PATTERN_PIECES_H
