// The Korean postal-address detector: finds one address in the address text of a run of
// words, corrects common misreadings inside it, labels its characters by address level and
// tells the caller where words must be cut and where they must be joined.
#ifndef OMNA_POSTPROCESSING_ADDRESS_DETECTOR_KOREA_H
#define OMNA_POSTPROCESSING_ADDRESS_DETECTOR_KOREA_H

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace OMNA {

// One keyword table: its keywords in match order (the first that matches wins) and the
// misreadings among them mapped to the keyword meant, of the same length.
struct AddressLvInfo {
    std::vector<std::wstring> keywords;
    std::map<std::wstring, std::wstring> corrections;
};

// What the recogniser's per-word flags say about the text of one call.
struct FstInfo {
    int nonZeroWords = 0;  // flag neither 0 nor 32
    int flag32Words = 0;
    int totalWords = 0;
    float nonZeroRatio = 0.0f;
    float flag32Ratio = 0.0f;
    std::vector<int> flagPerChar;  // the flag of each character's word
};

// One (character, label) pair per character of the text. Labels: 0 none, 1 to 12 an address
// level, 13 a digit or punctuation not yet given a level, 14 a comma, 16 a number standing
// before a separate building-block word.
using AddressLabels = std::vector<std::pair<wchar_t, int>>;

// Level of a single syllable: 도 1, 시 2, 군 구 3, 읍 면 4, 가 로 동 리 5, 길 6, 번 7,
// 층 호 F 총 충 8, anything else 0.
int findKoreanAddressLevel(wchar_t c);
bool isNumber(int c);    // an ASCII digit
bool isPunc(int c);      // a printable ASCII character other than a letter, digit or blank
bool isAlphabet(int c);  // an ASCII letter
// An ASCII digit or a letter the recogniser reads for a digit.
bool isNumberConfusing(unsigned short c);
// Turns a letter read for a digit into that digit; leaves anything else.
void correctNumberConfusing(wchar_t& c);
// Index of the initial consonant of a Hangul syllable.
int firstPartOfKoreanChar(wchar_t c);
// False for syllables whose initial consonant is doubled or is ㄹ or ㅋ, which hardly ever
// begin a place name; true for everything else.
bool isApplicableKoreanLetterInAddr(wchar_t c);

// Length of the first keyword of the table that starts at pos (0 when none); a misreading
// that matches is corrected in the text.
int match_backward(std::wstring& text, unsigned pos, AddressLvInfo& info);
// Length of the first keyword of the table that ends at pos (0 when none), corrected likewise.
int match_forward(std::wstring& text, unsigned pos, AddressLvInfo& info);
// The same over a plain keyword list, without correction.
int match_backward(const std::wstring& text, unsigned pos,
                   const std::vector<std::wstring>& keywords);
int match_forward(const std::wstring& text, unsigned pos,
                  const std::vector<std::wstring>& keywords);

class AddressDetectorKorea {
  public:
    AddressDetectorKorea();
    ~AddressDetectorKorea();

    // Finds an address in text (one character per letter of the run; corrected in place).
    // charToWord gives each character's word, wordFlags each word's recogniser flag. On
    // success start and end (inclusive) delimit the address, splitPoints holds the positions
    // after which a word holding two levels is cut, and mergePoints the positions after which
    // two words forming one token are joined, both ascending. Inconsistent sizes find nothing.
    bool detectKoreanAddresses(std::wstring& text, const std::vector<int>& charToWord,
                               const std::vector<int>& wordFlags, int& start, int& end,
                               std::vector<int>& splitPoints, std::vector<int>& mergePoints);
    // The same over 16-bit characters, delimiting and correcting only; without an address the
    // text is left as it was.
    bool detectKoreanAddresses(std::vector<unsigned short>& text,
                               const std::vector<int>& charToWord,
                               const std::vector<int>& wordFlags, int& start, int& end);

    // The steps of the detection. They expect fstInfo to hold one flag per character of the
    // text and the positions to lie inside it, as detectKoreanAddresses ensures.
    // Where the address begins; anchor is where a province or city name (or a character the
    // recogniser flagged as one) stands, -1 when none. Both must be -1 on entry.
    bool findStartPosition(std::wstring& text, const FstInfo& fstInfo, int& start, int& anchor);
    // Where the address that begins at start ends (inclusive); false when it could not tell.
    bool findEndPosition(std::wstring& text, int start, int anchor, int& end);
    // Whether the span reads as an address: enough levels, and consistent with the flags.
    bool verifyAddress(const std::wstring& text, const FstInfo& fstInfo, int start, int end,
                       int anchor);
    // Labels every character of the span by its address level; always true.
    bool parseAddress(std::wstring& text, const std::vector<int>& charToWord, int start, int end,
                      AddressLabels& labels);
    // Length of the longest keyword of the level tables that starts at pos (the lower level
    // wins a tie), with its level in level; level is left alone when nothing matches.
    int findAddressLevel(std::wstring& text, int pos, int& level);

    // Tables 0 and 1 hold the short province and city names, table k of 3 to 14 the keywords
    // of address level k - 2; 2 and 9 are empty.
    std::array<AddressLvInfo, 15> levelInfo;

  private:
    // Steps shared by both detection forms: the address's span, checked and with digits read
    // as letters corrected; false when there is none.
    bool _delimitAddress(std::wstring& text, const FstInfo& fstInfo, int& start, int& end);
};

}  // namespace OMNA

#endif  // OMNA_POSTPROCESSING_ADDRESS_DETECTOR_KOREA_H
