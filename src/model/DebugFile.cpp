// The binary debug file of the word model: the dump switch, the save and load of bundles and
// words, and the readers and writers of their pieces. Native byte order, no padding.
#include "model/DebugFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/TestFile.h"
#include "model/Word.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"

bool TestFile::test_dump = false;
const char* TestFile::test_basepath = "";
const char* TestFile::test_filename = "";

void TestFile::dump(OMNA::WordBundle& bundle) {
    if (!test_dump) return;
    // The backslash separates folder and name on every platform.
    std::string path = test_basepath ? test_basepath : "";
    path += '\\';
    path += test_filename ? test_filename : "";
    bundle.save(path.c_str());
}

namespace OMNA {

namespace {

// Every date-time field string takes exactly this many bytes, cut or padded with NULs.
const size_t kDateTimeBytes = 35;

template <typename T>
void put(FILE* file, const T& value) {
    std::fwrite(&value, sizeof value, 1, file);
}

template <typename T>
bool get(FILE* file, T& value) {
    return std::fread(&value, sizeof value, 1, file) == 1;
}

// Bytes between the present position and the end of the file.
uint64_t bytesLeft(FILE* file) {
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return 0;
    const long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end > here ? static_cast<uint64_t>(end - here) : 0;
}

// Reads n items. A count that the rest of the file cannot hold is a short read that
// allocates nothing and leaves the file at its end, so that loading stops there.
template <typename T>
bool getArray(FILE* file, uint32_t n, std::vector<T>& items) {
    items.clear();
    if (n == 0) return true;
    if (static_cast<uint64_t>(n) * sizeof(T) > bytesLeft(file)) {
        std::fseek(file, 0, SEEK_END);
        std::fgetc(file);
        return false;
    }
    items.resize(n);
    return std::fread(items.data(), sizeof(T), n, file) == n;
}

// Whether at least one more byte can be read, so that no word is made from nothing.
bool hasMore(FILE* file) {
    const int c = std::fgetc(file);
    if (c == EOF) return false;
    std::ungetc(c, file);
    return true;
}

template <typename B>
auto cornersOf(B& box) {
    return std::array{&box.topLeft, &box.topRight, &box.bottomRight, &box.bottomLeft};
}

}  // namespace

void lineToFile(FILE* file, const Range& range) {
    put(file, range.start);
    put(file, range.end);
}

bool fileToLine(FILE* file, Range& range) {
    return get(file, range.start) && get(file, range.end);
}

void boxToFile(FILE* file, const Box& box) {
    for (const Corner* corner : cornersOf(box)) {
        put(file, corner->x);
        put(file, corner->y);
    }
}

bool fileToBox(FILE* file, Box& box) {
    for (Corner* corner : cornersOf(box)) {
        if (!get(file, corner->x) || !get(file, corner->y)) return false;
    }
    return true;
}

void characterToFile(FILE* file, const Letter& letter) {
    put(file, letter.code);
    put(file, letter.cost);
    boxToFile(file, letter.box);
    lineToFile(file, letter.range);
    put(file, letter.value);
}

bool fileToCharacter(FILE* file, Letter& letter) {
    return get(file, letter.code) && get(file, letter.cost) && fileToBox(file, letter.box) &&
           fileToLine(file, letter.range) && get(file, letter.value);
}

void Word::save(FILE* file) const {
    boxToFile(file, nonAlignedRect);
    boxToFile(file, alignedRect);
    put(file, static_cast<uint32_t>(letters.size()));
    for (const Letter& letter : letters)
        characterToFile(file, letter);
    put(file, recoMode);
    put(file, fstFlag);
    put(file, userDefinedFlag);
    put(file, category);
    put(file, static_cast<uint32_t>(dateTimeStrings.size()));
    for (const std::string& s : dateTimeStrings) {
        char field[kDateTimeBytes] = {};
        s.copy(field, kDateTimeBytes);
        std::fwrite(field, 1, kDateTimeBytes, file);
    }
    put(file, paragraphId);
    put(file, blockId);
    put(file, static_cast<uint32_t>(uselessData.size()));
    if (!uselessData.empty()) std::fwrite(uselessData.data(), 1, uselessData.size(), file);
    put(file, static_cast<uint32_t>(addrText.size() + 1));
    for (wchar_t c : addrText)
        put(file, static_cast<uint32_t>(c));
    put(file, uint32_t{0});
}

// Stops at the first short read; the fields not reached keep their values.
void Word::load(FILE* file) {
    clear();
    if (!fileToBox(file, nonAlignedRect) || !fileToBox(file, alignedRect)) return;

    uint32_t letterCount = 0;
    if (!get(file, letterCount)) return;
    for (uint32_t i = 0; i < letterCount; ++i) {
        Letter letter;
        if (!fileToCharacter(file, letter)) return;
        letters.push_back(letter);
    }

    if (!get(file, recoMode) || !get(file, fstFlag) || !get(file, userDefinedFlag) ||
        !get(file, category))
        return;

    uint32_t stringCount = 0;
    if (!get(file, stringCount)) return;
    std::vector<std::string> strings;
    for (uint32_t i = 0; i < stringCount; ++i) {
        char field[kDateTimeBytes];
        if (std::fread(field, 1, kDateTimeBytes, file) != kDateTimeBytes) return;
        strings.emplace_back(field, strnlen(field, kDateTimeBytes));
    }
    dateTimeStrings = std::move(strings);

    uint32_t blockSize = 0;
    if (!get(file, paragraphId) || !get(file, blockId) || !get(file, blockSize)) return;
    std::vector<uint8_t> block;
    if (!getArray(file, blockSize, block)) return;
    uselessData = std::move(block);

    uint32_t addrUnits = 0;
    std::vector<uint32_t> chars;
    if (!get(file, addrUnits) || !getArray(file, addrUnits, chars)) return;
    addrText.clear();
    for (size_t i = 0; i < chars.size() && chars[i] != 0; ++i)
        addrText.push_back(static_cast<wchar_t>(chars[i]));
}

int WordBundle::save(const char* path) const {
    FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return -1;
    put(file, static_cast<uint32_t>(lines.size()));
    for (const WordLine* line : lines) {
        put(file, static_cast<uint32_t>(line->getWords().size()));
        for (const Word* word : line->getWords())
            word->save(file);
    }
    return std::fclose(file);
}

// Stops at the first short read: no line or word is made after it; a word cut short keeps
// what was read of it.
int WordBundle::load(const char* path) {
    clear();
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return -1;
    uint32_t lineCount = 0;
    get(file, lineCount);
    uint32_t wordCount = 0;
    for (uint32_t i = 0; i < lineCount && get(file, wordCount); ++i) {
        WordLine* line = new WordLine();
        add(line);
        for (uint32_t j = 0; j < wordCount && hasMore(file); ++j) {
            Word* word = new Word();
            word->load(file);
            line->appendWord(word);
        }
    }
    return std::fclose(file);
}

}  // namespace OMNA
