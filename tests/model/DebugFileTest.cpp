// The binary debug file: its bytes, loading it back, damaged files, and the dump switch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/DebugFile.h"
#include "model/TestFile.h"
#include "model/Word.h"
#include "model/WordBundle.h"
#include "model/WordLine.h"

namespace {

using OMNA::Box;
using OMNA::Letter;
using OMNA::Range;
using OMNA::Word;
using OMNA::WordBundle;
using OMNA::WordLine;
using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// Builds the expected contents of a file, field by field in native byte order.
class FileBytes {
  public:
    // The width of the field comes from the type of the argument, which is why callers spell out
    // uint32_t{1} or int8_t{-3}: a plain 1 would add an int and a wrong type would shift all the
    // bytes after it.
    template <typename T>
    FileBytes& add(T value) {
        const auto* p = reinterpret_cast<const uint8_t*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof value);
        return *this;
    }
    FileBytes& i32s(std::initializer_list<int32_t> values) {
        for (int32_t v : values)
            add(v);
        return *this;
    }
    // Adds the characters alone, with neither a count nor a terminator, so the caller supplies the
    // count before and the zero padding after.
    FileBytes& raw(const std::string& s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // The record of a word with no letters, strings, block or address text.
    FileBytes& emptyWord(uint32_t category = 128) {
        // Two boxes of four corners, each corner an x and a y, make the 16 zeros.
        for (int i = 0; i < 16; ++i)
            add(int32_t{0});
        // Zero letters come first, then the values a new Word starts with: mode 2, flag 0,
        // one-byte flag 0 and the category.
        add(uint32_t{0}).add(int32_t{2}).add(int32_t{0}).add(int8_t{0}).add(category);
        // Zero strings, two 16-bit ids, a block of 0 bytes, then an address count of 1 for the
        // lone terminator. The record adds up to 64 + 4 + 13 + 4 + 4 + 4 + 8 = 101 bytes.
        return add(uint32_t{0})
            .add(uint16_t{0})
            .add(uint16_t{0})
            .add(uint32_t{0})
            .add(uint32_t{1})
            .add(uint32_t{0});
    }
    Bytes bytes;
};

Letter letter(uint32_t code, float cost, const Box& box, Range range, uint32_t value) {
    Letter l;
    l.code = code;
    l.cost = cost;
    l.box = box;
    l.range = range;
    l.value = value;
    return l;
}

// A word with a value in every field of its record.
Word* fullWord() {
    // The values differ from field to field and from the defaults, so two fields swapped by save
    // or load show up in the comparison. Negative flags check that the sign survives.
    Word* w = new Word();
    w->setNonAlignedRect(Box::fromEdges(10, 20, 110, 40));
    w->setAlignedRect(Box::fromEdges(11, 21, 111, 41));
    w->addCharacter(letter('A', 0.25f, Box::fromEdges(0, 1, 9, 19), {2, 18}, 7));
    w->setRecoMode(6);
    w->setFstFlag(-9);
    w->setUserDefinedFlag(-3);
    w->setCategory(16);
    w->getDateTimeStrings() = {"20240101"};
    w->setParagraphId(0x1234);
    w->setBlockId(0x5678);
    const uint8_t block[] = {1, 2, 3};
    w->holdUselessData(block, sizeof block);
    // The second character lies above 0xFFFF and needs a wchar_t of 32 bits to fit in one unit.
    const wchar_t address[] = {L'a', static_cast<wchar_t>(0x1F600), 0};
    w->setAddrText(address);
    return w;
}

// Words keep the order of the list, which is also their order in the saved file. A word points
// back to its line, so pass a separate Word for each place.
WordLine* lineOf(std::initializer_list<Word*> words) {
    WordLine* line = new WordLine();
    for (Word* w : words)
        line->appendWord(w);
    return line;
}

// Gives each test its own new folder, so fixed names such as bundle.bin cannot meet files of
// another test or of a parallel run.
class DebugFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "debugfile-XXXXXX";
        // mkdtemp replaces the six X characters in place, so it needs the writable buffer of
        // pattern, and dir can be set only after the call. A failure here keeps the test body from
        // running.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name = "bundle.bin") const { return (dir / name).string(); }

