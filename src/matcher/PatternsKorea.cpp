// The Korea pattern rows: every list of the Korea matcher in the order it is filled, composed
// from the named pieces and the Korea forms of the digit look-alike classes.
#include "matcher/PatternsKorea.h"

#include "matcher/PatternPieces.h"
#include "model/Characters.h"

namespace OMNA {

// A digit or a character read for one: the Korea form reads '!' and 't' for '1', not 'i'.
const wchar_t KOREA_OCR_DIGIT[] = LR"(([0-9oO@sSzZ<[!lIt\]\\]))";
// Leaves out 0, o, O and @. The two phone rows that use it for their first digit therefore cannot
// begin with a zero, while the digits after it come from the wider class.
const wchar_t KOREA_OCR_DIGIT_1_9[] = LR"(([1-9sSzZ<[!lIt\]\\]))";
// A character of a phone number, the separators '-' and '.' included.
const wchar_t KOREA_OCR_PHONE_CHAR[] = LR"(([0-9oO@sSzZ<[!lIt\]\\&%+.-]))";

namespace {

// The second vector is taken by value: the callers pass temporaries, which are moved in, and the
// rows can then be moved on without copying their strings. The order of the rows is kept.
void append(std::vector<PatternRow>& rows, std::vector<PatternRow> more) {
    for (PatternRow& row : more)
        rows.push_back(std::move(row));
}

// Needs only the base matcher, because the pairs go to a list that every matcher has. The classes
// are the ASCII ones, without U+4E00 among the dash-like characters.
std::vector<PatternRow> urlPairRows(PatternMatcher& m) {
    OutputPairList* url = &m.urlOutputPairs;
    return {
        {url, LR"(^([hH][tT]{2}[pP][sS]?):([lI1i/]{2}|[HU]))", LR"($1://)"},
        {url, LR"(^([hb]?)tm([sS]?):([lI1i/]{2}|[HU]))", LR"(http$2://)"},
        {url, LR"(^h\w{1,2}p(s?)(:[lI1i/]{2}|[d49jJ][lI1i/]))", LR"(http$1://)"},
        {url, LR"(^ht\w{2}[lI1i/]{1,2})", LR"(http://)"},
        {url, LR"(^h\w{2,3}/{2})", LR"(http://)"},
        {url, LR"(^htt[pgq9jJd4]{2}:?([lI1i/]{1,2}|[HU]))", LR"(http://)"},
        {url, LR"(((?<=/)|^)([wW])([wW][tI1l/]?){2}\.)", LR"($2$2$2.)"},
        {url, LR"(((?<=/)|^)([wW])[tI1l/LxstnNmvwVW]{2,3}\.)", LR"($2$2$2.)"},
        // A w read as 'uj' three times is still www.
        {url, LR"(((?<=/)|^)(?:([wW])|[uU][jJ)]){3}\.)", L"(?2$2$2$2:www)."},
        {url, LR"(((?<=/)|^)(?:[)(cClLvxst-]){1,3}([wW])([)(cCwWlLvxst-]){2,3}\.)", LR"($2$2$2.)"},
        {url, LR"(((?<=/)|^)(?:[)(cClLvxst-]){2,3}([wW])([)(cCwWlLvxst-]){1,3}\.)", LR"($2$2$2.)"},
        {url, LR"(((?<=/)|^)(?:[)(cClLvxst-]){4,6}([wW])\.)", LR"($2$2$2.)"},
        {url, LR"(((?<=/)|^)v{1,3}w?v{1,3}\.)", LR"(www.)"},
        {url, LR"(((?<=/)|^)(v[nacClL()-]|wv?|vw|[xs-]v|v[xs-]|\\v|\\n){2,3}v?\.)", LR"(www.)"},
        {url, LR"(((?<=/)|^)(([vrts-]w){2}|(w[vr-]))\.)", LR"(www.)"},
        // Two dashes are no w-like pair: runs of dashes stay as they are.
        {url, LR"(((?<=/)|^)((?!--)[vrts-]{2}|w){3}.)", LR"(www.)"},
        {url, LR"(^(IV|LV|IN|iV|W){3}.)", LR"(WWW.)"},
        {url, LR"(^(iv|Lv|w){3}.)", LR"(www.)"},
        {url, LR"(\.[c(][oO0]([nNlIitoO0rdcC()]{2}|rn)((?=/)|$))", LR"(.com)"},
        {url, LR"(\.[c(][oO0](n?d|rN|ln[l/Ii]))", LR"(.com/)"},
        {url, LR"(\.[c(][oO0]([Nn][TtilIcC()]/|[TtilIcC()][Nn])[J/])", LR"(.com/)"},
        {url, LR"(\.[c(][oO0][nH][\)l1Ii]((?=/)|$))", LR"(.com)"},
        {url, LR"(\.[c(][oO0](LN|NL|nz)((?=/)|$))", LR"(.com)"},
        {url, LR"(\.[c(][oO0]m((?=/)|$))", LR"(.com)"},
        {url, LR"([c(][oO0]m((?=/)|$))", LR"(com)"},
        {url, LR"(\.[c(][oO0]m[lI1])", LR"(.com/)"},
        {url, LR"(\.[c(][oO0]\.[i\]]p)", LR"(.co.jp)"},
        {url, LR"(\.[C(][oO0]([NlIitcC()]{2})((?=/)|$))", LR"(.COM)"},
        {url, LR"(\.[C(][oO0]([Nn][TtilI]|[TtilI][Nn])[J/])", LR"(.COM/)"},
        {url, LR"(\.[C(][oO0]N[\)l1Ii]((?=/)|$))", LR"(.COM)"},
        {url, LR"(\.[C(][oO0][NLD]{2}((?=/)|$))", LR"(.COM)"},
        {url, LR"(\.[C(][oO0]M((?=/)|$))", LR"(.COM)"},
        {url, LR"([C(][oO0]M((?=/)|$))", LR"(COM)"},
        {url, LR"(\.[cC(][oO0](M[lI1]|[l1iI]?[wW]|n[vV]))", LR"(.com/)"},
        {url, LR"((?<=[0-9])([ap])rn)", LR"($1m)"},
    };
}

std::vector<PatternRow> addressRows(PatternMatcher& m) {
    // The names are fetched once and used in two patterns, each time in upper and in lower case.
    // compose copies them, so the rows do not depend on these locals.
    const std::wstring tld = topLevelDomainList();
    const std::wstring lowerTld = asciiLower(tld);
    // The fallback e-mail row takes 0, O or Q for the '@', so "john0mail.com" matches; in return
    // its other letters must be lower case. In the domain row the port and path stand in a
    // lookahead: they must fit up to the end of the text but stay outside the match, so
    // "a.COM:80/x" yields just ".COM". In the composed rows the '(' that ends one raw string and
    // the ')' that begins a later one form the group around the names.
    return {
        // Equivalent to the written form, which backtracks exponentially on runs of '-'.
        {&m.emailRegexes, emailAddressPattern(LR"(\.)")},
        {&m.emailFallbackRegexes, LR"(([a-z]+[\.-])*[a-z]+[@0OQ]([a-z]+[\.-])+[a-z]+)"},
        {&m.urlRegexes,
         LR"((([Hh]ttp[sS]?|HTTP[sS]?)://|(www|WWW)\.)(([\[\](]|[a-zA-Z0-9/._!*)&=$?#-])*:([\[\](]|[a-zA-Z0-9/._!*)&=$?#-])*@)?[-\[\](a-zA-Z0-9/._!*)&=$?#~-]+[a-zA-Z0-9/._!*()&=$?#-](:\d+)?(/([\[\](a-zA-Z0-9/._!*)&=$?#~-]*(\?\S+)?)?)?)"},
        {&m.urlRegexes,
         compose({LR"(^([\[\](]|[a-zA-Z0-9/_!*)&=$?#-])+[-\[\]a-zA-Z0-9/._!*()&=$?#~-]+\.()", tld,
                  L"|", lowerTld, LR"()(:\d+)?(/([\[\]a-zA-Z0-9._!*()&=$?#~-]*(\?\S+)?)?)?$)"})},
        {&m.httpRegexes, LR"(^([Hh]ttp[sS]?|HTTP[sS]?)://)"},
        {&m.topLevelDomainRegexes,
         compose({LR"(\.()", tld, L"|", lowerTld,
                  LR"()(?=(:\d+)?(/([\[\]()a-zA-Z0-9/._:!*&=$?#~-]*(\?\S+)?)?)?$))"})},
        {&m.macRegexes,
         LR"(((([0-9a-fA-F]|([lI/i\[\]\\])){2})[.-:]){5}(([0-9a-fA-F]|([lI/i\[\]\\])){2}))"},
        {&m.macRegexes,
         LR"(((([0-9a-fA-F]|([lI/i\[\]\\])){4})[.-:]){2}(([0-9a-fA-F]|([lI/i\[\]\\])){4}))"},
    };
}

// All the phone patterns go to one list and carry no mode, so the kind of number is not recorded
// with them.
std::vector<PatternRow> phoneRows(PatternMatcher& m) {
    RegexList* phone = &m.phoneRegexes;
    // A short name for the class, which is put between the literal parts below. It comes with its
    // own parentheses, so a count such as {4} at the start of the next part applies to the whole
    // class.
    const wchar_t* const D = KOREA_OCR_DIGIT;
    // After the first two rows, each pattern starts with ((?<![0-9-])|^) and ends with a matching
    // lookahead, so no match begins or ends inside a run of digits and dashes. The fourth row
    // reads "02-1234-5678" as 02 for {2,3}, 1234 for {3,4} and 5678 for {4,5}. The rows with one
    // prefix of fixed length balance their counts: {1} goes with {8,15}, {2} with {7,14}, {3} with
    // {6,13} and {4} with {5,12}, always 9 to 16 digits. Changing one count means changing its
    // partner.
    return {
        {phone, LR"(\(?[0-9]{5}\)?[0-9]{8})"},
        {phone, LR"(\+[0-9]{2}[-]?[0-9]{2,3}[-]?[0-9]{8}[-]?[0-9]{4})"},
        {phone, compose({LR"(((?<![0-9-])|^)[(]?)", OCR_DIGIT_2_9, D, LR"({2}[)]?[-.·]?((\()",
                         OCR_DIGIT_2_9, D, LR"({2}\))|()", OCR_DIGIT_2_9, D, LR"({2}\)?))[-.·])", D,
                         LR"({4}((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)[(]?)", D, LR"({2,3}[)]?[-.·]?((\()", D, LR"({3,4}\))|()", D,
                  LR"({3,4}\)?))[-.·])", D, LR"({4,5}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^)[(]?)", D, LR"({3,4}[)]?[-.·])", D,
                         LR"({6,7}((?=[^0-9)-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)\(?[+÷]?)", D, LR"({1,4}[)]?[-.·]?((\()", D, LR"(\))|()", D,
                  LR"(\)?))[-.·]?)", D, LR"({3,4}[-.·])", D, LR"({4}((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)\(?[+÷]?)", D, LR"({1,4}[)]?[-.·]?((\()", D, LR"({2}\))|()", D,
                  LR"({2}\)?))[-.·]?)", D, LR"({2,4}[-.·])", D, LR"({4}((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)\(?[+÷]?)", D, LR"({1,4}[)]?[-.·]?((\()", D, LR"({3,4}\))|()",
                  D, LR"({3,4}\)?))[-.·]?)", D, LR"({1,4}[-.·])", D, LR"({4}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^)\(?[+÷]?)", D, LR"({3}[)]?[-.·]?((\()", D, LR"(\))|()",
                         D, LR"(\)?))[-.·])", D, LR"({7}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^)\(?[+÷]?)", KOREA_OCR_DIGIT_1_9, D,
                         LR"({1,2}[)]?[-.·]?((\()", D, LR"({2}\))|()", D, LR"({2}\)?))[-.·]?)", D,
                         LR"({4}[-.·])", D, LR"({4}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^)\(?[+÷]?)", KOREA_OCR_DIGIT_1_9, D,
                         LR"({0,3}[)]?[-.·]?\()", D, LR"({1}\)[-.·]?)", D, LR"({2,4}[-.·]?)", D,
                         LR"({3,4}[-.·])", D, LR"({3,4}((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)\(?[+÷]?)", D, LR"({3}[)]?[-.·]?((\()", D, LR"({4}\))|()", D,
                  LR"({4}\)?))[-.·]?)", D, LR"({4}[-.·])", D, LR"({2}((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)\(?[+÷]?)", D, LR"({1,4}[)]?[-.·]?((\()", D, LR"({2,4}\))|()",
                  D, LR"({2,4}\)?))[-.·]?)", D, LR"({2,4}[-.·])", D, LR"({2,4}((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)\(?[+÷]?)", D, LR"({3,4}[)]?[-.·]?((\()", D, LR"({8,9}\))|()",
                  D, LR"({8,9}\)?))[-.·])", D, LR"({5,6}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^)(\+?(\()", D, LR"({4}\)|)", D, LR"({4}\)?)-?-?)?((\()",
                         D, LR"({4}\)|)", D, LR"({4}\)?)-?-?)?((()", D, LR"(){3}-?()", D,
                         LR"(){4,5})|(()", D, LR"(){4}-?()", D, LR"(){3,4}))((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)\(\+?)", D, LR"({1}\))", D, LR"({8,15}((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)\(\+?)", D, LR"({2}\))", D, LR"({7,14}((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)\(\+?)", D, LR"({3}\))", D, LR"({6,13}((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)\(\+?)", D, LR"({4}\))", D, LR"({5,12}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^)\+?)", D, LR"({1,2}\()", D, LR"({1,2}\))", D,
                         LR"({6,12}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^)\+?)", D, LR"({1,2}\()", D, LR"({3,4}\))", D,
                         LR"({4,10}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^)\+?)", D, LR"({3,4}\()", D, LR"({1,2}\))", D,
                         LR"({4,10}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^)\+?)", D, LR"({3,4}\()", D, LR"({3,4}\))", D,
                         LR"({3,8}((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)\+?)", D, LR"({1}[-.·])", D, LR"({8,15}((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)\+?)", D, LR"({2}[-.·])", D, LR"({7,14}((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)\+?)", D, LR"({3}[-.·])", D, LR"({6,13}((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)\+?)", D, LR"({4}[-.·])", D, LR"({5,12}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^)\+?)", D, LR"({1,2}[-.·])", D, LR"({1,2}[-.·])", D,
                         LR"({6,12}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^)\+?)", D, LR"({1,2}[-.·])", D, LR"({3,4}[-.·])", D,
                         LR"({4,10}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^)\+?)", D, LR"({3,4}[-.·])", D, LR"({1,2}[-.·])", D,
                         LR"({4,10}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^)\+?)", D, LR"({3,4}[-.·])", D, LR"({3,4}[-.·])", D,
                         LR"({3,8}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^)\+)", D, LR"({9,16}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^))", OCR_DIGIT_2_9, D, LR"({2})", OCR_DIGIT_2_9, D,
                         LR"({6}((?=[^0-9-])|$))"})},
        {phone,
         compose(
             {LR"(((?<![0-9-])|^)(([0oO@])(([2zZ])|(3)([1-3zZ[!lIt\]\\])|([4<])(([1-4zZ<[!lIt\]\\])|(9))|([5sS])([1-5sSzZ<[!lIt\]\\])|(6)([1-4zZ<[!lIt\]\\]))))",
              D, LR"({7,8}((?=[^0-9-])|$))"})},
        {phone,
         compose({LR"(((?<![0-9-])|^)(([0oO@])([1[!lIt\]\\])(([0oO@])|([1[!lIt\]\\])|([6-9sS]))))",
                  D, LR"({7,8}((?=[^0-9-])|$))"})},
        {phone, compose({LR"(((?<![0-9-])|^))", D, LR"({9,16}((?=[^0-9-])|$))"})},
    };
}

std::vector<PatternRow> numberRows(PatternMatcher& m) {
    const wchar_t* const D = KOREA_OCR_DIGIT;
    // Named because the row built below takes a view of it; this is the same group that
    // phoneCandidateWholeText puts in front of a number.
    const std::wstring keywords = phoneKeywordGroup();
    // The zip code is three digits, a dash and three digits, with an optional country name:
    // "123-456Korea" matches, while "123-4567" fails because a digit follows the sixth. The second
    // candidate row is tied to the start only and allows a keyword behind the number, as in
    // "021234567Fax". The label row takes "E-mail:" through its first alternative and a bare "E:"
    // through its second, which needs the capital E.
    return {
        {&m.zipPlusFourRegexes,
         compose({LR"(((?<![-0-9.])))", D, LR"({5}[-.]?)", D, LR"({4}((?=[^0-9-])|$))"})},
        {&m.numberWordRegexes,
         compose({LR"(((?<![-.])|^)(\+?)", D, LR"([-.,/]?){2,})", D, LR"([.,]?)"})},
        {&m.numberWordRegexes, LR"(((?<![-.])|^)(\+?([0-9])[-.,/]?){1,}([0-9])[.,]?)"},
        // Equivalent to the written form, which backtracks exponentially on a run of phone
        // characters that fails at its end.
        {&m.phoneCandidateRegexes, phoneCandidateWholeText(KOREA_OCR_PHONE_CHAR)},
        {&m.phoneCandidateRegexes, compose({LR"(^(\+?)", KOREA_OCR_PHONE_CHAR, LR"([-.]?)+)",
                                            KOREA_OCR_PHONE_CHAR, keywords, L"?[.,]?"})},
        {&m.emailLabelRegexes, LR"((^[eE]-?(mail|MAIL|Mail)[:._]?)|(^E[.:_-]))"},
        {&m.zipCodeRegexes, compose({LR"(((?<![0-9-).,])|^))", D, LR"({3}-)", D,
                                     LR"({3}(Korea|KOREA)?((?=[^0-9a-zA-Z-])|$))"})},
    };
}

}  // namespace

// Joins the groups into one flat vector: URL pairs, shared pairs, addresses, phone numbers, then
// zip codes, number words and labels. Every row points into m, so the result must not be used
// after m is destroyed.
std::vector<PatternRow> patternRowsKorea(PatternMatcher& m) {
    std::vector<PatternRow> rows = urlPairRows(m);
    // The shared pairs keep the place they have in the China rows, between the URL pairs and the
    // regex lists.
    append(rows, measureAndOtherPairRows(m));
    append(rows, addressRows(m));
    append(rows, phoneRows(m));
    // Last, so the candidate and label lists follow the full phone patterns. A new group of rows
    // needs its own append here, or its list receives nothing from it.
    append(rows, numberRows(m));
    return rows;
}

}  // namespace OMNA
