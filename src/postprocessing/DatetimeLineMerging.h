// Joining a date line and a time line: a date-only word and a time-only word on the two upper
// lines of a three-line paragraph become one date-and-time word on a new line.
#ifndef OMNA_POSTPROCESSING_DATETIME_LINE_MERGING_H
#define OMNA_POSTPROCESSING_DATETIME_LINE_MERGING_H

namespace OMNA {

class WordBundle;

// Paragraphs are the lines grouped by their first word's paragraphId. A date range is written
// out day by day, at most ten strings. Changes the bundle in place.
void mergeDatetimeLines(WordBundle& bundle);

}  // namespace OMNA

#endif  // OMNA_POSTPROCESSING_DATETIME_LINE_MERGING_H
