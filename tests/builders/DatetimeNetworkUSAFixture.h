// The USA date-and-time network built once per test suite and searched over runs of words
// (their texts joined without separators) with today's date pinned, and the reading of a found
// path back into the row of the top network's path table that it follows.
#ifndef OMNA_TESTS_BUILDERS_DATETIME_NETWORK_USA_FIXTURE_H
#define OMNA_TESTS_BUILDERS_DATETIME_NETWORK_USA_FIXTURE_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "builders/DatetimeNetworkBuilderUSA.h"
#include "builders/DatetimeNetworkFixture.h"
#include "builders/PinnedToday.h"
#include "network/Node.h"
#include "network/NodeFactory.h"
#include "network/ProtoType.h"

namespace OMNA::testing {

using Builder = DatetimeNetworkBuilderUSA;
using Words = std::vector<std::wstring>;
using Strings = std::vector<std::string>;

// The path tables over prototypes of a factory of its own. Its prototypes are created in the
// builder's order, so their ids are those of the built network's nodes.
class UsaGrammar {
  public:
    UsaGrammar() : tables(Builder::pathTables(Builder::createProtoTypes(factory))) {
        for (const Builder::PathTable& table : tables)
            tableOf[table.network] = &table;
    }

    const Builder::PathTable& top() const { return tables.back(); }

    // The numbers (from 1) of the top rows whose elements the path's nodes follow.
    std::set<int> topRowsOf(const NetworkPath& path) const {
        std::vector<int> ids;
        for (const NetworkPath::Point& point : path.points)
            ids.push_back(point.node->id);
        std::set<int> rows;
        for (std::size_t r = 0; r < top().paths.size(); ++r) {
            if (endsAfter(top().paths[r].elements, 0, 0, ids).count(ids.size())) rows.insert(r + 1);
        }
        return rows;
    }

    NodeFactory factory;
    const std::vector<Builder::PathTable> tables;

  private:
    // The positions in `ids` at which elements[e...] can end when they start at `at`.
    std::set<std::size_t> endsAfter(const std::vector<ProtoType*>& elements, std::size_t e,
                                    std::size_t at, const std::vector<int>& ids) const {
        if (e == elements.size()) return {at};
        std::set<std::size_t> ends;
        const auto network = tableOf.find(elements[e]);
        if (network == tableOf.end()) {
            const Node* node = static_cast<const Node*>(elements[e]->getPtr());
            if (at < ids.size() && ids[at] == node->id)
                return endsAfter(elements, e + 1, at + 1, ids);
            return ends;
        }
        for (const Builder::Path& row : network->second->paths) {
            for (std::size_t middle : endsAfter(row.elements, 0, at, ids)) {
                for (std::size_t end : endsAfter(elements, e + 1, middle, ids))
                    ends.insert(end);
            }
        }
        return ends;
    }

    std::map<const ProtoType*, const Builder::PathTable*> tableOf;
};

inline std::string narrowed(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

// name=text of every Point, frame nodes left out: "MM=12 · /=/ · DD=25".
inline std::string render(const NetworkPath& path) {
    std::string out;
    for (const NetworkPath::Point& point : path.points) {
        const std::string name = narrowed(point.node->name);
        if (name.rfind("LB_", 0) == 0 || name.rfind("LA_", 0) == 0) continue;
        out += (out.empty() ? "" : " · ") + name + "=" + narrowed(point.text);
    }
    return out;
}

class UsaDatetimeNetwork : public PinnedToday {
  protected:
    static void SetUpTestSuite() {
        builder = new Builder();
        network = builder->buildNetwork();
        grammar = new UsaGrammar();
    }
    static void TearDownTestSuite() {
        delete grammar;
        delete builder;
        grammar = nullptr;
        builder = nullptr;
        network = nullptr;
    }

    // Every path found in the words' texts joined without separators.
    static std::vector<NetworkPath> search(const Words& words) {
        return searchWords(network, words);
    }

    // The paths that cover the whole joined text.
    static std::vector<NetworkPath> wholeMatches(const Words& words) {
        return wholeTextPaths(network, words, Search::Words);
    }

    // The top rows that some path covering the whole joined text follows.
    static std::set<int> wholeRows(const Words& words) {
        std::set<int> rows;
        for (const NetworkPath& path : wholeMatches(words)) {
            for (int row : grammar->topRowsOf(path))
                rows.insert(row);
        }
        return rows;
    }

    // What the parser gives for each distinct path that covers the whole joined text by `row`.
    static std::set<Strings> parsesByRow(const Words& words, int row) {
        std::set<Strings> results;
        for (NetworkPath& path : wholeMatches(words)) {
            if (grammar->topRowsOf(path).count(row) && path.parser != nullptr)
                results.insert(path.parser(path.points));
        }
        return results;
    }

    static std::string describe(const Words& words) {
        std::string out;
        for (const std::wstring& word : words)
            out += (out.empty() ? "‹" : " ") + narrowed(word);
        out += "›; whole paths:";
        for (const NetworkPath& path : wholeMatches(words)) {
            out += "\n  rows";
            for (int row : grammar->topRowsOf(path))
                out += " " + std::to_string(row);
            out += ": " + render(path);
        }
        return out;
    }

    static inline Builder* builder = nullptr;
    static inline NodeNetwork* network = nullptr;
    static inline UsaGrammar* grammar = nullptr;
};

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_BUILDERS_DATETIME_NETWORK_USA_FIXTURE_H
