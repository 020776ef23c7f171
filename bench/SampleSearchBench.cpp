// Cost of the whole-line searches of each locale's entity networks over the sample pages'
// lines, side by side with libphonenumber's PhoneNumberMatcher over the same lines' texts
// (when it is installed), with the ratio of the two; the heap allocations of one line's
// searches and the heap the built networks hold; and the cost per word of lines of 5 and of
// 40 words. Build with -DOMNA_BUILD_BENCH=ON, Release for numbers.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "SamplePages.h"
#include "builders/DatetimeNetworkBuilderChina.h"
#include "builders/DatetimeNetworkBuilderKorea.h"
#include "builders/DatetimeNetworkBuilderUSA.h"
#include "builders/EmailNetworkBuilder.h"
#include "builders/PhoneNumberNetworkBuilderChina.h"
#include "builders/PhoneNumberNetworkBuilderKorea.h"
#include "builders/PhoneNumberNetworkBuilderUSA.h"
#include "builders/URLNetworkBuilder.h"
#include "model/Characters.h"
#include "model/RecordConverters.h"
#include "model/Word.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"
#include "network/NetworkTraveler.h"

// Every heap allocation of the process is counted, with the bytes still held.
namespace {
// Registers benchmarks per locale and runs them through a reporter that divides chosen pairs of
// results. Each network benchmark builds its own networks, while the sample lines are read once
// per locale and shared. The replaced allocation operators feed two process-wide counters, which
// BM_Networks reads before and after a step to get that step's cost. Registration must come before
// the run, and the names given to the reporter must match the registered ones exactly.
unsigned long long allocations = 0;
// Signed, because the difference of two readings is negative when more was freed than allocated in
// between.
long long heapBytes = 0;
}  // namespace

// Replaces the global operator, and the default array form forwards here, so containers and arrays
// are counted too. A request for 0 bytes asks for 1, since malloc(0) may return NULL and that
// would be taken for a failure.
void* operator new(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    ++allocations;
    // The usable size may exceed the request, but delete can ask the block for the same figure, so
    // the sum balances without a stored header.
    heapBytes += static_cast<long long>(malloc_usable_size(p));
    return p;
}
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    // The size has to be read before the block is freed.
    heapBytes -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

using namespace OMNA;
using OMNA::bench::findPhoneNumbers;
using OMNA::bench::RatioReporter;
using OMNA::bench::readSamplePage;
using OMNA::bench::utf8;

// The networks of one locale's four builders.
struct LocaleNetworks {
    // NetworksOf objects are deleted through a pointer to this base, which needs the virtual
    // destructor to destroy the builders as well.
    virtual ~LocaleNetworks() = default;
    // Raw pointers in search order; this struct does not delete them.
    std::vector<NodeNetwork*> networks;
};

template <typename Datetime, typename Email, typename URL, typename Phone>
struct NetworksOf : LocaleNetworks {
    Datetime datetime;
    Email email;
    URL url;
    Phone phone;

    NetworksOf() {
        // The builders are members, so they are fully constructed before this body runs.
        networks = {datetime.buildNetwork(), email.buildNetwork(), url.buildNetwork()};
        // A phone builder may return one network or a vector of them; the two append overloads let
        // a single template take either.
        append(phone.buildNetwork());
    }
    void append(NodeNetwork* n) { networks.push_back(n); }
    void append(const std::vector<NodeNetwork*>& ns) {
        networks.insert(networks.end(), ns.begin(), ns.end());
    }
};

struct Locale {
    const char* name;
    const char* region;
    std::vector<const char*> pages;
    // A function rather than finished networks, so that each benchmark builds them itself and can
    // measure the heap they take.
    std::unique_ptr<LocaleNetworks> (*build)();
};

template <typename Networks>
std::unique_ptr<LocaleNetworks> build() {
    return std::make_unique<Networks>();
}

// Benchmarks and the sample cache keep pointers to these entries, so the array needs static
// storage that outlives registration.
const Locale kLocales[] = {
    {"USA",
     "US",
     {"sample_en_1", "sample_en_2"},
     build<NetworksOf<DatetimeNetworkBuilderUSA, EmailNetworkBuilderUSA, URLNetworkBuilderUSA,
                      PhoneNumberNetworkBuilderUSA>>},
    {"Korea",
     "KR",
     {"sample_ko_1", "sample_ko_2"},
     build<NetworksOf<DatetimeNetworkBuilderKorea, EmailNetworkBuilderKorea, URLNetworkBuilderKorea,
                      PhoneNumberNetworkBuilderKorea>>},
    {"China",
     "CN",
     {"sample_zh_1", "sample_zh_2"},
     build<NetworksOf<DatetimeNetworkBuilderChina, EmailNetworkBuilderChina, URLNetworkBuilderChina,
                      PhoneNumberNetworkBuilderChina>>},
};

// The lines of the locale's sample pages, in page order; the bundles own them.
struct SampleLines {
    // Held by pointer, so that growing the vector does not move a bundle whose lines are already
    // listed below.
    std::vector<std::unique_ptr<WordBundle>> bundles;
    std::vector<WordLine*> lines;
    std::vector<Word*> words;
};

// Appends to what is already loaded, so calling it page after page keeps page order.
void loadPage(SampleLines& out, const char* page) {
    std::vector<_xetRecognizedText> records = readSamplePage(page);
    out.bundles.push_back(std::make_unique<WordBundle>());
    convertRecognizedTextToBundle(*out.bundles.back(), records.data(),
                                  static_cast<unsigned short>(records.size()));
    for (WordLine* line : out.bundles.back()->getLines()) {
        out.lines.push_back(line);
        for (Word* w : line->getWords())
            out.words.push_back(w);
    }
}

