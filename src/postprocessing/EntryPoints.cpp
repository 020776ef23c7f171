// The host's entry points to the post-processor: create one for a locale, run it over
// record arrays, delete it.
#include "postprocessing/EntryPoints.h"

#include "postprocessing/PostProcessingChina.h"
#include "postprocessing/PostProcessingKorea.h"
#include "postprocessing/PostProcessingUSA.h"

namespace OMNA {

namespace {

// Owned; NULL at load, after DeInit and after an Init with a locale the library does not know.
PostProcessing* _instance = nullptr;

template <class LocalePostProcessing>
PostProcessing* construct(unsigned int categoryMask, unsigned short auxValue) {
    return new LocalePostProcessing(categoryMask, auxValue);
}

struct LocaleRow {
    _TextRecoLocale locale;
    PostProcessing* (*create)(unsigned int categoryMask, unsigned short auxValue);
};

constexpr LocaleRow kLocaleRows[] = {
    {TEXTRECO_LOCALE_USA, construct<PostProcessingUSA>},
    {TEXTRECO_LOCALE_CHINA, construct<PostProcessingChina>},
    {TEXTRECO_LOCALE_KOREA, construct<PostProcessingKorea>},
};

PostProcessing* createForLocale(unsigned int categoryMask, _TextRecoLocale locale,
                                unsigned short auxValue) {
    for (const LocaleRow& row : kLocaleRows) {
        if (row.locale == locale) return row.create(categoryMask, auxValue);
    }
    return nullptr;
}

}  // namespace

void replacePostProcessing(const std::function<PostProcessing*()>& create) {
    TextReco_PostProcessingDeInit();
    _instance = create();
}

PostProcessing* currentPostProcessing() {
    return _instance;
}

int TextReco_PostProcessingInit(unsigned int categoryMask, _TextRecoLocale locale,
                                unsigned short auxValue) {
    replacePostProcessing([&] { return createForLocale(categoryMask, locale, auxValue); });
    return 0;
}

int TextReco_PostProcessing(_xetRecognizedText* records, unsigned short* count,
                            unsigned int capacity) {
    if (!_instance || !records || !count) return 0;
    return _instance->DoTask(records, count, capacity);
}

void TextReco_PostProcessingDeInit() {
    delete _instance;
    _instance = nullptr;
}

}  // namespace OMNA
