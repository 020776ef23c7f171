// The host interface of libomnaTextRecoPostProcessing: the recognised-word record shared
// with the host, the locale and category codes, and the exported functions.
#ifndef TEXT_RECO_POST_PROCESSING_H
#define TEXT_RECO_POST_PROCESSING_H

#include <cstddef>
#include <cstdint>

// One recognised word as the recogniser hands it over; arrays of these have a stride of
// 5,628 bytes. Little-endian, no implicit padding: every gap is an explicit field.
struct _xetRecognizedText {
    uint16_t lineId;  // records with equal lineId form one text line
    uint8_t reserved2[2];
    uint32_t category;  // a TextReco_Category code
    int32_t recoMode;   // recognition mode bits
    int32_t fstFlag;    // per-word recogniser flags
    uint32_t reserved16;
    int8_t userDefinedFlag;
    uint8_t letterCount;  // used units of text and addrText and entries of the letter arrays
    uint16_t text[128];
    uint16_t addrText[128];  // ended early by a 0 unit; empty means "same as text"
    uint8_t padding534[2];
    float letterCosts[128];
    int32_t letterRects[128][4];      // x, y, width, height in the word's coordinates
    int32_t letterRanges[128][2];     // vertical extent: top row, bottom row
    int32_t letterRangeLengths[128];  // end - start + 1, the letter's height
    uint32_t letterValues[128];
    int32_t nonAlignedRect[8];  // corners (x, y): top-left, top-right, bottom-right, bottom-left
    int32_t alignedRect[8];
    uint16_t blockId;
    uint16_t paragraphId;
    uint8_t recogniserBlock[52];  // recogniser scores, opaque to the word model
    uint8_t dateTimeCount;
    char dateTimeStrings[10][36];  // date-time field strings, each NUL-terminated
    uint8_t padding5625[3];
};

static_assert(sizeof(_xetRecognizedText) == 5628, "record stride");
static_assert(offsetof(_xetRecognizedText, lineId) == 0, "record layout");
static_assert(offsetof(_xetRecognizedText, category) == 4, "record layout");
static_assert(offsetof(_xetRecognizedText, recoMode) == 8, "record layout");
static_assert(offsetof(_xetRecognizedText, fstFlag) == 12, "record layout");
static_assert(offsetof(_xetRecognizedText, reserved16) == 16, "record layout");
static_assert(offsetof(_xetRecognizedText, userDefinedFlag) == 20, "record layout");
static_assert(offsetof(_xetRecognizedText, letterCount) == 21, "record layout");
static_assert(offsetof(_xetRecognizedText, text) == 22, "record layout");
static_assert(offsetof(_xetRecognizedText, addrText) == 278, "record layout");
static_assert(offsetof(_xetRecognizedText, padding534) == 534, "record layout");
static_assert(offsetof(_xetRecognizedText, letterCosts) == 536, "record layout");
static_assert(offsetof(_xetRecognizedText, letterRects) == 1048, "record layout");
static_assert(offsetof(_xetRecognizedText, letterRanges) == 3096, "record layout");
static_assert(offsetof(_xetRecognizedText, letterRangeLengths) == 4120, "record layout");
static_assert(offsetof(_xetRecognizedText, letterValues) == 4632, "record layout");
static_assert(offsetof(_xetRecognizedText, nonAlignedRect) == 5144, "record layout");
static_assert(offsetof(_xetRecognizedText, alignedRect) == 5176, "record layout");
static_assert(offsetof(_xetRecognizedText, blockId) == 5208, "record layout");
static_assert(offsetof(_xetRecognizedText, paragraphId) == 5210, "record layout");
static_assert(offsetof(_xetRecognizedText, recogniserBlock) == 5212, "record layout");
static_assert(offsetof(_xetRecognizedText, dateTimeCount) == 5264, "record layout");
static_assert(offsetof(_xetRecognizedText, dateTimeStrings) == 5265, "record layout");
static_assert(offsetof(_xetRecognizedText, padding5625) == 5625, "record layout");

