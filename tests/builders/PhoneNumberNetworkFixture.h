// Helpers of the phone-number network tests: what a builder's factory holds, the name
// sequences a network accepts next to those its path tables spell out, and the readings the
// network search gives for a text.
#ifndef OMNA_TESTS_BUILDERS_PHONE_NUMBER_NETWORK_FIXTURE_H
#define OMNA_TESTS_BUILDERS_PHONE_NUMBER_NETWORK_FIXTURE_H

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "builders/BuilderTestFixture.h"
#include "network/ConversionMap.h"
#include "network/MatchingDeligate.h"
#include "network/NetworkPath.h"
#include "network/Node.h"
#include "network/NodeFactory.h"
#include "network/NodeNetwork.h"
#include "network/ProtoType.h"

namespace OMNA::testing {

inline std::string join(const std::vector<std::string>& parts, const char* sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? sep : "") + parts[i];
    return out;
}

// Names of the callbacks a builder hands out, to tell them apart in descriptions.
using CallbackNames = std::map<MatchCallback, std::string>;

// "NETWORK" for a network prototype; otherwise name, test and map of the template node:
// `0~9 = number 0..9 {@0 B8}`, `( = words ( {[(}`, `space = callback SPACE`.
inline std::string describe(ProtoType* p, const CallbackNames& callbacks) {
    Object* o = p->getPtr();
    if (o->type == NodeNetwork::TYPE_ID) return "NETWORK";
    Node* n = static_cast<Node*>(o);
    std::string s = ascii(n->name) + " = ";
    if (auto* w = dynamic_cast<DictMatchingDeligate*>(n->deligate)) {
        std::vector<std::string> list;
        for (const std::wstring& word : w->words)
            list.push_back(ascii(word));
        s += "words " + join(list, ",");
    } else if (auto* r = dynamic_cast<NumberMatchingDeligate*>(n->deligate)) {
        s += "number " + std::to_string(r->min) + ".." + std::to_string(r->max);
    } else if (dynamic_cast<RegexMatchingDeligate*>(n->deligate) != nullptr) {
        s += "regex";
    } else {
        auto found = callbacks.find(n->deligate->callback);
        s += "callback " + (found == callbacks.end() ? std::string("?") : found->second);
    }
    if (n->conversionMap != nullptr) s += " {" + conversionsOf(n->conversionMap) + "}";
    return s;
}

inline std::vector<std::string> describeAll(NodeFactory* factory, const CallbackNames& callbacks) {
    std::vector<std::string> out;
    for (ProtoType* p : factory->protoTypes)
        out.push_back(describe(p, callbacks));
    return out;
}

// Every node prototype of the factory has the weight.
inline void expectNodeWeights(const NodeFactory& factory, float weight) {
    for (ProtoType* p : factory.protoTypes) {
        if (p->getPtr()->type == Node::TYPE_ID) {
            Node* n = static_cast<Node*>(p->getPtr());
            EXPECT_EQ(n->weight, weight) << ascii(n->name);
        }
    }
}

// Every sequence of node names from the head to an end node, names joined by '|'. The phone
// networks have no loops and no parsers; both are checked on the way.
inline void collectSequences(Node* n, std::vector<std::string>& names, std::set<std::string>& out) {
    if (n->isEndNode()) {
        out.insert(join(names, "|"));
        EXPECT_EQ(n->getParser(), nullptr) << join(names, "|");
    }
    for (const Link& l : n->children) {
        EXPECT_EQ(l.direction, Link::Forward) << join(names, "|");
        names.push_back(ascii(l.node->name));
        collectSequences(l.node, names, out);
        names.pop_back();
    }
}

inline std::set<std::string> acceptedSequences(NodeNetwork* network) {
    std::set<std::string> out;
    std::vector<std::string> names;
    collectSequences(network->head, names, out);
    return out;
}

// A grammar written like the builders' path tables: each label's paths, each path tokens
// separated by blanks. A token is a network label, a node name or an alias of one, optionally
// followed by *n for n in a row ("d*3").
struct Grammar {
    std::map<std::string, std::vector<std::string>> networks;
    std::map<std::string, std::string> aliases;