    // A file that cannot be opened reads as an empty vector, so it shows up as a mismatch in the
    // caller's comparison.
    static Bytes read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Opening truncates, so a shorter file fully replaces a longer one at the same path. The
    // stream closes on return, which puts the bytes on disk before the caller loads them.
    static void write(const std::string& file, const Bytes& bytes) {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    Bytes saved(const WordBundle& bundle) const {
        // EXPECT is used since ASSERT cannot return from a function with a result. The file stays
        // in place afterwards, and several tests load saved.bin right after this call; a second
        // call overwrites it.
        EXPECT_EQ(bundle.save(path("saved.bin").c_str()), 0);
        return read(path("saved.bin"));
    }

    fs::path dir;
};

TEST_F(DebugFileTest, BundleWithoutLinesIsFourZeroBytes) {
    EXPECT_EQ(saved(WordBundle()), (Bytes{0, 0, 0, 0}));
}

TEST_F(DebugFileTest, WordWithNothingIs101Bytes) {
    WordBundle bundle;
    bundle.add(lineOf({new Word()}));
    const Bytes bytes = saved(bundle);
    // The first 4 bytes count the lines and the next 4 count the words of the line.
    EXPECT_EQ(bytes.size(), 4u + 4u + 101u);
    EXPECT_EQ(bytes, FileBytes().add(uint32_t{1}).add(uint32_t{1}).emptyWord().bytes);
}

TEST_F(DebugFileTest, WordRecordFieldsStandInTheirOrder) {
    WordBundle bundle;
    bundle.add(lineOf({fullWord()}));
    FileBytes expected;
    expected.add(uint32_t{1}).add(uint32_t{1});
    // A box is stored as corners, clockwise from the top left: edges 10, 20, 110, 40 become
    // (10,20), (110,20), (110,40), (10,40). The non-aligned box comes before the aligned one.
    expected.i32s({10, 20, 110, 20, 110, 40, 10, 40}).i32s({11, 21, 111, 21, 111, 41, 11, 41});
    expected.add(uint32_t{1});
    expected.add(uint32_t{'A'}).add(0.25f).i32s({0, 1, 9, 1, 9, 19, 0, 19}).i32s({2, 18});
    expected.add(uint32_t{7});
    expected.add(int32_t{6}).add(int32_t{-9}).add(int8_t{-3}).add(uint32_t{16});
    // The 8 characters of the date are padded with 27 zeros to the fixed 35 bytes.
    expected.add(uint32_t{1}).raw("20240101").raw(std::string(27, '\0'));
    expected.add(uint16_t{0x1234}).add(uint16_t{0x5678});
    expected.add(uint32_t{3}).add(uint8_t{1}).add(uint8_t{2}).add(uint8_t{3});
    // The address count includes the terminator, so two characters are stored as 3 units of 32
    // bits.
    expected.add(uint32_t{3}).add(uint32_t{'a'}).add(uint32_t{0x1F600}).add(uint32_t{0});

    const Bytes bytes = saved(bundle);
    EXPECT_EQ(bytes, expected.bytes);
    // The category follows the one-byte flag, 9 bytes after the letters, unaligned.
    const size_t category = 8 + 68 + 52 + 9;
    // The offset is 137, an odd number, so a padded struct written in one piece would fail here.
    // The four bytes are spelled low byte first, as a little-endian machine stores them.
    EXPECT_EQ(Bytes(bytes.begin() + category, bytes.begin() + category + 4), (Bytes{16, 0, 0, 0}));
}

// A string of exactly 35 characters fills its field with no zero at the end, so loading has to
// stop at the field's width as well as at a zero. Longer strings lose their tail.
TEST_F(DebugFileTest, DateTimeStringsTake35BytesEach) {
    struct Case {
        std::string saved, field, loaded;
    } cases[] = {
        {"short", "short" + std::string(30, '\0'), "short"},
        {std::string(35, '7'), std::string(35, '7'), std::string(35, '7')},
        {std::string(35, '7') + "cut", std::string(35, '7'), std::string(35, '7')},
        {"", std::string(35, '\0'), ""},
    };
    for (const Case& c : cases) {
        Word* w = new Word();
        w->getDateTimeStrings() = {c.saved, "next"};
        WordBundle bundle;
        bundle.add(lineOf({w}));
        const Bytes bytes = saved(bundle);
        // Both counts, the boxes, the letter count, the 13 bytes of mode, flags and category, and
        // the string count put the first string at byte 93.
        const size_t strings = 8 + 64 + 4 + 13 + 4;
        ASSERT_EQ(bytes.size(), 4 + 4 + 101 + 2 * 35u);
        EXPECT_EQ(std::string(bytes.begin() + strings, bytes.begin() + strings + 35), c.field);
        // The second string starts 35 bytes after the first even when the first is empty, which
        // shows that the fields have a fixed stride.
        EXPECT_EQ(std::string(bytes.begin() + strings + 35, bytes.begin() + strings + 39), "next");

        WordBundle loaded;
        ASSERT_EQ(loaded.load(path("saved.bin").c_str()), 0);
        EXPECT_EQ(loaded.getLines()[0]->getWords()[0]->getDateTimeStrings(),
                  (std::vector<std::string>{c.loaded, "next"}));
    }
}

TEST_F(DebugFileTest, LoadGivesBackTheSavedWordsInFreshLines) {
    WordBundle bundle;
    Word* plain = new Word();
    plain->addCharacter(letter(0x4E2D, 0.5f, Box::fromEdges(3, 4, 5, 6), {-1, 9}, 0));
    plain->addCharacter(letter('b', 0.0f, Box(), {}, 1));
    bundle.add(lineOf({fullWord(), new Word()}));
    bundle.add(lineOf({plain}));
    const Bytes original = saved(bundle);

    WordBundle loaded;
    // This line must be gone after the load: the bundle then holds 2 lines, not 3, so loading
    // replaces the contents instead of adding to them.
    loaded.add(lineOf({new Word()}));
    ASSERT_EQ(loaded.load(path("saved.bin").c_str()), 0);
    ASSERT_EQ(loaded.getLines().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // Ids are not part of the file, so loaded lines have ids that differ from those of both
        // saved lines.
        EXPECT_NE(loaded.getLines()[i]->getId(), bundle.getLines()[0]->getId());
        EXPECT_NE(loaded.getLines()[i]->getId(), bundle.getLines()[1]->getId());
    }
    const Word& w = *loaded.getLines()[0]->getWords()[0];
    EXPECT_EQ(w.getText(), L"A");
    EXPECT_EQ(w.getLetters()[0].cost, 0.25f);
    EXPECT_EQ(w.getLetters()[0].range.end, 18);
    EXPECT_EQ(w.getLetters()[0].value, 7u);
    EXPECT_EQ(w.getAlignedRect().bottomRight.y, 41);
    EXPECT_EQ(w.getUserDefinedFlag(), -3);
    EXPECT_EQ(w.getCategory(), 16u);
    EXPECT_EQ(w.getBlockId(), 0x5678);
    EXPECT_EQ(w.getUselessDataSize(), 3u);
    EXPECT_EQ(w.getUselessData()[2], 3);
    // The stored terminator is counted in the file but is not part of the returned text.
    EXPECT_EQ(w.getAddrText(), (std::wstring{L'a', static_cast<wchar_t>(0x1F600)}));
    EXPECT_EQ(w.getLine(), loaded.getLines()[0]);
    EXPECT_EQ(loaded.getLines()[1]->getWords()[0]->getText(), (std::wstring{0x4E2D, L'b'}));
    // Every field, raw address texts included: the loaded bundle saves to the same bytes.
    EXPECT_EQ(saved(loaded), original);
}

TEST_F(DebugFileTest, CategoryIsLoadedAsStored) {
    // The record is built by hand so that the 3 reaches load without passing through setCategory.
    // It must come back unchanged and not as the default 128.
    write(path(), FileBytes().add(uint32_t{1}).add(uint32_t{1}).emptyWord(3).bytes);
    WordBundle loaded;
    ASSERT_EQ(loaded.load(path().c_str()), 0);
    EXPECT_EQ(loaded.getLines()[0]->getWords()[0]->getCategory(), 3u);
}

TEST_F(DebugFileTest, LoadStopsAtTheFirstShortRead) {
    WordBundle bundle;
    bundle.add(lineOf({fullWord(), fullWord()}));
    bundle.add(lineOf({fullWord()}));
    const Bytes whole = saved(bundle);
    // The 12 bytes taken off are the line count and two word counts. A full word takes 199 bytes:
    // the 101 of an empty one plus 52 for the letter, 35 for the string, 3 for the block and 8 for
    // two more address units.
    const size_t wordBytes = (whole.size() - 12) / 3;
    const size_t firstLineEnd = 8 + 2 * wordBytes;
    ASSERT_EQ(firstLineEnd + 4 + wordBytes, whole.size());

    for (size_t cut = 0; cut < whole.size(); ++cut) {
        write(path(), Bytes(whole.begin(), whole.begin() + cut));
        WordBundle loaded;
        // A cut file is still a success: load returns 0 even for an empty one and keeps what it
        // had read so far.
        ASSERT_EQ(loaded.load(path().c_str()), 0);
        // A word is made only when some of its bytes are there, a line only with its count.
        const size_t lines = cut < 8 ? 0 : cut < firstLineEnd + 4 ? 1 : 2;
        ASSERT_EQ(loaded.getLines().size(), lines) << "cut " << cut;
        size_t words = 0;
        for (const WordLine* line : loaded.getLines())
            words += line->getWords().size();
        // With words of 199 bytes, a cut at 207 ends exactly after the first word and gives 1,
        // while 208 gives the second word its first byte and counts 2. A cut at 410 adds the
        // second line, still without a word.
        const size_t expectedWords = cut <= 8                  ? 0
                                     : cut <= 8 + wordBytes    ? 1
                                     : cut <= firstLineEnd + 4 ? 2
                                                               : 3;
        EXPECT_EQ(words, expectedWords) << "cut " << cut;
    }
}

TEST_F(DebugFileTest, CountsBeyondTheFileAllocateNothing) {
    // Taken at face value, this many letters of 52 bytes would need over 200 GB, so space has to
    // follow the bytes really read and not the stored count.
    const uint32_t huge = 0xFFFFFFFFu;
    FileBytes letters;
    letters.add(uint32_t{huge}).add(uint32_t{1});
    for (int i = 0; i < 16; ++i)
        letters.add(int32_t{0});
    letters.add(uint32_t{huge});
    // One complete letter follows the huge count. It is kept, and the failed read of the next one
    // ends the load without leaving an empty letter behind.
    letters.add(uint32_t{'x'}).add(0.0f).i32s({0, 0, 0, 0, 0, 0, 0, 0}).i32s({0, 0}).add(0u);

    FileBytes block;
    block.add(uint32_t{1}).add(uint32_t{1});
    for (int i = 0; i < 16; ++i)
        block.add(int32_t{0});
    block.add(uint32_t{0}).add(int32_t{2}).add(int32_t{0}).add(int8_t{0}).add(uint32_t{128});
    // Only 3 of the promised bytes follow, and a partial block is dropped as a whole.
    block.add(uint32_t{0}).add(uint16_t{0}).add(uint16_t{0}).add(huge).raw("abc");

    FileBytes address = block;
    // Takes off the 4-byte block size and the 3 bytes of "abc", so that an empty block and an
    // oversized address count can take their place.
    address.bytes.resize(address.bytes.size() - 7);
    address.add(uint32_t{0}).add(huge).add(uint32_t{'a'});

    struct Case {
        const char* name;
        Bytes bytes;
        size_t letters;
    } cases[] = {
        {"letters", letters.bytes, 1}, {"block", block.bytes, 0}, {"address", address.bytes, 0}};
    for (const Case& c : cases) {
        write(path(), c.bytes);
        WordBundle loaded;
        ASSERT_EQ(loaded.load(path().c_str()), 0) << c.name;
        ASSERT_EQ(loaded.getLines().size(), 1u) << c.name;
        ASSERT_EQ(loaded.getLines()[0]->getWords().size(), 1u) << c.name;
        const Word& w = *loaded.getLines()[0]->getWords()[0];
        EXPECT_EQ(w.getLetters().size(), c.letters) << c.name;
        EXPECT_EQ(w.getUselessDataSize(), 0u) << c.name;
        // A word without an address text answers with its own text, so equality here means that
        // the partial address was not kept. In the letters case both are "x".
        EXPECT_EQ(w.getAddrText(), w.getText()) << c.name;
    }
}

TEST_F(DebugFileTest, FileThatCannotBeOpened) {
    WordBundle bundle;
    bundle.add(lineOf({new Word()}));
    // The folder does not exist, and opening a file does not create folders, so both directions
    // fail at the open.
    const std::string missing = path("missing/bundle.bin");
    EXPECT_EQ(bundle.save(missing.c_str()), -1);
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(bundle.load(missing.c_str()), -1);
    // The line added above is gone: a load that fails at the open still empties the bundle.
    EXPECT_TRUE(bundle.getLines().empty());
}

TEST_F(DebugFileTest, PiecesAreWrittenAndReadInTheirLayout) {
    FILE* file = std::fopen(path().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    OMNA::lineToFile(file, Range{-5, 6});
    OMNA::boxToFile(file, Box::fromEdges(1, 2, 3, 4));
    OMNA::characterToFile(file, letter(9, 1.5f, Box::fromEdges(0, 0, 1, 1), {7, 8}, 4));
    // Closing flushes the buffered bytes, without which the read below could see a short file.
    std::fclose(file);
    FileBytes expected;
    expected.i32s({-5, 6}).i32s({1, 2, 3, 2, 3, 4, 1, 4});
    expected.add(uint32_t{9}).add(1.5f).i32s({0, 0, 1, 0, 1, 1, 0, 1}).i32s({7, 8}).add(4u);
    EXPECT_EQ(read(path()), expected.bytes);

    file = std::fopen(path().c_str(), "rb");
    ASSERT_NE(file, nullptr);
    Range range;
    Box box;
    Letter l;
    EXPECT_TRUE(OMNA::fileToLine(file, range));
    EXPECT_TRUE(OMNA::fileToBox(file, box));
    EXPECT_TRUE(OMNA::fileToCharacter(file, l));
    EXPECT_EQ(range.start, -5);
    EXPECT_EQ(box.bottomLeft.y, 4);
    EXPECT_EQ(l.range.start, 7);
    EXPECT_EQ(l.value, 4u);
    // The three pieces used up all 8 + 32 + 52 = 92 bytes. A failed read reports false and leaves
    // the range as it was.
    EXPECT_FALSE(OMNA::fileToLine(file, range));
    EXPECT_EQ(range.start, -5);
    std::fclose(file);
}

// Runs in the temporary folder, since a path of the dump is relative when its folder is empty.
class DumpTest : public DebugFileTest {
  protected:
    void SetUp() override {
        DebugFileTest::SetUp();
        previous = fs::current_path();
        // The folder has to exist first, so this comes after the base SetUp. The working folder
        // belongs to the whole process, which is why the old one is kept for TearDown.
        fs::current_path(dir);
    }
    void TearDown() override {
        // These are static and outlive the test, so a dump left on would affect later tests in the
        // same process.
        TestFile::test_dump = false;
        TestFile::test_basepath = "";
        TestFile::test_filename = "";
        // Leave the folder before the base class removes it, or the process would be left in a
        // folder that no longer exists.
        fs::current_path(previous);
        DebugFileTest::TearDown();
    }
    static std::vector<std::string> filesHere() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator("."))
            names.push_back(entry.path().filename().string());
        return names;
    }
    fs::path previous;
};

