// The whole-line search of the four networks with its scoring, and the overlap filters of
// network paths and spans.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>

#include "matcher/PatternMatcher.h"
#include "model/Word.h"
#include "model/WordLine.h"
#include "network/NetworkTraveler.h"

namespace OMNA {

bool comp_match(const Span& a, const Span& b) {
    return a.second > b.second;
}

void PatternMatcher::sortMatches(Spans& spans) {
    std::stable_sort(spans.begin(), spans.end(), comp_match);
}

void PatternMatcher::filterResult(WordLine&, std::vector<CategorizedPath>&) {}

namespace {

// Where each word of a line stands in the line text; a word's range takes the blank after
// it, except for the last word.
struct WordRange {
    int64_t start;
    int64_t end;
};

std::vector<WordRange> wordRangesOf(const std::vector<Word*>& words) {
    std::vector<WordRange> ranges;
    int64_t start = 0;
    for (size_t k = 0; k < words.size(); ++k) {
        const int64_t count = static_cast<int64_t>(words[k]->getLetters().size());
        const int64_t end = start + count - (k + 1 == words.size() ? 1 : 0);
        ranges.push_back({start, end});
        start = end + 1;
    }
    return ranges;
}

// The word holding position pos, or -1.
int64_t wordAt(const std::vector<WordRange>& ranges, int64_t pos) {
    for (size_t k = 0; k < ranges.size(); ++k) {
        if (ranges[k].start <= pos && pos <= ranges[k].end) return static_cast<int64_t>(k);
    }
    return -1;
}

// The mean gap between neighbouring letters of the same word; NaN when no word has two.
float averageLetterGap(const std::vector<Word*>& words) {
    double sum = 0;
    unsigned pairs = 0;
    for (const Word* word : words) {
        const std::vector<Letter>& letters = word->getLetters();
        for (size_t i = 0; i + 1 < letters.size(); ++i) {
            sum += static_cast<double>(letters[i + 1].box.left()) - letters[i].box.right();
            ++pairs;
        }
    }
    return static_cast<float>(sum / pairs);
}

// A word's edges in line coordinates: of its letters when it has any, else of its box.
// Wide enough that no sum or difference of 32-bit coordinates overflows.
int64_t rightEdge(const Word& word) {
    const std::vector<Letter>& letters = word.getLetters();
    const Box& box = word.getAlignedRect();
    return letters.empty() ? box.right() : int64_t{letters.back().box.right()} + box.left();
}

int64_t leftEdge(const Word& word) {
    const std::vector<Letter>& letters = word.getLetters();
    const Box& box = word.getAlignedRect();
    return letters.empty() ? box.left() : int64_t{letters.front().box.left()} + box.left();
}

// Punctuation and ones that the recogniser sets apart from their neighbours.
bool isLooseBoundaryLetter(const Letter& letter) {
    switch (letter.code) {
        case L'1':
        case L'.':
        case L'/':
        case L'[':
        case L']':
            return true;
        default:
            return false;
    }
}

bool hasLooseBoundary(const Word& left, const Word& right) {
    return (!left.getLetters().empty() && isLooseBoundaryLetter(left.getLetters().back())) ||
           (!right.getLetters().empty() && isLooseBoundaryLetter(right.getLetters().front()));
}

std::wstring joinedText(const NetworkPath& path) {
    std::wstring text;
    for (const NetworkPath::Point& point : path.points)
        text += point.text;
    return text;
}

struct ScoredCandidate {
    int64_t firstWord, lastWord;
    int64_t startInFirstWord, endInLastWord;
    int64_t s, e;
    float score;
    std::wstring text;
    TextReco_Category category;
};

// The cost of the first costly Point covering position b; 0 when the match there is exact.
float costAt(const NetworkPath& path, int64_t b) {
    for (const NetworkPath::Point& point : path.points) {
        const int64_t from = point.pos;
        const int64_t to = from + static_cast<int64_t>(point.length) - 1;
        if (point.cost > 0 && from <= b && b <= to) return point.cost;
    }
    return 0;
}

// The candidate's text length less, at each word boundary it crosses under a costly Point,
// the gap there in average letter gaps times that cost.
float scoreOf(const ScoredCandidate& c, const NetworkPath& path, const std::vector<Word*>& words,
              float averageGap) {
    float score = static_cast<float>(c.text.size());
    int64_t p = c.s;
    for (int64_t k = c.firstWord; k < c.lastWord; ++k) {
        const int64_t d = static_cast<int64_t>(words[k]->getLetters().size()) -
                          (k == c.firstWord ? c.startInFirstWord : 0);
        const int64_t b = p + d;
        p += d + 1;
        float cost = costAt(path, b);
        if (cost == 0) continue;
        if (hasLooseBoundary(*words[k], *words[k + 1])) cost *= 0.3f;
        float gap = static_cast<float>(
            std::max<int64_t>(leftEdge(*words[k + 1]) - rightEdge(*words[k]), 0));
        if (gap == 0) gap = FLT_MIN;
        score -= gap / averageGap * cost;
    }
    return score;
}

// Higher scores first; a score that is not a number ranks below every other.
bool higherScore(const ScoredCandidate& a, const ScoredCandidate& b) {
    if (std::isnan(a.score)) return false;
    if (std::isnan(b.score)) return true;
    return a.score > b.score;
}

bool shareAPosition(const ScoredCandidate& a, const ScoredCandidate& b) {
    return isRangeOverlapped({static_cast<int32_t>(a.s), static_cast<int32_t>(a.e)},
                             {static_cast<int32_t>(b.s), static_cast<int32_t>(b.e)});
}

}  // namespace

std::vector<MatchingResult_> PatternMatcher::match(WordLine& line) {
    const std::pair<NodeNetwork*, TextReco_Category> searched[] = {
        {emailNetwork, TEXTRECO_CATEGORY_EMAIL},
        {urlNetwork, TEXTRECO_CATEGORY_URL},
        {phoneNetwork, TEXTRECO_CATEGORY_PHONE_NUMBER},
        {datetimeNetwork, TEXTRECO_CATEGORY_DATETIME},
    };
    std::vector<CategorizedPath> candidates;
    for (const auto& [network, category] : searched) {
        for (NetworkPath& path : traveler->searchNetwork(network, line))
            candidates.emplace_back(category, std::move(path));
    }
    filterResult(line, candidates);

    const std::vector<Word*>& words = line.getWords();
    const std::vector<WordRange> ranges = wordRangesOf(words);
    const float averageGap = averageLetterGap(words);
    std::vector<ScoredCandidate> scored;
    for (const auto& [category, path] : candidates) {
        ScoredCandidate c;
        c.s = path.start;
        c.e = c.s + static_cast<int64_t>(path.length) - 1;
        c.firstWord = wordAt(ranges, c.s);
        c.lastWord = wordAt(ranges, c.e);
        // A path outside the line's words names no word to report.
        if (c.firstWord < 0 || c.lastWord < c.firstWord) continue;
        c.startInFirstWord = c.s - ranges[c.firstWord].start;
        c.endInLastWord = c.e - ranges[c.lastWord].start;
        c.text = joinedText(path);
        c.category = category;
        c.score = scoreOf(c, path, words, averageGap);
        scored.push_back(std::move(c));
    }

    std::stable_sort(scored.begin(), scored.end(), higherScore);
    for (size_t i = 0; i < scored.size(); ++i) {
        for (size_t j = i + 1; j < scored.size();) {
            if (shareAPosition(scored[i], scored[j]))
                scored.erase(scored.begin() + j);
            else
                ++j;
        }
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const ScoredCandidate& a, const ScoredCandidate& b) { return a.s < b.s; });

