// The whole-line search of every entity network of the three locales over fuzzed lines:
// every path starts at a non-blank inside the text, its Points follow one another without
// gaps and cover exactly its length, and the date-time parsers make field strings of the
// fixed width.
#include <memory>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "builders/DatetimeNetworkBuilderChina.h"
#include "builders/DatetimeNetworkBuilderKorea.h"
#include "builders/DatetimeNetworkBuilderUSA.h"
#include "builders/EmailNetworkBuilder.h"
#include "builders/PhoneNumberNetworkBuilderChina.h"
#include "builders/PhoneNumberNetworkBuilderKorea.h"
#include "builders/PhoneNumberNetworkBuilderUSA.h"
#include "builders/Today.h"
#include "builders/URLNetworkBuilder.h"
#include "model/Word.h"
#include "model/WordLine.h"
#include "network/NetworkTraveler.h"

using OMNA::fuzz::FuzzInput;

namespace {

constexpr size_t kLettersPerWord = 128;
constexpr size_t kFieldWidth = 35;

// Every builder kept alive with its networks for the whole process.
struct Networks {
    OMNA::DatetimeNetworkBuilderUSA datetimeUSA;
    OMNA::DatetimeNetworkBuilderKorea datetimeKorea;
    OMNA::DatetimeNetworkBuilderChina datetimeChina;
    OMNA::EmailNetworkBuilderUSA emailUSA;
    OMNA::EmailNetworkBuilderKorea emailKorea;
    OMNA::EmailNetworkBuilderChina emailChina;
    OMNA::URLNetworkBuilderUSA urlUSA;
    OMNA::URLNetworkBuilderKorea urlKorea;
    OMNA::URLNetworkBuilderChina urlChina;
    OMNA::PhoneNumberNetworkBuilderUSA phoneUSA;
    OMNA::PhoneNumberNetworkBuilderKorea phoneKorea;
    OMNA::PhoneNumberNetworkBuilderChina phoneChina;
    std::vector<OMNA::NodeNetwork*> all;

    Networks() {
        all = {
            datetimeUSA.buildNetwork(), datetimeKorea.buildNetwork(), datetimeChina.buildNetwork(),
            emailUSA.buildNetwork(),    emailKorea.buildNetwork(),    emailChina.buildNetwork(),
            urlUSA.buildNetwork(),      urlKorea.buildNetwork(),      urlChina.buildNetwork(),
            phoneUSA.buildNetwork(),    phoneKorea.buildNetwork()};
        for (OMNA::NodeNetwork* n : phoneChina.buildNetwork())
            all.push_back(n);
    }
};

Networks& networks() {
    static Networks* built = [] {
        OMNA::pinToday({2026, 5, 20});  // the date-time parsers read today; runs must repeat
        return new Networks();
    }();
    return *built;
}

// The units as words split at blanks, none longer than a record holds.
void fillLine(OMNA::WordLine& line, const std::vector<uint16_t>& units) {
    OMNA::Word* word = nullptr;
    int32_t x = 0;
    for (uint16_t u : units) {
        if (u == ' ' || (word != nullptr && word->getLetters().size() == kLettersPerWord)) {
            word = nullptr;
            if (u == ' ') continue;
        }
        if (word == nullptr) {
            word = new OMNA::Word();
            word->setNonAlignedRect(OMNA::Box::fromEdges(x, 0, x + 9, 19));
            word->setAlignedRect(word->getNonAlignedRect());
            line.appendWord(word);
        }
        OMNA::Letter letter;
        letter.code = u;
        letter.box = OMNA::Box::fromEdges(x, 0, x + 9, 19);
        word->addCharacter(letter);
        x += 10;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    networks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const std::vector<OMNA::NodeNetwork*>& all = networks().all;
    OMNA::NodeNetwork* network = all[in.take<uint8_t>() % all.size()];
    std::vector<uint16_t> units(in.left() / 2);
    for (uint16_t& u : units)
        u = in.take<uint16_t>();

    OMNA::WordLine line;
    fillLine(line, units);
    const std::wstring text = line.getText();
    OMNA::NetworkTraveler traveler;
    for (OMNA::NetworkPath& path : traveler.searchNetwork(network, line)) {
        OMNA_FUZZ_CHECK(path.start < text.size() && text[path.start] != L' ');
        OMNA_FUZZ_CHECK(path.start + path.length <= text.size());
        unsigned pos = path.start;
        for (const OMNA::NetworkPath::Point& p : path.points) {
            OMNA_FUZZ_CHECK(p.node != nullptr && p.pos == pos);
            pos += p.length;
        }
        OMNA_FUZZ_CHECK(pos == path.start + path.length);
        if (path.parser == nullptr) continue;
        for (const std::string& field : path.parser(path.points))
            OMNA_FUZZ_CHECK(field.size() == kFieldWidth);
    }
    return 0;
}