TEST_F(DumpTest, WritesNothingWhenSwitchedOff) {
    WordBundle bundle;
    bundle.add(lineOf({new Word()}));
    // Both names are set, so the switch alone is what keeps the file from being written.
    TestFile::test_basepath = "dir";
    TestFile::test_filename = "a.bin";
    TestFile::dump(bundle);
    EXPECT_TRUE(filesHere().empty());
}

// A backslash is an ordinary character in file names on this platform, so the result is one file
// called dir\a.bin in the working folder and no folder dir is needed. A null part counts as empty
// text.
TEST_F(DumpTest, WritesToFolderBackslashName) {
    struct Case {
        const char* basepath;
        const char* filename;
        const char* written;
    } cases[] = {
        {"dir", "a.bin", "dir\\a.bin"},
        {"", "", "\\"},
        {nullptr, "a.bin", "\\a.bin"},
        {"dir", nullptr, "dir\\"},
    };
    WordBundle bundle;
    bundle.add(lineOf({new Word()}));
    const Bytes expected = FileBytes().add(uint32_t{1}).add(uint32_t{1}).emptyWord().bytes;
    TestFile::test_dump = true;
    for (const Case& c : cases) {
        TestFile::test_basepath = c.basepath;
        TestFile::test_filename = c.filename;
        TestFile::dump(bundle);
        EXPECT_EQ(filesHere(), std::vector<std::string>{c.written});
        EXPECT_EQ(read(c.written), expected) << c.written;
        // Removing the file keeps the listing of the next case down to its own single file.
        fs::remove(c.written);
    }
}

}  // namespace
