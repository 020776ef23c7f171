// One recognised word: its letters, boxes, recogniser flags, category, address text,
// date-time field strings and the recogniser's opaque block. Split and merge reshape
// the words of a line.
#ifndef OMNA_MODEL_WORD_H
#define OMNA_MODEL_WORD_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/Letter.h"

namespace OMNA {

class WordLine;

class Word {
  public:
    Word() = default;
    Word(const Word& other) = default;
    Word& operator=(const Word&) = delete;
    virtual ~Word() = default;

    // Stores c when it is one of the category codes 1, 2, 4, 8, 16 or 256, else 128.
    void setCategory(unsigned int c);
    unsigned int getCategory() const { return category; }

    void addCharacter(const Letter& letter) { letters.push_back(letter); }
    void insertCharacter(unsigned int i, const Letter& letter);
    void eraseCharacter(unsigned int i);
    void clear() { letters.clear(); }
    std::vector<Letter>& getLetters() { return letters; }
    const std::vector<Letter>& getLetters() const { return letters; }

    std::wstring getText() const;
    // Appends the letters' codes to text.
    void appendText(std::wstring& text) const;
    // Mean letter cost; NaN for a word without letters.
    float getCost() const;

    void setAddrText(const wchar_t* text) { addrText = text ? text : L""; }
    // The address text, or the text when the address text is empty.
    std::wstring getAddrText() const;

    void setNonAlignedRect(const Box& box) { nonAlignedRect = box; }
    Box& getNonAlignedRect() { return nonAlignedRect; }
    const Box& getNonAlignedRect() const { return nonAlignedRect; }
    void setAlignedRect(const Box& box) { alignedRect = box; }
    Box& getAlignedRect() { return alignedRect; }
    const Box& getAlignedRect() const { return alignedRect; }

    void setFstFlag(int flag) { fstFlag = flag; }
    int getFstFlag() const { return fstFlag; }
    void setUserDefinedFlag(signed char flag) { userDefinedFlag = flag; }
    int getUserDefinedFlag() const { return userDefinedFlag; }
    void setRecoMode(int mode) { recoMode = mode; }
    int getRecoMode() const { return recoMode; }

    void setParagraphId(uint16_t id) { paragraphId = id; }
    uint16_t getParagraphId() const { return paragraphId; }
    void setBlockId(uint16_t id) { blockId = id; }
    uint16_t getBlockId() const { return blockId; }

    std::vector<std::string>& getDateTimeStrings() { return dateTimeStrings; }
    const std::vector<std::string>& getDateTimeStrings() const { return dateTimeStrings; }

    void belongTo(WordLine* owner) { line = owner; }
    WordLine* getLine() const { return line; }
    // The id of the word's line; 0 for a word outside any line.
    uint16_t getLineID() const;

    // Keeps a copy of size bytes from data in place of the old block.
    void holdUselessData(const void* data, unsigned int size);
    // The opaque block, or NULL when the word has none.
    const uint8_t* getUselessData() const;
    unsigned int getUselessDataSize() const {
        return static_cast<unsigned int>(uselessData.size());
    }

    // Cuts the word after each given letter index (indices of the word before the call,
    // increasing; negative ones cut nothing). Returns this word, then the new pieces, which
    // stand right after it in its line.
    std::vector<Word*> split(const std::vector<int>& cuts);
    std::vector<Word*> split(int cut) { return split(std::vector<int>{cut}); }

    // Joins other and this word with the separator letters between them; the left one
    // survives and is returned, the other is removed from its line and deleted.
    Word* merge(Word* other, const std::wstring& separator);

    // Debug file record of the word.
    void save(FILE* file) const;
    void load(FILE* file);

  private:
    Word* cutAfter(int pos);

    WordLine* line = nullptr;
    Box nonAlignedRect;
    Box alignedRect;
    std::vector<Letter> letters;
    std::wstring addrText;
    int32_t fstFlag = 0;
    int8_t userDefinedFlag = 0;
    int32_t recoMode = 2;
    uint32_t category = 128;
    std::vector<std::string> dateTimeStrings;
    uint16_t paragraphId = 0;
    uint16_t blockId = 0;
    std::vector<uint8_t> uselessData;
};

}  // namespace OMNA

#endif  // OMNA_MODEL_WORD_H
