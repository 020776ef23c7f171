// The China matcher's network-based finders (e-mail with its label cut, URL with its
// correction), whole Chinese lines, date-time field strings, the virtual slots it overrides,
// and the filter that keeps the chain of paths covering most characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "matcher/PatternMatcherChinaFixture.h"
#include "model/WordLine.h"

namespace OMNA {
namespace {

using namespace testing;
using ChinaFinders = ChinaMatcherTest;
using Cases = std::vector<std::pair<std::vector<std::wstring>, std::string>>;

TEST_F(ChinaFinders, FindEmailAddressesWithoutTheirLabels) {
    const Cases cases = {
        {{L"li@qq.com"}, "0+9 li@qq.com"},
        {{L"邮箱:li@qq.com"}, "3+9 li@qq.com"},
        // The network reads "con"; the correction makes it "com".
        {{L"li@qq.con"}, "0+9 li@qq.com"},
        {{L"E.wang@sina.com.cn"}, "2+16 wang@sina.com.cn"},
        {{L"e.", L"wang@163.com"}, "2+12 wang@163.com"},
        // "email" as a word of its own, or running straight into the address.
        {{L"email", L"zhang@163.com"}, "5+13 zhang@163.com"},
        {{L"emailzhang@163.com"}, "5+13 zhang@163.com"},
        {{L"Emailbox@163.com"}, "5+11 box@163.com"},
        {{L"zhang", L"@163.com"}, "0+13 zhang@163.com"},
        {{L"zhangO163.com"}, ""},
    };
    for (const auto& [texts, expected] : cases) {
        WordRun run(texts);
        EXPECT_EQ(show(china->matchingEmail(run.words)), expected) << ascii(texts[0]);
    }
}

TEST_F(ChinaFinders, FindURLsWithTheirLookAlikesCorrected) {
    const Cases cases = {
        {{L"www.baidu.com"}, "0+13 www.baidu.com"},
        {{L"http://www.sina.com.cn/news"}, "0+27 http://www.sina.com.cn/news"},
        {{L"网址:www.jd.com"}, "3+10 www.jd.com"},
        {{L"www.", L"jd.com"}, "0+10 www.jd.com"},
        // An 'o' after a digit is a zero.
        {{L"www.12o.com"}, "0+11 www.120.com"},
        {{L"taobao"}, ""},
    };
    for (const auto& [texts, expected] : cases) {
        WordRun run(texts);
        EXPECT_EQ(show(china->matchingURL(run.words)), expected) << ascii(texts[0]);
    }
}

TEST_F(ChinaFinders, ReadChineseDatesAndTimesIntoTheirFields) {
    const std::vector<std::pair<std::vector<std::wstring>, std::string>> cases = {
        {{L"2023年5月12日"}, "20230512*********-*****************"},
        {{L"2023-05-12", L"14:30"}, "20230512***143000-*****************"},
        {{L"下午3点"}, "***********150000-*****************"},
    };
    for (const auto& [texts, fields] : cases) {
        WordRun run(texts);
        const std::vector<ParsingResult_> results = china->matchingDatetime(run.words);
        ASSERT_EQ(results.size(), 1u) << ascii(texts[0]);
        EXPECT_EQ(results[0].fields, std::vector<std::string>{fields}) << ascii(texts[0]);
    }
}

TEST_F(ChinaFinders, MatchWholeChineseLines) {
    struct Case {
        std::vector<std::wstring> line;
        std::string expected;
    };
    // The base phone network stays empty: a whole line yields no phone number.
    const Case cases[] = {
        {{L"电话:13812345678", L"邮箱:li@qq.com"}, "1 li@qq.com 1:3-1:11"},
        {{L"2023年5月12日", L"www.baidu.com"},
         "16 2023<5E74>5<6708>12<65E5> 0:0-0:9 | 2 www.baidu.com 1:0-1:12"},
        {{L"Tel:", L"+86-10-8123-4567"}, ""},
        {{L"张三", L"zhang@163.com", L"13812345678"}, "1 zhang@163.com 1:0-1:12"},
    };
    for (const Case& c : cases) {
        WordLine line;
        fillLine(line, c.line);
        const std::vector<Word*>& words = line.getWords();
        const auto indexOf = [&words](const Word* w) {
            return std::to_string(std::find(words.begin(), words.end(), w) - words.begin());
        };
        std::string found;
        for (const MatchingResult_& r : china->match(line)) {
            found += (found.empty() ? "" : " | ") + std::to_string(r.category) + " " +
                     ascii(r.text) + " " + indexOf(r.firstWord) + ":" +
                     std::to_string(r.startInFirstWord) + "-" + indexOf(r.lastWord) + ":" +
                     std::to_string(r.endInLastWord);
        }
        EXPECT_EQ(found, c.expected) << ascii(c.line[0]);
    }
}

// The operations are reached through the base class's slots.
TEST_F(ChinaFinders, OverrideTheirSlotsOfTheBase) {
    PatternMatcher& base = *china;
    WordRun run({L"li@sina.con", L"/", L"13812345678", L"/", L"www.12o.com"});
    EXPECT_EQ(show(base.matchingEmail(run.words)), "0+11 li@sina.com");
    EXPECT_EQ(show(base.matchingPhone(run.words)), "12+11 13812345678");
    EXPECT_EQ(show(base.matchingURL(run.words)), "24+11 www.120.com");
    EXPECT_TRUE(base.applyZipCodeRegexes(std::wstring(L"100080")).empty());
    unsigned start = 0;
    unsigned length = 5;
    // A square bracket closes the round one here.
    EXPECT_FALSE(base.correctPhoneMatchRange(L"(010]", start, length));
}

// Deleted through the base, the matcher takes its builders and their networks with it (the
// leak check of the test run sees what stays behind).
TEST(ChinaMatcherLifetime, EndsThroughTheBaseWithItsBuilders) {
    std::unique_ptr<PatternMatcher> matcher = std::make_unique<PatternMatcherChina>();
    WordRun run({L"13812345678"});
    EXPECT_EQ(show(matcher->matchingPhone(run.words)), "0+11 13812345678");
    matcher.reset();
}

NetworkPath pathAt(unsigned start, unsigned length) {
    NetworkPath path;
    path.start = start;
    path.length = length;
    return path;
}

std::string spansOf(const std::vector<NetworkPath>& paths) {
    std::string out;
    for (const NetworkPath& p : paths)
        out += (out.empty() ? "" : " ") + std::to_string(p.start) + "+" + std::to_string(p.length);
    return out;
}

TEST_F(ChinaFinders, KeepTheChainOfPathsThatCoversMostCharacters) {
    struct Case {
        std::vector<std::wstring> words;
        std::vector<NetworkPath> paths;
        std::string kept;
    };
    const Case cases[] = {
        // The longest cover, whatever the order the paths come in.
        {{L"13812345678", L"81234567"},
         {pathAt(3, 8), pathAt(11, 8), pathAt(0, 8), pathAt(0, 11)},
         "0+11 11+8"},
        // Of two covers of 8, the one whose pieces end on word ends.
        {{L"1234", L"5678"}, {pathAt(0, 3), pathAt(3, 5), pathAt(0, 4), pathAt(4, 4)}, "0+4 4+4"},
        // Of equal fit and equal gaps, the first chain offered.
        {{L"12345678"}, {pathAt(0, 4), pathAt(4, 4), pathAt(0, 3), pathAt(3, 5)}, "0+4 4+4"},
        {{L"12345678"}, {pathAt(0, 3), pathAt(3, 5), pathAt(0, 4), pathAt(4, 4)}, "0+3 3+5"},
        {{L"1"}, {pathAt(0, 1)}, "0+1"},
        {{L"1"}, {}, ""},
    };
    for (const Case& c : cases) {
        WordRun run(c.words);
        std::vector<NetworkPath> paths = c.paths;
        china->resultFilterLongestCover(run.words, paths);
        EXPECT_EQ(spansOf(paths), c.kept) << ascii(c.words[0]);
    }
}

// Of equal fit, the chain with the wider gap between its pieces, though offered later.
TEST_F(ChinaFinders, PreferTheChainWithTheWiderGaps) {
    WordRun run({L"12345678"});
    // Letters 4 to 7 stand 20 pixels further right.
    std::vector<Letter>& letters = run.words[0]->getLetters();
    for (size_t i = 4; i < letters.size(); ++i)
        letters[i].box =
            Box::fromEdges(letters[i].box.left() + 20, 0, letters[i].box.right() + 20, 19);
    std::vector<NetworkPath> paths = {pathAt(0, 3), pathAt(3, 5), pathAt(0, 4), pathAt(4, 4)};
    china->resultFilterLongestCover(run.words, paths);
    EXPECT_EQ(spansOf(paths), "0+4 4+4");
}

TEST(LongestChains, AreAllOfferedChainsOfTheLargestTotalLength) {
    std::vector<Range> ranges = {{0, 1}, {2, 3}, {1, 2}, {0, 3}};
    std::vector<Range*> all;
    for (Range& r : ranges)
        all.push_back(&r);
    std::list<std::vector<Range*>> chains;
    for (unsigned i = 0; i < ranges.size(); ++i)
        findNextPath_(ranges[i], all, i + 1, {&ranges[i]}, {}, chains);
    std::vector<std::string> found;
    for (const std::vector<Range*>& chain : chains) {
        std::string text;
        for (const Range* r : chain)
            text += std::to_string(r->start) + "-" + std::to_string(r->end) + " ";
        found.push_back(text);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"0-1 2-3 ", "0-3 "}));
}

}  // namespace
}  // namespace OMNA