    std::vector<MatchingResult_> results;
    for (const ScoredCandidate& c : scored) {
        if (!(c.score / static_cast<float>(c.text.size()) >= 0.54f)) continue;
        results.push_back({words[c.firstWord], words[c.lastWord],
                           static_cast<unsigned>(c.startInFirstWord),
                           static_cast<unsigned>(c.endInLastWord), c.text, c.category});
    }
    return results;
}

namespace {

// How badly a path's Point boundaries miss the word ends: boundaries on no word end plus
// word ends on no boundary.
size_t misfit(const NetworkPath& path, const std::set<int64_t>& wordEnds) {
    std::set<int64_t> boundaries;
    int64_t end = path.start;
    for (const NetworkPath::Point& point : path.points) {
        if (point.length == 0) continue;
        end += point.length;
        boundaries.insert(end);
    }
    size_t count = 0;
    for (int64_t b : boundaries)
        count += wordEnds.count(b) == 0;
    for (int64_t w : wordEnds)
        count += boundaries.count(w) == 0;
    return count;
}

}  // namespace

void PatternMatcher::resultFilterLongest(std::vector<Word*>& words,
                                         std::vector<NetworkPath>& paths) {
    std::stable_sort(paths.begin(), paths.end(), NetworkTraveler::compare);
    std::set<int64_t> wordEnds;
    int64_t end = 0;
    for (const Word* word : words)
        wordEnds.insert(end += static_cast<int64_t>(word->getLetters().size()));

    for (size_t i = 0; i < paths.size(); ++i) {
        const int64_t si = paths[i].start;
        const int64_t ei = si + static_cast<int64_t>(paths[i].length) - 1;
        for (size_t j = i + 1; j < paths.size();) {
            const int64_t sj = paths[j].start;
            const int64_t ej = sj + static_cast<int64_t>(paths[j].length) - 1;
            if (sj == si && ej == ei) {
                // Of two readings of the same range, the one cut at the word ends wins; the
                // survivor stands in for the range against the later paths.
                if (misfit(paths[i], wordEnds) > misfit(paths[j], wordEnds))
                    paths[i] = std::move(paths[j]);
                paths.erase(paths.begin() + j);
            } else if (sj == si || (si < sj && sj <= ei) || (si <= ej && ej <= ei)) {
                paths.erase(paths.begin() + j);
            } else {
                ++j;
            }
        }
    }
}

}  // namespace OMNA
