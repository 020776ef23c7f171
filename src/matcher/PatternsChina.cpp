// The China pattern rows: every list of the China matcher in the order it is filled. The
// patterns are written with named pieces, {D} for a digit or its look-alikes and so on, and
// with {U+XXXX} for a character outside ASCII; the pieces are defined once below.
#include "matcher/PatternsChina.h"

#include <map>
#include <stdexcept>

#include "matcher/PatternPieces.h"
#include "model/Characters.h"

namespace OMNA {

namespace {

using Pieces = std::map<std::wstring, std::wstring, std::less<>>;

// Replaces every {NAME} by its piece and every {U+XXXX} by that character; braces around
// digits stay as the regular-expression counts they are.
std::wstring expand(std::wstring_view pattern, const Pieces& pieces) {
    std::wstring out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // For a '{' this is the nearest '}' behind it; for other characters the result is not
        // used.
        const std::size_t close = pattern.find(L'}', i);
        // The end test comes before the read of pattern[i + 1], so a '{' in last place is copied
        // rather than read past. The capital letter after the brace is what separates {D} from a
        // count such as {2} or {3,4}. Piece names must therefore begin with an ASCII capital, and
        // a brace that is never closed is kept as a literal.
        if (pattern[i] != L'{' || i + 1 == pattern.size() || !isAsciiUpper(pattern[i + 1]) ||
            close == std::wstring_view::npos) {
            out += pattern[i];
            continue;
        }
        const std::wstring_view name = pattern.substr(i + 1, close - i - 1);
        // A character code has exactly four hexadecimal digits, so its name is six long: "U+4E00"
        // leaves "4E00", which stoul reads in base 16 as one character. A name of another length
        // is looked up as a piece.
        if (name.size() == 6 && name.substr(0, 2) == L"U+") {
            out += static_cast<wchar_t>(std::stoul(std::wstring(name.substr(2)), nullptr, 16));
        } else {
            const auto piece = pieces.find(name);
            // A misspelt name stops the building of the table at once, instead of leaving its
            // braces in a regular expression that would match something else.
            if (piece == pieces.end()) throw std::invalid_argument("unknown pattern piece");
            // The text goes in as it is and is not scanned again. That is enough because
            // chinaPieces stores pieces already expanded.
            out += piece->second;
        }
        // The loop's own increment then moves past the closing brace.
        i = close;
    }
    return out;
}

// The pieces of the China phone patterns, each defined from those before it.
Pieces chinaPieces() {
    Pieces p;
    // The text is expanded against the pieces present so far, before its own name is added. The
    // order of the calls below is therefore binding: A2 needs O, Z, T and D, and placed above them
    // it would throw. A name added twice would keep its first text, since emplace does not
    // overwrite.
    const auto add = [&p](const wchar_t* name, std::wstring_view text) {
        p.emplace(name, expand(text, p));
    };
    // The outer parentheses let a count that follows apply to the whole class, so {D}{4} becomes
    // four digits or look-alikes. Each such piece also adds a capture group, which shifts the
    // numbers of the groups behind it.
    add(L"D", LR"(([0-9oO@sSzZ<[L!lIi\]\\]))");
    add(L"Z", LR"(([0oO@]))");
    // The digit 1 and its look-alikes. Mobile numbers use it for their first digit, followed by
    // {M}, which takes 3 to 9 or an s.
    add(L"O", LR"(([L1[!lIi\]\\]))");
    add(L"T", LR"(([2zZ]))");
    add(L"H", OCR_DIGIT_2_9);
    add(L"M", LR"(([3-9sS]))");
    // U+4E00 一 (ideograph one, read for a dash), U+25CF ● (black circle)
    add(L"S", L"[-{U+4E00}{U+25CF}.]");
    add(L"P", LR"([\+{U+25CF}])");
    // Either kind of opening bracket is accepted, and {R} does the same for closing ones, so
    // "(86]" still counts as bracketed.
    add(L"L", LR"([\[\(])");
    add(L"R", LR"([\]\)])");
    // Area codes that begin with 1 or 2, with or without the leading zero: "10" is {O}{Z}, "010"
    // is {Z}{O}{Z}, "021" is {Z}{T}{D} and "21" is {T}{D}.
    add(L"A2", L"(({O}{Z})|({Z}{O}{Z})|({Z}{T}{D})|({T}{D}))");
    // Area codes whose first digit after the optional zero is 3 to 9: "0755" is {Z}{M}{D}{2} and
    // "755" is {M}{D}{2}. The {2} passes through expand untouched, since a digit follows its
    // brace.
    add(L"A3", L"(({Z}{M}{D}{2})|({M}{D}{2}))");
    // The alternatives of A2 and A3 in one piece, for the rows that treat both lengths of area
    // code alike. A change to A2 or A3 has to be repeated here.
    add(L"A", L"(({O}{Z})|({Z}{O}{Z})|({Z}{T}{D})|({T}{D})|({Z}{M}{D}{2})|({M}{D}{2}))");
    add(L"K", phoneKeywordGroup());
    // This class already holds U+4E00 as a plain character and has no braces, so expand returns it
    // unchanged.
    add(L"Q", OCR_PHONE_CHAR);
    const std::wstring tld = topLevelDomainList();
    // Holds the names in all upper and in all lower case; a mixed spelling such as "Com" does not
    // match. The group keeps the long alternation together when a pattern puts "\." in front of it
    // or a port behind it.
    add(L"TLD", compose({L"(", tld, L"|", asciiLower(tld), L")"}));
    return p;
}

}  // namespace

