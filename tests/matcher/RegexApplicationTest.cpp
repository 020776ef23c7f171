// The regex lists applied as spans, with their vetoes and orders, in the wide and the 16-bit
// forms, and the run-of-words operations over the lists and the USA networks.
#include <gtest/gtest.h>

#include "builders/DatetimeNetworkBuilderUSA.h"
#include "builders/EmailNetworkBuilder.h"
#include "builders/PinnedToday.h"
#include "matcher/MatcherFixture.h"
#include "network/NetworkFixture.h"

namespace OMNA {
namespace {

using testing::show;
using testing::sixteen;
using testing::TestMatcher;
using testing::wide;
using testing::WordRun;

// One operation in both forms: the spans must agree, and so must the rewritten texts.
struct BothForms {
    const char* name;
    Spans (*wideForm)(TestMatcher&, std::wstring&);
    Spans (*sixteenBitForm)(TestMatcher&, wyn::wstring&);
};

const BothForms operations[] = {
    {"regex", [](TestMatcher& m, std::wstring& t) { return m.applyRegex(t, m.urlRegexes[0]); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyRegex(t, m.urlRegexes[0]); }},
    {"list", [](TestMatcher& m, std::wstring& t) { return m.applyRegexes(t, m.numberWordRegexes); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyRegexes(t, m.numberWordRegexes); }},
    {"all", [](TestMatcher& m, std::wstring& t) { return m.applyRegexes(t); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyRegexes(t); }},
    {"url", [](TestMatcher& m, std::wstring& t) { return m.applyURLRegexes(t); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyURLRegexes(t); }},
    {"email", [](TestMatcher& m, std::wstring& t) { return m.applyEmailRegexes(t); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyEmailRegexes(t); }},
    {"date", [](TestMatcher& m, std::wstring& t) { return m.applyDateRegexes(t); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyDateRegexes(t); }},
    {"time", [](TestMatcher& m, std::wstring& t) { return m.applyTimeRegexes(t); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyTimeRegexes(t); }},
    {"mac", [](TestMatcher& m, std::wstring& t) { return m.applyMACRegexes(t); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyMACRegexes(t); }},
    {"tld", [](TestMatcher& m, std::wstring& t) { return m.applyTopLevelDomainRegexes(t); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyTopLevelDomainRegexes(t); }},
    {"http", [](TestMatcher& m, std::wstring& t) { return m.applyHttpRegexes(t); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyHttpRegexes(t); }},
    {"number", [](TestMatcher& m, std::wstring& t) { return m.applyGeneralNumberWordRegexes(t); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyGeneralNumberWordRegexes(t); }},
    {"phone", [](TestMatcher& m, std::wstring& t) { return m.applyPhoneRegexes(t, true); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyPhoneRegexes(t, true); }},
    {"phone without last",
     [](TestMatcher& m, std::wstring& t) { return m.applyPhoneRegexes(t, false); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyPhoneRegexes(t, false); }},
    {"candidate 0",
     [](TestMatcher& m, std::wstring& t) { return m.applyPhoneCandidateRegexes(t, true); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyPhoneCandidateRegexes(t, true); }},
    {"candidate 1",
     [](TestMatcher& m, std::wstring& t) { return m.applyPhoneCandidateRegexes(t, false); },
     [](TestMatcher& m, wyn::wstring& t) { return m.applyPhoneCandidateRegexes(t, false); }},
};

const BothForms& operation(const std::string& name) {
    for (const BothForms& op : operations) {
        if (name == op.name) return op;
    }
    throw std::invalid_argument(name);
}

struct Case {
    const char* operation;
    const wchar_t* text;
    const char* spans;
    // The text afterwards, when the operation rewrites it.
    const wchar_t* rewritten = nullptr;
};

class RegexApplicationTest : public ::testing::Test {
  protected:
    // Runs the case in both forms on fresh texts.
    void check(const Case& c) {
        SCOPED_TRACE(std::string(c.operation) + " on " + testing::ascii(c.text));
        const BothForms& op = operation(c.operation);
        const std::wstring after = c.rewritten ? c.rewritten : c.text;
        std::wstring w = c.text;
        EXPECT_EQ(show(op.wideForm(matcher, w)), c.spans) << "wide";
        EXPECT_EQ(testing::ascii(w), testing::ascii(after)) << "wide";
        wyn::wstring s = sixteen(c.text);
        EXPECT_EQ(show(op.sixteenBitForm(matcher, s)), c.spans) << "16-bit";
        EXPECT_EQ(testing::ascii(wide(s)), testing::ascii(after)) << "16-bit";
    }

