// The China pattern matcher: its networks, its lists and the operations it adds or overrides.
#include "matcher/PatternMatcherChina.h"

#include <algorithm>
#include <optional>

#include "builders/DatetimeNetworkBuilderChina.h"
#include "builders/EmailNetworkBuilder.h"
#include "builders/PhoneNumberNetworkBuilderChina.h"
#include "builders/URLNetworkBuilder.h"
#include "matcher/PatternsChina.h"
#include "matcher/SixteenBitText.h"
#include "model/Characters.h"
#include "model/Word.h"
#include "model/WordLine.h"
#include "network/NetworkTraveler.h"

namespace OMNA {

namespace {

// Finds China phone numbers, URLs and e-mail addresses in a run of words by searching prebuilt
// networks, and offers regex passes that report the kind of each phone match. The constructor
// builds the networks and fills the pattern lists, keeping phone regexes and their kinds in
// parallel. A phone search runs three networks in priority order: paths are thinned to those that
// stand apart from neighbouring digits, and the survivors remove overlapping paths of lower
// priority. A separate filter picks the chain of non-overlapping paths that covers the most
// characters. Path positions count characters of the words' joined texts, so the geometric checks
// rely on one letter per character.
constexpr wchar_t kBlackCircle = L'\u25CF';  // ●

// The inclusive range of a path.
Range rangeOf(const NetworkPath& path) {
    // The casts come before the subtraction so that an empty path ends one before its start
    // instead of wrapping around as unsigned. Start 3 and length 11 give {3, 13}.
    return {static_cast<int32_t>(path.start),
            static_cast<int32_t>(path.start) + static_cast<int32_t>(path.length) - 1};
}

// The line's text from its first word up to the window's last word, for the "qq" veto.
std::wstring lineTextUpTo(const std::vector<Word*>& words) {
    // The words must not be empty, because front() and back() are read. Starting at the line's
    // first word lets text before the window count as well; words without a line fall back to the
    // window itself.
    const WordLine* line = words.front()->getLine();
    const std::vector<Word*>& lineWords = line != nullptr ? line->getWords() : words;
    std::wstring text;
    // Texts are joined without separators, so a "q" ending one word and a "q" starting the next
    // still form "qq".
    for (const Word* word : lineWords) {
        text += word->getText();
        if (word == words.back()) break;
    }
    return text;
}

// A letter of the run with the left edge of its word's aligned box.
struct RunLetter {
    // Borrowed, not owned: the run is usable only while the words keep their letters in place.
    const Letter* letter;
    int64_t wordX;

