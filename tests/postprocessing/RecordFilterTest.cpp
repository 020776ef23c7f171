// The record filter: which of overlapping records of different lines go, the reliability
// rule of each locale, and survivors that keep their order and every byte.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "TextRecoPostProcessing.h"
#include "postprocessing/AllocationFailure.h"

namespace OMNA {
namespace {

using Record = _xetRecognizedText;

// The defaults describe a record that takes part in the overlap comparison (state 2) and is exempt
// from the reliability rule (flag 0), so a test sets only what it is about. The case tables fill
// this struct by position, so the order of the fields must not change.
struct Scores {
    uint8_t reliabilityFlag = 0;
    uint32_t overlapState = 2;
    float cost = 0.0f;
    int32_t score = 0;
    float measureA = 0.0f;
    float measureB = 0.0f;
};

// Two opposite corners, both inside the box: 0 to 30 and 30 to 35 share a column, 0 to 30 and 31
// to 35 do not.
struct Corners {
    int32_t x0, y0, x2, y2;
};

// T is taken from the argument, so the field types in Scores decide how many bytes are written.
// The one-byte flag leaves the three bytes after it at the seed.
template <typename T>
void putInBlock(Record& r, size_t recordOffset, T value) {
    std::memcpy(reinterpret_cast<uint8_t*>(&r) + recordOffset, &value, sizeof value);
}

// Reads back the offset that makeRecord writes the state to; the two must stay in step.
uint32_t overlapStateOf(const Record& r) {
    uint32_t state;
    std::memcpy(&state, reinterpret_cast<const uint8_t*>(&r) + 5216, sizeof state);
    return state;
}

// A record filled with its seed byte, so that every byte it carries can be checked, with
// the given line, aligned box and scores.
Record makeRecord(uint8_t seed, uint16_t lineId, Corners box, const Scores& s) {
    Record r;
    // The fill comes first because it covers the whole record, padding included; the fields set
    // below then replace their own bytes.
    std::memset(&r, seed, sizeof r);
    r.lineId = lineId;
    // Four x, y pairs, going round the box from (x0, y0) by way of (x2, y0).
    const int32_t corners[8] = {box.x0, box.y0, box.x2, box.y0, box.x2, box.y2, box.x0, box.y2};
    std::memcpy(r.alignedRect, corners, sizeof corners);
    putInBlock(r, 5212, s.reliabilityFlag);
    putInBlock(r, 5216, s.overlapState);
    putInBlock(r, 5220, s.cost);
    putInBlock(r, 5224, s.score);
    putInBlock(r, 5228, s.measureA);
    // Measure A ends at 5232, so the four bytes before this offset keep the seed.
    putInBlock(r, 5236, s.measureB);
    return r;
}

// The seeds of the records, in array order, after the filter.
std::vector<int> filter(std::vector<Record>& records, _TextRecoLocale locale) {
    // The vector keeps its size; only this count shrinks. A test can therefore still look at the
    // entries behind the survivors.
    unsigned short count = static_cast<unsigned short>(records.size());
    TextReco_RejectUnreliableResults(records.data(), &count, locale);
    std::vector<int> seeds;
    // Byte 2 identifies the record, so neither makeRecord nor a test may overwrite it.
    for (unsigned i = 0; i < count; ++i)
        seeds.push_back(reinterpret_cast<const uint8_t*>(&records[i])[2]);
    return seeds;
}

// With flag 0 and state 2 left at their defaults, such a record can only go by losing to an
// overlapping one.
Scores overlapping(float cost, int32_t score) {
    Scores s;
    s.cost = cost;
    s.score = score;
    return s;
}

TEST(RecordFilter, NothingToFilterChangesNothing) {
    std::vector<Record> records{makeRecord(1, 1, {0, 0, 9, 9}, {})};
    const Record before = records[0];
    unsigned short count = 0;
    TextReco_RejectUnreliableResults(records.data(), &count, TEXTRECO_LOCALE_USA);
    EXPECT_EQ(count, 0);
    TextReco_RejectUnreliableResults(records.data(), nullptr, TEXTRECO_LOCALE_USA);
    count = 1;
    // A null array leaves the count at 1; it is not reset to 0.
    TextReco_RejectUnreliableResults(nullptr, &count, TEXTRECO_LOCALE_USA);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(std::memcmp(&records[0], &before, sizeof before), 0);
}

// Both records are candidates with equal scores, so the cost decides between duplicates and record
// 2, at 0.3 against 0.1, is the one to go. If the boxes are no duplicates, both stay.
TEST(RecordFilter, OverlappingBoxesOfDifferentLinesAreDuplicates) {
    // The margin is 10 pixels. A box from 95 to 110 sticks out of 0 to 100 by 10 and counts as
    // held, while one ending at 111 sticks out by 11 and does not. The margin needs a real
    // overlap: the box from 31 to 35 sticks out of 0 to 30 by only 5, yet shares no column with
    // it.
    struct Case {
        const char* name;
        // The share is measured against the smaller box and must exceed 0.7. Columns 30 to 99 are
        // 70 of 100, which is not enough; 29 to 99 are 71. In the wide case the overlap is 100 x
        // 80 pixels, 0.8 of the smaller box but only 0.08 of the larger. The last pair is 2^32
        // pixels wide, more than 32 bits can hold.
        Corners a, b;
        bool duplicate;
    } cases[] = {
        {"touching boxes", {0, 0, 30, 10}, {31, 0, 35, 10}, false},
        {"boxes sharing a column", {0, 0, 30, 10}, {30, 0, 35, 10}, true},
        {"sticking out by the margin", {0, 0, 100, 100}, {95, 0, 110, 100}, true},
        {"sticking out past the margin", {0, 0, 100, 100}, {95, 0, 111, 100}, false},
        {"holding the other by the margin", {95, 0, 110, 100}, {0, 0, 100, 100}, true},
        {"share of 0.7", {0, 0, 99, 9}, {30, 0, 129, 9}, false},
        {"share above 0.7", {0, 0, 99, 9}, {29, 0, 128, 9}, true},
        {"most of the smaller box", {0, 0, 999, 99}, {500, 20, 599, 119}, true},
        {"most of the smaller box first", {500, 20, 599, 119}, {0, 0, 999, 99}, true},
        {"whole range of coordinates",
         {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
         {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
         true},
    };
    for (const Case& c : cases) {
        std::vector<Record> records{makeRecord(1, 1, c.a, overlapping(0.1f, 500)),
                                    makeRecord(2, 2, c.b, overlapping(0.3f, 500))};
        const std::vector<int> survivors =
            c.duplicate ? std::vector<int>{1} : std::vector<int>{1, 2};
        EXPECT_EQ(filter(records, TEXTRECO_LOCALE_USA), survivors) << c.name;
    }
}

TEST(RecordFilter, TheWeakerOfTwoDuplicatesGoes) {
    // State 1 instead of 2 keeps this record out of the comparison. Its cost of 0.9 would
    // otherwise lose to the 0.1 of its partner.
    const Scores notCandidate{0, 1, 0.9f, 0, 0, 0};
    struct Case {
        const char* name;
        // Scores up to 1000 apart count as close and leave the choice to the cost: 500 and 1500
        // still do. At 100 and 1101 the distance is 1001, so the lower score goes although its
        // cost is lower too. The extreme pair is 2^32 - 1 apart, which a signed 32-bit difference
        // cannot hold.
        Scores a, b;
        std::vector<int> survivors;
    } cases[] = {
        {"close scores: greater cost goes", overlapping(0.1f, 500), overlapping(0.3f, 900), {1}},
        {"greater cost first", overlapping(0.3f, 900), overlapping(0.1f, 500), {2}},
        {"equal costs: first goes", overlapping(0.2f, 500), overlapping(0.2f, 1500), {2}},
        {"scores apart: lower score goes", overlapping(0.1f, 100), overlapping(0.9f, 5000), {2}},
        {"scores just apart", overlapping(0.1f, 100), overlapping(0.9f, 1101), {2}},
        {"extreme scores", overlapping(0.1f, INT32_MIN), overlapping(0.3f, INT32_MAX), {2}},
        {"first not a candidate", notCandidate, overlapping(0.1f, 500), {1, 2}},
        {"second not a candidate", overlapping(0.1f, 500), notCandidate, {1, 2}},
    };
    const Corners box{100, 50, 199, 79};
    for (const Case& c : cases) {
        std::vector<Record> records{makeRecord(1, 1, box, c.a), makeRecord(2, 2, box, c.b)};
        EXPECT_EQ(filter(records, TEXTRECO_LOCALE_USA), c.survivors) << c.name;
    }
    // The same box, costs and scores as the first case above, where record 2 goes; the shared line
    // alone keeps it here.
    std::vector<Record> sameLine{makeRecord(1, 5, box, overlapping(0.1f, 500)),
                                 makeRecord(2, 5, box, overlapping(0.3f, 900))};
    EXPECT_EQ(filter(sameLine, TEXTRECO_LOCALE_USA), (std::vector<int>{1, 2}));
}

TEST(RecordFilter, AMarkedRecordStillMarksButIsNoLongerMarked) {
    // In each case the wide record holds the other two, which do not overlap each other.
    const Corners wide{0, 0, 100, 10}, left{0, 0, 40, 10}, right{60, 0, 100, 10};

    // Record 1 loses to record 2 and still beats record 3.
    std::vector<Record> marksOn{makeRecord(1, 1, wide, overlapping(0.3f, 0)),
                                makeRecord(2, 2, left, overlapping(0.1f, 0)),
                                makeRecord(3, 3, right, overlapping(0.5f, 0))};
    // If record 1 stopped comparing once it was marked, record 3 would survive, since nothing else
    // overlaps it.
    EXPECT_EQ(filter(marksOn, TEXTRECO_LOCALE_USA), std::vector<int>{2});

    // Record 2 loses to record 1, so record 3 is never compared with it.
    std::vector<Record> markedFirst{makeRecord(1, 1, left, overlapping(0.1f, 0)),
                                    makeRecord(2, 2, wide, overlapping(0.3f, 0)),
                                    makeRecord(3, 3, right, overlapping(0.5f, 0))};
    // At cost 0.3 record 2 would have beaten record 3 at 0.5, so the survival of 3 shows that a
    // marked record is passed over as the first of a pair.
    EXPECT_EQ(filter(markedFirst, TEXTRECO_LOCALE_USA), (std::vector<int>{1, 3}));

    // Record 3 loses to record 1, so record 2 is never compared with it.
    std::vector<Record> markedLater{makeRecord(1, 1, left, overlapping(0.1f, 0)),
                                    makeRecord(2, 2, right, overlapping(0.9f, 0)),
                                    makeRecord(3, 3, wide, overlapping(0.5f, 0))};
    // The same for the second of a pair: 0.9 against 0.5 would have cost record 2 its place.
    EXPECT_EQ(filter(markedLater, TEXTRECO_LOCALE_USA), (std::vector<int>{1, 2}));
}

TEST(RecordFilter, RecordsMarkedBeforehandGo) {
    // The boxes are 40 pixels apart and flag 0 exempts both records, so only the state of 3 set
    // here can remove record 1.
    std::vector<Record> records{makeRecord(1, 1, {0, 0, 9, 9}, Scores{0, 3, 0, 0, 0, 0}),
                                makeRecord(2, 2, {50, 0, 59, 9}, {})};
    EXPECT_EQ(filter(records, TEXTRECO_LOCALE_USA), std::vector<int>{2});
}

TEST(RecordFilter, ReliabilityRuleOfEachLocale) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each case filters a single record in state 0, so the overlap comparison has no part in the
    // result.
    struct Case {
        const char* name;
        _TextRecoLocale locale;
        Scores s;  // reliabilityFlag, overlapState, cost, score, measure A, measure B
        // Comparisons with NaN are false, so a NaN cost exceeds no limit and a NaN measure lies
        // below none. Rewriting a test in its negated form would turn these cases round.
        bool stays;
    } cases[] = {
        {"flag 0 exempts", TEXTRECO_LOCALE_KOREA, {0, 0, 9.0f, 0, 0, 0}, true},
        {"special score", TEXTRECO_LOCALE_KOREA, {1, 0, 9.0f, 10000, 0, 0}, true},
        {"low score", TEXTRECO_LOCALE_CHINA, {1, 0, 0.0f, 25, 99999, 99}, false},
        {"low measure A", TEXTRECO_LOCALE_KOREA, {1, 0, 0.0f, 40, 20000, 99}, false},
        {"cost at the limit", TEXTRECO_LOCALE_KOREA, {1, 0, -0.07f, 25, 0, 99}, true},
        {"passes to the last rule", TEXTRECO_LOCALE_KOREA, {1, 0, 0.0f, 40, 40000, 0}, true},
        {"last rule drops", TEXTRECO_LOCALE_KOREA, {1, 0, 0.05f, 40, 40000, 89}, false},
        {"last rule, measure B at 90", TEXTRECO_LOCALE_KOREA, {1, 0, 0.05f, 40, 40000, 90}, true},
        {"any other locale reads as Korea",
         static_cast<_TextRecoLocale>(7),
         {1, 0, 0.0f, 25, 0, 99},
         false},
        {"USA low score", TEXTRECO_LOCALE_USA, {1, 0, 0.5f, 100, 1000, 99}, false},
        {"USA special score dropped", TEXTRECO_LOCALE_USA, {1, 0, 0.5f, 10000, 1000, 99}, false},
        {"USA good score", TEXTRECO_LOCALE_USA, {1, 0, 0.02f, 200, 0, 0}, true},
        {"USA cost 0", TEXTRECO_LOCALE_USA, {1, 0, 0.0f, 100, 0, 0}, true},
        {"USA high measure A", TEXTRECO_LOCALE_USA, {1, 0, 0.5f, 100, 250000, 99}, true},
        {"USA last rule", TEXTRECO_LOCALE_USA, {1, 0, 0.5f, 200, 0, 10}, false},
        {"NaN cost is above no limit", TEXTRECO_LOCALE_KOREA, {1, 0, nan, 25, 0, 0}, true},
        {"USA NaN cost", TEXTRECO_LOCALE_USA, {1, 0, nan, 100, 0, 0}, true},
        {"NaN measures", TEXTRECO_LOCALE_KOREA, {1, 0, 0.5f, 40, nan, nan}, true},
    };
    for (const Case& c : cases) {
        std::vector<Record> records{makeRecord(1, 1, {0, 0, 9, 9}, c.s)};
        EXPECT_EQ(filter(records, c.locale).size(), c.stays ? 1u : 0u) << c.name;
    }
}

TEST(RecordFilter, SurvivorsKeepTheirOrderAndEveryByte) {
    Scores unreliable;
    unreliable.reliabilityFlag = 1;
    unreliable.cost = 0.5f;
    unreliable.score = 100;
    std::vector<Record> records;
    for (uint8_t seed = 1; seed <= 6; ++seed) {
        // Boxes start 100 pixels apart and end 50 after their left edge, so the first six records
        // do not overlap. Seeds 3 and 6 get the unreliable scores.
        const int32_t left = 100 * seed;
        records.push_back(makeRecord(seed, seed, {left, 0, left + 50, 20},
                                     seed % 3 == 0 ? unreliable : Scores{}));
    }
    // A duplicate of record 4 on another line, more costly.
    records.push_back(makeRecord(7, 99, {400, 0, 450, 20}, overlapping(1.0f, 0)));
    // 128 letters without a terminator, as the record format allows.
    for (uint16_t& unit : records[3].text)
        unit = L'x';
    records[3].letterCount = 128;
    // Taken after the last edit to the input, as the survivors are compared with it byte by byte.
    const std::vector<Record> before = records;

    EXPECT_EQ(filter(records, TEXTRECO_LOCALE_USA), (std::vector<int>{1, 2, 4, 5}));
    // Where the survivors stood before: records 1, 2, 4 and 5 close up into the first four places.
    const size_t kept[] = {0, 1, 3, 4};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(std::memcmp(&records[i], &before[kept[i]], sizeof(Record)), 0) << i;
    }
    // The duplicate was marked where it stood.
    EXPECT_EQ(overlapStateOf(records[6]), 3u);
}

TEST(RecordFilterDeathTest, AWorkArrayThatCannotBeHadEndsTheProcess) {
    if (!largeAllocationsCanBeMadeToFail())
        GTEST_SKIP() << "allocations cannot be made to fail here";
    // More records than the allocation limit allows, in untouched pages that cost nothing.
    const size_t count = 65535;
    const size_t bytes = count * sizeof(Record);
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    unsigned short n = static_cast<unsigned short>(count);
    // The statement runs in a child process, so neither the failing allocations nor the abort
    // reach the other tests. The expected text is a regular expression, hence the escaped
    // brackets.
    EXPECT_EXIT(
        {
            failLargeAllocations();
            TextReco_RejectUnreliableResults(static_cast<Record*>(pages), &n, TEXTRECO_LOCALE_USA);
        },
        ::testing::KilledBySignal(SIGABRT),
        "OMNA: ASSERT FAILED at TextReco_RejectUnreliableResults:152\n"
        "condition: !\\(filtered!=__null\\)");
    munmap(pages, bytes);
}

}  // namespace
}  // namespace OMNA
