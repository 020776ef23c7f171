// Speed of the network search over a line of ten words holding an e-mail address, a URL and a
// phone number, on networks shaped like the entity networks: word lists, regular
// expressions, number ranges, conversion maps, a spliced sub-network and a domain loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Word.h"
#include "model/WordLine.h"
#include "network/ConversionMap.h"
#include "network/MatchingDeligate.h"
#include "network/NetworkTraveler.h"
#include "network/NodeFactory.h"
#include "network/NodeNetwork.h"
#include "network/ProtoType.h"

namespace {

using namespace OMNA;

// Three hand-made networks are searched in two ways over the same words: as one line and as a run
// of word pointers. The networks are built once, on the first call of networks(), and then shared
// by all the benchmarks here, so building them stays out of the timed loops. Each benchmark
// function prepares its input and hands it to timeSearches, which picks the network by the
// benchmark's argument 0, 1 or 2.
const std::vector<std::wstring> kLine = {L"Contact",
                                         L"john.smith@example.co.kr",
                                         L"or",
                                         L"visit",
                                         L"http://www.example.com/products",
                                         L"today,",
                                         L"call",
                                         L"(02)",
                                         L"555-1234",
                                         L"now"};

// The cast is not checked at run time, so this is for prototypes from createNetworkProtoType, not
// for those that node() returns.
NodeNetwork* networkOf(ProtoType* p) {
    return static_cast<NodeNetwork*>(p->getPtr());
}

// The networks of one locale's builders, made through one factory.
class Networks {
  public:
    Networks() {
        ProtoType* label = node(L"label", new RegexMatchingDeligate(L"[0-9a-zA-Z-]+", nullptr));
        // A comma passes for a dot as well, so a domain written example,com is accepted too. The
        // nullptr ends the variable list of strings.
        ProtoType* dot = node(L"dot", new DictMatchingDeligate(L".", L",", nullptr));
        ProtoType* tld = node(L"tld", new DictMatchingDeligate(L"com", L"co", L"net", L"org", L"kr",
                                                               L"cn", L"us", L"edu", nullptr));
        // label(.label)*.tld
        ProtoType* domain = factory.createNetworkProtoType();
        networkOf(domain)->pushPath(nullptr, label, dot, tld, nullptr);
        // This path leads back into the domain network itself, which allows for further labels:
        // example.co.kr is the label example, a dot, then the domain again with the label co, a
        // dot and the tld kr. The path above is the one that ends the recursion.
        networkOf(domain)->pushPath(nullptr, label, dot, networkOf(domain), nullptr);
        networkOf(domain)->optimize();

        email = networkOf(factory.createNetworkProtoType());
        ProtoType* user = node(L"user", new RegexMatchingDeligate(L"[0-9a-zA-Z._%+-]+", nullptr));
        ProtoType* at = node(L"at", new DictMatchingDeligate(L"@", nullptr),
                             (new ConversionMap)->add(L'\u00A9', L'@'));
        email->pushPath(nullptr, user, at, domain, nullptr);
        email->optimize();

        url = networkOf(factory.createNetworkProtoType());
        ProtoType* scheme = node(L"scheme", new DictMatchingDeligate(L"http", L"https", nullptr));
        ProtoType* separator = node(L"sep", new DictMatchingDeligate(L"://", nullptr));
        ProtoType* www = node(L"www", new DictMatchingDeligate(L"www", nullptr));
        ProtoType* slash = node(L"slash", new DictMatchingDeligate(L"/", nullptr));
        ProtoType* segment =
            node(L"segment", new RegexMatchingDeligate(L"[0-9a-zA-Z._~%-]+", nullptr));
        url->pushPath(nullptr, {scheme, separator, domain});
        url->pushPath(nullptr, {scheme, separator, domain, slash, segment});
        url->pushPath(nullptr, {www, dot, domain});
        url->pushPath(nullptr, {www, dot, domain, slash, segment});
        url->optimize();

        phone = networkOf(factory.createNetworkProtoType());
        // One map serves the four digit nodes, so that O, l and S can stand for 0, 1 and 5 there:
        // 555-l234 is read as 555-1234. The nodes for signs get no map.
        ConversionMap* digits =
            (new ConversionMap)->add(L'O', L'0')->add(L'l', L'1')->add(L'S', L'5');
        ProtoType* area = node(L"area", new RegexMatchingDeligate(L"0[0-9]{1,2}", nullptr), digits);
        ProtoType* three =
            node(L"three", new RegexMatchingDeligate(L"[0-9]{3,4}", nullptr), digits);
        ProtoType* four = node(L"four", new RegexMatchingDeligate(L"[0-9]{4}", nullptr), digits);
        ProtoType* country = node(L"country", new NumberMatchingDeligate(1, 999), digits);
        ProtoType* plus = node(L"plus", new DictMatchingDeligate(L"+", nullptr));
        ProtoType* dash = node(L"dash", new DictMatchingDeligate(L"-", L".", nullptr));
        ProtoType* open = node(L"open", new DictMatchingDeligate(L"(", nullptr));
        ProtoType* close = node(L"close", new DictMatchingDeligate(L")", nullptr));
        phone->pushPath(nullptr, {area, dash, three, dash, four});
        // (02)555-1234 fits this path: open, area 02, close, three 555, dash, four 1234. Its tail
        // 555-1234 also fits the next path, which has no area.
        phone->pushPath(nullptr, {open, area, close, three, dash, four});
        phone->pushPath(nullptr, {three, dash, four});
        phone->pushPath(nullptr, {plus, country, dash, area, dash, three, dash, four});
        phone->optimize();
    }