    std::set<std::string> sequences(const std::string& label) const {
        std::set<std::string> out;
        for (const std::string& path : networks.at(label)) {
            std::vector<std::string> tokens;
            std::istringstream in(path);
            for (std::string t; in >> t;) {
                size_t star = t.find('*');
                size_t count = star == std::string::npos ? 1 : std::stoul(t.substr(star + 1));
                for (size_t i = 0; i < count; ++i)
                    tokens.push_back(t.substr(0, star));
            }
            std::set<std::string> partial{""};
            for (const std::string& t : tokens)
                partial = append(partial, t);
            out.insert(partial.begin(), partial.end());
        }
        return out;
    }

  private:
    std::set<std::string> append(const std::set<std::string>& heads, const std::string& t) const {
        std::set<std::string> tails;
        if (networks.count(t) != 0) {
            tails = sequences(t);
        } else {
            auto alias = aliases.find(t);
            tails.insert(alias == aliases.end() ? t : alias->second);
        }
        std::set<std::string> out;
        for (const std::string& h : heads) {
            for (const std::string& tail : tails)
                out.insert(h.empty() ? tail : h + "|" + tail);
        }
        return out;
    }
};

// Each network of the factory, in creation order, accepts exactly the sequences that the
// grammar spells for its label.
inline void expectNetworksFollow(const Grammar& grammar, const NodeFactory& factory,
                                 const std::vector<std::string>& labels) {
    std::vector<NodeNetwork*> networks = networksOf(factory);
    ASSERT_EQ(networks.size(), labels.size());
    for (size_t i = 0; i < networks.size(); ++i)
        EXPECT_EQ(acceptedSequences(networks[i]), grammar.sequences(labels[i])) << labels[i];
}

// Names of a path's Points, runs of one name written once with their count: "0~9*4".
inline std::string names(const NetworkPath& path) {
    std::vector<std::string> out;
    for (size_t i = 0; i < path.points.size();) {
        size_t j = i;
        while (j < path.points.size() && path.points[j].node->name == path.points[i].node->name)
            ++j;
        std::string name = ascii(path.points[i].node->name);
        out.push_back(j - i > 1 ? name + "*" + std::to_string(j - i) : name);
        i = j;
    }
    return join(out, " ");
}

// How a path reads its text: "start+length corrected [names]".
inline std::string reading(const NetworkPath& path) {
    return std::to_string(path.start) + "+" + std::to_string(path.length) + " " + corrected(path) +
           " [" + names(path) + "]";
}

inline std::vector<std::string> readings(const std::vector<NetworkPath>& paths) {
    std::vector<std::string> out;
    for (const NetworkPath& p : paths)
        out.push_back(reading(p));
    return out;
}

// A whole-line search, as the whole-line match runs it: the text's blank-separated words
// form the line.
inline std::vector<NetworkPath> searchLine(NodeNetwork* network, const std::wstring& text) {
    std::vector<std::wstring> words;
    std::wistringstream in(text);
    std::wstring joined;
    for (std::wstring w; in >> w;) {
        joined += (joined.empty() ? L"" : L" ") + w;
        words.push_back(w);
    }
    EXPECT_EQ(joined, text) << "texts are single-blank separated";
    return searchLine(network, words);
}

// A text, and what the search reads from the whole of it.
struct WholeCase {
    const wchar_t* text;
    std::set<std::string> whole;
};

// The distinct readings of the paths that cover the whole text (a merged network may reach
// one reading along two routes).
inline std::set<std::string> wholeReadings(const std::vector<NetworkPath>& paths,
                                           const std::wstring& text) {
    std::set<std::string> out;
    for (const NetworkPath& p : paths) {
        if (coversWhole(p, text)) out.insert(reading(p));
    }
    return out;
}

}  // namespace OMNA::testing

#endif  // OMNA_TESTS_BUILDERS_PHONE_NUMBER_NETWORK_FIXTURE_H
