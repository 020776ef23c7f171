// The China post-processor's own parts: its matcher and Chinese date-and-time keywords, the
// category and join rules of its entity windows, and the empty date-and-time line merging.
#include "postprocessing/PostProcessingChina.h"

#include "model/Word.h"
#include "model/WordLine.h"

namespace OMNA {

namespace {

std::vector<LocaleKeywordGroup> chineseKeywordGroups() {
    return {
        // 年 月 日
        {0.3f, {L"\u5E74", L"\u6708", L"\u65E5"}},
        // 曰, a frequent misreading of 日
        {0.3f, {L"\u66F0"}},
        // 零 一 二 三 四 五 六 七 八 九 十 天
        {0.3f,
         {L"\u96F6", L"\u4E00", L"\u4E8C", L"\u4E09", L"\u56DB", L"\u4E94", L"\u516D", L"\u4E03",
          L"\u516B", L"\u4E5D", L"\u5341", L"\u5929"}},
        // 止 期间 早 晚 点 分 秒
        {0.3768f,
         {L"\u6B62", L"\u671F\u95F4", L"\u65E9", L"\u665A", L"\u70B9", L"\u5206", L"\u79D2"}},
    };
}

// Phone words joined by one of these marks belong together whatever their gap; 一 is often
// read for a dash.
bool isJoiningMark(uint32_t c) {
    switch (c) {
        case L'-':
        case L'.':
        case L'_':
        case L'\u25CF':  // ●
        case L'\'':
        case L'(':
        case L')':
        case L'\u4E00':  // 一
            return true;
        default:
            return false;
    }
}

constexpr float kPhoneConnectionFactor = 1.1f;

}  // namespace

PostProcessingChina::PostProcessingChina(unsigned int categoryMask, unsigned short auxValue)
    : PostProcessing(categoryMask, auxValue), localeMatcher(new PatternMatcherChina()) {
    setPatternCorrector(localeMatcher);
    variantCode = 1;
    addLocaleKeywordGroups(chineseKeywordGroups(), 1.0f);
}

PostProcessingChina::~PostProcessingChina() = default;

void PostProcessingChina::merge_adjacent_word(WordLine& line, MergeTarget target) {
    PostProcessing::merge_adjacent_word(line, target);
}

bool PostProcessingChina::check_distance_height_validity_between_words(
    WordLine& line, unsigned first, unsigned last, float distance, float height, int count,
    TextReco_Category category) {
    if (category == TEXTRECO_CATEGORY_PHONE_NUMBER)
        return check_connection_validity(line, first, last, kPhoneConnectionFactor);
    return PostProcessing::check_distance_height_validity_between_words(line, first, last, distance,
                                                                        height, count, category);
}

void PostProcessingChina::merge_datetime_lines(WordBundle&) {}

bool PostProcessingChina::_checkWordCategoryForMerge(TextReco_Category wordCategory,
                                                     TextReco_Category target) {
    if (wordCategory == TEXTRECO_CATEGORY_DATETIME) return target == TEXTRECO_CATEGORY_PHONE_NUMBER;
    return PostProcessing::_checkWordCategoryForMerge(wordCategory, target);
}

bool PostProcessingChina::check_connection_validity(WordLine& line, unsigned first, unsigned last,
                                                    float factor) {
    const std::vector<Word*>& words = line.getWords();
    if (first >= words.size() || last >= words.size()) return false;
    const Word& a = *words[first];
    const Word& b = *words[last];
    // Without letters there is no mean height to measure the gap by.
    if (a.getLetters().empty() || b.getLetters().empty()) return false;
    if (isJoiningMark(a.getLetters().back().code) || isJoiningMark(b.getLetters().front().code))
        return true;

    float sumA = 0.0f;
    for (const Letter& letter : a.getLetters())
        sumA += static_cast<float>(getQuadHeight(letter.box));
    float sumB = 0.0f;
    for (const Letter& letter : b.getLetters())
        sumB += static_cast<float>(getQuadHeight(letter.box));
    const float countA = static_cast<float>(a.getLetters().size());
    const float countB = static_cast<float>(b.getLetters().size());
    const float n = countA + countB;
    const float meanA = sumA / countA;
    const float meanB = sumB / countB;
    const float height = (meanA * countA) / n + (meanB * countB) / n;

    const int64_t gap = static_cast<int64_t>(b.getNonAlignedRect().left()) -
                        static_cast<int64_t>(a.getNonAlignedRect().right());
    return static_cast<float>(gap) < height * factor;
}

}  // namespace OMNA
