// Records read from the sample pages, and texts as UTF-8 for comparisons and failure
// messages.
#ifndef OMNA_TESTS_POSTPROCESSING_RECORD_FIXTURE_H
#define OMNA_TESTS_POSTPROCESSING_RECORD_FIXTURE_H

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "TextRecoPostProcessing.h"

namespace OMNA::testing {

using Records = std::vector<_xetRecognizedText>;

// The records of samples/<page>.rec, as the recogniser wrote them.
inline Records loadPage(const std::string& page) {
    std::ifstream in(std::string(OMNA_SAMPLES_DIR) + "/" + page + ".rec", std::ios::binary);
    Records records;
    _xetRecognizedText record;
    while (in.read(reinterpret_cast<char*>(&record), sizeof record))
        records.push_back(record);
    return records;
}

// The 16-bit units as UTF-8, by the library's own encoder.
inline std::string utf8Of(const uint16_t* text, unsigned count) {
    std::vector<char> out(3 * static_cast<size_t>(count) + 1);
    dyWString_unicode2utf8(out.data(), static_cast<unsigned>(out.size()), text, count);
    return out.data();
}

// A wide text of 16-bit characters as UTF-8.
inline std::string utf8(const std::wstring& text) {
    const std::vector<uint16_t> units(text.begin(), text.end());
    return utf8Of(units.data(), static_cast<unsigned>(units.size()));
}

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_POSTPROCESSING_RECORD_FIXTURE_H
