// An example host: reads a record-array file (5,628-byte records back to back), runs the
// post-processor of a locale over it and prints every line before and after, one word a row
// with its category, text and date-time field strings.
//
//   example_host FILE.rec LOCALE [CATEGORY_MASK]
//
// LOCALE is usa, korea or china (or 0, 1, 2); the mask defaults to every category.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "TextRecoPostProcessing.h"

namespace {

// Turns a file into an array of records, prints it, lets the library rewrite the array in place
// and prints it again. The array is enlarged before processing, so its size is the capacity while
// a separate count tells how many records are in use. The library calls must run in the order
// init, process, deinit. Category names are matched against single codes, so a combination of
// codes prints as "?".
const char* categoryName(uint32_t category) {
    switch (category) {
        case OMNA::TEXTRECO_CATEGORY_EMAIL:
            return "e-mail";
        case OMNA::TEXTRECO_CATEGORY_URL:
            return "URL";
        case OMNA::TEXTRECO_CATEGORY_PHONE_NUMBER:
            return "phone";
        case OMNA::TEXTRECO_CATEGORY_ADDRESS:
            return "address";
        case OMNA::TEXTRECO_CATEGORY_DATETIME:
            return "date/time";
        case OMNA::TEXTRECO_CATEGORY_GENERAL:
            return "general";
        case OMNA::TEXTRECO_CATEGORY_USER_DEFINED:
            return "user";
        default:
            return "?";
    }
}

// Matches the exact lower-case name or digit; on failure `locale` is left unset, so the caller
// must not use it.
bool parseLocale(const std::string& name, OMNA::_TextRecoLocale& locale) {
    static const std::map<std::string, OMNA::_TextRecoLocale> names = {
        {"usa", OMNA::TEXTRECO_LOCALE_USA},     {"0", OMNA::TEXTRECO_LOCALE_USA},
        {"korea", OMNA::TEXTRECO_LOCALE_KOREA}, {"1", OMNA::TEXTRECO_LOCALE_KOREA},
        {"china", OMNA::TEXTRECO_LOCALE_CHINA}, {"2", OMNA::TEXTRECO_LOCALE_CHINA},
    };
    auto found = names.find(name);
    if (found == names.end()) return false;
    locale = found->second;
    return true;
}

std::vector<_xetRecognizedText> readRecords(const char* path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A file that
    // cannot be opened yields no bytes, which main reports as having no records.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The division drops an incomplete record at the end: 12,000 bytes give 2 records and the last
    // 744 bytes are ignored.
    std::vector<_xetRecognizedText> records(bytes.size() / sizeof(_xetRecognizedText));
    if (!records.empty())
        std::memcpy(records.data(), bytes.data(), records.size() * sizeof(records[0]));
    return records;
}

std::string utf8(const uint16_t* text, unsigned int length) {
    // A 16-bit unit takes at most 3 bytes in UTF-8, and a surrogate pair 4 for its two units, so
    // 128 units and the NUL fit in 385 bytes.
    char out[128 * 3 + 1];
    dyWString_unicode2utf8(out, sizeof out, text, length);
    return out;
}

void printRecords(const char* title, const _xetRecognizedText* records, unsigned int count) {
    std::printf("%s: %u words\n", title, count);
    std::printf("  %-5s %-10s %s\n", "line", "category", "text");
    unsigned int lineNumber = 0;
    for (unsigned int i = 0; i < count; ++i) {
        const _xetRecognizedText& r = records[i];
        if (i == 0 || r.lineId != records[i - 1].lineId) ++lineNumber;
        std::printf("  %-5u %-10s %s\n", lineNumber, categoryName(r.category),
                    utf8(r.text, r.letterCount).c_str());
        // Bounded by the 10 rows of the array as well as by the count, and the precision stops
        // each string within its 36 bytes.
        for (unsigned int k = 0; k < r.dateTimeCount && k < 10; ++k)
            std::printf("  %-5s %-10s   %.35s\n", "", "", r.dateTimeStrings[k]);
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    OMNA::_TextRecoLocale locale;
    if (argc < 3 || !parseLocale(argv[2], locale)) {
        std::fprintf(stderr, "usage: %s FILE.rec usa|korea|china [CATEGORY_MASK]\n", argv[0]);
        return 2;
    }
    // Base 0 accepts decimal, hexadecimal with 0x and octal with a leading 0, so 16 and 0x10 both
    // select date/time.
    const unsigned int mask = argc > 3 ? std::strtoul(argv[3], nullptr, 0) : 0x1FFu;
    std::vector<_xetRecognizedText> records = readRecords(argv[1]);
    // The library takes the count as an unsigned short, hence the upper limit.
    if (records.empty() || records.size() > 0xFFFF) {
        std::fprintf(stderr, "%s: no records, or more than 65,535\n", argv[1]);
        return 1;
    }
    // Taken before the resize, after which the vector's size no longer tells how many records were
    // read.
    unsigned short count = static_cast<unsigned short>(records.size());
    // Room for the words that splitting adds.
    records.resize(std::min<size_t>(records.size() * 2, 0xFFFF));

    std::printf("%s (%s)\n\n", argv[1], argv[2]);
    printRecords("before", records.data(), count);
    OMNA::TextReco_PostProcessingInit(mask, locale, 0);
    OMNA::TextReco_PostProcessing(records.data(), &count,
                                  static_cast<unsigned int>(records.size()));
    OMNA::TextReco_PostProcessingDeInit();
    printRecords("after", records.data(), count);
    return 0;
}
