// The cut of a leading e-mail label ("email", "e-mail", "e.") off an e-mail found in a run
// of words, shared by the locale matchers.
#include "matcher/PatternMatcher.h"
#include "model/Characters.h"
#include "model/Word.h"

namespace OMNA {

namespace {

// Whether some word of the run ends exactly at position (counted from the run's first word).
bool wordEndsAt(const std::vector<Word*>& words, unsigned position) {
    unsigned end = 0;
    for (const Word* word : words) {
        end += static_cast<unsigned>(word->getText().size());
        if (end == position) return true;
    }
    return false;
}

}  // namespace

void PatternMatcher::cutEmailLabel(ParsingResult_& result, const std::vector<Word*>& words) {
    const std::wstring lowered = asciiLower(result.text);
    for (const std::wstring label : {L"email", L"e-mail", L"e."}) {
        if (lowered.compare(0, label.size(), label) != 0) continue;
        const unsigned m = static_cast<unsigned>(label.size());
        const bool alnumAfter = lowered.size() > m && isAsciiLetterOrDigit(lowered[m]);
        // The separator after the label goes with it.
        const unsigned skip = lowered.size() > m && !alnumAfter ? m + 1 : m;
        // "email" may be the address's own first word: cut it only where it stands as a word
        // of its own or runs straight into the address.
        if (label == L"email" && !wordEndsAt(words, result.start + skip) && !alnumAfter) return;
        result.text.erase(0, skip);
        result.start += skip;
        result.length = static_cast<unsigned>(result.text.size());
        return;
    }
}

}  // namespace OMNA
