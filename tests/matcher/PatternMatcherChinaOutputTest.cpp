// The China output-replacing pairs on words: URL schemes, w readings, runs of dashes and the
// domain endings, then the measure and other pairs.
#include <memory>
#include <string>

#include "matcher/PatternMatcherChinaFixture.h"

namespace OMNA {
namespace {

using namespace testing;
using ChinaOutput = ChinaMatcherTest;

TEST_F(ChinaOutput, RepairsTheSchemeHostAndDomainOfURLs) {
    const struct {
        std::wstring text, expected;
    } cases[] = {
        {L"http:llbaidu.com", L"http://baidu.com"},
        {L"HTTPS:IIsina.cn", L"HTTPS://sina.cn"},
        {L"htmp:lla.cn", L"http://a.cn"},
        // No 'v' is read for a slash after the scheme here.
        {L"http:vvbaidu.com", L"http:vvbaidu.com"},
        {L"ujujuj.baidu.com", L"www.baidu.com"},
        {L"wujuj.baidu.com", L"www.baidu.com"},
        {L"wwlw.jd.com", L"www.jd.com"},
        {L"一w一ww.qq.com", L"www.qq.com"},
        {L"r-r-r-.abc", L"www.abc"},
        // Two dash-like characters are no w-like pair, in any mix.
        {L"------.cn", L"------.cn"},
        {L"一一一一一一.cn", L"一一一一一一.cn"},
        {L"-一-一-一.cn", L"-一-一-一.cn"},
        {L"baidu.corn", L"baidu.com"},
        {L"sina.c0rn/news", L"sina.com/news"},
        {L"SINA.C0M", L"SINA.COM"},
        {L"9prn", L"9pm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rewrittenByURLPairs(*china, c.text), c.expected) << ascii(c.text);
}

TEST_F(ChinaOutput, RewritesMeasuresAndOtherLookAlikes) {
    std::unique_ptr<Word> percent(makeWord(L"50/0"));
    china->applyOutputReplacingMeasureRegexes(*percent);
    EXPECT_EQ(percent->getText(), L"5%");
    std::unique_ptr<Word> other(makeWord(L"vv--x''"));
    china->applyOutputReplacingOtherRegexes(*other);
    EXPECT_EQ(other->getText(), L"w-x\"");
}

}  // namespace
}  // namespace OMNA
