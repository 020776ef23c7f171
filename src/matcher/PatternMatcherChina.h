// The China pattern matcher: e-mail, URL and phone numbers found by network search (the phone
// numbers by three networks in a fixed priority), the China lists, and the phone groups with
// their kinds that the China phone extraction applies one by one.
#ifndef OMNA_MATCHER_PATTERN_MATCHER_CHINA_H
#define OMNA_MATCHER_PATTERN_MATCHER_CHINA_H

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "matcher/PatternMatcher.h"
#include "model/Letter.h"

namespace OMNA {

class DatetimeNetworkBuilderChina;
class EmailNetworkBuilderChina;
class PhoneNumberNetworkBuilderChina;
class URLNetworkBuilderChina;

// The kind of number a phone pattern finds; groups 1 to 4 of the China matcher.
enum phone_regex_mode : int32_t {
    // Group 1: numbers with a country code.
    PHONE_CN_MOBILE_CC = 0,
    PHONE_CN_MOBILE_CC_BRACKETED = 1,
    PHONE_CN_MOBILE_CC_TRUNK_ZERO = 2,
    PHONE_CN_SERVICE_CC_BRACKETED = 3,
    PHONE_CN_SERVICE = 4,
    PHONE_CN_LANDLINE_CC_AREA_BRACKETED = 5,
    PHONE_CN_LANDLINE_CC_AREA2 = 6,
    PHONE_CN_LANDLINE_CC_AREA3 = 7,
    PHONE_CN_LANDLINE_CC_BRACKETED_AREA2 = 8,
    PHONE_CN_LANDLINE_CC_BRACKETED_AREA3 = 9,
    PHONE_CN_LANDLINE_CC_AREA_IN_BRACKETS = 10,
    PHONE_CN_LANDLINE_00CC = 11,
    PHONE_HK_CC = 12,
    PHONE_HK_CC_BRACKETED = 13,
    PHONE_NANP_CC = 14,
    PHONE_NANP_CC_BRACKETED = 15,
    PHONE_NANP_CC_AREA_BRACKETED = 16,
    PHONE_JP_CC = 17,
    PHONE_TW_CC = 18,
    PHONE_SG_CC = 19,
    PHONE_CC_TRUNK_BRACKETED = 20,
    PHONE_KR_CC_BRACKETED = 21,
    // Group 2: domestic numbers.
    PHONE_CN_LANDLINE_AREA2_BRACKETED = 22,
    PHONE_CN_LANDLINE_AREA3_BRACKETED = 23,
    PHONE_CN_LANDLINE_CC_COMPACT = 24,
    PHONE_3_3_4 = 25,
    PHONE_3_3_4_AREA_BRACKETED = 26,
    PHONE_CN_LANDLINE_AREA = 27,
    PHONE_CN_LANDLINE_COMPACT = 28,
    PHONE_CN_MOBILE = 29,
    PHONE_CN_MOBILE_CC_COMPACT = 30,
    PHONE_CN_SERVICE_COMPACT = 31,
    // Group 3: bare numbers.
    PHONE_CN_LOCAL = 32,
    PHONE_10_DIGITS = 33,
    // Group 4: markers.
    PHONE_KEY_MAIL = 34,
    PHONE_KEY_QQ = 35,
};

using PhoneModes = std::vector<phone_regex_mode>;

class PatternMatcherChina : public PatternMatcher {
  public:
    PatternMatcherChina();
    ~PatternMatcherChina() override;

    using PatternMatcher::applyPhoneRegexes;
    using PatternMatcher::applyZipCodeRegexes;

    std::vector<ParsingResult_> matchingEmail(std::vector<Word*>& words) override;
    std::vector<ParsingResult_> matchingURL(std::vector<Word*>& words) override;
    // The numbers of the three phone networks, the full ones first; none on a line that
    // names a QQ account.
    std::vector<ParsingResult_> matchingPhone(std::vector<Word*>& words) override;
    // Zip codes never interrupt a phone number here: always empty.
    Spans applyZipCodeRegexes(const std::wstring& text) override;
    // Drops an opening bracket that the match never closes.
    bool correctPhoneMatchRange(const std::wstring& text, unsigned& start,
                                unsigned& length) override;

    // Every match of every pattern of the group, in group then text order, its kind into out.
    Spans applyPhoneRegexes(const std::wstring& text, const RegexList& group,
                            const PhoneModes& modes, PhoneModes& out);
    Spans applyPhoneRegexes(const wyn::wstring& text, const RegexList& group,
                            const PhoneModes& modes, PhoneModes& out);
    // The same over the base phone list (all but its last pattern unless all is set).
    Spans applyPhoneRegexes(const std::wstring& text, bool all, PhoneModes& out);
    Spans applyPhoneRegexes(const wyn::wstring& text, bool all, PhoneModes& out);
    // Rewrites a matched number of the given kind: brackets around a country code, '+' for
    // a black circle, digits for their look-alike letters.
    void correctPhoneMatchRangebyIndex(std::wstring& text, phone_regex_mode mode);
    void correctPhoneMatchRangebyIndex(wyn::wstring& text, phone_regex_mode mode);
    // Replaces the paths by the chain of non-overlapping paths covering most characters.
    void resultFilterLongestCover(std::vector<Word*>& words, std::vector<NetworkPath>& paths);

    RegexList phoneRegexes1;
    RegexList phoneRegexes2;
    RegexList phoneRegexes3;
    RegexList phoneKeyRegexes;
    PhoneModes phoneModes1;
    PhoneModes phoneModes2;
    PhoneModes phoneModes3;
    PhoneModes phoneKeyModes;
    std::unique_ptr<DatetimeNetworkBuilderChina> datetimeBuilder;
    std::unique_ptr<PhoneNumberNetworkBuilderChina> phoneNumberBuilder;
    std::unique_ptr<URLNetworkBuilderChina> urlBuilder;
    std::unique_ptr<EmailNetworkBuilderChina> emailBuilder;
    // [0] full numbers, [1] bare local numbers, [2] domestic numbers; owned by the phone
    // builder's factory.
    std::vector<NodeNetwork*> phoneNetworks;
};

// Whether the number at [start, start + length) of the words' joined texts stands apart from
// the digits next to it: a neighbouring digit closer than the number's own letter spacing
// means the number runs on.
bool locatePhoneFromWords(std::vector<Word*> words, unsigned start, unsigned length);

// Erases from other every path that overlaps a path of kept.
void removeOverlappedRange(const std::vector<NetworkPath>& kept, std::vector<NetworkPath>& other);

// Offers every chain of non-overlapping ranges that extends chain from all[from] on; chains
// keeps those of the largest total length.
void findNextPath_(Range& current, std::vector<Range*> all, unsigned from,
                   std::vector<Range*> chain, std::vector<unsigned> taken,
                   std::list<std::vector<Range*>>& chains);

}  // namespace OMNA

#endif  // OMNA_MATCHER_PATTERN_MATCHER_CHINA_H
