// A post-processor with a scripted finder, and a builder of lines whose words have chosen
// gaps, heights and letter ranges, for the word-merging and entity-window tests.
#ifndef OMNA_TESTS_POSTPROCESSING_WINDOW_FIXTURE_H
#define OMNA_TESTS_POSTPROCESSING_WINDOW_FIXTURE_H

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "matcher/PatternMatcher.h"
#include "model/Word.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"
#include "postprocessing/PostProcessing.h"

namespace OMNA::testing {

// Short names of the entity categories the windows are built for.
namespace categories {
inline constexpr TextReco_Category kEmail = TEXTRECO_CATEGORY_EMAIL;
inline constexpr TextReco_Category kURL = TEXTRECO_CATEGORY_URL;
inline constexpr TextReco_Category kPhone = TEXTRECO_CATEGORY_PHONE_NUMBER;
inline constexpr TextReco_Category kDatetime = TEXTRECO_CATEGORY_DATETIME;
inline constexpr TextReco_Category kGeneral = TEXTRECO_CATEGORY_GENERAL;
}  // namespace categories

// Each finder answers from a script keyed by its category and the window's word texts
// joined by '|', and logs every call the same way.
class ScriptedMatcher : public PatternMatcher {
  public:
    using Key = std::pair<unsigned, std::wstring>;

    std::map<Key, std::vector<ParsingResult_>> script;
    std::vector<Key> calls;
    // Words that hold a zip code.
    std::set<std::wstring> zipCodes;
    // What correctGeneralNumber replaces.
    std::map<wchar_t, wchar_t> numberCorrections;

    static std::wstring windowKey(const std::vector<Word*>& words) {
        std::wstring key;
        for (const Word* w : words)
            key += (key.empty() ? L"" : L"|") + w->getText();
        return key;
    }

    std::vector<ParsingResult_> matchingEmail(std::vector<Word*>& w) override {
        return find(TEXTRECO_CATEGORY_EMAIL, w);
    }
    std::vector<ParsingResult_> matchingURL(std::vector<Word*>& w) override {
        return find(TEXTRECO_CATEGORY_URL, w);
    }
    std::vector<ParsingResult_> matchingPhone(std::vector<Word*>& w) override {
        return find(TEXTRECO_CATEGORY_PHONE_NUMBER, w);
    }
    std::vector<ParsingResult_> matchingDatetime(std::vector<Word*>& w) override {
        return find(TEXTRECO_CATEGORY_DATETIME, w);
    }
    std::vector<ParsingResult_> matchingGeneral(std::vector<Word*>& w) override {
        return find(TEXTRECO_CATEGORY_GENERAL, w);
    }
    Spans applyZipCodeRegexes(const std::wstring& text) override {
        if (zipCodes.count(text) == 0) return {};
        return {{0u, static_cast<unsigned>(text.size())}};
    }
    void correctGeneralNumber(std::wstring& text) override {
        for (wchar_t& c : text) {
            const auto it = numberCorrections.find(c);
            if (it != numberCorrections.end()) c = it->second;
        }
    }

    // Results in the order given; text and fields as given.
    void answer(unsigned category, const std::wstring& window,
                std::vector<ParsingResult_> results) {
        script[{category, window}] = std::move(results);
    }

  private:
    std::vector<ParsingResult_> find(unsigned category, const std::vector<Word*>& words) {
        Key key{category, windowKey(words)};
        calls.push_back(key);
        const auto it = script.find(key);
        return it == script.end() ? std::vector<ParsingResult_>{} : it->second;
    }
};

inline ParsingResult_ result(unsigned start, unsigned length, std::wstring text = L"",
                             std::vector<std::string> fields = {}) {
    ParsingResult_ r;
    r.start = start;
    r.length = length;
    r.text = std::move(text);
    r.fields = std::move(fields);
    return r;
}

// The base post-processor with its keyword groups and, when given, a matcher it owns.
class TestPostProcessing : public PostProcessing {
  public:
    explicit TestPostProcessing(PatternMatcher* matcher = nullptr)
        : PostProcessing(0xFFFFFFFFu, 0) {
        if (matcher) setPatternCorrector(matcher);
    }
    _TextRecoLocale getLocale() override { return TEXTRECO_LOCALE_USA; }
    int merge_address_lines(WordBundle&) override { return 0; }
};

// Builds a line left to right: each word's box starts gap pixels after the right edge of
// the word before (the pair test's gap), its letters are 10 pixels wide, and its box and its
// letters' ranges span rows top to top + height - 1 unless given.
class LineBuilder {
  public:
    explicit LineBuilder(WordLine& line) : line(line) {}

    LineBuilder& add(const std::wstring& text, int32_t gap = 2, int32_t height = 20,
                     int32_t top = 0) {
        const int32_t left = right + gap;
        const int32_t width = text.empty() ? 1 : static_cast<int32_t>(10 * text.size());
        Word* word = new Word();
        for (size_t k = 0; k < text.size(); ++k) {
            Letter letter;
            letter.code = static_cast<uint32_t>(text[k]);
            const int32_t x = static_cast<int32_t>(10 * k);
            letter.box = Box::fromEdges(x, 0, x + 9, height - 1);
            letter.range = Range{top, top + height - 1};
            word->addCharacter(letter);
        }
        const Box box = Box::fromEdges(left, top, left + width - 1, top + height - 1);
        word->setNonAlignedRect(box);
        word->setAlignedRect(box);
        line.appendWord(word);
        right = left + width - 1;
        return *this;
    }

    // The letter ranges of the last word added, one per letter.
    LineBuilder& ranges(const std::vector<Range>& rows) {
        std::vector<Letter>& letters = line.getWords().back()->getLetters();
        for (size_t k = 0; k < rows.size() && k < letters.size(); ++k)
            letters[k].range = rows[k];
        return *this;
    }

    LineBuilder& category(unsigned c) {
        line.getWords().back()->setCategory(c);
        return *this;
    }

    LineBuilder& recoMode(int mode) {
        line.getWords().back()->setRecoMode(mode);
        return *this;
    }

  private:
    WordLine& line;
    int32_t right = 0;
};

inline std::vector<std::wstring> wordTexts(const WordLine& line) {
    std::vector<std::wstring> result;
    for (const Word* w : line.getWords())
        result.push_back(w->getText());
    return result;
}

inline std::vector<unsigned> wordCategories(const WordLine& line) {
    std::vector<unsigned> result;
    for (const Word* w : line.getWords())
        result.push_back(w->getCategory());
    return result;
}

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_POSTPROCESSING_WINDOW_FIXTURE_H
