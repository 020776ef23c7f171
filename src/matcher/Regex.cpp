// The regular-expression adapter over Boost.Xpressive: patterns compiled once with the
// classic locale, and the three searches the matchers make.
#include "matcher/Regex.h"

#include <boost/xpressive/xpressive_dynamic.hpp>
#include <locale>

namespace OMNA {

namespace xp = boost::xpressive;

struct Regex::Compiled {
    xp::wsregex regex;
};

namespace {

xp::wsregex compileClassic(const std::wstring& pattern) {
    xp::wsregex_compiler compiler;
    compiler.imbue(std::locale::classic());
    return compiler.compile(pattern);
}

Span spanOf(const xp::wsmatch& match) {
    return {static_cast<unsigned>(match.position(0)), static_cast<unsigned>(match.length(0))};
}

}  // namespace

Regex::Regex(const std::wstring& pattern)
    : source(pattern), compiled(new Compiled{compileClassic(pattern)}) {}

Regex::Regex(Regex&& other) noexcept = default;
Regex& Regex::operator=(Regex&& other) noexcept = default;
Regex::~Regex() = default;

Spans Regex::findAll(const std::wstring& text) const {
    Spans spans;
    for (xp::wsregex_iterator it(text.begin(), text.end(), compiled->regex), end; it != end; ++it)
        spans.push_back(spanOf(*it));
    return spans;
}

void Regex::forEach(std::wstring& text, const std::function<void(const Span&)>& visit) const {
    const std::wstring& searched = text;
    for (xp::wsregex_iterator it(searched.begin(), searched.end(), compiled->regex), end; it != end;
         ++it)
        visit(spanOf(*it));
}

bool Regex::search(const std::wstring& text, Span* first) const {
    xp::wsmatch match;
    if (!xp::regex_search(text, match, compiled->regex)) return false;
    if (first != nullptr) *first = spanOf(match);
    return true;
}

std::vector<Regex::Replacement> Regex::replacements(const std::wstring& text,
                                                    const std::wstring& format) const {
    // Only a format that holds a conditional reads '(', ')', '?' and '\' as format syntax.
    const xp::regex_constants::match_flag_type syntax = format.find(L"(?") == std::wstring::npos
                                                            ? xp::regex_constants::format_default
                                                            : xp::regex_constants::format_all;
    std::vector<Replacement> result;
    for (xp::wsregex_iterator it(text.begin(), text.end(), compiled->regex), end; it != end; ++it)
        result.push_back({spanOf(*it), it->format(format.c_str(), syntax)});
    return result;
}

}  // namespace OMNA
