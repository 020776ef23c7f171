// The debug-file loader over fuzzed files: whatever it reads, saving what it made and
// loading that again gives the same model, byte for byte in the saved file.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "model/WordBundle.h"

namespace {

// A folder of this process's own, so that parallel fuzzers never share a file.
const std::string& folder() {
    static const std::string path = [] {
        char name[] = "/tmp/omna-fuzz-debug-XXXXXX";
        if (mkdtemp(name) == nullptr) std::abort();
        return std::string(name);
    }();
    return path;
}

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

std::vector<uint8_t> readFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return bytes;
    for (int c; (c = std::fgetc(file)) != EOF;)
        bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(file);
    return bytes;
}

void removeFolder() {
    for (const char* name : {"/input.bin", "/first.bin", "/second.bin"})
        std::remove((folder() + name).c_str());
    rmdir(folder().c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder();
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = folder() + "/input.bin";
    const std::string first = folder() + "/first.bin";
    const std::string second = folder() + "/second.bin";
    writeFile(input, data, size);

    OMNA::WordBundle bundle;
    bundle.load(input.c_str());
    OMNA_FUZZ_CHECK(bundle.save(first.c_str()) == 0);
    OMNA::WordBundle again;
    again.load(first.c_str());
    OMNA_FUZZ_CHECK(again.save(second.c_str()) == 0);
    OMNA_FUZZ_CHECK(again.getLines().size() == bundle.getLines().size());
    OMNA_FUZZ_CHECK(readFile(first) == readFile(second));
    return 0;
}
