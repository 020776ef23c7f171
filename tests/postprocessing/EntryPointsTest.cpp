// The host's entry points: which post-processor Init leaves behind, that the earlier one is
// deleted first, that a failed construction leaves none, that a run without one (or without
// an array or a count) touches nothing, and that DeInit may be repeated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "postprocessing/EntryPoints.h"
#include "postprocessing/PostProcessingProbe.h"
#include "postprocessing/PostProcessingUSA.h"

namespace OMNA {
namespace {

using testing::CallLog;
using testing::LoggingMatcher;
using testing::makeRecord;
using testing::ProbePostProcessing;

using Records = std::vector<_xetRecognizedText>;

// Installs post-processors through replacePostProcessing or Init, then reads what is left from
// currentPostProcessing, from a count of living probes, from the probe's call log and from the raw
// bytes of the records. The installed post-processor outlives the call that made it, so the
// fixture removes it after each test, while the log and count it points to still exist. Runs meant
// to do nothing return 0 like the others, so the tests compare records and count with their
// earlier state.
bool sameBytes(const Records& a, const Records& b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(_xetRecognizedText)) == 0;
}

// Counts itself in *alive while it exists.
class CountedProbe : public ProbePostProcessing {
  public:
    CountedProbe(CallLog* log, int* alive)
        : ProbePostProcessing(0xFFFFFFFFu, TEXTRECO_LOCALE_CHINA, log), alive(alive) {
        ++*alive;
    }
    // The count falls only when the destructor really runs, so *alive at 0 proves the deletion,
    // which a null currentPostProcessing() alone would not.
    ~CountedProbe() override { --*alive; }

  private:
    // Borrowed from the fixture, which must outlive the probe.
    int* alive;
};

// A matcher whose list is given a pattern the regular-expression engine rejects.
class RejectedPatternMatcher : public PatternMatcher {
  public:
    // The unclosed group makes the regex constructor throw std::regex_error, a std::runtime_error,
    // which is the type the failed-construction test expects.
    RejectedPatternMatcher() { urlRegexes.emplace_back(L"(unclosed"); }
};

// A post-processor whose locale constructor fails while it builds its matcher.
class FailingProbe : public ProbePostProcessing {
  public:
    explicit FailingProbe(CallLog* log)
        : ProbePostProcessing(0xFFFFFFFFu, TEXTRECO_LOCALE_CHINA, log, false) {
        // The matcher throws before setPatternCorrector is entered. The base part is complete by
        // then, so C++ destroys it and frees the memory from new.
        setPatternCorrector(new RejectedPatternMatcher());
    }
};

class EntryPoints : public ::testing::Test {
  protected:
    // Runs before the fixture's members are destroyed, so a probe still installed can write to
    // alive on its way out.
    void TearDown() override { TextReco_PostProcessingDeInit(); }

    void installProbe() {
        replacePostProcessing([this] { return new CountedProbe(&log, &alive); });
    }