namespace OMNA {

// A fixed underlying type, so that any value a host passes is a defined value.
enum _TextRecoLocale : int32_t {
    TEXTRECO_LOCALE_USA = 0,
    TEXTRECO_LOCALE_KOREA = 1,
    TEXTRECO_LOCALE_CHINA = 2,
};

enum TextReco_Category : uint32_t {
    TEXTRECO_CATEGORY_EMAIL = 1,
    TEXTRECO_CATEGORY_URL = 2,
    TEXTRECO_CATEGORY_PHONE_NUMBER = 4,
    TEXTRECO_CATEGORY_ADDRESS = 8,
    TEXTRECO_CATEGORY_DATETIME = 16,
    TEXTRECO_CATEGORY_GENERAL = 128,
    TEXTRECO_CATEGORY_USER_DEFINED = 256,
};

// ---- The post-processor: create one for a locale, run it over record arrays, delete it ----

// Deletes any earlier post-processor, then creates the one of the locale (none for a locale
// the library does not know). categoryMask is an OR of TextReco_Category codes: the words of
// other categories are removed from the output. auxValue is kept and not used. Returns 0.
int TextReco_PostProcessingInit(unsigned int categoryMask, _TextRecoLocale locale,
                                unsigned short auxValue);
// Post-processes the first *count records of an array that can hold capacity records, in
// place, and sets *count to the number of records written. Without a post-processor, or
// with a NULL records or count, it changes nothing. Returns 0.
int TextReco_PostProcessing(_xetRecognizedText* records, unsigned short* count,
                            unsigned int capacity);
// Deletes the post-processor; harmless when there is none.
void TextReco_PostProcessingDeInit();

// Removes the weaker of two strongly overlapping records of different lines and every
// record that fails the locale's reliability rule; the survivors keep their order at the
// front of the array and *count becomes their number. Needs no post-processor.
void TextReco_RejectUnreliableResults(_xetRecognizedText* records, unsigned short* count,
                                      _TextRecoLocale locale);

}  // namespace OMNA

// ---- Plain string and record-array functions, exported under unmangled names ----
// A wide text is an array of 16-bit units ended by a 0 unit, a narrow text an array of bytes
// ended by a NUL. A capacity counts units or bytes with the terminator; a text's length is
// the index of its terminator within its first 128 units or bytes (0 when there is none).
extern "C" {

unsigned int dyWString_findNull(const unsigned short* s, unsigned int n);
unsigned int dyWString_len(const unsigned short* s);
unsigned int dyString_len(const char* s);
unsigned int dyWString_reset(unsigned short* s);
unsigned int dyWString_set(unsigned short* dst, const char* src, unsigned int cap);
unsigned int dyWString_copy(unsigned short* dst, const unsigned short* src, unsigned int cap);
unsigned int dyWString_copy2(unsigned short* dst, const unsigned short* src, unsigned int srcCap,
                             unsigned int dstCap);
unsigned int dyString_copy(char* dst, const char* src, unsigned int cap);
unsigned int dyString_concat(char* dst, const char* src, unsigned int cap);
unsigned int dyWString_toString(char* dst, const unsigned short* src, unsigned int cap);
unsigned int dyWString_concat(unsigned short* dst, const unsigned short* src, unsigned int cap);
unsigned int dyWString_concat2(unsigned short* dst, const char* src, unsigned int cap);
unsigned int dyWString_append(unsigned short* dst, unsigned short c, unsigned int cap);
unsigned int dyWString_appendStr(unsigned short* dst, const unsigned short* src, unsigned int n,
                                 unsigned int cap);
unsigned int dyWString_substr(unsigned short* dst, const unsigned short* src, unsigned int pos,
                              unsigned int n, unsigned int cap);
int dyWString_find(const unsigned short* s, unsigned short c);
int dyWString_findStr(const unsigned short* s, const unsigned short* sub);
int dyWString_compare(const unsigned short* a, const unsigned short* b);
// A new text from malloc; the caller frees it with free.
unsigned short* dyWString_create(const char* s);
// Encodes up to srcLen units as UTF-8, always NUL-terminated within dstCap; returns the
// number of units consumed.
unsigned int dyWString_unicode2utf8(char* dst, unsigned int dstCap, const unsigned short* src,
                                    unsigned int srcLen);

void xetRecognizedTextArray_copy(const _xetRecognizedText* src, _xetRecognizedText* dst);
// The array must have room for *count + 1 records.
void xetRecognizedTextArray_insert(_xetRecognizedText* array, unsigned short* count,
                                   unsigned int index, const _xetRecognizedText* rec);
void xetRecognizedTextArray_erase(_xetRecognizedText* array, unsigned short* count,
                                  unsigned int index);

}  // extern "C"

#endif  // TEXT_RECO_POST_PROCESSING_H