    int64_t top() const { return letter->box.top(); }
    int64_t bottom() const { return letter->box.bottom(); }
    // The horizontal edges of a letter are relative to its word, so the word's x is added to make
    // letters of different words comparable. The vertical edges stay as they are because they
    // serve only to measure a letter's own height.
    int64_t left() const { return wordX + letter->box.left(); }
    int64_t right() const { return wordX + letter->box.right(); }
};

// The letters of the words one after the other: position i of the search text is letter i.
std::vector<RunLetter> runLetters(const std::vector<Word*>& words) {
    std::vector<RunLetter> letters;
    for (const Word* word : words) {
        for (const Letter& letter : word->getLetters())
            letters.push_back({&letter, word->getAlignedRect().topLeft.x});
    }
    return letters;
}

// The gap from letter a to letter b; 0 where either lies outside the run.
int64_t gapBetween(const std::vector<RunLetter>& letters, int64_t a, int64_t b) {
    const int64_t size = static_cast<int64_t>(letters.size());
    // The zero lets callers ask for gaps near the ends of a short run without checking bounds
    // first. Inside the run the result can be negative, when two boxes overlap.
    if (a < 0 || b < 0 || a >= size || b >= size) return 0;
    return letters[b].left() - letters[a].right();
}

// Whether the digit at neighbour, if any, stands at least as far from the edge letter as a
// quarter of its height plus the mean of the two inner gaps.
bool sideStandsApart(const std::vector<RunLetter>& letters, int64_t edge, int64_t neighbour,
                     int64_t innerGaps) {
    // The end of the run, or a neighbour that is not a digit, cannot continue the number, so no
    // distance is needed.
    if (neighbour < 0 || neighbour >= static_cast<int64_t>(letters.size())) return true;
    if (!isAsciiDigit(static_cast<wchar_t>(letters[neighbour].letter->code))) return true;
    const RunLetter& e = letters[edge];
    const int64_t gap = neighbour < edge ? e.left() - letters[neighbour].right()
                                         : letters[neighbour].left() - e.right();
    // With a height of 40 and inner gaps of 6 and 4, the limit is 10 + 5 = 15: a digit 15 away is
    // separate, one 14 away belongs to the same number.
    return gap >= ((e.bottom() - e.top()) >> 2) + (innerGaps >> 1);
}

int64_t totalLength(const std::vector<Range*>& chain) {
    // Range ends are inclusive, hence the + 1, and gaps between pieces do not count: 0..2 and 5..8
    // total 3 + 4 = 7.
    int64_t total = 0;
    for (const Range* range : chain)
        total += static_cast<int64_t>(range->end) - range->start + 1;
    return total;
}

// Left and right edge of the letter at a position of the words' joined texts, in page
// coordinates; nothing when no letter stands there.
std::optional<std::pair<int64_t, int64_t>> letterEdges(const std::vector<Word*>& words,
                                                       int64_t position) {
    int64_t wordStart = 0;
    for (const Word* word : words) {
        const int64_t wordEnd = wordStart + static_cast<int64_t>(word->getText().size());
        if (position >= wordStart && position < wordEnd) {
            const std::vector<Letter>& letters = word->getLetters();
            const std::size_t index = static_cast<std::size_t>(position - wordStart);
            // A word may hold fewer letters than characters; the position then has no box and the
            // caller leaves that gap out.
            if (index >= letters.size()) return std::nullopt;
            const int64_t x = word->getAlignedRect().left();
            return std::make_pair(x + letters[index].box.left(), x + letters[index].box.right());
        }
        wordStart = wordEnd;
    }
    return std::nullopt;
}

// How many ends of the chain's pieces (counted from its start, gaps left out) miss a word end.
std::size_t missedWordEnds(const std::vector<Range*>& chain, const std::vector<int64_t>& wordEnds) {
    std::size_t miss = 0;
    int64_t end = chain.front()->start;
    auto w = wordEnds.begin();
    for (const Range* range : chain) {
        end += static_cast<int64_t>(range->end) - range->start + 1;
        // Both sequences ascend, so w never has to move back. For word ends 3, 7 and 11, pieces
        // 0..4 and 5..6 end at 5 and 7: the first misses, the second hits, and the result is 1.
        while (w != wordEnds.end() && *w < end)
            ++w;
        if (w == wordEnds.end() || *w != end) ++miss;
    }
    return miss;
}

float meanGap(const std::vector<Range*>& chain, const std::vector<Word*>& words) {
    float sum = 0.0f;
    for (std::size_t k = 1; k < chain.size(); ++k) {
        // The gap runs from the right edge of the previous piece's last letter to the left edge of
        // this piece's first letter.
        const auto left = letterEdges(words, chain[k]->start);
        const auto right = letterEdges(words, chain[k - 1]->end);
        if (left && right) sum += static_cast<float>(left->first - right->second + 1);
    }
    // The divisor is the number of pieces, which keeps a single-piece chain at 0 instead of
    // dividing by zero.
    return sum / static_cast<float>(chain.size());
}

// Keeps the longest non-overlapping paths that stand apart from neighbouring digits.
void keepStandalone(PatternMatcher& matcher, std::vector<Word*>& words,
                    std::vector<NetworkPath>& paths) {
    // The longest paths are chosen before the distance check, so a path rejected below is not
    // replaced by a shorter one it displaced here.
    matcher.resultFilterLongest(words, paths);
    paths.erase(std::remove_if(paths.begin(), paths.end(),
                               [&](const NetworkPath& path) {
                                   return !locatePhoneFromWords(words, path.start, path.length);
                               }),
                paths.end());
}

// Every match of the first count patterns of the group, in pattern then text order, each
// pattern's kind into out; nothing on a text that a date or veto pattern finds.
Spans phoneSpans(const PatternMatcher& m, const std::wstring& text, const RegexList& group,
                 std::size_t count, const PhoneModes& modes, PhoneModes& out) {
    Spans spans;
    for (const RegexList* veto : {&m.dateRegexes1, &m.phoneVetoRegexes}) {
        for (const Regex& regex : *veto) {
            // One hit anywhere vetoes the whole text, not just the part it covers, and leaves out
            // untouched.
            if (regex.search(text)) return spans;
        }
    }
    // A pattern without a kind is not applied.
    count = std::min({count, group.size(), modes.size()});
    // Span and kind are appended together, so they share an index as long as out was empty on
    // entry. Matches of different patterns may overlap; nothing is removed here.
    for (std::size_t k = 0; k < count; ++k) {
        for (const Span& span : group[k].findAll(text)) {
            spans.push_back(span);
            out.push_back(modes[k]);
        }
    }
    return spans;
}

// The rewrite of a matched number, on wide characters or 16-bit units alike.
template <typename Char>
void correctByIndex(Char* text, std::size_t size, phone_regex_mode mode) {
    const bool bracketedCode = mode == PHONE_CN_MOBILE_CC_BRACKETED ||
                               mode == PHONE_CN_SERVICE_CC_BRACKETED ||
                               mode == PHONE_CN_LANDLINE_CC_BRACKETED_AREA2 ||
                               mode == PHONE_CN_LANDLINE_CC_BRACKETED_AREA3;
    // Characters are replaced one for one, so the length and the positions of the text stay valid
    // for the caller.
    if (bracketedCode && size > 0) {
        text[0] = '(';
        // The bracket that closes the country code, wherever a separator put it: it ends
        // "[86]" at the earliest and "[+86-]" at the latest.
        Char* const codeEnd = text + std::min<std::size_t>(size, 6);
        // The search covers indexes 1 to 5 at most: the closing bracket is at 3 in "[86]" and at 5
        // in "[+86-]". If none is found there, nothing is written, and a later bracket around an
        // area code stays as it is.
        Char* close = std::find_if(text + 1, codeEnd, [](Char c) { return c == ']' || c == ')'; });
        if (close != codeEnd) *close = ')';
    }
    if (size > 0 && text[0] == static_cast<Char>(kBlackCircle)) text[0] = '+';
    // This must follow the bracket rewrite, which has already turned a leading '[' into '(':
    // "[●86]" becomes "(●86)" and then "(+86)".
    if (size > 1 && text[0] == '(' && text[1] == static_cast<Char>(kBlackCircle)) text[1] = '+';
    for (std::size_t i = 0; i < size; ++i) {
        Char& c = text[i];
        // The replacements are digits, which none of the later tests match, so a character changes
        // at most once: "I3S" becomes "135".
        if (c == '@' || c == 'O' || c == 'o') c = '0';
        if (c == 'I' || c == 'i') c = '1';
        if (c == 'S' || c == 's') c = '5';
    }
}

}  // namespace

// The builders are created first because their networks are built in the body. The pattern rows
// point at this object's own lists, so the loops below fill the members directly.
PatternMatcherChina::PatternMatcherChina()
    : datetimeBuilder(std::make_unique<DatetimeNetworkBuilderChina>()),
      phoneNumberBuilder(std::make_unique<PhoneNumberNetworkBuilderChina>()),
      urlBuilder(std::make_unique<URLNetworkBuilderChina>()),
      emailBuilder(std::make_unique<EmailNetworkBuilderChina>()) {
    datetimeNetwork = datetimeBuilder->buildNetwork();
    urlNetwork = urlBuilder->buildNetwork();
    emailNetwork = emailBuilder->buildNetwork();
    phoneNetworks = phoneNumberBuilder->buildNetwork();
    // These map characters that resemble a plus sign, a dash and the digit one to the characters a
    // phone number would hold.
    setCorrectionMapPhone(0x5341, u'+');  // 十
    setCorrectionMapPhone(0x4E00, u'-');  // 一
    setCorrectionMapPhone(u'L', u'1');
    const PatternRowsChina rows = patternRowsChina(*this);
    loadPatterns(rows.leading);
    for (const PhonePatternRow& row : rows.phone) {
        // Regex and kind go in as a pair; phoneSpans looks up the kind by the regex's index, so
        // adding to one list alone would shift the kinds that follow.
        row.regexes->emplace_back(row.pattern);
        row.modes->push_back(row.mode);
    }
    loadPatterns(rows.trailing);
}

// The phone networks belong to the builder's factory, so the borrowed pointers are dropped before
// the builder goes. The destructor is defined here because the header only forward-declares the
// builders, and unique_ptr needs the complete types to delete them.
PatternMatcherChina::~PatternMatcherChina() {
    phoneNetworks.clear();
    datetimeBuilder.reset();
    phoneNumberBuilder.reset();
    urlBuilder.reset();
    emailBuilder.reset();
}

std::vector<ParsingResult_> PatternMatcherChina::matchingEmail(std::vector<Word*>& words) {
    return correctedEmailsByNetwork(words);
}

std::vector<ParsingResult_> PatternMatcherChina::matchingURL(std::vector<Word*>& words) {
    std::vector<ParsingResult_> results = matchingByNetwork(urlNetwork, words);
    for (ParsingResult_& result : results)
        correctURL(result.text);
    return results;
}

std::vector<ParsingResult_> PatternMatcherChina::matchingPhone(std::vector<Word*>& words) {
    // The empty check must come first, since lineTextUpTo reads the first and last word.
    if (!words.empty() && asciiLower(lineTextUpTo(words)).find(L"qq") != std::wstring::npos)
        return {};
    std::vector<NetworkPath> full = traveler->searchNetwork(phoneNetworks[0], words);
    std::vector<NetworkPath> domestic = traveler->searchNetwork(phoneNetworks[2], words);
    std::vector<NetworkPath> local = traveler->searchNetwork(phoneNetworks[1], words);
    // The order sets the priority. Full numbers are settled first, so a full path that fails the
    // distance check no longer blocks the others. Overlaps are removed before the next group is
    // thinned, so a path already ruled out cannot displace a shorter one that would have survived.
    keepStandalone(*this, words, full);
    removeOverlappedRange(full, domestic);
    removeOverlappedRange(full, local);
    keepStandalone(*this, words, domestic);
    removeOverlappedRange(domestic, local);
    keepStandalone(*this, words, local);
    std::vector<ParsingResult_> results;
    for (const std::vector<NetworkPath>* paths : {&full, &domestic, &local}) {
        for (const NetworkPath& path : *paths)
            results.push_back(resultOf(path));
    }
    return results;
}

Spans PatternMatcherChina::applyZipCodeRegexes(const std::wstring&) {
    return {};
}

// Returns true only when the range was changed. "(010 1234" of length 9 becomes "010 1234" of
// length 8, while "(010)1234" stays as it is.
bool PatternMatcherChina::correctPhoneMatchRange(const std::wstring& text, unsigned& start,
                                                 unsigned& length) {
    if (length == 0 || start >= text.size() || text[start] != L'(') return false;
    const std::size_t end = std::min<std::size_t>(text.size(), std::size_t{start} + length);
    // The depth starts at 1 for the bracket at start. A ']' closes it too, so a pair of mixed
    // styles counts as closed.
    int depth = 1;
    for (std::size_t i = std::size_t{start} + 1; i < end; ++i) {
        if (text[i] == L'(') ++depth;
        if (text[i] == L')' || text[i] == L']') --depth;
    }
    if (depth < 1) return false;
    ++start;
    --length;
    return true;
}

Spans PatternMatcherChina::applyPhoneRegexes(const std::wstring& text, const RegexList& group,
                                             const PhoneModes& modes, PhoneModes& out) {
    return phoneSpans(*this, text, group, group.size(), modes, out);
}

Spans PatternMatcherChina::applyPhoneRegexes(const wyn::wstring& text, const RegexList& group,
                                             const PhoneModes& modes, PhoneModes& out) {
    return applyPhoneRegexes(widened(text), group, modes, out);
}

Spans PatternMatcherChina::applyPhoneRegexes(const std::wstring& text, bool all, PhoneModes& out) {
    // The empty check keeps size() - 1 from wrapping to a huge count. With five patterns and all
    // unset, the first four are applied.
    const std::size_t count =
        all || phoneRegexes.empty() ? phoneRegexes.size() : phoneRegexes.size() - 1;
    return phoneSpans(*this, text, phoneRegexes, count, phoneModes1, out);
}

Spans PatternMatcherChina::applyPhoneRegexes(const wyn::wstring& text, bool all, PhoneModes& out) {
    return applyPhoneRegexes(widened(text), all, out);
}

void PatternMatcherChina::correctPhoneMatchRangebyIndex(std::wstring& text, phone_regex_mode mode) {
    correctByIndex(text.data(), text.size(), mode);
}

void PatternMatcherChina::correctPhoneMatchRangebyIndex(wyn::wstring& text, phone_regex_mode mode) {
    correctByIndex(text.data(), text.size(), mode);
}

void PatternMatcherChina::resultFilterLongestCover(std::vector<Word*>& words,
                                                   std::vector<NetworkPath>& paths) {
    if (paths.empty()) return;
    std::vector<int64_t> wordEnds;
    int64_t total = 0;
    for (const Word* word : words) {
        total += static_cast<int64_t>(word->getText().size());
        wordEnds.push_back(total);
    }
    // findNextPath_ compares a candidate only with the last piece of the chain, which is enough
    // only when the paths are ordered by start.
    std::stable_sort(paths.begin(), paths.end(),
                     [](const NetworkPath& a, const NetworkPath& b) { return a.start < b.start; });
    std::vector<Range> ranges;
    for (const NetworkPath& path : paths)
        ranges.push_back(rangeOf(path));
    // Pointers are taken once ranges is complete, because growing it could move its elements and
    // leave them dangling.
    std::vector<Range*> all;
    for (Range& range : ranges)
        all.push_back(&range);
    std::list<std::vector<Range*>> chains;
    // Each path gets a turn as the first piece, so the best chain need not begin with the earliest
    // path.
    for (std::size_t i = 0; i < ranges.size(); ++i)
        findNextPath_(ranges[i], all, static_cast<unsigned>(i + 1), {&ranges[i]}, {}, chains);

    const std::vector<Range*>* winner = nullptr;
    std::size_t winnerMiss = 0;
    float winnerGap = 0.0f;
    for (const std::vector<Range*>& chain : chains) {
        const std::size_t miss = missedWordEnds(chain, wordEnds);
        const float gap = meanGap(chain, words);
        // The chains here are equally long. Fewer missed word ends win, then the wider mean gap;
        // on a full tie the chain found first stays. The paths are not empty, so there is at least
        // one chain and winner is set after the loop.
        if (winner == nullptr || miss < winnerMiss || (miss == winnerMiss && gap > winnerGap)) {
            winner = &chain;
            winnerMiss = miss;
            winnerGap = gap;
        }
    }
    std::vector<NetworkPath> kept;
    // ranges and paths share their indexes, so a pointer's offset into ranges identifies its path.
    for (const Range* range : *winner)
        kept.push_back(paths[static_cast<std::size_t>(range - ranges.data())]);
    paths = std::move(kept);
}

bool locatePhoneFromWords(std::vector<Word*> words, unsigned start, unsigned length) {
    const std::vector<RunLetter> letters = runLetters(words);
    const int64_t first = start;
    const int64_t last = first + static_cast<int64_t>(length) - 1;
    // A length of 0 or a path reaching past the last letter is refused, which makes keepStandalone
    // drop it.
    if (length == 0 || last >= static_cast<int64_t>(letters.size())) return false;
    // Each side is judged by the spacing of the letters nearest to it. For start 4 and length 11,
    // the left side compares letter 3 with the gaps among 4, 5 and 6, and the right side compares
    // letter 15 with those among 12, 13 and 14.
    const bool left = sideStandsApart(
        letters, first, first - 1,
        gapBetween(letters, first, first + 1) + gapBetween(letters, first + 1, first + 2));
    const bool right = sideStandsApart(
        letters, last, last + 1,
        gapBetween(letters, last - 2, last - 1) + gapBetween(letters, last - 1, last));
    return left && right;
}

void removeOverlappedRange(const std::vector<NetworkPath>& kept, std::vector<NetworkPath>& other) {
    // kept and other must be different vectors, since other shrinks while kept is being walked.
    for (const NetworkPath& p : kept) {
        const Range range = rangeOf(p);
        other.erase(std::remove_if(
                        other.begin(), other.end(),
                        [&](const NetworkPath& q) { return isRangeOverlapped(range, rangeOf(q)); }),
                    other.end());
    }
}

void findNextPath_(Range& current, std::vector<Range*> all, unsigned from,
                   std::vector<Range*> chain, std::vector<unsigned> taken,
                   std::list<std::vector<Range*>>& chains) {
    for (std::size_t i = from; i < all.size(); ++i) {
        // With the ranges ordered by start, one that begins after the last piece also lies beyond
        // the earlier pieces, so checking current is sufficient.
        if (isRangeOverlapped(*all[i], current)) continue;
        taken.push_back(static_cast<unsigned>(i));
        std::vector<Range*> longer = chain;
        longer.push_back(all[i]);
        findNextPath_(*all[i], all, static_cast<unsigned>(i + 1), longer, taken, chains);
    }
    // The chain itself is offered after its extensions. With a best total of 11, a chain of 8 is
    // dropped, one of 11 joins the list, and one of 12 clears it and starts anew; the entries
    // therefore share one length, and the front one can stand for them.
    if (!chains.empty()) {
        const int64_t length = totalLength(chain);
        const int64_t best = totalLength(chains.front());
        if (length < best) return;
        if (length > best) chains.clear();
    }
    chains.push_back(chain);
}

}  // namespace OMNA
