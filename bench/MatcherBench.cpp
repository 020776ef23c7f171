// Speed of the USA pattern matcher: every list of expressions over adversarial texts of 128
// characters (runs of '-', '.', "1-", "a-", digits and look-alike letters, each failing at its
// end) and over ordinary words, each benchmark labelled with its slowest expression; and the
// whole-line match over a line of ten words holding an e-mail address, a URL, a phone number
// and a date. The China lists run over the same texts and over runs of the China separator
// U+4E00 and Chinese words, the Korea lists over them and over runs of a digit and the middle
// dot and Korean words, and each locale's whole-line match over a line of its own. After the
// runs, the slowest expression over all lists and texts of each locale is printed.
// Build with -DOMNA_BUILD_BENCH=ON, Release for numbers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "matcher/PatternMatcherChina.h"
#include "matcher/PatternMatcherKorea.h"
#include "matcher/PatternMatcherUSA.h"
#include "model/Word.h"
#include "model/WordLine.h"

namespace {

using namespace OMNA;

struct Text {
    const char* name;
    std::wstring text;
};

// A run of `unit` to 127 characters, then an 'x' that no run of this kind ends with.
std::wstring runOf(const std::wstring& unit) {
    std::wstring text;
    while (text.size() < 127)
        text += unit;
    text.resize(127);
    return text + L"x";
}

std::vector<Text> texts() {
    std::wstring words;
    while (words.size() < 128)
        words += L"Please call our office or write to the sales team before Friday ";
    words.resize(128);
    return {{"dashes", runOf(L"-")},
            {"dots", runOf(L".")},
            {"one-dash", runOf(L"1-")},
            {"a-dash", runOf(L"a-")},
            {"digits", runOf(L"0123456789")},
            {"look-alikes", runOf(L"lIoOsSzZ")},
            {"words", words}};
}

// The shared texts, then runs of a digit and U+4E00 (一, read for a dash) and Chinese words.
std::vector<Text> chinaTexts() {
    std::vector<Text> all = texts();
    // 请致电我们的办公室或在周五之前写信给销售团队 (please call our office or write to the sales
    // team before Friday), repeated.
    const std::wstring sentence =
        L"\u8BF7\u81F4\u7535\u6211\u4EEC\u7684\u529E\u516C\u5BA4\u6216\u5728\u5468\u4E94"
        L"\u4E4B\u524D\u5199\u4FE1\u7ED9\u9500\u552E\u56E2\u961F";
    std::wstring words;
    while (words.size() < 128)
        words += sentence;
    words.resize(128);
    all.push_back({"one-ideograph", runOf(L"1\u4E00")});
    all.push_back({"chinese-words", words});
    return all;
}

// The shared texts, then runs of a digit and U+00B7 (the middle dot that separates Korean
// phone numbers) and Korean words.
std::vector<Text> koreaTexts() {
    std::vector<Text> all = texts();
    // 사무실로 전화하시거나 금요일 전에 영업팀에 편지를 보내 주세요 (please call our office or
    // send a letter to the sales team before Friday), repeated.
    const std::wstring sentence =
        L"\uC0AC\uBB34\uC2E4\uB85C \uC804\uD654\uD558\uC2DC\uAC70\uB098 \uAE08\uC694\uC77C "
        L"\uC804\uC5D0 \uC601\uC5C5\uD300\uC5D0 \uD3B8\uC9C0\uB97C \uBCF4\uB0B4 "
        L"\uC8FC\uC138\uC694 ";
    std::wstring words;
    while (words.size() < 128)
        words += sentence;
    words.resize(128);
    all.push_back({"one-middle-dot", runOf(L"1\u00B7")});
    all.push_back({"korean-words", words});
    return all;
}

struct List {
    const char* name;
    std::vector<const Regex*> regexes;
};

std::vector<const Regex*> regexesOf(const RegexList& list) {
    std::vector<const Regex*> regexes;
    for (const Regex& regex : list)
        regexes.push_back(&regex);
    return regexes;
}

std::vector<const Regex*> regexesOf(const OutputPairList& list) {
    std::vector<const Regex*> regexes;
    for (const OutputPair& pair : list)
        regexes.push_back(&pair.regex);
    return regexes;
}

// The lists every locale fills.
std::vector<List> sharedListsOf(const PatternMatcher& m) {
    return {{"urlOutputPairs", regexesOf(m.urlOutputPairs)},
            {"measureOutputPairs", regexesOf(m.measureOutputPairs)},
            {"otherOutputPairs", regexesOf(m.otherOutputPairs)},
            {"emailRegexes", regexesOf(m.emailRegexes)},
            {"emailFallbackRegexes", regexesOf(m.emailFallbackRegexes)},
            {"urlRegexes", regexesOf(m.urlRegexes)},
            {"httpRegexes", regexesOf(m.httpRegexes)},
            {"topLevelDomainRegexes", regexesOf(m.topLevelDomainRegexes)},
            {"macRegexes", regexesOf(m.macRegexes)},
            {"zipPlusFourRegexes", regexesOf(m.zipPlusFourRegexes)},
            {"numberWordRegexes", regexesOf(m.numberWordRegexes)},
            {"phoneCandidateRegexes", regexesOf(m.phoneCandidateRegexes)},
            {"emailLabelRegexes", regexesOf(m.emailLabelRegexes)},
            {"zipCodeRegexes", regexesOf(m.zipCodeRegexes)}};
}

// The shared lists followed by the locale's own.
std::vector<List> withShared(const PatternMatcher& m, std::vector<List> own) {
    std::vector<List> lists = sharedListsOf(m);
    for (List& list : own)
        lists.push_back(std::move(list));
    return lists;
}

std::vector<List> listsOf(const PatternMatcherUSA& m) {
    return withShared(m, {{"phoneRegexes", regexesOf(m.phoneRegexes)},
                          {"letterPhoneRegexes", regexesOf(m.letterPhoneRegexes)},
                          {"countryRegexes", regexesOf(m.countryRegexes)},
                          {"stateRegexes", regexesOf(m.stateRegexes)},
                          {"streetRegexes", regexesOf(m.streetRegexes)},
                          {"streetNumRegexes", regexesOf(m.streetNumRegexes)},
                          {"prepositionRegexes", regexesOf(m.prepositionRegexes)},
                          {"conjunctionRegexes", regexesOf(m.conjunctionRegexes)}});
}

std::vector<List> listsOf(const PatternMatcherChina& m) {
    return withShared(m, {{"phoneRegexes1", regexesOf(m.phoneRegexes1)},
                          {"phoneRegexes2", regexesOf(m.phoneRegexes2)},
                          {"phoneRegexes3", regexesOf(m.phoneRegexes3)},
                          {"phoneKeyRegexes", regexesOf(m.phoneKeyRegexes)}});
}

std::vector<List> listsOf(const PatternMatcherKorea& m) {
    return withShared(m, {{"phoneRegexes", regexesOf(m.phoneRegexes)}});
}

// The least time of a few searches of every match of one expression, in microseconds.
double microsecondsOf(const Regex& regex, const std::wstring& text) {
    double least = 1e300;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(regex.findAll(text));
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        least = std::min(least, took.count());
    }
    return least;
}

