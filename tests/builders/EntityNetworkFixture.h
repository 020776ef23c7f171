// Helpers of the e-mail and URL network tests: the builders of the three locales, and a
// compact rendering of the paths found.
#ifndef OMNA_TESTS_BUILDERS_ENTITY_NETWORK_FIXTURE_H
#define OMNA_TESTS_BUILDERS_ENTITY_NETWORK_FIXTURE_H

#include <sstream>
#include <string>
#include <vector>

#include "builders/BuilderTestFixture.h"
#include "network/NetworkFixture.h"
#include "network/NetworkPath.h"
#include "network/Node.h"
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

// A node kind of the three locales' networks: its name, and its conversion map (as
// conversionsOf renders it) and weight per Locale.
struct NodeKind {
    const char* name;
    std::string map[3];
    float weight[3];
};

// The first node prototypes of each locale's factory are the kinds, in their order.
inline void expectNodeKinds(NodeFactory* const (&factories)[3],
                            const std::vector<NodeKind>& kinds) {
    for (int locale : {China, Korea, USA}) {
        for (size_t i = 0; i < kinds.size(); ++i) {
            const Node* n = static_cast<Node*>(factories[locale]->protoTypes.at(i)->getPtr());
            SCOPED_TRACE(std::string(kinds[i].name) + " / " + localeNames[locale]);
            EXPECT_EQ(ascii(n->name), kinds[i].name);
            EXPECT_EQ(conversionsOf(n->conversionMap), kinds[i].map[locale]);
            EXPECT_EQ(n->weight, kinds[i].weight[locale]);
        }
    }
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

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_BUILDERS_ENTITY_NETWORK_FIXTURE_H
