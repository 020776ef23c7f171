// Repairs of two Hangul misreadings inside Korean date-and-time words: 이 read for the digits
// "00", and 까 of "까지" ("until") read as '7' or ')' followed by 가.
#ifndef OMNA_POSTPROCESSING_KOREAN_DATETIME_REPAIR_H
#define OMNA_POSTPROCESSING_KOREAN_DATETIME_REPAIR_H

namespace OMNA {

class WordBundle;

// Changes the letters of the date-and-time words of every line whose first word's blockId is
// at most 127; nothing else is touched.
void repairKoreanDatetimeWords(WordBundle& bundle);

}  // namespace OMNA

#endif  // OMNA_POSTPROCESSING_KOREAN_DATETIME_REPAIR_H
