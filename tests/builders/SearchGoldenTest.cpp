// Pins what every entity network of the three locales finds: every path of the line search
// and of the run-of-words search over the sample pages' lines and over lines made to stress
// the search, with every Point and the parser's field strings, compared byte for byte with
// the dump kept next to this test. Set OMNA_WRITE_GOLDEN=1 to write the dump afresh.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "builders/BuilderTestFixture.h"
#include "builders/DatetimeNetworkBuilderChina.h"
#include "builders/DatetimeNetworkBuilderKorea.h"
#include "builders/DatetimeNetworkBuilderUSA.h"
#include "builders/EmailNetworkBuilder.h"
#include "builders/PhoneNumberNetworkBuilderChina.h"
#include "builders/PhoneNumberNetworkBuilderKorea.h"
#include "builders/PhoneNumberNetworkBuilderUSA.h"
#include "builders/PinnedToday.h"
#include "builders/URLNetworkBuilder.h"
#include "model/RecordConverters.h"
#include "model/WordBundle.h"
#include "network/Node.h"

namespace OMNA::testing {
namespace {

// The order of the pages is the order of their sections in the dump, so moving or adding a page
// changes the pinned file.
const char* const kSamplePages[] = {"sample_en_1", "sample_en_2", "sample_ko_1",
                                    "sample_ko_2", "sample_zh_1", "sample_zh_2"};

// The path is joined by the compiler from adjacent string literals, so OMNA_TESTS_DIR must be
// defined as a quoted string.
const char* const kGoldenFile = OMNA_TESTS_DIR "/builders/golden/network_search.txt";

// The words of every line of a sample page, as the recogniser's records hold them.
std::vector<std::vector<std::wstring>> sampleLines(const std::string& page) {
    // The records are raw struct bytes, so the file is opened in binary mode to keep them from
    // being translated.
    std::ifstream in(std::string(OMNA_SAMPLES_DIR) + "/" + page + ".rec", std::ios::binary);
    // The parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(bytes.empty()) << page;
    // The file must hold whole records in the memory layout of _xetRecognizedText, so a change to
    // that struct's size or fields makes the sample files unreadable here. EXPECT is used because
    // ASSERT cannot return from a function that has a result.
    EXPECT_EQ(bytes.size() % sizeof(_xetRecognizedText), 0u) << page;
    std::vector<_xetRecognizedText> records(bytes.size() / sizeof(_xetRecognizedText));
    // Copying into a vector of the real type gives the records proper alignment, which the char
    // buffer does not promise.
    std::memcpy(records.data(), bytes.data(), records.size() * sizeof(_xetRecognizedText));
    WordBundle bundle;
    // The count is passed as an unsigned short, so a page may hold at most 65535 records.
    convertRecognizedTextToBundle(bundle, records.data(),
                                  static_cast<unsigned short>(records.size()));
    std::vector<std::vector<std::wstring>> lines;
    // The words are copied out as strings because the bundle is destroyed when this function
    // returns.
    for (const WordLine* line : bundle.getLines())
        lines.push_back(texts(*line));
    return lines;
}

std::wstring repeated(const std::wstring& piece, size_t times) {
    std::wstring s;
    for (size_t i = 0; i < times; ++i)
        s += piece;
    return s;
}

// Long words, runs of what the date and phone grammars read piece by piece, and e-mail-like
// tokens that open many domain loops.
std::vector<std::vector<std::wstring>> adversarialLines() {
    // Three rounds of 52 letters give 156 characters and 13 rounds of ten digits give 130, so the
    // cuts below yield words of exactly 128. Likewise 43 times "a1." is 129 before its cut.
    const std::wstring letters =
        repeated(L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", 3);
    const std::wstring digits = repeated(L"0123456789", 13);
    // A line's index becomes part of its title in the dump, so new lines belong at the end if the
    // pinned titles are to stay. Some rows are pairs: "1." twelve times stands once as one word
    // and once split into two words of six, which pins how the searches treat a word border.
    // "O1O-l234-S678" puts letters where similar-looking digits belong.
    return {
        {letters.substr(0, 128)},
        {digits.substr(0, 128)},
        {repeated(L"a1.", 43).substr(0, 128)},
        {repeated(L"1.", 12)},
        {repeated(L"1.", 6), repeated(L"1.", 6)},
        {repeated(L"a.", 12)},
        {repeated(L"a.", 4) + L"com"},
        {L"12", L"12", L"12", L"12", L"12", L"12"},
        {repeated(L"1", 20)},
        {L"2015", L"12", L"24", L"2015-12-24", L"12/24/15", L"9:00", L"am"},
        {L"a@b.c.d.e.f.g.com", L"x.y@z.co.kr", L"a@a@a.com"},
        {L"john.smith@example.co.kr", L"http://www.example.com/a/b/c?x=1&y=2#top"},
        {L"www.a.b.c.d.e.f.g.h.cn", L"https://1.2.3.4:8080/"},
        {L"+1", L"(401)", L"555-0177", L"ext.", L"12"},
        {L"010-1234-5678", L"02)123-4567", L"+86", L"138", L"0013", L"8000"},
        {L"O1O-l234-S678", L"l2:3O", L"pm"},
        {L"Dec", L"24-26,", L"2015", L"9:00", L"am", L"Mon,", L"Dec", L"7", L"2015", L"at",
         L"10:30", L"p.m."},
        {L"Mon-Fri", L"9am-5pm,", L"12/24/2015", L"-", L"01/02/2016", L"Jan", L"3rd", L"and", L"5"},
        {L"Weekdays:", L"8:00", L"-", L"18:00", L"Tue", L"~", L"Thu", L"7.30", L"pm",
         L"2015.12.24."},
        // 2024년 3월 5일(화) 오후 3시 30분 ~ 6월 7일
        {L"2024\uB144", L"3\uC6D4", L"5\uC77C(\uD654)", L"\uC624\uD6C4", L"3\uC2DC", L"30\uBD84",
         L"~", L"6\uC6D4", L"7\uC77C"},
        // 2024年3月5日 下午3点30分 至 2024年3月7日 星期四
        {L"2024\u5E743\u67085\u65E5", L"\u4E0B\u53483\u70B930\u5206", L"\u81F3",
         L"2024\u5E743\u67087\u65E5", L"\u661F\u671F\u56DB"},
    };
}

std::string dumpPoint(const NetworkPath::Point& p) {
    char cost[32];
    // Nine significant digits are enough to tell any two different float values apart, so even the
    // smallest change of a cost shows in the dump.
    snprintf(cost, sizeof cost, "%.9g", static_cast<double>(p.cost));
    // A Point may have no node, so the name is read only after the null test.
    return "  " + ascii(p.node != nullptr ? p.node->name : L"<null>") + " | " + ascii(p.text) +
           " | " + std::to_string(p.pos) + "+" + std::to_string(p.length) + " | " + cost + "\n";
}

std::string dumpPaths(const std::vector<NetworkPath>& paths) {
    std::string out;
    for (const NetworkPath& path : paths) {
        out += " path " + std::to_string(path.start) + "+" + std::to_string(path.length) +
               (path.parser != nullptr ? " parsed" : "") + "\n";
        for (const NetworkPath::Point& p : path.points)
            out += dumpPoint(p);
        // A path without a parser has no field lines; its entry ends with its Points.
        if (path.parser == nullptr) continue;
        // The parser is given a copy, so nothing it does to the Points can reach the path being
        // dumped.
        std::vector<NetworkPath::Point> points = path.points;
        for (const std::string& field : path.parser(points))
            out += "  => " + field + "\n";
    }
    return out;
}

struct NamedNetwork {
    std::string name;
    NodeNetwork* network;
};

// The builders are constructed with the fixture, before SetUp pins the day, but the networks are
// built in the test body, after it. Keeping the builders as members lets them live as long as the
// networks are searched.
class SearchGolden : public PinnedToday {
  protected:
    DatetimeNetworkBuilderUSA datetimeUSA;
    DatetimeNetworkBuilderKorea datetimeKorea;
    DatetimeNetworkBuilderChina datetimeChina;
    EmailNetworkBuilderUSA emailUSA;
    EmailNetworkBuilderKorea emailKorea;
    EmailNetworkBuilderChina emailChina;
    URLNetworkBuilderUSA urlUSA;
    URLNetworkBuilderKorea urlKorea;
    URLNetworkBuilderChina urlChina;
    PhoneNumberNetworkBuilderUSA phoneUSA;
    PhoneNumberNetworkBuilderKorea phoneKorea;
    PhoneNumberNetworkBuilderChina phoneChina;

    std::vector<NamedNetwork> networks() {
        // The Chinese phone builder returns several networks instead of one. They are fetched once
        // here and entered under three names, and at() throws if fewer than three come back.
        std::vector<NodeNetwork*> china = phoneChina.buildNetwork();
        return {
            {"DatetimeUSA", datetimeUSA.buildNetwork()},
            {"DatetimeKorea", datetimeKorea.buildNetwork()},
            {"DatetimeChina", datetimeChina.buildNetwork()},
            {"EmailUSA", emailUSA.buildNetwork()},
            {"EmailKorea", emailKorea.buildNetwork()},
            {"EmailChina", emailChina.buildNetwork()},
            {"URLUSA", urlUSA.buildNetwork()},
            {"URLKorea", urlKorea.buildNetwork()},
            {"URLChina", urlChina.buildNetwork()},
            {"PhoneUSA", phoneUSA.buildNetwork()},
            {"PhoneKorea", phoneKorea.buildNetwork()},
            {"PhoneChinaFull", china.at(0)},
            {"PhoneChinaLocal", china.at(1)},
            {"PhoneChinaDomestic", china.at(2)},
        };
    }
};

// Both searches of every network over one line of words.
std::string dumpSearches(const std::vector<NamedNetwork>& networks, const std::string& title,
                         const std::vector<std::wstring>& words) {
    // Each network adds two sections, one for each search, so the 14 networks give 28 sections for
    // one line of words.
    std::string out;
    for (const NamedNetwork& n : networks) {
        out += "== " + n.name + " line " + title + "\n" + dumpPaths(searchLine(n.network, words));
        out += "== " + n.name + " words " + title + "\n" + dumpPaths(searchWords(n.network, words));
    }
    return out;
}

// The line number of the first line where the texts differ, with both lines.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected);
    std::istringstream a(actual);
    std::string le;
    std::string la;
    for (unsigned n = 1;; ++n) {
        // Both streams are read before either result is tested, which keeps them at the same line
        // number.
        const bool moreE = static_cast<bool>(std::getline(e, le));
        const bool moreA = static_cast<bool>(std::getline(a, la));
        // This is reached when the texts differ only in a final line break: "a" and "a" with a
        // break both give one line and then the end.
        if (!moreE && !moreA) return "same lines, different bytes";
        if (!moreE || !moreA || le != la) {
            return "line " + std::to_string(n) + ":\n  golden: " + (moreE ? le : "<end>") +
                   "\n  now:    " + (moreA ? la : "<end>");
        }
    }
}

TEST_F(SearchGolden, EveryPathOfEveryNetworkIsTheOnePinned) {
    // The networks are built once and reused for every line, so a search that left state behind in
    // a network could change the sections that follow.
    const std::vector<NamedNetwork> all = networks();
    std::string actual;
    for (const char* page : kSamplePages) {
        const std::vector<std::vector<std::wstring>> lines = sampleLines(page);
        for (size_t i = 0; i < lines.size(); ++i) {
            // The title carries the page, the line index and the first word, so that a differing
            // section can be traced to its source. The empty test is needed because front() on an
            // empty line is undefined.
            std::string title = std::string(page) + ":" + std::to_string(i) + " " +
                                ascii(lines[i].empty() ? L"" : lines[i].front());
            actual += dumpSearches(all, title, lines[i]);
        }
    }
    const std::vector<std::vector<std::wstring>> adversarial = adversarialLines();
    for (size_t i = 0; i < adversarial.size(); ++i)
        actual += dumpSearches(all, "adversarial:" + std::to_string(i), adversarial[i]);

    // Only the first character of the variable is looked at, so "0" or an empty value leaves the
    // test comparing as usual.
    if (const char* write = std::getenv("OMNA_WRITE_GOLDEN"); write != nullptr && *write == '1') {
        // The temporary stream closes at the end of this statement, so the dump is written out
        // before the skip returns. Skipping keeps a run that only wrote the file from counting as
        // a passed comparison.
        std::ofstream(kGoldenFile, std::ios::binary) << actual;
        GTEST_SKIP() << "wrote " << kGoldenFile;
    }
    std::ifstream in(kGoldenFile, std::ios::binary);
    ASSERT_TRUE(in) << kGoldenFile;
    const std::string expected((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    // Comparing inside ASSERT_TRUE keeps a failure short: the message shows the first differing
    // line, where ASSERT_EQ would print both whole dumps.
    ASSERT_TRUE(expected == actual) << firstDifference(expected, actual);
}

}  // namespace
}  // namespace OMNA::testing
