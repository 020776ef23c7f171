// Helpers of the entity-network tests: searches over words or a line made from texts, and
// compact renderings of the paths found.
#ifndef OMNA_TESTS_BUILDERS_ENTITY_NETWORK_FIXTURE_H
#define OMNA_TESTS_BUILDERS_ENTITY_NETWORK_FIXTURE_H

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/ModelFixture.h"
#include "model/WordLine.h"
#include "network/NetworkFixture.h"
#include "network/NetworkPath.h"
#include "network/NetworkTraveler.h"
#include "network/NodeFactory.h"

namespace OMNA::testing {

enum Locale { China, Korea, USA };
inline const char* const localeNames[] = {"China", "Korea", "USA"};

// The builders of one kind for the three locales, each network built once, by Locale.
template <typename ChinaBuilder, typename KoreaBuilder, typename USABuilder>
struct LocaleNetworks {
    ChinaBuilder china;
    KoreaBuilder korea;
    USABuilder usa;
    NodeNetwork* networks[3] = {china.buildNetwork(), korea.buildNetwork(), usa.buildNetwork()};
    NodeFactory* factories[3] = {china.factory, korea.factory, usa.factory};
};

// Every path of the run-of-words search over words holding the texts.
inline std::vector<NetworkPath> searchWords(NodeNetwork* network,
                                            const std::vector<std::wstring>& texts) {
    std::vector<Word*> words;
    for (const std::wstring& t : texts)
        words.push_back(makeWord(t));
    NetworkTraveler traveler;
    std::vector<NetworkPath> paths = traveler.searchNetwork(network, words);
    for (Word* w : words)
        delete w;
    return paths;
}

// Every path of the line search over a line of words holding the texts.
inline std::vector<NetworkPath> searchLine(NodeNetwork* network,
                                           const std::vector<std::wstring>& texts) {
    WordLine line;
    fillLine(line, texts);
    NetworkTraveler traveler;
    return traveler.searchNetwork(network, line);
}

// "start+length" and the Points' texts separated by blanks, a cost other than 0 written
// after its Point's text: "0+8 ab~3.5 @ c . co".
inline std::string compact(const NetworkPath& path) {
    std::ostringstream s;
    s << path.start << "+" << path.length;
    for (const NetworkPath::Point& p : path.points) {
        s << " " << narrow(p.text);
        if (p.cost != 0.0f) s << "~" << p.cost;
    }
    return s.str();
}

inline std::vector<std::string> compact(const std::vector<NetworkPath>& paths) {
    std::vector<std::string> out;
    for (const NetworkPath& p : paths)
        out.push_back(compact(p));
    return out;
}

// The distinct texts (the Points' texts joined) of the paths that read the whole text.
inline std::set<std::string> readings(const std::vector<NetworkPath>& paths,
                                      const std::wstring& text) {
    std::set<std::string> out;
    for (const NetworkPath& path : paths) {
        if (path.start != 0 || path.length != text.size()) continue;
        std::string joined;
        for (const NetworkPath::Point& p : path.points)
            joined += narrow(p.text);
        out.insert(joined);
    }
    return out;
}

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_BUILDERS_ENTITY_NETWORK_FIXTURE_H