    CallLog log;
    int alive = 0;
};

TEST_F(EntryPoints, InitForUSAKeepsAUSAPostProcessor) {
    EXPECT_EQ(TextReco_PostProcessingInit(TEXTRECO_CATEGORY_PHONE_NUMBER, TEXTRECO_LOCALE_USA, 7),
              0);
    PostProcessing* current = currentPostProcessing();
    // The cast also gives null when nothing is installed, so this one check must stop the test
    // before current is used.
    ASSERT_NE(dynamic_cast<PostProcessingUSA*>(current), nullptr);
    EXPECT_EQ(current->getLocale(), TEXTRECO_LOCALE_USA);
    EXPECT_NE(current->getPatternCorrector(), nullptr);
}

TEST_F(EntryPoints, AnUnknownLocaleDeletesTheEarlierPostProcessorAndLeavesNone) {
    // Init returns 0 for these values too, so only the count and the current pointer show that no
    // post-processor was made.
    for (int32_t locale : {3, -1, 255, 0x7FFFFFFF}) {
        SCOPED_TRACE(locale);
        installProbe();
        ASSERT_EQ(alive, 1);
        EXPECT_EQ(TextReco_PostProcessingInit(0xFFFFFFFFu, static_cast<_TextRecoLocale>(locale), 0),
                  0);
        EXPECT_EQ(alive, 0);
        EXPECT_EQ(currentPostProcessing(), nullptr);

        Records records = {makeRecord(1, u"ab"), makeRecord(2, u"cd")};
        const Records before = records;
        unsigned short count = 2;
        EXPECT_EQ(TextReco_PostProcessing(records.data(), &count, 2), 0);
        EXPECT_EQ(count, 2);
        EXPECT_TRUE(sameBytes(records, before));
    }
}

TEST_F(EntryPoints, TheEarlierPostProcessorIsGoneBeforeTheNextIsMade) {
    installProbe();
    // Starts at -1 so that a maker that was not called cannot pass for one that saw no living
    // probe.
    int aliveWhenMade = -1;
    PostProcessing* currentWhenMade = nullptr;
    // The maker runs inside replacePostProcessing and so sees the moment between deleting the old
    // post-processor and installing the new one.
    replacePostProcessing([&]() -> PostProcessing* {
        aliveWhenMade = alive;
        currentWhenMade = currentPostProcessing();
        return new CountedProbe(&log, &alive);
    });
    EXPECT_EQ(aliveWhenMade, 0);
    EXPECT_EQ(currentWhenMade, nullptr);
    EXPECT_EQ(alive, 1);
}

TEST_F(EntryPoints, AFailedConstructionReachesTheCallerAndLeavesNoPostProcessor) {
    installProbe();
    EXPECT_THROW(replacePostProcessing([this] { return new FailingProbe(&log); }),
                 std::runtime_error);
    // The old probe was deleted before the maker threw, so the failure does not bring it back.
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(currentPostProcessing(), nullptr);

    Records records = {makeRecord(1, u"ab")};
    const Records before = records;
    unsigned short count = 1;
    EXPECT_EQ(TextReco_PostProcessing(records.data(), &count, 1), 0);
    EXPECT_TRUE(sameBytes(records, before));
}

TEST_F(EntryPoints, ARunReachesTheRecordEntry) {
    installProbe();
    Records records = {makeRecord(1, u"ab"), makeRecord(1, u"cd")};
    unsigned short count = 2;
    EXPECT_EQ(TextReco_PostProcessing(records.data(), &count, 2), 0);
    EXPECT_EQ(count, 2);
    EXPECT_NE(std::find(log.begin(), log.end(), "merge ab cd target 4 locale 2"), log.end());
}

TEST_F(EntryPoints, ARunWithoutRecordsOrCountTouchesNothing) {
    installProbe();
    Records records = {makeRecord(1, u"ab")};
    const Records before = records;
    unsigned short count = 1;
    EXPECT_EQ(TextReco_PostProcessing(nullptr, &count, 1), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(TextReco_PostProcessing(records.data(), nullptr, 1), 0);
    EXPECT_TRUE(sameBytes(records, before));
    // The probe is installed here, so the empty log shows that both calls returned before reaching
    // it.
    EXPECT_TRUE(log.empty());
}

TEST_F(EntryPoints, DeInitDeletesThePostProcessorAndMayBeRepeated) {
    installProbe();
    TextReco_PostProcessingDeInit();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(currentPostProcessing(), nullptr);
    // TearDown adds a third call after this one.
    TextReco_PostProcessingDeInit();
    EXPECT_EQ(currentPostProcessing(), nullptr);

    Records records = {makeRecord(1, u"ab")};
    const Records before = records;
    unsigned short count = 1;
    EXPECT_EQ(TextReco_PostProcessing(records.data(), &count, 1), 0);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(sameBytes(records, before));
}

}  // namespace
}  // namespace OMNA