const SampleLines& samplesOf(const Locale& locale) {
    static std::map<const Locale*, SampleLines> loaded;
    // The address of the locale is the key. Map entries stay where they are when others are added,
    // so references returned earlier remain valid.
    SampleLines& s = loaded[&locale];
    if (s.lines.empty()) {
        for (const char* page : locale.pages)
            loadPage(s, page);
    }
    return s;
}

// Adds up the paths found by every network on every line; the callers consume the sum, so the
// searches cannot be optimised away.
size_t searchAll(NetworkTraveler& traveler, const LocaleNetworks& n,
                 const std::vector<WordLine*>& lines) {
    size_t found = 0;
    for (WordLine* line : lines) {
        for (NodeNetwork* network : n.networks)
            found += traveler.searchNetwork(network, *line).size();
    }
    return found;
}

// Every network of the locale over every sample line.
void BM_Networks(benchmark::State& state, const Locale* locale) {
    const long long heapBefore = heapBytes;
    const std::unique_ptr<LocaleNetworks> networks = locale->build();
    // Only the build lies between the two readings. The builders themselves are included, as they
    // live in the same object.
    const long long networkHeap = heapBytes - heapBefore;
    // Loaded after the heap reading, so the sample pages do not count as network memory.
    const std::vector<WordLine*>& lines = samplesOf(*locale).lines;
    NetworkTraveler traveler;
    const unsigned long long allocationsBefore = allocations;
    // One untimed pass gives the allocation count, which therefore does not depend on how many
    // iterations the library chooses.
    size_t found = searchAll(traveler, *networks, lines);
    const unsigned long long perPass = allocations - allocationsBefore;
    for (auto _ : state) {
        found = searchAll(traveler, *networks, lines);
        benchmark::DoNotOptimize(found);
    }
    state.counters["paths"] = static_cast<double>(found);
    // Covers all networks of the locale together: 1,200 allocations in a pass over 60 lines give
    // 20 per line.
    state.counters["allocs/line"] = static_cast<double>(perPass) / lines.size();
    state.counters["network_KiB"] = static_cast<double>(networkHeap) / 1024;
}

#ifdef OMNA_WITH_LIBPHONENUMBER
// libphonenumber finding the phone numbers of the locale's region in the same lines.
void BM_PhoneNumberMatcher(benchmark::State& state, const Locale* locale) {
    // Converted before the timed loop, so the UTF-8 encoding is not part of the measured cost.
    std::vector<std::string> texts;
    for (const WordLine* line : samplesOf(*locale).lines)
        texts.push_back(utf8(line->getText()));
    size_t found = 0;
    for (auto _ : state) {
        found = findPhoneNumbers(texts, locale->region);
        benchmark::DoNotOptimize(found);
    }
    state.counters["numbers"] = static_cast<double>(found);
}
#endif

// Lines of `words` words each, cut from the locale's sample words in page order, about 400
// words in all, so that lines of 5 and of 40 words search the same words.
void BM_WordsPerLine(benchmark::State& state, const Locale* locale, unsigned words) {
    const std::unique_ptr<LocaleNetworks> networks = locale->build();
    const std::vector<Word*>& sample = samplesOf(*locale).words;
    const unsigned total = 400;
    std::vector<std::unique_ptr<WordLine>> owned;
    std::vector<WordLine*> lines;
    for (unsigned i = 0; i < total; ++i) {
        // Starts a new line at each multiple of `words`: 5 gives 80 lines, 40 gives 10, both with
        // 400 words.
        if (i % words == 0) {
            owned.push_back(std::make_unique<WordLine>());
            lines.push_back(owned.back().get());
        }
        // Copies the word, as the original stays in its sample line. The index wraps round when
        // the sample has fewer than 400 words; it must have at least one, since its size is the
        // divisor.
        owned.back()->appendWord(new Word(*sample[i % sample.size()]));
    }
    NetworkTraveler traveler;
    for (auto _ : state)
        benchmark::DoNotOptimize(searchAll(traveler, *networks, lines));
    // The rate is words times iterations over time, and the inversion makes it time per word: a
    // pass of 2 ms over 400 words gives 200,000 words a second, shown as 5 microseconds.
    state.counters["per_word"] = benchmark::Counter(
        static_cast<double>(total),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
    for (const Locale& locale : kLocales) {
        const std::string name = locale.name;
        benchmark::RegisterBenchmark(("Networks/" + name).c_str(), BM_Networks, &locale);
#ifdef OMNA_WITH_LIBPHONENUMBER
        benchmark::RegisterBenchmark(("PhoneNumberMatcher/" + name).c_str(), BM_PhoneNumberMatcher,
                                     &locale);
#endif
        for (unsigned words : {5u, 40u}) {
            benchmark::RegisterBenchmark(
                ("WordsPerLine/" + name + "/" + std::to_string(words)).c_str(), BM_WordsPerLine,
                &locale, words);
        }
    }
    std::vector<RatioReporter::Ratio> ratios;
    for (const Locale& locale : kLocales) {
        const std::string name = locale.name;
        ratios.push_back({"networks / libphonenumber, " + name, "Networks/" + name,
                          "PhoneNumberMatcher/" + name});
        // A ratio near 1 means that the cost per word does not grow with the length of the line.
        ratios.push_back({"per word, 40 / 5 words a line, " + name, "WordsPerLine/" + name + "/40",
                          "WordsPerLine/" + name + "/5"});
    }
    // Takes the flags it knows out of argv, so whatever is left afterwards is reported as an
    // error.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
