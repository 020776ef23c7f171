// Word splitting. (Being built.)
#include "postprocessing/PostSeparator.h"

uint32_t PostSeparator::_locale = 0;

void PostSeparator::split_wordline(OMNA::WordLine&) {}
int PostSeparator::split_word(OMNA::WordLine&, int) { return 0; }
int PostSeparator::split_wordCK(OMNA::WordLine&, int) { return 0; }
std::vector<int> PostSeparator::findVerticalBar(OMNA::Word&) { return {}; }
void PostSeparator::split_wordline(_xetRecognizedText*, unsigned short*) {}
int PostSeparator::split_word(_xetRecognizedText*, unsigned short*, int) { return 0; }
int PostSeparator::split_wordCK(_xetRecognizedText*, unsigned short*, int) { return 0; }
std::vector<int> PostSeparator::findVerticalBar(const _xetRecognizedText*) { return {}; }
void PostSeparator::do_split(_xetRecognizedText*, unsigned short*, unsigned int,
                             const unsigned int*, unsigned int) {}
