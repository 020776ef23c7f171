// The debug-dump switch and the place of the dump file: a host that sets test_dump gets the
// word model of every call written to test_basepath + "\" + test_filename.
#ifndef OMNA_MODEL_TEST_FILE_H
#define OMNA_MODEL_TEST_FILE_H

namespace OMNA {
class WordBundle;
}

struct TestFile {
    static bool test_dump;
    // NULL counts as empty.
    static const char* test_basepath;
    static const char* test_filename;

    // Saves the bundle to the dump file when the switch is on; does nothing otherwise.
    static void dump(OMNA::WordBundle& bundle);
};

#endif  // OMNA_MODEL_TEST_FILE_H