struct Slowest {
    std::string list, text;
    size_t index = 0;
    double microseconds = -1;
};

void BM_List(benchmark::State& state, const List& list, const Text& text, Slowest& overall) {
    Slowest slowest;
    for (size_t i = 0; i < list.regexes.size(); ++i) {
        const double us = microsecondsOf(*list.regexes[i], text.text);
        if (us > slowest.microseconds) slowest = {list.name, text.name, i, us};
    }
    if (slowest.microseconds > overall.microseconds) overall = slowest;
    for (auto _ : state) {
        for (const Regex* regex : list.regexes)
            benchmark::DoNotOptimize(regex->findAll(text.text));
    }
    state.SetLabel("slowest #" + std::to_string(slowest.index) + " " +
                   std::to_string(slowest.microseconds) + " us");
}

// The words of a line as the recogniser sets them: letters 10 wide and 1 apart, words 5
// apart.
void printLine(WordLine& line, const std::vector<std::wstring>& words) {
    int32_t left = 0;
    for (const std::wstring& text : words) {
        Word* word = new Word();
        for (size_t i = 0; i < text.size(); ++i) {
            Letter letter;
            letter.code = static_cast<uint32_t>(text[i]);
            letter.box = Box::fromEdges(static_cast<int32_t>(10 * i), 0,
                                        static_cast<int32_t>(10 * i + 9), 19);
            letter.range = Range{0, 19};
            word->addCharacter(letter);
        }
        const int32_t width = static_cast<int32_t>(10 * text.size());
        word->setAlignedRect(Box::fromEdges(left, 0, left + width - 1, 19));
        word->setNonAlignedRect(word->getAlignedRect());
        line.appendWord(word);
        left += width + 4;
    }
}

