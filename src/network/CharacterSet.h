// A set of characters as inclusive ranges, with a bit per ASCII character for the common case:
// the classes of plain patterns, and the characters a node test's candidates can begin with.
#ifndef OMNA_NETWORK_CHARACTER_SET_H
#define OMNA_NETWORK_CHARACTER_SET_H

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace OMNA {

// A bit per ASCII character; characters outside ASCII are never held.
class AsciiBits {
  public:
    void add(wchar_t c) {
        const uint32_t n = static_cast<uint32_t>(c);
        if (n < 128) bits[n >> 6] |= uint64_t{1} << (n & 63);
    }
    bool contains(wchar_t c) const {
        const uint32_t n = static_cast<uint32_t>(c);
        return n < 128 && ((bits[n >> 6] >> (n & 63)) & 1);
    }

  private:
    uint64_t bits[2] = {0, 0};
};

class CharacterSet {
  public:
    using Range = std::pair<wchar_t, wchar_t>;

    void add(wchar_t lo, wchar_t hi) {
        for (uint32_t c = code(lo); c <= code(hi) && c < 128; ++c)
            ascii.add(static_cast<wchar_t>(c));
        ranges.insert(std::upper_bound(ranges.begin(), ranges.end(), Range(lo, hi)), Range(lo, hi));
        merge();
    }
    void add(const CharacterSet& set) {
        for (const Range& r : set.ranges)
            add(r.first, r.second);
    }

    bool contains(wchar_t c) const {
        const uint32_t n = code(c);
        if (n < 128) return ascii.contains(c);
        // The last range that starts at or before c.
        auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
                                      [](wchar_t x, const Range& r) { return x < r.first; });
        return after != ranges.begin() && c <= std::prev(after)->second;
    }

    // Disjoint, not touching, sorted.
    const std::vector<Range>& rangeList() const { return ranges; }

  private:
    static uint32_t code(wchar_t c) { return static_cast<uint32_t>(c); }

    // Joins the overlapping and touching ranges.
    void merge() {
        std::vector<Range> merged;
        for (const Range& r : ranges) {
            if (!merged.empty() && code(r.first) <= code(merged.back().second) + 1) {
                merged.back().second = std::max(merged.back().second, r.second);
            } else {
                merged.push_back(r);
            }
        }
        ranges = std::move(merged);
    }

    AsciiBits ascii;
    std::vector<Range> ranges;
};

}  // namespace OMNA

#endif  // OMNA_NETWORK_CHARACTER_SET_H
