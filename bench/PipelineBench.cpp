// Cost of the whole post-processing of each locale's sample pages through the host's entry
// points, per line, side by side with libphonenumber's PhoneNumberMatcher finding only the
// phone numbers in the same lines' texts (when it is installed), with the ratio of the two;
// and the cost of Init with the heap the post-processor holds after it. Build with
// -DOMNA_BUILD_BENCH=ON, Release for numbers.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <vector>

#include "SamplePages.h"
#include "TextRecoPostProcessing.h"
#include "postprocessing/EntryPoints.h"

namespace {

using namespace OMNA;
using namespace OMNA::bench;

constexpr unsigned kEveryCategory = 0x1FF;

// One page's records, and an array with room for the words that splitting adds.
struct PageRun {
    std::vector<_xetRecognizedText> records;
    std::vector<_xetRecognizedText> array;
    size_t lines;
};

std::vector<PageRun> pagesOf(const std::vector<const char*>& pages) {
    std::vector<PageRun> runs;
    for (const char* page : pages) {
        PageRun run;
        run.records = readSamplePage(page);
        run.array.resize(2 * run.records.size());
        run.lines = lineTexts(run.records).size();
        runs.push_back(std::move(run));
    }
    return runs;
}

// The time per line of the iteration's `lines` lines.
void setPerLine(benchmark::State& state, size_t lines) {
    const double n = static_cast<double>(lines);
    state.counters["per_line"] = benchmark::Counter(
        n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["lines"] = n;
}

// TextReco_PostProcessing on a fresh copy of each page's records per iteration.
void BM_Pipeline(benchmark::State& state, const SampleLocale* locale,
                 std::vector<const char*> pages) {
    std::vector<PageRun> runs = pagesOf(pages);
    TextReco_PostProcessingInit(kEveryCategory, locale->locale, 0);
    if (currentPostProcessing() == nullptr) {
        state.SkipWithError("no post-processor for this locale");
        return;
    }
    size_t lines = 0;
    for (const PageRun& run : runs)
        lines += run.lines;
    for (auto _ : state) {
        for (PageRun& run : runs) {
            state.PauseTiming();
            std::copy(run.records.begin(), run.records.end(), run.array.begin());
            unsigned short count = static_cast<unsigned short>(run.records.size());
            state.ResumeTiming();
            TextReco_PostProcessing(run.array.data(), &count,
                                    static_cast<unsigned>(run.array.size()));
            benchmark::DoNotOptimize(count);
        }
    }
    TextReco_PostProcessingDeInit();
    setPerLine(state, lines);
}

#ifdef OMNA_WITH_LIBPHONENUMBER
// libphonenumber finding the phone numbers of the locale's region in the same lines.
void BM_PhoneNumberMatcher(benchmark::State& state, const SampleLocale* locale,
                           std::vector<const char*> pages) {
    std::vector<std::string> texts;
    for (const char* page : pages) {
        for (const std::wstring& text : lineTexts(readSamplePage(page)))
            texts.push_back(utf8(text));
    }
    size_t found = 0;
    for (auto _ : state) {
        found = findPhoneNumbers(texts, locale->region);
        benchmark::DoNotOptimize(found);
    }
    state.counters["numbers"] = static_cast<double>(found);
    setPerLine(state, texts.size());
}
#endif

size_t heapInUse() {
    return mallinfo2().uordblks;
}

// Init of the locale's post-processor (the DeInit before each is not timed), and the heap
// it holds afterwards.
void BM_Init(benchmark::State& state, const SampleLocale* locale) {
    TextReco_PostProcessingDeInit();
    const size_t before = heapInUse();
    TextReco_PostProcessingInit(kEveryCategory, locale->locale, 0);
    const size_t held = heapInUse() - before;
    if (currentPostProcessing() == nullptr) {
        state.SkipWithError("no post-processor for this locale");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        TextReco_PostProcessingDeInit();
        state.ResumeTiming();
        TextReco_PostProcessingInit(kEveryCategory, locale->locale, 0);
    }
    TextReco_PostProcessingDeInit();
    state.counters["heap_KiB"] = static_cast<double>(held) / 1024;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<RatioReporter::Ratio> ratios;
    for (const SampleLocale& locale : sampleLocales()) {
        const std::string name = locale.name;
        benchmark::RegisterBenchmark(("Init/" + name).c_str(), BM_Init, &locale)
            ->Unit(benchmark::kMillisecond);
        // The locale's pages together, then each page alone.
        std::vector<std::pair<std::string, std::vector<const char*>>> samples = {
            {name, locale.pages}};
        for (const char* page : locale.pages)
            samples.push_back({name + "/" + page, {page}});
        for (const auto& [sample, pages] : samples) {
            benchmark::RegisterBenchmark(("Pipeline/" + sample).c_str(), BM_Pipeline, &locale,
                                         pages)
                ->Unit(benchmark::kMicrosecond);
#ifdef OMNA_WITH_LIBPHONENUMBER
            benchmark::RegisterBenchmark(("PhoneNumberMatcher/" + sample).c_str(),
                                         BM_PhoneNumberMatcher, &locale, pages)
                ->Unit(benchmark::kMicrosecond);
#endif
            ratios.push_back({"pipeline / libphonenumber, " + sample, "Pipeline/" + sample,
                              "PhoneNumberMatcher/" + sample});
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