// The date's blanks cost it more than its length, as they do any entity across words set this
// far apart; the phone number, the e-mail address and the URL are found.
const std::vector<std::wstring> kUSALine = {L"Dec",
                                            L"24,",
                                            L"2015:",
                                            L"call",
                                            L"212-555-1234,",
                                            L"mail",
                                            L"john.smith@example.com",
                                            L"or",
                                            L"visit",
                                            L"www.example.com"};

// 전화 02-123-4567 또는 메일 ... 방문 ... 날짜 2024.03.05 정오 (call ... or mail ... visit ...
// date ... noon).
const std::vector<std::wstring> kKoreaLine = {L"\uC804\uD654",
                                              L"02-123-4567",
                                              L"\uB610\uB294",
                                              L"\uBA54\uC77C",
                                              L"kim.minsu@example.co.kr",
                                              L"\uBC29\uBB38",
                                              L"www.example.co.kr",
                                              L"\uB0A0\uC9DC",
                                              L"2024.03.05",
                                              L"\uC815\uC624"};

void BM_MatchLine(benchmark::State& state, PatternMatcher* matcher,
                  const std::vector<std::wstring>& words) {
    WordLine line;
    printLine(line, words);
    size_t found = 0;
    for (auto _ : state)
        found = matcher->match(line).size();
    state.counters["entities"] = static_cast<double>(found);
}

// One benchmark per list and text, named BM_List/<prefix><list>/<text>.
void registerLists(const std::string& prefix, const std::vector<List>& lists,
                   const std::vector<Text>& inputs, Slowest& overall) {
    for (const List& list : lists) {
        for (const Text& text : inputs)
            benchmark::RegisterBenchmark(
                ("BM_List/" + prefix + list.name + "/" + text.name).c_str(),
                [&list, &text, &overall](benchmark::State& state) {
                    BM_List(state, list, text, overall);
                });
    }
}

void printSlowest(const char* locale, const Slowest& overall) {
    if (overall.microseconds >= 0)
        std::printf("Slowest %s expression: %s #%zu over %s, %.1f us\n", locale,
                    overall.list.c_str(), overall.index, overall.text.c_str(),
                    overall.microseconds);
}

}  // namespace

int main(int argc, char** argv) {
    PatternMatcherUSA matcher;
    const std::vector<List> lists = listsOf(matcher);
    const std::vector<Text> inputs = texts();
    Slowest slowestUSA;
    registerLists("", lists, inputs, slowestUSA);
    PatternMatcherChina china;
    const std::vector<List> chinaLists = listsOf(china);
    const std::vector<Text> chinaInputs = chinaTexts();
    Slowest slowestChina;
    registerLists("China/", chinaLists, chinaInputs, slowestChina);
    PatternMatcherKorea korea;
    const std::vector<List> koreaLists = listsOf(korea);
    const std::vector<Text> koreaInputs = koreaTexts();
    Slowest slowestKorea;
    registerLists("Korea/", koreaLists, koreaInputs, slowestKorea);
    benchmark::RegisterBenchmark("BM_MatchLine", [&matcher](benchmark::State& state) {
        BM_MatchLine(state, &matcher, kUSALine);
    });
    benchmark::RegisterBenchmark("BM_MatchLine/Korea", [&korea](benchmark::State& state) {
        BM_MatchLine(state, &korea, kKoreaLine);
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printSlowest("USA", slowestUSA);
    printSlowest("China", slowestChina);
    printSlowest("Korea", slowestKorea);
    return 0;
}
