// The Korea post-processor: its own line loop, which takes the entities of a whole line at
// once from the matcher's network search and then runs a general-number pass, the merging of
// the words of a Korean postal address inside each line, and the repair of Hangul misreadings
// inside date-and-time words.
#ifndef OMNA_POSTPROCESSING_POST_PROCESSING_KOREA_H
#define OMNA_POSTPROCESSING_POST_PROCESSING_KOREA_H

#include <memory>
#include <string>
#include <vector>

#include "postprocessing/PostProcessing.h"

namespace OMNA {

class AddressDetectorKorea;

class PostProcessingKorea : public PostProcessing {
  public:
    PostProcessingKorea(unsigned int categoryMask, unsigned short auxValue);
    ~PostProcessingKorea() override;

    // The Korea line loop; returns 0.
    int DoTask(WordBundle& bundle) override;
    using PostProcessing::DoTask;
    _TextRecoLocale getLocale() override { return TEXTRECO_LOCALE_KOREA; }
    // Merges the words of the address found in each run of non-entity words of a line into
    // one address word; returns 1.
    int merge_address_lines(WordBundle& bundle) override;
    // Repairs Hangul misreadings inside date-and-time words; merges no lines.
    void merge_datetime_lines(WordBundle& bundle) override;
    // Makes each entity of the matcher's whole-line match one word holding only its
    // characters, with its category and text.
    virtual void matchingPattern(WordLine& line);

  protected:
    // For subclasses that bring their own matcher (owned from here on).
    PostProcessingKorea(unsigned int categoryMask, unsigned short auxValue,
                        PatternMatcher* matcher);

  private:
    // Joins the words of each general number of the line and corrects its characters.
    void applyGeneralNumbers(WordLine& line);
    // The spans of one window of the general-number pass; true when words were merged, with
    // i and last set for the window after the merged number.
    bool applyNumberSpans(WordLine& line, std::wstring& windowText, size_t offset, unsigned& i,
                          bool& last);
    void mergeAddressWords(WordLine& line);
    // Merges the address the detector finds in words a..b of the line, if any.
    void mergeAddressRun(WordLine& line, unsigned a, unsigned b);

    std::unique_ptr<AddressDetectorKorea> addressDetector;
};

// Cuts the word of the run that holds position pos of the run's text after that position;
// boundaries and added follow the cut. The run starts at word runStart of the line.
void segmentWord(int pos, const std::vector<int>& charToWord, int& added,
                 std::vector<int>& boundaries, WordLine& line, int runStart);

}  // namespace OMNA

#endif  // OMNA_POSTPROCESSING_POST_PROCESSING_KOREA_H
