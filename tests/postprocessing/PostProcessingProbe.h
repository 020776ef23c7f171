// A post-processor probe and a test matcher that write every call of the line loop's steps
// into one log, and a maker of host records, for the post-processor and entry-point tests.
#ifndef OMNA_TESTS_POSTPROCESSING_PROBE_H
#define OMNA_TESTS_POSTPROCESSING_PROBE_H

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "matcher/PatternMatcher.h"
#include "model/Word.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"
#include "postprocessing/PostProcessing.h"
#include "postprocessing/PostSeparator.h"

namespace OMNA::testing {

using CallLog = std::vector<std::string>;

inline std::string narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

// A matcher whose only behaviour is to log the output-replacing step word by word; it
// counts itself in *alive while it exists.
class LoggingMatcher : public PatternMatcher {
  public:
    explicit LoggingMatcher(CallLog* log = nullptr, int* alive = nullptr) : log(log), alive(alive) {
        if (alive) ++*alive;
    }
    ~LoggingMatcher() override {
        if (alive) --*alive;
    }

    Spans applyOutputReplacingOtherRegexes(Word& word) override {
        if (log) log->push_back("replace " + narrow(word.getText()));
        return {};
    }

  private:
    CallLog* log;
    int* alive;
};

// The line loop's slots, each logged with the line it was called on; a hook per bundle
// step lets a test change the bundle at that point.
class ProbePostProcessing : public PostProcessing {
  public:
    ProbePostProcessing(unsigned int categoryMask, _TextRecoLocale locale, CallLog* log,
                        bool withMatcher = true)
        : PostProcessing(categoryMask, 0), locale(locale), log(log) {
        if (withMatcher) setPatternCorrector(new LoggingMatcher(log));
    }

    _TextRecoLocale getLocale() override { return locale; }
    void merge_adjacent_word(WordLine& line, MergeTarget target) override {
        log->push_back("merge " + narrow(line.getText()) + " target " +
                       std::to_string(static_cast<int>(target)) + " locale " +
                       std::to_string(PostSeparator::_locale));
        if (onMerge) onMerge(line);
    }
    int applyRegexes(WordLine& line, TextReco_Category category) override {
        log->push_back("entities " + std::to_string(category) + " " + narrow(line.getText()));
        return 0;
    }
    int merge_address_lines(WordBundle& bundle) override {
        log->push_back("address");
        if (onAddress) onAddress(bundle);
        return 0;
    }
    void merge_datetime_lines(WordBundle& bundle) override {
        log->push_back("datetime");
        if (onDatetime) onDatetime(bundle);
    }

    using PostProcessing::containKeywords;
    using PostProcessing::exactKeywords;

    std::function<void(WordLine&)> onMerge;
    std::function<void(WordBundle&)> onAddress;
    std::function<void(WordBundle&)> onDatetime;

  private:
    _TextRecoLocale locale;
    CallLog* log;
};

// A record of one word of the given line, text and category, every letter 10 pixels wide
// and 20 tall.
inline _xetRecognizedText makeRecord(uint16_t lineId, const std::u16string& text,
                                     uint32_t category = TEXTRECO_CATEGORY_GENERAL) {
    _xetRecognizedText r;
    std::memset(&r, 0, sizeof r);
    r.lineId = lineId;
    r.category = category;
    r.recoMode = 2;
    r.letterCount = static_cast<uint8_t>(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        r.text[i] = text[i];
        const int32_t rect[4] = {static_cast<int32_t>(10 * i), 0, 10, 20};
        std::memcpy(r.letterRects[i], rect, sizeof rect);
        r.letterRanges[i][1] = 19;
    }
    const int32_t right = static_cast<int32_t>(10 * text.size()) - 1;
    const int32_t box[8] = {0, 0, right, 0, right, 19, 0, 19};
    std::memcpy(r.nonAlignedRect, box, sizeof box);
    std::memcpy(r.alignedRect, box, sizeof box);
    return r;
}

inline std::u16string recordText(const _xetRecognizedText& r) {
    return std::u16string(reinterpret_cast<const char16_t*>(r.text), r.letterCount);
}

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_POSTPROCESSING_PROBE_H
