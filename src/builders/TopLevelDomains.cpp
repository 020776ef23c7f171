// The built-in list of top-level-domain names and the domain tests that look pieces of a
// text up in a set made from it.
#include "builders/TopLevelDomains.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "model/Characters.h"
#include "network/MatchingDeligate.h"

namespace OMNA {

// One row per initial letter; the internationalised "XN--" names stand in their code-point
// place among the X names.
// clang-format off
const wchar_t* const topLevelDomainNames[topLevelDomainCount] = {
    L"ABOGADO", L"AC", L"ACADEMY", L"ACCOUNTANTS", L"ACTIVE", L"ACTOR", L"AD", L"AE", L"AERO",
    L"AF", L"AG", L"AGENCY", L"AI", L"AIRFORCE", L"AL", L"ALLFINANZ", L"ALSACE", L"AM", L"AN",
    L"AO", L"AQ", L"AR", L"ARCHI", L"ARMY", L"ARPA", L"AS", L"ASIA", L"ASSOCIATES", L"AT",
    L"ATTORNEY", L"AU", L"AUCTION", L"AUDIO", L"AUTOS", L"AW", L"AX", L"AXA", L"AZ",
    L"BA", L"BAND", L"BAR", L"BARGAINS", L"BAYERN", L"BB", L"BD", L"BE", L"BEER", L"BERLIN",
    L"BEST", L"BF", L"BG", L"BH", L"BI", L"BID", L"BIKE", L"BIO", L"BIZ", L"BJ", L"BLACK",
    L"BLACKFRIDAY", L"BLOOMBERG", L"BLUE", L"BM", L"BMW", L"BN", L"BNPPARIBAS", L"BO", L"BOO",
    L"BOUTIQUE", L"BR", L"BRUSSELS", L"BS", L"BT", L"BUDAPEST", L"BUILD", L"BUILDERS", L"BUSINESS",
    L"BUZZ", L"BV", L"BW", L"BY", L"BZ", L"BZH",
    L"CA", L"CAB", L"CAL", L"CAMERA", L"CAMP", L"CANCERRESEARCH", L"CAPETOWN", L"CAPITAL",
    L"CARAVAN", L"CARDS", L"CARE", L"CAREER", L"CAREERS", L"CASA", L"CASH", L"CAT", L"CATERING",
    L"CC", L"CD", L"CENTER", L"CEO", L"CERN", L"CF", L"CG", L"CH", L"CHANNEL", L"CHEAP",
    L"CHRISTMAS", L"CHROME", L"CHURCH", L"CI", L"CITIC", L"CITY", L"CK", L"CL", L"CLAIMS",
    L"CLEANING", L"CLICK", L"CLINIC", L"CLOTHING", L"CLUB", L"CM", L"CN", L"CO", L"CODES",
    L"COFFEE", L"COLLEGE", L"COLOGNE", L"COM", L"COMMUNITY", L"COMPANY", L"COMPUTER", L"CONDOS",
    L"CONSTRUCTION", L"CONSULTING", L"CONTRACTORS", L"COOKING", L"COOL", L"COOP", L"COUNTRY",
    L"CR", L"CREDIT", L"CREDITCARD", L"CRS", L"CRUISES", L"CU", L"CUISINELLA", L"CV", L"CW", L"CX",
    L"CY", L"CYMRU", L"CZ",
    L"DAD", L"DANCE", L"DATING", L"DAY", L"DE", L"DEALS", L"DEGREE", L"DELIVERY", L"DEMOCRAT",
    L"DENTAL", L"DENTIST", L"DESI", L"DIAMONDS", L"DIET", L"DIGITAL", L"DIRECT", L"DIRECTORY",
    L"DISCOUNT", L"DJ", L"DK", L"DM", L"DNP", L"DO", L"DOMAINS", L"DURBAN", L"DVAG", L"DZ",
    L"EAT", L"EC", L"EDU", L"EDUCATION", L"EE", L"EG", L"EMAIL", L"EMERCK", L"ENERGY", L"ENGINEER",
    L"ENGINEERING", L"ENTERPRISES", L"EQUIPMENT", L"ER", L"ES", L"ESQ", L"ESTATE", L"ET", L"EU",
    L"EUS", L"EVENTS", L"EXCHANGE", L"EXPERT", L"EXPOSED",
    L"FAIL", L"FARM", L"FEEDBACK", L"FI", L"FINANCE", L"FINANCIAL", L"FISH", L"FISHING",
    L"FITNESS", L"FJ", L"FK", L"FLIGHTS", L"FLORIST", L"FLSMIDTH", L"FLY", L"FM", L"FO", L"FOO",
    L"FORSALE", L"FOUNDATION", L"FR", L"FRL", L"FROGANS", L"FUND", L"FURNITURE", L"FUTBOL",
    L"GA", L"GAL", L"GALLERY", L"GB", L"GBIZ", L"GD", L"GE", L"GENT", L"GF", L"GG", L"GH", L"GI",
    L"GIFT", L"GIFTS", L"GIVES", L"GL", L"GLASS", L"GLE", L"GLOBAL", L"GLOBO", L"GM", L"GMAIL",
    L"GMO", L"GMX", L"GN", L"GOOGLE", L"GOP", L"GOV", L"GP", L"GQ", L"GR", L"GRAPHICS", L"GRATIS",
    L"GREEN", L"GRIPE", L"GS", L"GT", L"GU", L"GUIDE", L"GUITARS", L"GURU", L"GW", L"GY",
    L"HAMBURG", L"HAUS", L"HEALTHCARE", L"HELP", L"HERE", L"HIPHOP", L"HIV", L"HK", L"HM", L"HN",
    L"HOLDINGS", L"HOLIDAY", L"HOMES", L"HORSE", L"HOST", L"HOSTING", L"HOUSE", L"HOW", L"HR",
    L"HT", L"HU",
    L"IBM", L"ID", L"IE", L"IL", L"IM", L"IMMO", L"IMMOBILIEN", L"IN", L"INDUSTRIES", L"INFO",
    L"ING", L"INK", L"INSTITUTE", L"INSURE", L"INT", L"INTERNATIONAL", L"INVESTMENTS", L"IO",
    L"IQ", L"IR", L"IS", L"IT",
    L"JE", L"JETZT", L"JM", L"JO", L"JOBS", L"JOBURG", L"JP", L"JUEGOS",
    L"KAUFEN", L"KE", L"KG", L"KH", L"KI", L"KIM", L"KITCHEN", L"KIWI", L"KM", L"KN", L"KOELN",
    L"KP", L"KR", L"KRD", L"KRED", L"KW", L"KY", L"KZ",
    L"LA", L"LACAIXA", L"LAND", L"LAWYER", L"LB", L"LC", L"LEASE", L"LGBT", L"LI", L"LIFE",
    L"LIGHTING", L"LIMITED", L"LIMO", L"LINK", L"LK", L"LOANS", L"LONDON", L"LOTTO", L"LR", L"LS",
    L"LT", L"LTDA", L"LU", L"LUXE", L"LUXURY", L"LV", L"LY",
    L"MA", L"MAISON", L"MANAGEMENT", L"MANGO", L"MARKET", L"MARKETING", L"MC", L"MD", L"ME",
    L"MEDIA", L"MEET", L"MELBOURNE", L"MEME", L"MENU", L"MG", L"MH", L"MIAMI", L"MIL", L"MINI",
    L"MK", L"ML", L"MM", L"MN", L"MO", L"MOBI", L"MODA", L"MOE", L"MONASH", L"MORTGAGE", L"MOSCOW",
    L"MOTORCYCLES", L"MOV", L"MP", L"MQ", L"MR", L"MS", L"MT", L"MU", L"MUSEUM", L"MV", L"MW",
    L"MX", L"MY", L"MZ",
    L"NA", L"NAGOYA", L"NAME", L"NAVY", L"NC", L"NE", L"NET", L"NETWORK", L"NEUSTAR", L"NEW",
    L"NEXUS", L"NF", L"NG", L"NGO", L"NHK", L"NI", L"NINJA", L"NL", L"NO", L"NP", L"NR", L"NRA",
    L"NRW", L"NU", L"NYC", L"NZ",
    L"OKINAWA", L"OM", L"ONG", L"ONL", L"OOO", L"ORG", L"ORGANIC", L"OTSUKA", L"OVH",
    L"PA", L"PARIS", L"PARTNERS", L"PARTS", L"PE", L"PF", L"PG", L"PH", L"PHARMACY", L"PHOTO",
    L"PHOTOGRAPHY", L"PHOTOS", L"PHYSIO", L"PICS", L"PICTURES", L"PINK", L"PIZZA", L"PK", L"PL",
    L"PLACE", L"PLUMBING", L"PM", L"PN", L"POHL", L"POKER", L"POST", L"PR", L"PRAXI", L"PRESS",
    L"PRO", L"PROD", L"PRODUCTIONS", L"PROF", L"PROPERTIES", L"PROPERTY", L"PS", L"PT", L"PUB",
    L"PW", L"PY",
    L"QA", L"QPON", L"QUEBEC",
    L"RE", L"REALTOR", L"RECIPES", L"RED", L"REHAB", L"REISE", L"REISEN", L"REN", L"RENTALS",
    L"REPAIR", L"REPORT", L"REPUBLICAN", L"REST", L"RESTAURANT", L"REVIEWS", L"RICH", L"RIO",
    L"RIP", L"RO", L"ROCKS", L"RODEO", L"RS", L"RSVP", L"RU", L"RUHR", L"RW", L"RYUKYU",
    L"SA", L"SAARLAND", L"SARL", L"SB", L"SC", L"SCA", L"SCB", L"SCHMIDT", L"SCHULE", L"SCOT",
    L"SD", L"SE", L"SERVICES", L"SEXY", L"SG", L"SH", L"SHIKSHA", L"SHOES", L"SI", L"SINGLES",
    L"SJ", L"SK", L"SL", L"SM", L"SN", L"SO", L"SOCIAL", L"SOFTWARE", L"SOHU", L"SOLAR",
    L"SOLUTIONS", L"SOY", L"SPACE", L"SPIEGEL", L"SR", L"ST", L"SU", L"SUPPLIES", L"SUPPLY",
    L"SUPPORT", L"SURF", L"SURGERY", L"SUZUKI", L"SV", L"SX", L"SY", L"SYDNEY", L"SYSTEMS", L"SZ",
    L"TAIPEI", L"TATAR", L"TATTOO", L"TAX", L"TC", L"TD", L"TECHNOLOGY", L"TEL", L"TF", L"TG",
    L"TH", L"TIENDA", L"TIPS", L"TIROL", L"TJ", L"TK", L"TL", L"TM", L"TN", L"TO", L"TODAY",
    L"TOKYO", L"TOOLS", L"TOP", L"TOWN", L"TOYS", L"TP", L"TR", L"TRADE", L"TRAINING", L"TRAVEL",
    L"TT", L"TUI", L"TV", L"TW", L"TZ",
    L"UA", L"UG", L"UK", L"UNIVERSITY", L"UNO", L"UOL", L"US", L"UY", L"UZ",
    L"VA", L"VACATIONS", L"VC", L"VE", L"VEGAS", L"VENTURES", L"VERSICHERUNG", L"VET", L"VG",
    L"VI", L"VIAJES", L"VILLAS", L"VISION", L"VLAANDEREN", L"VN", L"VODKA", L"VOTE", L"VOTING",
    L"VOTO", L"VOYAGE", L"VU",
    L"WALES", L"WANG", L"WATCH", L"WEBCAM", L"WEBSITE", L"WED", L"WEDDING", L"WF", L"WHOSWHO",
    L"WIEN", L"WIKI", L"WILLIAMHILL", L"WME", L"WORK", L"WORKS", L"WORLD", L"WS", L"WTC", L"WTF",
    L"XN--1QQW23A", L"XN--3BST00M", L"XN--3DS443G", L"XN--3E0B707E", L"XN--45BRJ9C", L"XN--4GBRIM",
    L"XN--55QW42G", L"XN--55QX5D", L"XN--6FRZ82G", L"XN--6QQ986B3XL", L"XN--80ADXHKS",
    L"XN--80AO21A", L"XN--80ASEHDB", L"XN--80ASWG", L"XN--90A3AC", L"XN--C1AVG", L"XN--CG4BKI",
    L"XN--CLCHC0EA0B2G2A9GCD", L"XN--CZR694B", L"XN--CZRU2D", L"XN--D1ACJ3B", L"XN--D1ALF",
    L"XN--FIQ228C5HS", L"XN--FIQ64B", L"XN--FIQS8S", L"XN--FIQZ9S", L"XN--FPCRJ9C3D",
    L"XN--FZC2C9E2C", L"XN--GECRJ9C", L"XN--H2BRJ9C", L"XN--I1B6B1A6A2E", L"XN--IO0A7I",
    L"XN--J1AMH", L"XN--J6W193G", L"XN--KPRW13D", L"XN--KPRY57D", L"XN--KPUT3I", L"XN--L1ACC",
    L"XN--LGBBAT1AD8J", L"XN--MGB9AWBF", L"XN--MGBA3A4F16A", L"XN--MGBAAM7A8H", L"XN--MGBAB2BD",
    L"XN--MGBAYH7GPA", L"XN--MGBBH1A71E", L"XN--MGBC0A9AZCG", L"XN--MGBERP4A5D4AR",
    L"XN--MGBX4CD0AB", L"XN--NGBC5AZD", L"XN--NODE", L"XN--NQV7F", L"XN--NQV7FS00EMA",
    L"XN--O3CW4H", L"XN--OGBPF8FL", L"XN--P1ACF", L"XN--P1AI", L"XN--PGBS0DH", L"XN--Q9JYB4C",
    L"XN--RHQV96G", L"XN--S9BRJ9C", L"XN--SES554G", L"XN--UNUP4Y", L"XN--VERMGENSBERATER-CTB",
    L"XN--VERMGENSBERATUNG-PWB", L"XN--VHQUV", L"XN--WGBH1C", L"XN--WGBL6A", L"XN--XHQ521B",
    L"XN--XKC2AL3HYE2A", L"XN--XKC2DL3A5EE0H", L"XN--YFRO4I67O", L"XN--YGBI2AMMX", L"XN--ZFR164B",
    L"XXX", L"XYZ",
    L"YACHTS", L"YANDEX", L"YE", L"YOGA", L"YOKOHAMA", L"YOUTUBE", L"YT",
    L"ZA", L"ZIP", L"ZM", L"ZONE", L"ZW",
};
// clang-format on

namespace {

// The length table is ascending, so its last entry is the largest, 24. It sizes the buffer below
// and limits how much text is looked at, so a longer name needs its length added at the end of
// that table before it can be found.
constexpr unsigned longestName = topLevelDomainLengths[std::size(topLevelDomainLengths) - 1];

// The binary search relies on the table being ascending. The table also has to keep step with the
// names: a name of 18 characters would sit in the set and still never be reported until 18 is put
// in its place between 17 and 22.
bool isNameLength(size_t length) {
    return std::binary_search(std::begin(topLevelDomainLengths), std::end(topLevelDomainLengths),
                              length);
}

// Calls found(L), shortest first, for every name of the set, of a length among
// topLevelDomainLengths, that the first L characters of `spelled` spell in any case of a to z
// (only those: every name is ASCII, and the process's locale must not change what matches).
template <typename Found>
void forEachNameAtStart(const std::set<std::wstring>& names, std::wstring_view spelled,
                        Found found) {
    wchar_t buffer[longestName];
    // Capping the size at longestName keeps the copy inside the fixed buffer however long the text
    // is. Nothing is lost by it, because a name longer than that is not reported anyway.
    const size_t size = std::min<size_t>(spelled.size(), longestName);
    for (size_t i = 0; i < size; ++i)
        buffer[i] = asciiUpper(spelled[i]);
    const std::wstring_view upper(buffer, size);
    // Fewer than two characters cannot spell a name. The test also keeps the scan below short:
    // with an empty text, first would be empty, every name would count as starting with it, and
    // the loop would walk the whole set.
    if (upper.size() < topLevelDomainLengths[0]) return;
    // The names that start the text all share its shortest name length's first characters,
    // and each is a prefix of the next longer one, so they stand in the set shortest first.
    const std::wstring first(upper.substr(0, topLevelDomainLengths[0]));
    // One ordered scan replaces a lookup per length. For "company." first is "CO": the scan starts
    // at "CO" and reports 2, passes "CODES" and others that differ, reports 3 at "COM" and 7 at
    // "COMPANY", and ends at "CR", the first name without that start.
    for (auto it = names.lower_bound(first); it != names.end(); ++it) {
        const std::wstring& name = *it;
        if (name.compare(0, first.size(), first) != 0) break;
        // The size test comes first so that a name longer than the remaining text is dropped
        // without a comparison: "COMMUNITY" has 9 characters and cannot fit the 8 of "COMPANY.".
        // The names are compared with the upper-cased copy, so a name put into the set in lower
        // case never matches.
        if (name.size() <= upper.size() && upper.compare(0, name.size(), name) == 0 &&
            isNameLength(name.size()))
            found(static_cast<unsigned>(name.size()));
    }
}

}  // namespace

// The strings are copied, so the pointers in extra need to be valid only during the call, and none
// may be null. An extra name that is already built in adds nothing, as a set keeps one of each.
// The set's code-point order is what forEachNameAtStart relies on to find its names in one run,
// shortest first.
std::set<std::wstring> topLevelDomainSet(std::initializer_list<const wchar_t*> extra) {
    std::set<std::wstring> names(extra.begin(), extra.end());
    names.insert(std::begin(topLevelDomainNames), std::end(topLevelDomainNames));
    return names;
}

// Reports every name that fits, not just the longest, and does not look at the character after it.
// At the start of "community" this gives "co", "com" and "community"; it is left to the nodes that
// follow in the network to decide which of them leads to a full match.
void matchTopLevelDomain(const std::set<std::wstring>& names, const std::wstring& text,
                         unsigned pos, std::vector<NetworkPath::Point>& out) {
    const std::wstring_view rest = restFrom(text, pos);
    forEachNameAtStart(names, rest, [&](unsigned length) {
        NetworkPath::Point p;
        // Cut from the text itself and not from the upper-cased copy, so "Com" is reported as
        // "Com" although it was found as "COM".
        p.text = std::wstring(rest.substr(0, length));
        p.pos = pos;
        p.length = length;
        out.push_back(p);
    });
}

// Works in two coordinate systems: names are looked up in a copy without blanks, while pos and
// length of each Point refer to the original text. The length found in the copy therefore has to
// be turned back into a span of the original before it is stored.
void matchTopLevelDomainIgnoringBlanks(const std::set<std::wstring>& names,
                                       const std::wstring& text, unsigned pos,
                                       std::vector<NetworkPath::Point>& out) {
    const std::wstring_view rest = restFrom(text, pos);
    // No name is longer than this, so the blank-free characters after it cannot matter.
    std::wstring stripped;
    // The limit counts the characters kept, not those read, so a text with many blanks is read
    // further until 24 others are collected or it ends. Only L' ' is dropped; a tab or another
    // kind of space stays in and breaks up a name.
    for (size_t i = 0; i < rest.size() && stripped.size() < longestName; ++i) {
        if (rest[i] != L' ') stripped += rest[i];
    }
    // The lambda captures stripped and rest by reference. That holds because forEachNameAtStart
    // makes its calls before it returns and keeps no copy of the lambda.
    forEachNameAtStart(names, stripped, [&](unsigned length) {
        NetworkPath::Point p;
        p.text = stripped.substr(0, length);
        p.pos = pos;
        // Measures how much of the original text the name takes up. For "c om" the copy is "com":
        // the name "co" has 2 characters but spans "c o", so its length is 3, and "com" has 3
        // characters and a length of 4.
        p.length = string_matching_ignore_space(p.text, rest);
        // Equal lengths mean that no blank was skipped, so "com" written in one piece costs 0. Any
        // skipped blanks cost 1 in total, whether one or several, which sets a spaced-out reading
        // apart from a plain one.
        p.cost = p.length == length ? 0.0f : 1.0f;
        out.push_back(p);
    });
}

}  // namespace OMNA
