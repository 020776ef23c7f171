// What the benchmarks over the sample pages share: the pages of each locale, reading a page's
// record array, its lines' texts, libphonenumber's matcher over those texts (when it is
// installed) and a console report followed by the ratios of measured times.
#ifndef OMNA_BENCH_SAMPLE_PAGES_H
#define OMNA_BENCH_SAMPLE_PAGES_H

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "TextRecoPostProcessing.h"
#include "model/Characters.h"
#include "model/RecordConverters.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"

#ifdef OMNA_WITH_LIBPHONENUMBER
#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#endif

namespace OMNA::bench {

// A locale with its code, its libphonenumber region and its sample pages.
struct SampleLocale {
    const char* name;
    _TextRecoLocale locale;
    const char* region;
    std::vector<const char*> pages;
};

inline const std::vector<SampleLocale>& sampleLocales() {
    static const std::vector<SampleLocale> locales = {
        {"USA", TEXTRECO_LOCALE_USA, "US", {"sample_en_1", "sample_en_2"}},
        {"Korea", TEXTRECO_LOCALE_KOREA, "KR", {"sample_ko_1", "sample_ko_2"}},
        {"China", TEXTRECO_LOCALE_CHINA, "CN", {"sample_zh_1", "sample_zh_2"}},
    };
    return locales;
}

// The page's records as the recogniser wrote them, 5,628 bytes each, back to back.
inline std::vector<_xetRecognizedText> readSamplePage(const char* page) {
    std::ifstream in(std::string(OMNA_SAMPLES_DIR) + "/" + page + ".rec", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<_xetRecognizedText> records(bytes.size() / sizeof(_xetRecognizedText));
    if (records.empty()) std::fprintf(stderr, "no records in %s\n", page);
    std::memcpy(records.data(), bytes.data(), records.size() * sizeof(_xetRecognizedText));
    return records;
}

// The texts of the page's lines: each line's words joined by single blanks.
inline std::vector<std::wstring> lineTexts(std::vector<_xetRecognizedText> records) {
    WordBundle bundle;
    convertRecognizedTextToBundle(bundle, records.data(),
                                  static_cast<unsigned short>(records.size()));
    std::vector<std::wstring> texts;
    for (const WordLine* line : bundle.getLines())
        texts.push_back(line->getText());
    return texts;
}

inline std::string utf8(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) {
        char bytes[4];
        out.append(bytes, putUtf8(static_cast<uint32_t>(c), bytes));
    }
    return out;
}

#ifdef OMNA_WITH_LIBPHONENUMBER
// The phone numbers libphonenumber finds in the texts for the region.
inline size_t findPhoneNumbers(const std::vector<std::string>& texts, const char* region) {
    size_t found = 0;
    for (const std::string& text : texts) {
        i18n::phonenumbers::PhoneNumberMatcher matcher(text, region);
        i18n::phonenumbers::PhoneNumberMatch match;
        while (matcher.HasNext()) {
            matcher.Next(&match);
            ++found;
        }
    }
    return found;
}
#endif

// The console report, followed by the ratio of the CPU times of two benchmarks (their medians
// when repeated) for each row whose two benchmarks ran.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    struct Ratio {
        std::string title;
        std::string numerator;
        std::string denominator;
    };

    explicit RatioReporter(std::vector<Ratio> ratios)
        : ConsoleReporter(OO_Tabular), ratios(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the benchmark; the least time of the
        // repetitions, the one a busy machine disturbed least, is given beside it.
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.str();
            const double time = run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[name] = time;
            } else if (run.run_type == Run::RT_Iteration) {
                times[name] = time;
                const auto least = leasts.find(name);
                if (least == leasts.end() || time < least->second) leasts[name] = time;
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, time] : medians)
            times[name] = time;
        for (const Ratio& r : ratios) {
            if (times.count(r.numerator) == 0 || times.count(r.denominator) == 0) continue;
            std::printf("%-45s %6.2f", r.title.c_str(), times[r.numerator] / times[r.denominator]);
            if (medians.count(r.numerator) != 0 && medians.count(r.denominator) != 0)
                std::printf("   least times: %6.2f", leasts[r.numerator] / leasts[r.denominator]);
            std::printf("\n");
        }
    }

  private:
    std::vector<Ratio> ratios;
    std::map<std::string, double> times;
    std::map<std::string, double> medians;
    std::map<std::string, double> leasts;
};

}  // namespace OMNA::bench

#endif  // OMNA_BENCH_SAMPLE_PAGES_H
