// The China lists as built: the number of entries of every list, the patterns as written
// (non-ASCII characters compared by code point), the phone groups with their kinds, and the
// two patterns held in a form that cannot backtrack exponentially.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "matcher/PatternMatcherChinaFixture.h"
#include "matcher/PatternPieces.h"

namespace OMNA {
namespace {

using namespace testing;
using ChinaLists = ChinaMatcherTest;

// A pattern and its kind stand in separate lists tied by index alone: phoneRegexes1[i] has the
// kind phoneModes1[i]. The sizes are therefore listed in pairs, 33 and 33, 15 and 15, 2 and 2, 5
// and 5. A pattern added without its kind makes a pair uneven. One added with its kind needs both
// numbers raised here and a row of its own in FindTheirNumbersWithTheirKinds, which does not
// notice a missing row.
TEST_F(ChinaLists, HoldTheirNumberOfEntries) {
    const PatternMatcherChina& m = *china;
    expectBaseListSizes(m, {0, 7, 33, 2}, {2, 1, 1, 1, 0, 2, 0, 0, 0, 0, 1, 2, 1, 0, 1, 1, 0, 2});
    expectListSizes({
        {"phoneRegexes1", m.phoneRegexes1.size(), 33},
        {"phoneRegexes2", m.phoneRegexes2.size(), 15},
        {"phoneRegexes3", m.phoneRegexes3.size(), 2},
        {"phoneKeyRegexes", m.phoneKeyRegexes.size(), 5},
        {"phoneModes1", m.phoneModes1.size(), 33},
        {"phoneModes2", m.phoneModes2.size(), 15},
        {"phoneModes3", m.phoneModes3.size(), 2},
        {"phoneKeyModes", m.phoneKeyModes.size(), 5},
    });
}

TEST_F(ChinaLists, KeepTheNetworksApartAndTheBasePhoneNetworkNull) {
    EXPECT_NE(china->datetimeNetwork, nullptr);
    EXPECT_NE(china->urlNetwork, nullptr);
    EXPECT_NE(china->emailNetwork, nullptr);
    // The phone patterns run through the three phoneNetworks instead, so code that works on the
    // base pointer must expect null for this matcher.
    EXPECT_EQ(china->phoneNetwork, nullptr);
    // The count is checked first because the loop below would pass without testing anything on an
    // empty vector.
    ASSERT_EQ(china->phoneNetworks.size(), 3u);
    for (NodeNetwork* network : china->phoneNetworks)
        EXPECT_NE(network, nullptr);
}

TEST_F(ChinaLists, AddTheirPhoneMapEntriesAfterTheBaseOnes) {
    const std::pair<unsigned short, unsigned short> entries[] = {
        {0x5341, u'+'},  // 十
        {0x4E00, u'-'},  // 一, the base entry kept
        {u'L', u'1'},
        {u'O', u'0'},
    };
    // A key that is missing makes at() throw and the test fail. operator[] would instead insert a
    // zero entry into the matcher that the other tests of the suite share. The key is printed as a
    // decimal number, 21313 for 0x5341.
    for (const auto& [from, to] : entries)
        EXPECT_EQ(china->correctionMapPhone.at(from), to) << from;
    // The total also catches entries that the four rows above do not name. A new key has to raise
    // it, while a changed value under an existing key leaves it as it is.
    EXPECT_EQ(china->correctionMapPhone.size(), 18u);
}

// Every URL pair as written, but for the ninth's format, which reads a w where none was
// captured, and the sixteenth's exclusion of dash pairs.
TEST_F(ChinaLists, HoldTheURLPairsAsWritten) {
    const std::pair<std::wstring, std::wstring> pairs[] = {
        {LR"(^([hH][tT]{2}[pP][sS]?):([lI1i/]{2}|[HU]))", L"$1://"},
        {LR"(^([hb]?)tm([sS]?):([lI1i/]{2}|[HU]))", L"http$2://"},
        {LR"(^h\w{1,2}p(s?)(:[lI1i/]{2}|[d49jJ][lI1i/]))", L"http$1://"},
        {LR"(^ht\w{2}[lI1i/]{1,2})", L"http://"},
        {LR"(^h\w{2,3}/{2})", L"http://"},
        {LR"(^htt[pgq9jJd4]{2}:?([lI1i/]{1,2}|[HU]))", L"http://"},
        {LR"(((?<=/)|^)([wW])([wW][tI1l/]?){2}\.)", L"$2$2$2."},
        {LR"(((?<=/)|^)([wW])[tI1l/LxstnNmvwVW]{2,3}\.)", L"$2$2$2."},
        {LR"(((?<=/)|^)(?:([wW])|[uU][jJ)]){3}\.)", L"(?2$2$2$2:www)."},
        {LR"(((?<=/)|^)(?:[)(cClLvxst一-]){1,3}([wW])([)(cCwWlLvxst一-]){2,3}\.)", L"$2$2$2."},
        {LR"(((?<=/)|^)(?:[)(cClLvxst一-]){2,3}([wW])([)(cCwWlLvxst一-]){1,3}\.)", L"$2$2$2."},
        {LR"(((?<=/)|^)(?:[)(cClLvxst一-]){4,6}([wW])\.)", L"$2$2$2."},
        {LR"(((?<=/)|^)v{1,3}w?v{1,3}\.)", L"www."},
        {LR"(((?<=/)|^)(v[nacClL()一-]|wv?|vw|[xs一-]v|v[xs一-]|\\v|\\n){2,3}v?\.)", L"www."},
        {LR"(((?<=/)|^)(([vrts一-]w){2}|(w[vr一-]))\.)", L"www."},
        {LR"(((?<=/)|^)((?![-一]{2})[vrts一-]{2}|w){3}.)", L"www."},
        {LR"(\.[c(][oO0]([nNlIitoO0rdcC()]{2}|rn)((?=/)|$))", L".com"},
        {LR"(\.[c(][oO0](n?d|rN|ln[l/Ii]))", L".com/"},
        {LR"(\.[c(][oO0]([Nn][TtilIcC()]/|[TtilIcC()][Nn])[J/])", L".com/"},
        {LR"(\.[c(][oO0][nH][\)l1Ii]((?=/)|$))", L".com"},
        {LR"(\.[c(][oO0](LN|NL|nz)((?=/)|$))", L".com"},
        {LR"(\.[c(][oO0]m((?=/)|$))", L".com"},
        {LR"([c(][oO0]m((?=/)|$))", L"com"},
        {LR"(\.[c(][oO0]m[lI1])", L".com/"},
        {LR"(\.[c(][oO0]\.[i\]]p)", L".co.jp"},
        {LR"(\.[C(][oO0]([NlIitcC()]{2})((?=/)|$))", L".COM"},
        {LR"(\.[C(][oO0]([Nn][TtilI]|[TtilI][Nn])[J/])", L".COM/"},
        {LR"(\.[C(][oO0]N[\)l1Ii]((?=/)|$))", L".COM"},
        {LR"(\.[C(][oO0][NLD]{2}((?=/)|$))", L".COM"},
        {LR"(\.[C(][oO0]M((?=/)|$))", L".COM"},
        {LR"([C(][oO0]M((?=/)|$))", L"COM"},
        {LR"(\.[cC(][oO0](M[lI1]|[l1iI]?[wW]|n[vV]))", L".com/"},
        {LR"((?<=[0-9])([ap])rn)", L"$1m"},
    };
    // Stops the test on a different count, since the loop would otherwise index past the end of a
    // shorter list. The rows are compared position by position, so a pair inserted in the middle
    // makes the rows after it fail too.
    ASSERT_EQ(china->urlOutputPairs.size(), std::size(pairs));
    for (size_t i = 0; i < std::size(pairs); ++i) {
        // The comparison is by text: a pattern spelled differently fails even if it matches the
        // same words. The index printed counts from 0, so the ninth pair is reported as 8.
        EXPECT_EQ(china->urlOutputPairs[i].regex.pattern(), pairs[i].first) << i;
        EXPECT_EQ(china->urlOutputPairs[i].format, pairs[i].second) << i;
    }
}

TEST_F(ChinaLists, HoldTheOtherListsAsWritten) {
    const PatternMatcherChina& m = *china;
    // The rows point at the matcher's own patterns, which live until the suite is torn down. The
    // two MAC patterns both read twelve hexadecimal digits: five groups of two with a separator
    // and a last two, or two groups of four with a separator and a last four.
    const std::pair<const Regex*, std::wstring> rows[] = {
        {&m.emailFallbackRegexes[0],
         LR"(([a-z]+[\.、。一-])*[a-z]+[@0OQ]([a-z]+[\.、。一-])+[a-z]+)"},
        {&m.urlRegexes[0],
         LR"((([Hh]ttp[sS]?|HTTP[sS]?)://|(www|WWW)\.)(([\[\](]|[a-zA-Z0-9/.、。_!*)&=$?#-])*:([\[\](]|[a-zA-Z0-9/.、。_!*)&=$?#-])*@)?[-一\[\](a-zA-Z0-9/.、。_!*)&=$?#~-]+[a-zA-Z0-9/.、。_!*()&=$?#-](:\d+)?(/([\[\](a-zA-Z0-9/.、。_!*)&=$?#~-]*(\?\S+)?)?)?)"},
        {&m.httpRegexes[0], LR"(^([Hh]ttp[sS]?|HTTP[sS]?)://)"},
        {&m.macRegexes[0],
         LR"(((([0-9a-fA-F]|([lI/i\[\]\\])){2})[.-:]){5}(([0-9a-fA-F]|([lI/i\[\]\\])){2}))"},
        {&m.macRegexes[1],
         LR"(((([0-9a-fA-F]|([lI/i\[\]\\])){4})[.-:]){2}(([0-9a-fA-F]|([lI/i\[\]\\])){4}))"},
        {&m.numberWordRegexes[1], LR"(((?<![-一.])|^)(\+?([0-9])[-一.,/]?){1,}([0-9])[.,]?)"},
        {&m.emailLabelRegexes[0], LR"((^[eE][-一]?(mail|MAIL|Mail)[:._]?)|(^E[.:_-一]))"},
        {&m.phoneKeyRegexes[2], L"邮箱"},
        {&m.phoneKeyRegexes[3], L"邮件"},
    };
    for (const auto& [regex, written] : rows)
        EXPECT_EQ(regex->pattern(), written);
    // Of these two pairs only the format is compared, not the pattern.
    EXPECT_EQ(m.measureOutputPairs[1].format, L"$1");
    EXPECT_EQ(m.otherOutputPairs[1].format, L"\"");
}

// The pieces put together: digits and their look-alikes (with 'L' and '!'), the separators
// '-', U+4E00 and U+25CF, the plus U+25CF, the area codes and the keyword group.
TEST_F(ChinaLists, ComposeTheirPatternsFromThePieces) {
    const PatternMatcherChina& m = *china;
    // The digit counts show how the rows differ. A mobile number has 3 + 4 + 4 = 11 digits after
    // the 86. After a bracketed area code or a three-digit one the local number has 1 + 3 + 3 or
    // 4, so 7 or 8 digits, but after the unbracketed two-digit codes of phoneRegexes1[10] exactly
    // 8. Brackets make the separator after the area code optional; without them [10] and [12]
    // require it. The candidate pattern has a class of its own, without 'L' but with the signs & %
    // + . and the dashes.
    const std::pair<const Regex*, std::wstring> rows[] = {
        {&m.phoneRegexes1[0],
         LR"([\+●]86[-一●.]?([L1[!lIi\]\\])([3-9sS])([0-9oO@sSzZ<[L!lIi\]\\])[-一●.]?([0-9oO@sSzZ<[L!lIi\]\\]){4}[-一●.]?([0-9oO@sSzZ<[L!lIi\]\\]){4})"},
        {&m.phoneRegexes1[9],
         LR"([\[\(][\+●]?86[-一●.]?((([L1[!lIi\]\\])([0oO@]))|(([0oO@])([L1[!lIi\]\\])([0oO@]))|(([0oO@])([2zZ])([0-9oO@sSzZ<[L!lIi\]\\]))|(([2zZ])([0-9oO@sSzZ<[L!lIi\]\\]))|(([0oO@])([3-9sS])([0-9oO@sSzZ<[L!lIi\]\\]){2})|(([3-9sS])([0-9oO@sSzZ<[L!lIi\]\\]){2}))[\]\)][-一●.]?([2-9sSzZ<])([0-9oO@sSzZ<[L!lIi\]\\]){3}[-一●.]?([0-9oO@sSzZ<[L!lIi\]\\]){3,4})"},
        {&m.phoneRegexes1[10],
         LR"([\+●]?86[-一●.]?((([L1[!lIi\]\\])([0oO@]))|(([0oO@])([L1[!lIi\]\\])([0oO@]))|(([0oO@])([2zZ])([0-9oO@sSzZ<[L!lIi\]\\]))|(([2zZ])([0-9oO@sSzZ<[L!lIi\]\\])))[-一●.]([2-9sSzZ<])([0-9oO@sSzZ<[L!lIi\]\\]){3}[-一●.]?([0-9oO@sSzZ<[L!lIi\]\\]){4})"},
        {&m.phoneRegexes1[12],
         LR"([\+●]?86[-一●.]?((([0oO@])([3-9sS])([0-9oO@sSzZ<[L!lIi\]\\]){2})|(([3-9sS])([0-9oO@sSzZ<[L!lIi\]\\]){2}))[-一●.]([2-9sSzZ<])([0-9oO@sSzZ<[L!lIi\]\\]){3}[-一●.]?([0-9oO@sSzZ<[L!lIi\]\\]){3,4})"},
        {&m.phoneRegexes3[0], LR"(([2-9sSzZ<])([0-9oO@sSzZ<[L!lIi\]\\]){6,7})"},
        {&m.zipPlusFourRegexes[0],
         LR"(((?<![-一0-9.]))([0-9oO@sSzZ<[L!lIi\]\\]){5}[-一.]?([0-9oO@sSzZ<[L!lIi\]\\]){4}((?=[^0-9一-])|$))"},
        {&m.numberWordRegexes[0],
         LR"(((?<![-一.])|^)(\+?([0-9oO@sSzZ<[L!lIi\]\\])[-一.,/]?){2,}([0-9oO@sSzZ<[L!lIi\]\\])[.,]?)"},
        {&m.phoneCandidateRegexes[1],
         LR"(^(\+?([0-9oO@sSzZ<[!lIi\]\\&%+.一-])[-一.]?)+([0-9oO@sSzZ<[!lIi\]\\&%+.一-])(Fax|Tel|Telephone|Cel|Cell|Mobile|Phone|Direct|Office|Home|FAX|TEL|TELEPHONE|CEL|CELL|MOBILE|PHONE|DIRECT|OFFICE|HOME|FAX|TEL|TELEPHONE|CEL|CELL|MOBILE|PHONE|DIRECT|OFFICE|HOME)?[.,]?)"},
        {&m.zipCodeRegexes[0],
         LR"(((?<![0-9-).,])|^)([0-9oO@sSzZ<[L!lIi\]\\]){5,6}(China|CHINA)?((?=[^0-9a-zA-Z一-])|$))"},
    };
    for (const auto& [regex, written] : rows)
        EXPECT_EQ(regex->pattern(), written);
}

// The domain alternation: every built-in name in upper case, then the same names in lower
// case, between the patterns' own heads and tails.
TEST_F(ChinaLists, SpellEveryTopLevelDomainInBothCases) {
    const std::wstring& pattern = china->topLevelDomainRegexes[0].pattern();
    const std::wstring head = L"[\\.、。](";
    // The tail is a lookahead, so the match ends with the domain while the rest of the text must
    // still be a port, a path or nothing. In "a.com:80/x" the match is ".com", and ":80" and "/x"
    // are only looked at.
    const std::wstring tail = LR"()(?=(:\d+)?(/([\[\]()a-zA-Z0-9/.、。_:!*&=$?#~-]*(\?\S+)?)?)?$))";
    // Both ends must fit before the names are cut out from between them; otherwise the substring
    // below would be some other part of the pattern.
    ASSERT_EQ(pattern.compare(0, head.size(), head), 0);
    ASSERT_EQ(pattern.compare(pattern.size() - tail.size(), tail.size(), tail), 0);
    const std::wstring names =
        pattern.substr(head.size(), pattern.size() - head.size() - tail.size());
    EXPECT_EQ(names, topLevelDomainList() + L"|" + asciiLower(topLevelDomainList()));
    // There are 742 names in each case, so 1484 alternatives with 1483 bars between them. A name
    // added to the built-in list changes the 742 here.
    EXPECT_EQ(std::count(names.begin(), names.end(), L'|'), 2 * 742 - 1);
    const std::wstring& url = china->urlRegexes[1].pattern();
    // The second URL pattern must hold the same alternation. It is only searched for, so the rest
    // of that pattern is not compared here.
    EXPECT_NE(url.find(L"]+\\.(" + names + L")(:\\d+)?"), std::wstring::npos);
}

// Each phone pattern with the kind it carries finds a number of that kind whole.
TEST_F(ChinaLists, FindTheirNumbersWithTheirKinds) {
    // A row addresses its pattern by group and index rather than searching for one that fits,
    // because a number can fit several: "400-123-4567" is a service number in phoneRegexes1 and a
    // plain 3-3-4 number in phoneRegexes2.
    struct Row {
        const RegexList* group;
        const PhoneModes* modes;
        size_t index;
        phone_regex_mode mode;
        std::wstring number;
    };
    const PatternMatcherChina& m = *china;
    const RegexList* g1 = &m.phoneRegexes1;
    const RegexList* g2 = &m.phoneRegexes2;
    const RegexList* g3 = &m.phoneRegexes3;
    const RegexList* g4 = &m.phoneKeyRegexes;
    const PhoneModes* m1 = &m.phoneModes1;
    const PhoneModes* m2 = &m.phoneModes2;
    const PhoneModes* m3 = &m.phoneModes3;
    const PhoneModes* m4 = &m.phoneKeyModes;
    // The 33 + 15 + 2 + 5 = 55 rows take each pattern once, in list order, so a pattern inserted
    // in a list shifts the index of the rows after it. Some numbers differ only in how their
    // digits divide: "861081234567" is 86, 10 and eight digits, "867558123456" is 86, 755 and
    // seven.
    const Row rows[] = {
        {g1, m1, 0, PHONE_CN_MOBILE_CC, L"+86-138-1234-5678"},
        {g1, m1, 1, PHONE_CN_MOBILE_CC, L"86一138l2345678"},
        {g1, m1, 2, PHONE_CN_MOBILE_CC_BRACKETED, L"[+86]138O0001111"},
        {g1, m1, 3, PHONE_CN_MOBILE_CC_BRACKETED, L"(86)1381-234-5678"},
        {g1, m1, 4, PHONE_CN_MOBILE_CC_TRUNK_ZERO, L"+86(0)13812345678"},
        {g1, m1, 5, PHONE_CN_SERVICE_CC_BRACKETED, L"(+86)400-123-4567"},
        {g1, m1, 6, PHONE_CN_SERVICE, L"400-123-4567"},
        {g1, m1, 7, PHONE_CN_SERVICE, L"800-12-34567"},
        {g1, m1, 8, PHONE_CN_SERVICE, L"4001-234-567"},
        {g1, m1, 9, PHONE_CN_LANDLINE_CC_AREA_BRACKETED, L"(+86-10)8123-4567"},
        {g1, m1, 10, PHONE_CN_LANDLINE_CC_AREA2, L"86-010-8123-4567"},
        {g1, m1, 11, PHONE_CN_LANDLINE_CC_AREA2, L"+861081234567"},
        {g1, m1, 12, PHONE_CN_LANDLINE_CC_AREA3, L"86-755-8123-4567"},
        {g1, m1, 13, PHONE_CN_LANDLINE_CC_AREA3, L"●867558123456"},
        {g1, m1, 14, PHONE_CN_LANDLINE_CC_BRACKETED_AREA2, L"(86-)10-8123-4567"},
        {g1, m1, 15, PHONE_CN_LANDLINE_CC_BRACKETED_AREA3, L"(+86)755-8123-456"},
        {g1, m1, 16, PHONE_CN_LANDLINE_CC_AREA_IN_BRACKETS, L"86(010)8123-4567"},
        {g1, m1, 17, PHONE_CN_LANDLINE_CC_AREA_IN_BRACKETS, L"+86(0)10-8123-4567"},
        {g1, m1, 18, PHONE_CN_LANDLINE_00CC, L"0086-10-8123-4567"},
        {g1, m1, 19, PHONE_HK_CC, L"+852-1234-5678"},
        {g1, m1, 20, PHONE_HK_CC, L"852-12345678"},
        {g1, m1, 21, PHONE_HK_CC_BRACKETED, L"(+852)12345678"},
        {g1, m1, 22, PHONE_NANP_CC, L"1-212-555-1234"},
        {g1, m1, 23, PHONE_NANP_CC, L"+12125551234"},
        {g1, m1, 24, PHONE_NANP_CC_BRACKETED, L"(+1)212-555-1234"},
        {g1, m1, 25, PHONE_NANP_CC_AREA_BRACKETED, L"+1(212)555-1234"},
        {g1, m1, 26, PHONE_JP_CC, L"+81-3-1234-5678"},
        {g1, m1, 27, PHONE_TW_CC, L"+886-2-12345678"},
        {g1, m1, 28, PHONE_SG_CC, L"+6512345678"},
        {g1, m1, 29, PHONE_SG_CC, L"65-1234-5678"},
        {g1, m1, 30, PHONE_CC_TRUNK_BRACKETED, L"+44(0)2012345678"},
        {g1, m1, 31, PHONE_CC_TRUNK_BRACKETED, L"+44(0)20123456"},
        {g1, m1, 32, PHONE_KR_CC_BRACKETED, L"(+822)123-4567"},
        {g2, m2, 0, PHONE_CN_LANDLINE_AREA2_BRACKETED, L"(010)8123-4567"},
        {g2, m2, 1, PHONE_CN_LANDLINE_AREA3_BRACKETED, L"(0755)8123-456"},
        {g2, m2, 2, PHONE_CN_LANDLINE_AREA, L"021-8123-4567"},
        {g2, m2, 3, PHONE_CN_LANDLINE_AREA, L"0755-8123-4567"},
        {g2, m2, 4, PHONE_CN_LANDLINE_CC_COMPACT, L"861081234567"},
        {g2, m2, 5, PHONE_CN_LANDLINE_CC_COMPACT, L"867558123456"},
        {g2, m2, 6, PHONE_3_3_4, L"212-555-1234"},
        {g2, m2, 7, PHONE_3_3_4_AREA_BRACKETED, L"(212)555-1234"},
        {g2, m2, 8, PHONE_CN_LANDLINE_COMPACT, L"01081234567"},
        {g2, m2, 9, PHONE_CN_LANDLINE_COMPACT, L"075581234567"},
        {g2, m2, 10, PHONE_CN_MOBILE, L"138-1234-5678"},
        {g2, m2, 11, PHONE_CN_MOBILE, L"138-123-45678"},
        {g2, m2, 12, PHONE_CN_MOBILE, L"13812345678"},
        {g2, m2, 13, PHONE_CN_MOBILE_CC_COMPACT, L"8613812345678"},
        {g2, m2, 14, PHONE_CN_SERVICE_COMPACT, L"4001234567"},
        {g3, m3, 0, PHONE_CN_LOCAL, L"81234567"},
        {g3, m3, 1, PHONE_10_DIGITS, L"2125551234"},
        {g4, m4, 0, PHONE_KEY_QQ, L"qq"},
        {g4, m4, 1, PHONE_KEY_QQ, L"QQ"},
        {g4, m4, 2, PHONE_KEY_MAIL, L"邮箱"},
        {g4, m4, 3, PHONE_KEY_MAIL, L"邮件"},
        {g4, m4, 4, PHONE_KEY_MAIL, L"mail"},
    };
    for (const Row& row : rows) {
        const std::string where = ascii(row.number);
        // Guards the unchecked index into the group below; the kinds are read with at(), which
        // checks its own.
        ASSERT_LT(row.index, row.group->size()) << where;
        EXPECT_EQ(row.modes->at(row.index), row.mode) << where;
        const Spans spans = (*row.group)[row.index].findAll(row.number);
        // Reading spans[0] of an empty result would be undefined, so the test stops here.
        ASSERT_FALSE(spans.empty()) << where;
        // The first match must cover the number from end to end, so a pattern that stops a digit
        // early fails.
        EXPECT_EQ(spans[0], Span(0, static_cast<unsigned>(row.number.size()))) << where;
    }
}

// The forms written with nested repetitions, as the lists would hold them.
const std::wstring kWrittenPhoneCandidate =
    LR"(^(Fax|Tel|Telephone|Cel|Cell|Mobile|Phone|Direct|Office|Home|FAX|TEL|TELEPHONE|CEL|CELL|MOBILE|PHONE|DIRECT|OFFICE|HOME|FAX|TEL|TELEPHONE|CEL|CELL|MOBILE|PHONE|DIRECT|OFFICE|HOME)?\+?(([0-9oO@sSzZ<[!lIi\]\\&%+.一-])[-一.]?)+[.,]?$)";
// A dash is both a letter of the inner class and a separator, so a run of dashes can be divided in
// many ways. "a--b" has three: no dash as separator, the first, or the second. The ways grow
// exponentially with the run, and a backtracking search tries them all when no match follows.
const std::wstring kWrittenEmail =
    LR"((([\[\](]|[a-zA-Z0-9/_!)&=$?#-])+[\.、。一-])*([\[\](]|[a-zA-Z0-9/_!)&=$?#-])+@(([\[\](]|[a-zA-Z0-9/_!)&=$?#-])+[\.、。一-])+[A-Za-z\[\](]+)";

// The lists hold forms that find the spans of the written ones.
TEST_F(ChinaLists, HoldTheNonBacktrackingFormsOfTheWrittenPatterns) {
    // The held patterns are spelled differently from the written ones, so they are compared by the
    // spans they find and not by text. Whoever changes a held form has to keep this equality.
    const std::pair<Regex, const Regex*> forms[] = {
        {Regex(kWrittenPhoneCandidate), &china->phoneCandidateRegexes[0]},
        {Regex(kWrittenEmail), &china->emailRegexes[0]},
    };
    // The written forms run on these texts too, so the texts have to stay short. "1-1-1-1-1-1-1x"
    // makes the phone candidate fail only at its last letter, and "a--b@c--d--e" has double dashes
    // on both sides of the @.
    std::vector<std::wstring> texts = {L"Tel+86-138-1234-5678", L"1-1-1-1-1-1-1x",
                                       L"PHONE400一123一4567.", L"a.b@c一d.com",
                                       L"a--b@c--d--e",         L"邮箱:a@b.cn"};
    // The alphabet mixes what the two patterns treat specially: dashes and dots that are both
    // character and separator, the @ that the phone class reads as a digit, the letters of "Tel",
    // and an x that no phone candidate can contain.
    for (const std::wstring& t : randomTexts(L"1-.一+,x5o@aTel", 12, 3000, 19))
        texts.push_back(t);
    for (const auto& [written, held] : forms)
        expectSameSpans(written, *held, texts);
}

}  // namespace
}  // namespace OMNA