    TestMatcher matcher;
};

TEST_F(RegexApplicationTest, FamiliesReturnTheirSpansInTheirOrder) {
    const Case cases[] = {
        // One expression: every match in text order, unsorted.
        {"regex", L"www.a www.bcd", "0+5 6+7"},
        // A list: expressions in order, then longest first; equal lengths keep their order.
        {"list", L"12 345 67", "3+3 3+3 0+2 7+2"},
        // The URL expressions give one span each: the first match only, in list order.
        {"url", L"www.a www.bcd", "0+5"},
        {"url", L"example.com", "0+11"},
        // Dates of both lists, longest first.
        {"date", L"2026-05 12/21/2026", "8+10 0+7"},
        {"time", L"12:30:45", "0+8 0+5"},
        {"mac", L"00:1A:2B:3C:4D:5E", "0+17"},
        {"mac", L"001A.2B3C.4D5E", "0+14"},
        {"tld", L"www.example.com/a", "11+4"},
        {"tld", L"www.example.com.x", ""},
        {"http", L"https://a", "0+8"},
        {"http", L"see http://a", ""},
        // Over all lists: URL, e-mail, phone, date, time, MAC, then longest first.
        {"all", L"www.example.com 555-1234 9:30", "0+15 16+8 25+4"},
        {"candidate 0", L"Tel555-1234", "0+11"},
        {"candidate 0", L"555-1234 x", ""},
        {"candidate 1", L"555-1234Fax", "0+11"},
    };
    for (const Case& c : cases)
        check(c);
}

TEST_F(RegexApplicationTest, SortKeepsTheFoundOrderOfEqualLengthsBeyondSixteen) {
    Spans spans;
    for (unsigned i = 0; i < 40; ++i)
        spans.push_back({i, i % 3});
    PatternMatcher::sortMatches(spans);
    for (size_t i = 1; i < spans.size(); ++i) {
        ASSERT_GE(spans[i - 1].second, spans[i].second);
        if (spans[i - 1].second == spans[i].second) {
            ASSERT_LT(spans[i - 1].first, spans[i].first);
        }
    }
    EXPECT_TRUE(comp_match({0, 3}, {0, 2}));
    EXPECT_FALSE(comp_match({0, 2}, {0, 2}));
}

TEST_F(RegexApplicationTest, MacAddressVetoesTimes) {
    check({"time", L"00:1A:2B:3C:4D:5E 12:30", ""});
    check({"time", L"12:30", "0+5"});
}

TEST_F(RegexApplicationTest, PhoneSpansAndTheirVetoes) {
    const Case cases[] = {
        {"phone", L"(555)123-4567", "0+13 5+8"},
        // An unclosed opening bracket is not part of the number.
        {"phone", L"(555-1234", "1+8"},
        // A zip code, a date or a vetoed word anywhere stops every phone span.
        {"phone", L"555-1234 NY12345-6789", ""},
        {"phone", L"555-1234 12/21/2026", ""},
        {"phone", L"No. 555-1234", ""},
        // The last expression (a bare run of digits) only when asked for.
        {"phone", L"555l234567", "0+10"},
        {"phone without last", L"555l234567", ""},
        {"phone without last", L"555-1234", "0+8"},
    };
    for (const Case& c : cases)
        check(c);
}

TEST_F(RegexApplicationTest, ZipCodesReadLettersForOnesOnlyInTheWideForm) {
    EXPECT_EQ(show(matcher.applyZipCodeRegexes(std::wstring(L"L2345-6789"))), "0+10");
    EXPECT_EQ(show(matcher.applyZipCodeRegexes(sixteen(L"L2345-6789"))), "");
    for (const wchar_t* text : {L"NY12345-6789", L"I2345-6789"}) {
        SCOPED_TRACE(testing::ascii(text));
        EXPECT_EQ(show(matcher.applyZipCodeRegexes(std::wstring(text))),
                  show(matcher.applyZipCodeRegexes(sixteen(text))));
    }
    EXPECT_EQ(show(matcher.applyZipCodeRegexes(std::wstring(L"12345"))), "");
}

TEST_F(RegexApplicationTest, EmailSpansDropLabelsAndFallBackToTheAtMisread) {
    const Case cases[] = {
        {"email", L"mail john@example.com", "5+16"},
        // A six-character label before the address.
        {"email", L"E-mailjohn@example.com", "6+16"},
        {"email", L"Email_john@example.com", "6+16"},
        // No address but a web marker: nothing, and nothing rewritten.
        {"email", L"johnOwww.example.com", ""},
        {"email", L"http:johnOexample.com", ""},
        // The fallback repairs every 'O', '0' and 'Q' of the text.
        {"email", L"johnOexample.com Q0", "0+16", L"john@example.com @@"},
        {"email", L"nothing here", ""},
    };
    for (const Case& c : cases)
        check(c);
}

TEST_F(RegexApplicationTest, SixteenBitEmailDropsABracketThatAClosingOneFollows) {
    for (const wchar_t* text : {L"(john@example.com)", L"(john@example.com\u51AB"}) {
        SCOPED_TRACE(testing::ascii(text));
        std::wstring w = text;
        EXPECT_EQ(show(matcher.applyEmailRegexes(w)), "0+17");
        wyn::wstring s = sixteen(text);
        EXPECT_EQ(show(matcher.applyEmailRegexes(s)), "1+16");
    }
    wyn::wstring open = sixteen(L"(john@example.com");
    EXPECT_EQ(show(matcher.applyEmailRegexes(open)), "0+17");
}

TEST_F(RegexApplicationTest, UrlAndEmailSpansTogether) {
    wyn::wstring text = sixteen(L"john@example.com www.example.org/abc");
    EXPECT_EQ(show(matcher.applyURLEmailRegexes(text)), "17+19 0+16");
}

TEST_F(RegexApplicationTest, GeneralNumbersCorrectTheLongestUnlessALabelIsAsLong) {
    const Case cases[] = {
        // A number starting with a letter loses it; the longest span is corrected.
        {"number", L"O12O", "1+3 1+2", L"O120"},
        // The spans sort by their trimmed lengths, so the first is not the letter one.
        {"number", L"+1 555 l234", "3+3 8+3 3+3 8+3"},
        // A label as long as the longest number vetoes the correction ...
        {"number", L"E-mail 23456O", "7+6 0+6 7+5"},
        // ... a shorter one does not.
        {"number", L"E-mail 234567O", "7+7 7+6 0+6", L"E-mail 2345670"},
    };
    for (const Case& c : cases)
        check(c);
}

TEST_F(RegexApplicationTest, SixteenBitNumberSpans) {
    EXPECT_EQ(show(matcher.applyNumberRegexes(sixteen(L"12 345"))), "3+3 3+3 0+2");
}

TEST_F(RegexApplicationTest, UrlSpansOfAWord) {
    std::unique_ptr<Word> word(testing::makeWord(L"www.a www.bcd"));
    EXPECT_EQ(show(matcher.applyURLRegexes(*word)), "0+5");
}

// ---- Run-of-words operations ----

TEST_F(RegexApplicationTest, GeneralNumbersOfARunAreSpansWithoutText) {
    WordRun run({L"O1", L"2O"});
    const std::vector<ParsingResult_> results = matcher.matchingGeneral(run.words);
    EXPECT_EQ(show(results), "1+3  | 1+2 ");
    for (const ParsingResult_& r : results)
        EXPECT_TRUE(r.fields.empty());
    // The correction of the joined text stays there.
    EXPECT_EQ(run.words[1]->getText(), L"2O");
}

TEST_F(RegexApplicationTest, EmailsAndUrlsOfARunAreCorrected) {
    WordRun mail({L"mail:", L"john@example.con"});
    EXPECT_EQ(show(matcher.matchingEmail(mail.words)), "5+16 john@example.com");
    WordRun repaired({L"johnOexam", L"ple.com"});
    EXPECT_EQ(show(matcher.matchingEmail(repaired.words)), "0+16 john@example.com");
    WordRun url({L"www.ex", L"ample.c", L"(m"});
    EXPECT_EQ(show(matcher.matchingURL(url.words)), "0+15 www.example.com");
}

TEST_F(RegexApplicationTest, PhonesOfARunUseTheLastExpressionOnlyOverSeveralWords) {
    WordRun one({L"555l234567"});
    EXPECT_EQ(show(matcher.matchingPhone(one.words)), "");
    WordRun two({L"555", L"l234567"});
    EXPECT_EQ(show(matcher.matchingPhone(two.words)), "0+10 5551234567");
    WordRun dashed({L"(555)", L"l23-4567"});
    EXPECT_EQ(show(matcher.matchingPhone(dashed.words)), "0+13 (555)123-4567 | 5+8 123-4567");
}

class NetworkRunTest : public testing::PinnedToday {
  protected:
    TestMatcher matcher;
};

TEST_F(NetworkRunTest, DatetimePathsCarryTheirParsersFieldStrings) {
    DatetimeNetworkBuilderUSA builder;
    matcher.datetimeNetwork = builder.buildNetwork();
    struct Case {
        std::vector<std::wstring> words;
        const char* results;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        // The boundary between the words decides the reading: 21 December, 9:00.
        {{L"12/21", L"9:00"}, "0+9 12/219:00", {"****1221***090000-*****************"}},
        // The length is that of the Points' texts, which skip the blank inside a word.
        {{L"May 20,", L"2026"}, "0+10 May20,2026", {"20260520*********-*****************"}},
        // The texts are those the network corrected.
        {{L"Tue", L"12/O1"}, "0+8 Tue12/01", {"****1201TUE******-*****************"}},
        {{L"no", L"date"}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::ascii(c.words[0]));
        WordRun run(c.words);
        const std::vector<ParsingResult_> results = matcher.matchingDatetime(run.words);
        EXPECT_EQ(show(results), c.results);
        if (!results.empty()) {
            EXPECT_EQ(results[0].fields, c.fields);
        }
    }
}

TEST_F(NetworkRunTest, PathWithoutParserGivesNoFields) {
    testing::TestNetwork t;
    t.network->pushPath(nullptr, t.words(L"A", {L"ab"}), nullptr);
    matcher.datetimeNetwork = t.network;
    WordRun run({L"xab"});
    const std::vector<ParsingResult_> results = matcher.matchingDatetime(run.words);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].start, 1u);
    EXPECT_TRUE(results[0].fields.empty());
}

TEST_F(NetworkRunTest, NetworkBodyJoinsTheLongestPathsTexts) {
    EmailNetworkBuilderUSA builder;
    NodeNetwork* network = builder.buildNetwork();
    WordRun run({L"<john@exa", L"mple.com>"});
    EXPECT_EQ(show(matcher.matchingByNetwork(network, run.words)), "1+16 john@example.com");
    WordRun none({L"no", L"address"});
    EXPECT_EQ(show(matcher.matchingByNetwork(network, none.words)), "");
    EXPECT_EQ(show(matcher.matchingByNetwork(nullptr, run.words)), "");
}

}  // namespace
}  // namespace OMNA