// Builds descriptions only: each row pairs a pattern with the address of a list inside m, and
// nothing is put into those lists here. The rows are thus bound to this one matcher and must not
// outlive it. Phone rows are kept apart because they carry a mode and a second list besides the
// pattern.
PatternRowsChina patternRowsChina(PatternMatcherChina& m) {
    const Pieces pieces = chinaPieces();
    // Needed for patterns with a named piece or a {U+XXXX}. Rows that hold only counts such as {2}
    // are given directly, as expansion would not change them.
    const auto x = [&pieces](std::wstring_view pattern) { return expand(pattern, pieces); };
    // Characters outside ASCII below: U+4E00 一 (ideograph one, read for a dash), U+3001 、
    // (ideographic comma), U+3002 。 (ideographic full stop), U+25CF ● (black circle).
    PatternRowsChina rows;
    rows.leading = {
        // urlOutputPairs
        {&m.urlOutputPairs, LR"(^([hH][tT]{2}[pP][sS]?):([lI1i/]{2}|[HU]))", L"$1://"},
        {&m.urlOutputPairs, LR"(^([hb]?)tm([sS]?):([lI1i/]{2}|[HU]))", L"http$2://"},
        {&m.urlOutputPairs, LR"(^h\w{1,2}p(s?)(:[lI1i/]{2}|[d49jJ][lI1i/]))", L"http$1://"},
        {&m.urlOutputPairs, LR"(^ht\w{2}[lI1i/]{1,2})", L"http://"},
        {&m.urlOutputPairs, LR"(^h\w{2,3}/{2})", L"http://"},
        {&m.urlOutputPairs, LR"(^htt[pgq9jJd4]{2}:?([lI1i/]{1,2}|[HU]))", L"http://"},
        {&m.urlOutputPairs, LR"(((?<=/)|^)([wW])([wW][tI1l/]?){2}\.)", L"$2$2$2."},
        {&m.urlOutputPairs, LR"(((?<=/)|^)([wW])[tI1l/LxstnNmvwVW]{2,3}\.)", L"$2$2$2."},
        // A w read as 'uj' three times is still www.
        {&m.urlOutputPairs, LR"(((?<=/)|^)(?:([wW])|[uU][jJ)]){3}\.)", L"(?2$2$2$2:www)."},
        {&m.urlOutputPairs,
         x(LR"(((?<=/)|^)(?:[)(cClLvxst{U+4E00}-]){1,3}([wW])([)(cCwWlLvxst{U+4E00}-]){2,3}\.)"),
         L"$2$2$2."},
        {&m.urlOutputPairs,
         x(LR"(((?<=/)|^)(?:[)(cClLvxst{U+4E00}-]){2,3}([wW])([)(cCwWlLvxst{U+4E00}-]){1,3}\.)"),
         L"$2$2$2."},
        {&m.urlOutputPairs, x(LR"(((?<=/)|^)(?:[)(cClLvxst{U+4E00}-]){4,6}([wW])\.)"), L"$2$2$2."},
        {&m.urlOutputPairs, LR"(((?<=/)|^)v{1,3}w?v{1,3}\.)", L"www."},
        {&m.urlOutputPairs,
         x(LR"(((?<=/)|^)(v[nacClL(){U+4E00}-]|wv?|vw|[xs{U+4E00}-]v|v[xs{U+4E00}-]|\\v|\\n){2,3}v?\.)"),
         L"www."},
        {&m.urlOutputPairs, x(LR"(((?<=/)|^)(([vrts{U+4E00}-]w){2}|(w[vr{U+4E00}-]))\.)"), L"www."},
        // Two dash-like characters are no w-like pair: runs of dashes stay as they are.
        {&m.urlOutputPairs, x(LR"(((?<=/)|^)((?![-{U+4E00}]{2})[vrts{U+4E00}-]{2}|w){3}.)"),
         L"www."},
        {&m.urlOutputPairs, LR"(\.[c(][oO0]([nNlIitoO0rdcC()]{2}|rn)((?=/)|$))", L".com"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0](n?d|rN|ln[l/Ii]))", L".com/"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0]([Nn][TtilIcC()]/|[TtilIcC()][Nn])[J/])", L".com/"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0][nH][\)l1Ii]((?=/)|$))", L".com"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0](LN|NL|nz)((?=/)|$))", L".com"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0]m((?=/)|$))", L".com"},
        {&m.urlOutputPairs, LR"([c(][oO0]m((?=/)|$))", L"com"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0]m[lI1])", L".com/"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0]\.[i\]]p)", L".co.jp"},
        {&m.urlOutputPairs, LR"(\.[C(][oO0]([NlIitcC()]{2})((?=/)|$))", L".COM"},
        {&m.urlOutputPairs, LR"(\.[C(][oO0]([Nn][TtilI]|[TtilI][Nn])[J/])", L".COM/"},
        {&m.urlOutputPairs, LR"(\.[C(][oO0]N[\)l1Ii]((?=/)|$))", L".COM"},
        {&m.urlOutputPairs, LR"(\.[C(][oO0][NLD]{2}((?=/)|$))", L".COM"},
        {&m.urlOutputPairs, LR"(\.[C(][oO0]M((?=/)|$))", L".COM"},
        {&m.urlOutputPairs, LR"([C(][oO0]M((?=/)|$))", L"COM"},
        {&m.urlOutputPairs, LR"(\.[cC(][oO0](M[lI1]|[l1iI]?[wW]|n[vV]))", L".com/"},
        {&m.urlOutputPairs, LR"((?<=[0-9])([ap])rn)", L"$1m"},
    };
    // These follow the URL pairs and precede the regex lists. The vector is a temporary, so its
    // rows can be moved out.
    for (PatternRow& row : measureAndOtherPairRows(m))
        rows.leading.push_back(std::move(row));
    const std::vector<PatternRow> lists = {
        // emailRegexes: equivalent to the written form, which backtracks exponentially on
        // runs of '-'.
        {&m.emailRegexes, emailAddressPattern(x(LR"(\.{U+3001}{U+3002}{U+4E00})"))},
        // emailFallbackRegexes
        {&m.emailFallbackRegexes,
         x(LR"(([a-z]+[\.{U+3001}{U+3002}{U+4E00}-])*[a-z]+[@0OQ]([a-z]+[\.{U+3001}{U+3002}{U+4E00}-])+[a-z]+)")},
        // urlRegexes
        {&m.urlRegexes,
         x(LR"((([Hh]ttp[sS]?|HTTP[sS]?)://|(www|WWW)\.)(([\[\](]|[a-zA-Z0-9/.{U+3001}{U+3002}_!*)&=$?#-])*:([\[\](]|[a-zA-Z0-9/.{U+3001}{U+3002}_!*)&=$?#-])*@)?[-{U+4E00}\[\](a-zA-Z0-9/.{U+3001}{U+3002}_!*)&=$?#~-]+[a-zA-Z0-9/.{U+3001}{U+3002}_!*()&=$?#-](:\d+)?(/([\[\](a-zA-Z0-9/.{U+3001}{U+3002}_!*)&=$?#~-]*(\?\S+)?)?)?)")},
        {&m.urlRegexes,
         x(LR"(^([\[\](]|[a-zA-Z0-9/_!*)&=$?#-])+[-{U+4E00}\[\]a-zA-Z0-9/.{U+3001}{U+3002}_!*()&=$?#~-]+\.{TLD}(:\d+)?(/([\[\]a-zA-Z0-9.{U+3001}{U+3002}_!*()&=$?#~-]*(\?\S+)?)?)?$)")},
        // httpRegexes
        {&m.httpRegexes, LR"(^([Hh]ttp[sS]?|HTTP[sS]?)://)"},
        // topLevelDomainRegexes
        {&m.topLevelDomainRegexes,
         x(LR"([\.{U+3001}{U+3002}]{TLD}(?=(:\d+)?(/([\[\]()a-zA-Z0-9/.{U+3001}{U+3002}_:!*&=$?#~-]*(\?\S+)?)?)?$))")},
        // macRegexes
        {&m.macRegexes,
         LR"(((([0-9a-fA-F]|([lI/i\[\]\\])){2})[.-:]){5}(([0-9a-fA-F]|([lI/i\[\]\\])){2}))"},
        {&m.macRegexes,
         LR"(((([0-9a-fA-F]|([lI/i\[\]\\])){4})[.-:]){2}(([0-9a-fA-F]|([lI/i\[\]\\])){4}))"},
    };
    // Copied rather than moved, since the vector is const; the rows keep the order in which they
    // are written.
    rows.leading.insert(rows.leading.end(), lists.begin(), lists.end());

    // Each pattern list has a list of modes beside it. A row names both, so that a pattern and its
    // mode can be added together and keep the same index.
    RegexList* g1 = &m.phoneRegexes1;
    PhoneModes* m1 = &m.phoneModes1;
    RegexList* g2 = &m.phoneRegexes2;
    PhoneModes* m2 = &m.phoneModes2;
    RegexList* g3 = &m.phoneRegexes3;
    PhoneModes* m3 = &m.phoneModes3;
    RegexList* g4 = &m.phoneKeyRegexes;
    PhoneModes* m4 = &m.phoneKeyModes;
    // The first group holds mostly numbers with a country code, the second area codes, mobile and
    // compact forms, the third bare local numbers and the fourth key words. In the first row
    // "+86-138-1234-5678" is read as {P}, 86, {S}, then 1, 3 and 8 for {O}{M}{D}, then two runs of
    // four. Without the plus the second row demands a separator after 86; the unseparated form is
    // in the second group. No row has an anchor or a lookaround, so {H}{D}{6,7} can also match
    // inside a longer run of digits.
    const std::vector<PhonePatternRow> phone = {
        {g1, m1, PHONE_CN_MOBILE_CC, L"{P}86{S}?{O}{M}{D}{S}?{D}{4}{S}?{D}{4}"},
        {g1, m1, PHONE_CN_MOBILE_CC, L"86{S}{O}{M}{D}{S}?{D}{4}{S}?{D}{4}"},
        {g1, m1, PHONE_CN_MOBILE_CC_BRACKETED, L"{L}{P}?86{R}{S}?{O}{M}{D}{S}?{D}{4}{S}?{D}{4}"},
        {g1, m1, PHONE_CN_MOBILE_CC_BRACKETED, L"{L}{P}?86{R}{S}?{O}{M}{D}{2}{S}?{D}{3}{S}?{D}{4}"},
        {g1, m1, PHONE_CN_MOBILE_CC_TRUNK_ZERO,
         L"{P}?86{S}?{L}[0Oo]{R}{O}{M}{D}{S}?{D}{4}{S}?{D}{4}"},
        {g1, m1, PHONE_CN_SERVICE_CC_BRACKETED, L"{L}{P}?86{R}[48]00{S}?{D}{3}{S}?{D}{4}"},
        {g1, m1, PHONE_CN_SERVICE, L"[48]00{S}{D}{3}{S}?{D}{4}"},
        {g1, m1, PHONE_CN_SERVICE, L"[48]00{S}{D}{2}{S}?{D}{5}"},
        {g1, m1, PHONE_CN_SERVICE, L"[48]00{D}{S}{D}{3}{S}{D}{3}"},
        {g1, m1, PHONE_CN_LANDLINE_CC_AREA_BRACKETED,
         L"{L}{P}?86{S}?{A}{R}{S}?{H}{D}{3}{S}?{D}{3,4}"},
        {g1, m1, PHONE_CN_LANDLINE_CC_AREA2, L"{P}?86{S}?{A2}{S}{H}{D}{3}{S}?{D}{4}"},
        {g1, m1, PHONE_CN_LANDLINE_CC_AREA2, L"{P}86{S}?{A2}{S}?{H}{D}{3}{S}?{D}{4}"},
        {g1, m1, PHONE_CN_LANDLINE_CC_AREA3, L"{P}?86{S}?{A3}{S}{H}{D}{3}{S}?{D}{3,4}"},
        {g1, m1, PHONE_CN_LANDLINE_CC_AREA3, L"{P}86{S}?{A3}{S}?{H}{D}{3}{S}?{D}{3,4}"},
        {g1, m1, PHONE_CN_LANDLINE_CC_BRACKETED_AREA2,
         L"{L}{P}?86{S}?{R}{S}?{A2}{S}?{H}{D}{3}{S}?{D}{4}"},
        {g1, m1, PHONE_CN_LANDLINE_CC_BRACKETED_AREA3,
         L"{L}{P}?86{S}?{R}{S}?{A3}{S}?{H}{D}{3}{S}?{D}{3,4}"},
        {g1, m1, PHONE_CN_LANDLINE_CC_AREA_IN_BRACKETS,
         L"{P}?86{S}?{L}{A}{R}{S}?{H}{D}{3}{S}?{D}{3,4}"},
        {g1, m1, PHONE_CN_LANDLINE_CC_AREA_IN_BRACKETS,
         L"{P}?86{S}?{L}[0Oo]{R}{S}?(({O}{Z})|({T}{D})|({M}{D}{2})){S}?{H}{D}{3}{S}?{D}{3,4}"},
        {g1, m1, PHONE_CN_LANDLINE_00CC, L"{Z}{2}86{S}?{A}{S}?{H}{D}{3}{S}?{D}{3,4}"},
        {g1, m1, PHONE_HK_CC, LR"(\+(8[5sS]2){S}?{D}{4}{S}?{D}{4})"},
        {g1, m1, PHONE_HK_CC, L"(8[5sS]2){S}{D}{4}{S}?{D}{4}"},
        {g1, m1, PHONE_HK_CC_BRACKETED, LR"({L}\+?(8[5sS]2){R}{S}?{D}{4}{S}?{D}{4})"},
        {g1, m1, PHONE_NANP_CC, L"{P}?1{S}{D}{3}{S}{D}{3}{S}{D}{4}"},
        {g1, m1, PHONE_NANP_CC, L"{P}1{S}?{D}{3}{S}?{D}{3}{S}?{D}{4}"},
        {g1, m1, PHONE_NANP_CC_BRACKETED, L"{L}{P}?1{R}{S}?{D}{3}{S}?{D}{3}{S}?{D}{4}"},
        {g1, m1, PHONE_NANP_CC_AREA_BRACKETED, L"{P}1{S}?{L}{D}{3}{R}{S}?{D}{3}{S}?{D}{4}"},
        {g1, m1, PHONE_JP_CC, L"{P}81{S}?{D}{1,2}{S}?{D}{4}{S}?{D}{4}"},
        {g1, m1, PHONE_TW_CC, L"{P}886{S}?{D}{S}?{D}{7,8}"},
        {g1, m1, PHONE_SG_CC, L"{P}65{S}?{D}{8}"},
        {g1, m1, PHONE_SG_CC, L"65{S}{D}{4}{S}?{D}{4}"},
        {g1, m1, PHONE_CC_TRUNK_BRACKETED, L"{P}{D}{2,3}{S}?{L}{D}{R}{S}?{D}{9,10}"},
        {g1, m1, PHONE_CC_TRUNK_BRACKETED, L"{P}{D}{2,3}{S}?{L}{D}{R}{S}?{D}{8}"},
        {g1, m1, PHONE_KR_CC_BRACKETED, L"{L}{P}?822{R}{S}?{D}{3,4}{S}?{D}{4}"},

        {g2, m2, PHONE_CN_LANDLINE_AREA2_BRACKETED,
         L"{L}(({Z}{O}{Z})|({Z}{T}{D})){R}{S}?{H}{D}{3}{S}?{D}{4}"},
        {g2, m2, PHONE_CN_LANDLINE_AREA3_BRACKETED,
         L"{L}({Z}{M}{D}{2}){R}{S}?{H}{D}{3}{S}?{D}{3,4}"},
        {g2, m2, PHONE_CN_LANDLINE_AREA, L"(({Z}{O}{Z})|({Z}{T}{D})){S}{H}{D}{3}{S}?{D}{4}"},
        {g2, m2, PHONE_CN_LANDLINE_AREA, L"({Z}{M}{D}{2}){S}{H}{D}{3}{S}?{D}{3,4}"},
        {g2, m2, PHONE_CN_LANDLINE_CC_COMPACT, L"86{A2}{H}{D}{7}"},
        {g2, m2, PHONE_CN_LANDLINE_CC_COMPACT, L"86{A3}{H}{D}{6,7}"},
        {g2, m2, PHONE_3_3_4, L"{D}{3}{S}{D}{3}{S}{D}{4}"},
        {g2, m2, PHONE_3_3_4_AREA_BRACKETED, L"{L}{D}{3}{R}{S}?{D}{3}{S}?{D}{4}"},
        {g2, m2, PHONE_CN_LANDLINE_COMPACT, L"(({Z}{O}{Z})|({Z}{T}{D})){H}{D}{7}"},
        {g2, m2, PHONE_CN_LANDLINE_COMPACT, L"({Z}{M}{D}{2}){H}{D}{6,7}"},
        {g2, m2, PHONE_CN_MOBILE, L"{O}{M}{D}{S}{D}{4}{S}?{D}{4}"},
        {g2, m2, PHONE_CN_MOBILE, L"{O}{M}{D}{S}{D}{3}{S}?{D}{5}"},
        {g2, m2, PHONE_CN_MOBILE, L"{O}{M}{D}{9}"},
        {g2, m2, PHONE_CN_MOBILE_CC_COMPACT, L"86{O}{M}{D}{9}"},
        {g2, m2, PHONE_CN_SERVICE_COMPACT, L"[48]00{D}{7}"},

        {g3, m3, PHONE_CN_LOCAL, L"{H}{D}{6,7}"},
        {g3, m3, PHONE_10_DIGITS, L"{D}{3}{S}?{D}{3}{S}?{D}{4}"},

        {g4, m4, PHONE_KEY_QQ, L"qq"},
        {g4, m4, PHONE_KEY_QQ, L"QQ"},
        // U+90AE U+7BB1 邮箱 (mailbox), U+90AE U+4EF6 邮件 (mail)
        {g4, m4, PHONE_KEY_MAIL, L"{U+90AE}{U+7BB1}"},
        {g4, m4, PHONE_KEY_MAIL, L"{U+90AE}{U+4EF6}"},
        {g4, m4, PHONE_KEY_MAIL, L"mail"},
    };
    // The table above holds unexpanded text, so every phone pattern is expanded here, in one
    // place. The list pointers and the mode are carried over unchanged.
    for (const PhonePatternRow& row : phone)
        rows.phone.push_back({row.regexes, row.modes, row.mode, x(row.pattern)});

    // The lookarounds keep a pattern from starting or ending inside a longer number: "12345-6789"
    // matches the first row, but "912345-6789" does not, as its 1 follows a digit. The first
    // number-word row needs three digits or look-alikes ("1O5"), the second only two, but real
    // digits ("42"). The first candidate row must cover the whole text and takes a keyword in
    // front; the second is tied only to the start and takes one behind.
    rows.trailing = {
        // zipPlusFourRegexes
        {&m.zipPlusFourRegexes,
         x(LR"(((?<![-{U+4E00}0-9.])){D}{5}[-{U+4E00}.]?{D}{4}((?=[^0-9{U+4E00}-])|$))")},
        // numberWordRegexes
        {&m.numberWordRegexes, x(LR"(((?<![-{U+4E00}.])|^)(\+?{D}[-{U+4E00}.,/]?){2,}{D}[.,]?)")},
        {&m.numberWordRegexes,
         x(LR"(((?<![-{U+4E00}.])|^)(\+?([0-9])[-{U+4E00}.,/]?){1,}([0-9])[.,]?)")},
        // phoneCandidateRegexes: the first is equivalent to the written form, which backtracks
        // exponentially on a run of phone characters that fails at its end.
        {&m.phoneCandidateRegexes, phoneCandidateWholeText(OCR_PHONE_CHAR)},
        {&m.phoneCandidateRegexes, x(LR"(^(\+?{Q}[-{U+4E00}.]?)+{Q}{K}?[.,]?)")},
        // emailLabelRegexes; "_-{U+4E00}" is the range from '_' to U+4E00, as written.
        {&m.emailLabelRegexes,
         x(LR"((^[eE][-{U+4E00}]?(mail|MAIL|Mail)[:._]?)|(^E[.:_-{U+4E00}]))")},
        // zipCodeRegexes
        {&m.zipCodeRegexes,
         x(LR"(((?<![0-9-).,])|^){D}{5,6}(China|CHINA)?((?=[^0-9a-zA-Z{U+4E00}-])|$))")},
    };
    return rows;
}

}  // namespace OMNA