    NodeNetwork* email;
    NodeNetwork* url;
    NodeNetwork* phone;

  private:
    ProtoType* node(const wchar_t* name, MatchingDeligate* test, ConversionMap* map = nullptr) {
        return factory.createNodeProtoType(name, test, map);
    }

    // Kept beside the network pointers, so the factory that made the networks and nodes lives as
    // long as they are used.
    NodeFactory factory;
};

Networks& networks() {
    // Built on the first call and never deleted, so the networks stay valid for every benchmark
    // and no destructor runs at exit.
    static Networks* shared = new Networks;
    return *shared;
}

// The caller takes over the new word: one benchmark appends it to a WordLine, the other wraps it
// in a unique_ptr. Only the code of each letter is set.
Word* makeWord(const std::wstring& text) {
    Word* word = new Word;
    for (wchar_t c : text) {
        Letter letter;
        letter.code = static_cast<uint32_t>(c);
        word->addCharacter(letter);
    }
    return word;
}

// Indexed by the benchmark's argument, so the order must agree with byArgument in timeSearches and
// the length with the DenseRange(0, 2) of both registrations.
const char* const kNames[] = {"email", "url", "phone"};

// Times searches of the network named by the benchmark's argument over one input (a line or
// a run of words) and reports how many paths a search finds.
template <typename Input>
void timeSearches(benchmark::State& state, Input& input) {
    // Fetched before the loop, since the first call builds all three networks and would otherwise
    // be timed.
    Networks& n = networks();
    NodeNetwork* const byArgument[] = {n.email, n.url, n.phone};
    NodeNetwork* network = byArgument[state.range(0)];
    NetworkTraveler traveler;
    size_t found = 0;
    for (auto _ : state) {
        // The result vector is created and destroyed in each iteration, so its allocation and
        // release are part of the measured time.
        std::vector<NetworkPath> paths = traveler.searchNetwork(network, input);
        found = paths.size();
        benchmark::DoNotOptimize(paths.data());
    }
    state.SetLabel(kNames[state.range(0)]);
    state.counters["paths"] = static_cast<double>(found);
}

// The pattern matcher's whole-line search: the line's text, starts that are not blanks.
void BM_SearchLine(benchmark::State& state) {
    WordLine line;
    for (const std::wstring& text : kLine)
        line.appendWord(makeWord(text));
    timeSearches(state, line);
}
BENCHMARK(BM_SearchLine)->DenseRange(0, 2);

// The run-of-words search: the words' texts joined without separator, every start.
void BM_SearchWordRun(benchmark::State& state) {
    // Owns the words while the other vector holds the bare pointers that the search takes. With no
    // separator, neighbours run together: Contact and john.smith become Contactjohn.smith, which
    // the user expression accepts whole.
    std::vector<std::unique_ptr<Word>> owned;
    std::vector<Word*> words;
    for (const std::wstring& text : kLine) {
        owned.emplace_back(makeWord(text));
        words.push_back(owned.back().get());
    }
    timeSearches(state, words);
}
BENCHMARK(BM_SearchWordRun)->DenseRange(0, 2);

}  // namespace
