// Speed of the entity networks every post-processor builds at start-up: the time to build
// each locale's networks, and a whole-line search of each over a line of that locale that
// holds a phone number, an e-mail address, a URL and a date with a time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "builders/DatetimeNetworkBuilderChina.h"
#include "builders/DatetimeNetworkBuilderKorea.h"
#include "builders/DatetimeNetworkBuilderUSA.h"
#include "builders/EmailNetworkBuilder.h"
#include "builders/PhoneNumberNetworkBuilderChina.h"
#include "builders/PhoneNumberNetworkBuilderKorea.h"
#include "builders/PhoneNumberNetworkBuilderUSA.h"
#include "builders/URLNetworkBuilder.h"
#include "model/Word.h"
#include "model/WordLine.h"
#include "network/NetworkTraveler.h"
#include "network/NodeNetwork.h"

namespace {

using namespace OMNA;

// A static initialiser at the end registers twelve builder types with two benchmarks each, so
// nothing here has to be called by name. Both templates need only a Builder with a default
// constructor and a buildNetwork() whose result one of the networksOf overloads accepts. The build
// benchmark makes everything anew in each iteration, while the search benchmark prepares builder,
// networks and line once and times only the searches. The texts are passed as plain pointers to
// literals, which stay valid until the benchmarks run.
const wchar_t* const kUSALine =
    L"Call 555-123-4567 or mail john.smith@example.com visit http://www.example.com/shop "
    L"Dec 24-26, 2015 9:00 am";
// 전화 … 메일 … 2024년 3월 5일 오후 3시
const wchar_t* const kKoreaLine =
    L"\uC804\uD654 02-1234-5678 \uBA54\uC77C kim@example.co.kr http://www.example.co.kr "
    L"2024\uB144 3\uC6D4 5\uC77C \uC624\uD6C4 3\uC2DC";
// 电话 … 邮箱 … 2024年3月5日 下午3点
const wchar_t* const kChinaLine =
    L"\u7535\u8BDD 010-62345678 \u90AE\u7BB1 wang@example.cn www.example.cn "
    L"2024\u5E743\u67085\u65E5 \u4E0B\u53483\u70B9";

// The line's words, one word per blank-separated piece.
void fillLine(WordLine& line, const std::wstring& text) {
    // Null means that no word is open: a blank closes the current word and only the next other
    // character opens one, so two blanks in a row give no empty word.
    Word* word = nullptr;
    for (wchar_t c : text) {
        if (c == L' ') {
            word = nullptr;
            continue;
        }
        if (word == nullptr) {
            word = new Word();
            line.appendWord(word);
        }
        Letter letter;
        letter.code = static_cast<uint32_t>(c);
        word->addCharacter(letter);
    }
}

// The two overloads bring a builder that returns one network and a builder that returns several to
// the same vector form, so the templates need no separate cases.
std::vector<NodeNetwork*> networksOf(NodeNetwork* network) {
    return {network};
}
std::vector<NodeNetwork*> networksOf(std::vector<NodeNetwork*> networks) {
    return networks;
}

template <typename Builder>
void BM_Build(benchmark::State& state) {
    for (auto _ : state) {
        // The builder is constructed and destroyed inside the loop, so both count towards the
        // measured time along with buildNetwork().
        Builder builder;
        benchmark::DoNotOptimize(networksOf(builder.buildNetwork()).data());
    }
}

template <typename Builder>
void BM_SearchLine(benchmark::State& state, const wchar_t* text) {
    Builder builder;
    const std::vector<NodeNetwork*> networks = networksOf(builder.buildNetwork());
    WordLine line;
    fillLine(line, text);
    NetworkTraveler traveler;
    size_t found = 0;
    for (auto _ : state) {
        // Reset on each pass, so the paths counter holds the total of one pass over the networks,
        // whatever the number of iterations.
        found = 0;
        for (NodeNetwork* network : networks)
            found += traveler.searchNetwork(network, line).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["paths"] = static_cast<double>(found);
}

template <typename Builder>
void registerBenchmarks(const std::string& name, const wchar_t* line) {
    benchmark::RegisterBenchmark(("Build/" + name).c_str(), BM_Build<Builder>);
    benchmark::RegisterBenchmark(("SearchLine/" + name).c_str(), BM_SearchLine<Builder>, line);
}

// The value serves only to run the lambda during static initialisation, which registers the
// benchmarks before main starts.
const bool registered = [] {
    registerBenchmarks<DatetimeNetworkBuilderUSA>("DatetimeUSA", kUSALine);
    registerBenchmarks<EmailNetworkBuilderUSA>("EmailUSA", kUSALine);
    registerBenchmarks<URLNetworkBuilderUSA>("URLUSA", kUSALine);
    registerBenchmarks<PhoneNumberNetworkBuilderUSA>("PhoneUSA", kUSALine);
    registerBenchmarks<DatetimeNetworkBuilderKorea>("DatetimeKorea", kKoreaLine);
    registerBenchmarks<EmailNetworkBuilderKorea>("EmailKorea", kKoreaLine);
    registerBenchmarks<URLNetworkBuilderKorea>("URLKorea", kKoreaLine);
    registerBenchmarks<PhoneNumberNetworkBuilderKorea>("PhoneKorea", kKoreaLine);
    registerBenchmarks<DatetimeNetworkBuilderChina>("DatetimeChina", kChinaLine);
    registerBenchmarks<EmailNetworkBuilderChina>("EmailChina", kChinaLine);
    registerBenchmarks<URLNetworkBuilderChina>("URLChina", kChinaLine);
    registerBenchmarks<PhoneNumberNetworkBuilderChina>("PhoneChina", kChinaLine);
    return true;
}();

}  // namespace
