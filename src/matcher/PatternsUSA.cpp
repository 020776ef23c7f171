// The USA pattern rows: every list of the USA matcher in the order it is filled, composed from
// the named pieces and the USA country, state and street tables.
#include "matcher/PatternsUSA.h"

#include "matcher/PatternMatcherUSA.h"
#include "matcher/PatternPieces.h"
#include "model/Characters.h"

namespace OMNA {

// Builds the ordered table of regular-expression rows that a USA matcher is loaded from. Word
// tables are widened into alternations covering several letter cases, then spliced with digit,
// letter and phone pieces into complete patterns. Each row carries the address of the list in the
// given matcher that it belongs to, plus the pattern and, for correction rows, the replacement
// text. The rows are gathered in three batches: URL corrections, the shared pair rows, then the
// patterns that recognise addresses, numbers and words. The tables are pasted in as pattern
// source, so a change to one changes every pattern built from it.
const wchar_t COUNTRY_LIST[] =
    LR"(Afghanistan|Albania|Algeria|American Samoa|Andorra|Angola|Anguilla|Antigua and Barbuda|Argentina|Armenia|Aruba|Australia|Austria|Azerbaijan|Bahamas|Bahrain|Bangladesh|Barbados|Belarus|Belgium|Belize|Benin|Bermuda|Bhutan|Bolivia|Bosnia-Herzegovina|Botswana|Bouvet Island|Brazil|Brunei|Bulgaria|Burkina Faso|Burundi|Cambodia|Cameroon|Canada|Cape Verde|Cayman Islands|Central African Republic|Chad|Chile|China|Christmas Island|Cocos (Keeling) Islands|Colombia|Comoros|Congo, Democratic Republic of the (Zaire)|Congo, Republic of|Cook Islands|Costa Rica|Croatia|Cuba|Cyprus|Czech Republic|Denmark|Djibouti|Dominica|Dominican Republic|Ecuador|Egypt|El Salvador|Equatorial Guinea|Eritrea|Estonia|Ethiopia|Falkland Islands|Faroe Islands|Fiji|Finland|France|French Guiana|Gabon|Gambia|Georgia|Germany|Ghana|Gibraltar|Greece|Greenland|Grenada|Guadeloupe (French)|Guam (USA)|Guatemala|Guinea|Guinea Bissau|Guyana|Haiti|Holy See|Honduras|Hong Kong|Hungary|Iceland|India|Indonesia|Iran|Iraq|Ireland|Israel|Italy|Ivory Coast (Cote D`Ivoire)|Jamaica|Japan|Jordan|Kazakhstan|Kenya|Kiribati|Kuwait|Kyrgyzstan|Laos|Latvia|Lebanon|Lesotho|Liberia|Libya|Liechtenstein|Lithuania|Luxembourg|Macau|Macedonia|Madagascar|Malawi|Malaysia|Maldives|Mali|Malta|Marshall Islands|Martinique (French)|Mauritania|Mauritius|Mayotte|Mexico|Micronesia|Moldova|Monaco|Mongolia|Montenegro|Montserrat|Morocco|Mozambique|Myanmar|Namibia|Nauru|Nepal|Netherlands|Netherlands Antilles|New Caledonia (French)|New Zealand|Nicaragua|Niger|Nigeria|Niue|Norfolk Island|North Korea|Northern Mariana Islands|Norway|Oman|Pakistan|Palau|Panama|Papua New Guinea|Paraguay|Peru|Philippines|Pitcairn Island|Poland|Polynesia (French)|Portugal|Puerto Rico|Qatar|Reunion|Romania|Russia|Rwanda|Saint Helena|Saint Kitts and Nevis|Saint Lucia|Saint Pierre and Miquelon|Saint Vincent and Grenadines|Samoa|San Marino|Sao Tome and Principe|Saudi Arabia|Senegal|Serbia|Seychelles|Sierra Leone|Singapore|Slovakia|Slovenia|Solomon Islands|Somalia|South Africa|South Georgia and South Sandwich Islands|South Korea|South Sudan|Spain|Sri Lanka|Sudan|Suriname|Svalbard and Jan Mayen Islands|Swaziland|Sweden|Switzerland|Syria|Taiwan|Tajikistan|Tanzania|Thailand|Timor-Leste (East Timor)|Togo|Tokelau|Tonga|Trinidad and Tobago|Tunisia|Turkey|Turkmenistan|Turks and Caicos Islands|Tuvalu|Uganda|Ukraine|United Arab Emirates|United Kingdom|United States|Uruguay|Uzbekistan|Vanuatu|Venezuela|Vietnam|Virgin Islands|Wallis and Futuna Islands|Yemen|Zambia|Zimbabwe|USA|U.S.A|UK|Korea)";

// Full names only. patternRowsUSA adds this text as written, in upper case and in lower case, so
// "New York", "NEW YORK" and "new york" are separate alternatives, while a mixture such as "New
// york" is not among them. The space in a two-word name is matched literally, as exactly one
// space. The federal district has no entry here; it is reached through DC in the code table and
// the dotted forms in the abbreviation table.
const wchar_t STATE_LIST[] =
    LR"(Alabama|Alaska|Arizona|Arkansas|California|Colorado|Connecticut|Delaware|Florida|Georgia|Hawaii|Idaho|Illinois|Indiana|Iowa|Kansas|Kentucky|Louisiana|Maine|Maryland|Massachusetts|Michigan|Minnesota|Mississippi|Missouri|Montana|Nebraska|Nevada|New Hampshire|New Jersey|New Mexico|New York|North Carolina|North Dakota|Ohio|Oklahoma|Oregon|Pennsylvania|Rhode Island|South Carolina|South Dakota|Tennessee|Texas|Utah|Vermont|Virginia|Washington|West Virginia|Wisconsin|Wyoming)";

// These codes go into the state alternation in upper case only, unlike the full names.
// Lower-casing them would turn ordinary words such as "in", "or", "me", "hi" and "ok" into states,
// and "in" is also one of the words in the preposition row.
const wchar_t STATE_CODE_LIST[] =
    LR"(AL|AK|AZ|AR|CA|CO|CT|DE|DC|FL|GA|HI|ID|IL|IN|IA|KS|KY|LA|ME|MD|MA|MI|MN|MS|MO|MT|NE|NV|NH|NJ|NM|NY|NC|ND|OH|OK|PA|RI|SC|SD|TN|TX|UT|VT|VA|WA|WV|WI|WY)";

// A dot that belongs to an abbreviation is escaped, because an unescaped one would match any
// character: "Cal\." needs a real dot after "Cal". The raw string lets the backslash be written
// once. An upper-case copy is made as well, which leaves these escapes intact since a backslash
// here stands only before a dot; a letter escape such as \d would change its meaning to \D. Names
// also found in the full-name table, such as Ohio and Texas, add nothing new and do no harm.
const wchar_t STATE_ABBR_LIST[] =
    LR"(Alaska|Alas\.|Ariz\.|Az\.|Ark\.|Calif\.|Ca\.|Cal\.|Colo\.|Col\.|Conn\.|Ct\.|Del\.|De\.|D\.C\.|Wash\.D\.C\.|Fla\.|Fl\.|Flor\.|Ga\.|Hawaii|H\.I\.|Idaho|Id\.|Ill\.|Il\.|Ills\.|Ill's|Ind\.|In\.|Iowa|Ia\.|Ioa\.|Kans\.|Kan\.|Ks\.|Ka\.|Ky\.|Ken\.|Kent\.|La\.|Maine|Me\.|Md\.|Mass\.|Mich\.|Minn\.|Mn\.|Miss\.|Mo\.|Mont\.|Nebr\.|Neb\.|Nev\.|Nv\.|N\.H\.|N\.J\.|N\. Mex\.|N\.M\.|New M\.|N\.Y\.|N\. York|N\.C\.|N\. Car\.|N\. Dak\.|N\.D\.|NoDak|Ohio|Oh\.|Okla\.|Ok\.|Oreg\.|Ore\.|Or\.|Pa\.|Penn\.|Penna\.|R\.I\.|R\.I&P\.P\.|R\.Isl\.|S\.C\.|S\. Car\.|S\. Dak\.|S\.D\.|SoDak|Tenn\.|Tex\.|Texas|Tx\.|Utah|Ut\.|Vt\.|Va\.|Virg\.|Wash\.|Wa\.|Wn\.|W\. Va\.|W\.Va\.|W\.V\.|W\. Virg\.|Wis\.|Wi\.|Wisc\.|Wyo\.|Wyo\.|Wy\.|A\.S\.|Guam|M\.P\.|P\.R\.|V\.I\.|U\.S\.V\.I\.)";

// Unlike the other tables this one is separated by spaces, and streetAlternation turns it into an
// alternation. Write a new word in capitals, since its first letter is kept as it stands, and put
// exactly one space between words: two in a row produce an empty word, on which the splitting code
// throws. Long and short forms are separate entries, so "AVENUE" does not bring "AVE" with it.
// Words are not escaped, so a character with a meaning in regular expressions would act as one.
const wchar_t STREET_WORDS[] =
    LR"(ALLEY ALLEE ALY ALLY ANEX ANX ANNEX ANNX ARCADE ARC AVENUE AV AVE AVEN AVENU AVN AVNUE BAYOU BAYOO BYU BEACH BCH BEND BND BLUFF BLF BLUF BLUFFS BLFS BOT BTM BOTTM BOULEVARD BLVD BOUL BOULV BRANCH BR BRNCH BRIDGE BRDGE BRG BROOK BRK BROOKS BRKS BURG BG BURGS BGS BYPASS BYP BYPA BYPAS BYPS CAMP CP CMP CANYON CANYN CYN CNYN CAPE CPE CAUSEWAY CSWY CAUSWA CEN CTR CENT CENTR CENTRE CNTER CNTR CTRS CIRCLE CIR CIRC CIRCL CRCL CRCLE CIRCLES CIRS CLIFF CLF CLIFFS CLFS CLUB CLB CMN COMMONS CMNS CORNER COR CORNERS CORS COURSE CRSE COURT CT COURTS CTS COVE COVES CVS CREEK CRK CRESCENT CRES CRSENT CRSNT CREST CRST CROSSING XING CRSSNG CROSSROAD XRD CROSSROADS XRDS CURVE CURV DALE DL DAM DM DIVIDE DIV DV DVD DRIVE DR DRIV DRV DRIVES DRS ESTATE EST ESTATES ESTS EXPRESSWAY EXPY EXPR EXPRESS EXPW EXTN EXTNSN EXTENSIONS EXTS FALL FALLS FLS FERRY FRRY FIELD FLD FIELDS FLDS FLAT FLT FLATS FLTS FORD FRD FORDS FRDS FOREST FRST FORESTS FORGE FORG FRG FORGES FRGS FORK FRK FORKS FRKS FT FRT FREEWAY FWY FREEWY FRWAY FRWY GARDEN GDN GARDN GRDEN GRDN GARDENS GDNS GRDNS GATEWAY GTWY GATEWY GATWAY GTWAY GLEN GLN GLENS GLNS GRN GRNS GROVE GROV GRV GROVES GRVS HARBOR HARB HBR HARBR HRBOR HARBORS HBRS HAVEN HVN HEIGHTS HT HTS HIGHWAY HWY HIGHWY HIWAY HIWY HWAY HILL HL HILLS HLS HOLLOW HLLW HOLW HOLLOWS HOLWS INLET INLT ISLAND IS ISLND ISLANDS ISS ISLNDS ISLE ISLES JUNCTION JCT JCTION JCTN JUNCTN JUNCTON JUNCTIONS JCTNS JCTS KEY KY KEYS KYS KNOLL KNL KNOL KNOLLS KNLS LAKE LK LAKES LKS LAND LANDING LNDG LNDNG LANE LN LIGHT LGT LIGHTS LGTS LOAF LF LOCK LCK LOCKS LCKS LODGE LDG LDGE LODG LOOP LOOPS MALL MANOR MNR MANORS MNRS MEADOW MDW MEADOWS MDWS MEDOWS MEWS MILL ML MILLS MLS MISSION MISSN MSN MSSN MOTORWAY MTWY MOUNT MNT MT MNTAIN MTN MNTN MOUNTIN MTIN MOUNTAINS MNTNS MTNS NECK NCK ORCHARD ORCH ORCHRD OVAL OVL OVERPASS OPAS PARK PRK PARKS PARKWAY PKWY PARKWY PKWAY PKY PARKWAYS PKWYS PASS PASSAGE PSGE PATH PATHS PIKE PIKES PINE PNE PINES PNES PLACE PL PLAIN PLN PLAINS PLNS PLAZA PLZ PLZA POINT PT POINTS PTS PORT PRT PORTS PRTS PRAIRIE PR PRR RADIAL RAD RADL RADIEL RAMP RANCH RNCH RANCHES RNCHS RAPID RPD RAPIDS RPDS REST RST RIDGE RDG RDGE RIDGES RDGS RIVER RIV RVR RIVR ROAD RD ROADS RDS ROUTE RTE ROW RUN SHOAL SHL SHOALS SHLS SHORE SHOAR SHR SHORES SHOARS SHRS SKYWAY SKWY SPRING SPG SPNG SPRNG SPRINGS SPGS SPNGS SPRNGS SPUR SPURS SQUARE SQ SQR SQRE SQU SQUARES SQRS SQS STATION STA STATN STN STRAVENUE STRA STRAV STRAVEN STRAVN STRVN STRVNUE STREAM STRM STREME STREET ST STRT STR STREETS STS SUMMIT SMT SUMIT SUMITT TERRACE TER TERR THROUGHWAY TRWY TRACE TRCE TRACES TRACK TRAK TRACKS TRK TRKS TRAFFICWAY TRFY TRAIL TRL TRAILS TRLS TRAILER TRLR TRLRS TUNNEL TUNEL TUNL TUNLS TUNNELS TUNNL TURNPIKE TRNPK TPKE TURNPK UNDERPASS UPAS UNION UN UNIONS UNS VALLEY VLY VALLY VLLY VALLEYS VLYS VIADUCT VDCT VIA VIADCT VIEW VW VIEWS VWS VILLAGE VILL VLG VILLAG VILLG VILLIAGE VILLAGES VLGS VILLE VL VISTA VIS VIST VST VSTA WALK WALKS WALL WAY WY WAYS WELL WL WELLS WLS SUITE STE BLDG)";

namespace {

// Each street word as written and with all but its first letter in lower case, then the
// lower-case words that are found too.
std::wstring streetAlternation() {
    // Grows by two alternatives per word, each followed by a bar, so between passes it ends in an
    // open bar that the return statement has to close.
    std::wstring alternation;
    // A string object is needed for find and substr; the table itself is a plain array.
    const std::wstring words = STREET_WORDS;
    // The for statement has no step of its own because the next start depends on where the current
    // word ends. An empty table gives no pass at all, leaving just the fixed lower-case words.
    for (std::size_t start = 0; start < words.size();) {
        // The search begins at the word's first letter, so it finds the space that closes this
        // word. If start were already on a space, end would equal start and the word would be
        // empty.
        std::size_t end = words.find(L' ', start);
        // The last word has no space after it. Without this correction end would stay npos, and
        // end + 1 would wrap round to 0, sending the loop back to the first word for ever.
        if (end == std::wstring::npos) end = words.size();
        // substr takes a length, not an end position, hence the subtraction. The closing space is
        // left out; otherwise it would become part of the pattern and the word would match only
        // with a space after it.
        const std::wstring word = words.substr(start, end - start);
        // "AVENUE" adds "AVENUE|Avenue|". A one-letter word would add the same letter twice, which
        // is harmless, because substr(1) at the very end of a string yields an empty string. On an
        // empty word substr(1) lies past the end and throws std::out_of_range.
        alternation += compose({word, L"|", word.substr(0, 1), asciiLower(word.substr(1)), L"|"});
        // Steps over the separating space. After the last word start becomes the table size plus
        // one, which fails the loop test.
        start = end + 1;
    }
    // The fixed words close the bar left by the loop; with nothing behind it the alternation would
    // end in an empty alternative that matches no text at all. Only these words get an entirely
    // lower-case form. Short forms may precede longer ones because the street pattern forbids a
    // letter after the word: on "STRT" the alternative "ST" matches first, the following R rejects
    // it, and the engine goes on to "STRT".
    return alternation + L"avenue|boulevard|drive|expressway|road|rd|roads|street|st.|bldg";
}

// Adds a batch to the end of rows and keeps its order, so the order of the calls fixes the order
// of the batches. The batch is taken by value, which gives the function its own copy to empty; the
// caller's rows are never touched through it. An empty batch changes nothing.
void append(std::vector<PatternRow>& rows, std::vector<PatternRow> more) {
    // The reference must not be const, or std::move would yield a const row and the strings could
    // not be moved out of it. Growing rows may relocate its elements, but the reference points
    // into the separate batch and stays valid.
    for (PatternRow& row : more)
        rows.push_back(std::move(row));
}

}  // namespace

// Returns the rows instead of filling the lists here. Because the rows are made from addresses of
// members of m, they belong to that one matcher, which must still exist when they are used. The
// shared texts are built first, since several patterns take them in. A recognising row has two
// parts, list and pattern; a correction row has the replacement as a third. To add a pattern,
// place it beside the others of its list, at the position where it should be tried or applied
// relative to them.
std::vector<PatternRow> patternRowsUSA(PatternMatcherUSA& m) {
    // Used in two places, the URL pattern without a scheme and the domain-ending pattern, so both
    // accept the same endings. Each puts it in parentheses after a dot, so the text must be
    // alternatives joined by bars, without an empty one; an empty alternative would let a bare dot
    // pass as a domain ending.
    const std::wstring tld = topLevelDomainList();
    // Added beside the list as supplied, which covers two spellings of an ending but not mixtures
    // of them. Lower-casing works on pattern text, so the list must not contain escapes whose
    // meaning depends on case, such as \S.
    const std::wstring lowerTld = asciiLower(tld);
    // The second phone-candidate pattern places a question mark directly after this text. It
    // therefore has to be one closed group: the mark then makes the whole keyword optional,
    // whereas after a bare list it would apply only to the last character.
    const std::wstring keywords = phoneKeywordGroup();
    // Names are added as written and in capitals, not in lower case, so "turkey" and "china" as
    // common nouns gain no alternative. The table has no bar at either end, which keeps an empty
    // alternative out of the join. A name that begins another may come first when a letter follows
    // it: on "Dominican Republic" the alternative "Dominica" is rejected by the n behind it, and
    // the longer name is tried next.
    const std::wstring countries = compose({COUNTRY_LIST, L"|", asciiUpper(COUNTRY_LIST)});
    // Full names come first in three letter cases, then the codes, then the abbreviations in two.
    // The order decides what is taken when several fit: on "CA." the code "CA" is tried before the
    // upper-cased "CA\." and, as a dot is no letter, it is accepted without the dot, while "Ca."
    // is matched with its dot. Every bar between the parts is needed, or the last entry of one
    // would fuse with the first of the next.
    const std::wstring states =
        compose({STATE_LIST, L"|", asciiUpper(STATE_LIST), L"|", asciiLower(STATE_LIST), L"|",
                 STATE_CODE_LIST, L"|", STATE_ABBR_LIST, L"|", asciiUpper(STATE_ABBR_LIST)});

    std::vector<PatternRow> rows = {
        // urlOutputPairs
        {&m.urlOutputPairs, LR"(^([hH][tT]{2}[pP][sS]?):([lI1i/vV]{2}|[HU]))", LR"($1://)"},
        {&m.urlOutputPairs, LR"(^([hb]?)tm([sS]?):([lI1i/vV]{2}|[HU]))", LR"(http$2://)"},
        {&m.urlOutputPairs, LR"(^h\w{1,2}p(s?)(:[lI1i/vV]{2}|[d49jJ][lI1i/]))", LR"(http$1://)"},
        {&m.urlOutputPairs, LR"(^ht\w{2}[lI1i/vV]{1,2})", LR"(http://)"},
        {&m.urlOutputPairs, LR"(^h\w{2,3}/{2})", LR"(http://)"},
        {&m.urlOutputPairs, LR"(^htt[pgq9jJd4]{2}:?([lI1i/]{1,2}|[HU]))", LR"(http://)"},
        {&m.urlOutputPairs, LR"(((?<=/)|^)([wW])([wW][tI1l/]?){2}\.)", LR"($2$2$2.)"},
        {&m.urlOutputPairs, LR"(((?<=/)|^)([wW])[tI1l/LxstnNmvwVW]{2,3}\.)", LR"($2$2$2.)"},
        // A w read as 'uj' three times is still www.
        {&m.urlOutputPairs, LR"(((?<=/)|^)(?:([wW])|[uU][jJ)]){3}\.)", L"(?2$2$2$2:www)."},
        {&m.urlOutputPairs,
         LR"(((?<=/)|^)(?:[)(cClLvxst一-]){1,3}([wW])([)(cCwWlLvxst一-]){2,3}\.)", LR"($2$2$2.)"},
        {&m.urlOutputPairs,
         LR"(((?<=/)|^)(?:[)(cClLvxst一-]){2,3}([wW])([)(cCwWlLvxst一-]){1,3}\.)", LR"($2$2$2.)"},
        {&m.urlOutputPairs, LR"(((?<=/)|^)(?:[)(cClLvxst一-]){4,6}([wW])\.)", LR"($2$2$2.)"},
        {&m.urlOutputPairs, LR"(((?<=/)|^)v{1,3}w?v{1,3}\.)", LR"(www.)"},
        {&m.urlOutputPairs,
         LR"(((?<=/)|^)(v[nacClL()一-]|wv?|vw|[xs一-]v|v[xs一-]|\\v|\\n){2,3}v?\.)", LR"(www.)"},
        {&m.urlOutputPairs, LR"(((?<=/)|^)(([vrts一-]w){2}|(w[vr一-]))\.)", LR"(www.)"},
        // Two dash-like characters are no w-like pair: runs of dashes stay as they are.
        {&m.urlOutputPairs, LR"(((?<=/)|^)((?![-一]{2})[vrts一-]{2}|w){3}.)", LR"(www.)"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0]([nNlIitoO0rdcC()]{2}|rn)((?=/)|$))", LR"(.com)"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0](n?d|rN|ln[l/Ii]))", LR"(.com/)"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0]([Nn][TtilIcC()]/|[TtilIcC()][Nn])[J/])", LR"(.com/)"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0][nH][\)l1Ii]((?=/)|$))", LR"(.com)"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0](LN|NL|nz)((?=/)|$))", LR"(.com)"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0]m((?=/)|$))", LR"(.com)"},
        {&m.urlOutputPairs, LR"([c(][oO0]m((?=/)|$))", LR"(com)"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0]m[lI1])", LR"(.com/)"},
        {&m.urlOutputPairs, LR"(\.[c(][oO0]\.[i\]]p)", LR"(.co.jp)"},
        {&m.urlOutputPairs, LR"(\.[C(][oO0]([NlIitcC()]{2})((?=/)|$))", LR"(.COM)"},
        {&m.urlOutputPairs, LR"(\.[C(][oO0]([Nn][TtilI]|[TtilI][Nn])[J/])", LR"(.COM/)"},
        {&m.urlOutputPairs, LR"(\.[C(][oO0]N[\)l1Ii]((?=/)|$))", LR"(.COM)"},
        {&m.urlOutputPairs, LR"(\.[C(][oO0][NLD]{2}((?=/)|$))", LR"(.COM)"},
        {&m.urlOutputPairs, LR"(\.[C(][oO0]M((?=/)|$))", LR"(.COM)"},
        {&m.urlOutputPairs, LR"([C(][oO0]M((?=/)|$))", LR"(COM)"},
        {&m.urlOutputPairs, LR"(\.[cC(][oO0](M[lI1]|[l1iI]?[wW]|n[vV]))", LR"(.com/)"},
        {&m.urlOutputPairs, LR"((?<=[0-9])([ap])rn)", LR"($1m)"},
    };
    // Receives the same matcher, so its rows belong with the ones built here. The call stands
    // between the two literal batches on purpose of order: its rows follow the URL corrections and
    // precede the recognising patterns, and any that share a list with them keep that relation.
    append(rows, measureAndOtherPairRows(m));
    // A repeat count often opens the piece after a named one, so each named piece must be a single
    // class or group for the count to cover it. Lookarounds check neighbours without consuming
    // them and keep a match from being cut out of a longer number: the street-number row takes
    // "1234" but no part of "123456". The row for nine-digit postal codes allows a state and a
    // country directly against the digits, as in "NY12345-6789USA". In the second number-word row
    // two plain digits suffice, so "1-2" matches.
    append(
        rows,
        {
            // emailRegexes
            // Equivalent to the written form, which backtracks exponentially on runs of '-'.
            {&m.emailRegexes, emailAddressPattern(LR"(\.、。一)")},
            // emailFallbackRegexes
            {&m.emailFallbackRegexes,
             LR"(([a-z]+[\.、。一-])*[a-z]+[@0OQ]([a-z]+[\.、。一-])+[a-z]+)"},
            // urlRegexes
            {&m.urlRegexes,
             LR"((([Hh]ttp[sS]?|HTTP[sS]?)://|(www|WWW)\.)(([\[\](]|[a-zA-Z0-9/.、。_!*)&=$?#-])*:([\[\](]|[a-zA-Z0-9/.、。_!*)&=$?#-])*@)?[-一\[\](a-zA-Z0-9/.、。_!*)&=$?#~-]+[a-zA-Z0-9/.、。_!*()&=$?#-](:\d+)?(/([\[\](a-zA-Z0-9/.、。_!*)&=$?#~-]*(\?\S+)?)?)?)"},
            {&m.urlRegexes,
             compose(
                 {LR"(^([\[\](]|[a-zA-Z0-9/_!*)&=$?#-])+[-一\[\]a-zA-Z0-9/.、。_!*()&=$?#~-]+\.()",
                  tld, L"|", lowerTld,
                  LR"()(:\d+)?(/([\[\]a-zA-Z0-9.、。_!*()&=$?#~-]*(\?\S+)?)?)?$)"})},
            // httpRegexes
            {&m.httpRegexes, LR"(^([Hh]ttp[sS]?|HTTP[sS]?)://)"},
            // topLevelDomainRegexes
            {&m.topLevelDomainRegexes,
             compose({LR"([\.、。]()", tld, L"|", lowerTld,
                      LR"()(?=(:\d+)?(/([\[\]()a-zA-Z0-9/.、。_:!*&=$?#~-]*(\?\S+)?)?)?$))"})},
            // macRegexes
            {&m.macRegexes,
             LR"(((([0-9a-fA-F]|([lI/i\[\]\\])){2})[.-:]){5}(([0-9a-fA-F]|([lI/i\[\]\\])){2}))"},
            {&m.macRegexes,
             LR"(((([0-9a-fA-F]|([lI/i\[\]\\])){4})[.-:]){2}(([0-9a-fA-F]|([lI/i\[\]\\])){4}))"},
            // phoneRegexes
            {&m.phoneRegexes, LR"(\(?[0-9]{5}\)?[0-9]{8})"},
            {&m.phoneRegexes, LR"(\+[0-9]{2}[-]?[0-9]{2,3}[-]?[0-9]{8}[-]?[0-9]{4})"},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)[(]?)", OCR_DIGIT_2_9, OCR_DIGIT,
                      LR"({2}[)]?[-一.·]?((\()", OCR_DIGIT_2_9, OCR_DIGIT, LR"({2}\))|()",
                      OCR_DIGIT_2_9, OCR_DIGIT, LR"({2}\)?))[-一.·])", OCR_DIGIT,
                      LR"({4}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)[(]?)", OCR_DIGIT, LR"({2,3}[)]?[-一.·]?((\()",
                      OCR_DIGIT, LR"({3,4}\))|()", OCR_DIGIT, LR"({3,4}\)?))[-一.·])", OCR_DIGIT,
                      LR"({4,5}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)[(]?)", OCR_DIGIT, LR"({3,4}[)]?[-一.·])", OCR_DIGIT,
                      LR"({6,7}((?=[^0-9)一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\(?[+÷]?)", OCR_DIGIT, LR"({1,4}[)]?[-一.·]?((\()",
                      OCR_DIGIT, LR"(\))|()", OCR_DIGIT, LR"(\)?))[-一.·]?)", OCR_DIGIT,
                      LR"({3,4}[-一.·])", OCR_DIGIT, LR"({4}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\(?[+÷]?)", OCR_DIGIT, LR"({1,4}[)]?[-一.·]?((\()",
                      OCR_DIGIT, LR"({2}\))|()", OCR_DIGIT, LR"({2}\)?))[-一.·]?)", OCR_DIGIT,
                      LR"({2,4}[-一.·])", OCR_DIGIT, LR"({4}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\(?[+÷]?)", OCR_DIGIT, LR"({1,4}[)]?[-一.·]?((\()",
                      OCR_DIGIT, LR"({3,4}\))|()", OCR_DIGIT, LR"({3,4}\)?))[-一.·]?)", OCR_DIGIT,
                      LR"({1,4}[-一.·])", OCR_DIGIT, LR"({4}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes, compose({LR"(((?<![0-9一-])|^)\(?[+÷]?)", OCR_DIGIT,
                                       LR"({3}[)]?[-一.·]?((\()", OCR_DIGIT, LR"(\))|()", OCR_DIGIT,
                                       LR"(\)?))[-一.·])", OCR_DIGIT, LR"({7}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes, compose({LR"(((?<![0-9一-])|^)\(?[+÷]?)", OCR_DIGIT_1_9, OCR_DIGIT,
                                       LR"({1,2}[)]?[-一.·]?((\()", OCR_DIGIT, LR"({2}\))|()",
                                       OCR_DIGIT, LR"({2}\)?))[-一.·]?)", OCR_DIGIT,
                                       LR"({4}[-一.·])", OCR_DIGIT, LR"({4}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes, compose({LR"(((?<![0-9-])|^)\(?[+÷]?)", OCR_DIGIT_1_9, OCR_DIGIT,
                                       LR"({0,3}[)]?[-.·]?\()", OCR_DIGIT, LR"({1}\)[-.·]?)",
                                       OCR_DIGIT, LR"({2,4}[-.·]?)", OCR_DIGIT, LR"({3,4}[-.·])",
                                       OCR_DIGIT, LR"({3,4}((?=[^0-9-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\(?[+÷]?)", OCR_DIGIT, LR"({3}[)]?[-一.·]?((\()",
                      OCR_DIGIT, LR"({4}\))|()", OCR_DIGIT, LR"({4}\)?))[-一.·]?)", OCR_DIGIT,
                      LR"({4}[-一.·])", OCR_DIGIT, LR"({2}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\(?[+÷]?)", OCR_DIGIT, LR"({1,4}[)]?[-一.·]?((\()",
                      OCR_DIGIT, LR"({2,4}\))|()", OCR_DIGIT, LR"({2,4}\)?))[-一.·]?)", OCR_DIGIT,
                      LR"({2,4}[-一.·])", OCR_DIGIT, LR"({2,4}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\(?[+÷]?)", OCR_DIGIT, LR"({3,4}[)]?[-一.·]?((\()",
                      OCR_DIGIT, LR"({8,9}\))|()", OCR_DIGIT, LR"({8,9}\)?))[-一.·])", OCR_DIGIT,
                      LR"({5,6}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)(\+?(\()", OCR_DIGIT, LR"({4}\)|)", OCR_DIGIT,
                      LR"({4}\)?)-?-?)?((\()", OCR_DIGIT, LR"({4}\)|)", OCR_DIGIT,
                      LR"({4}\)?)-?-?)?((()", OCR_DIGIT, LR"(){3}-?()", OCR_DIGIT, LR"(){4,5})|(()",
                      OCR_DIGIT, LR"(){4}-?()", OCR_DIGIT, LR"(){3,4}))((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes, compose({LR"(((?<![0-9一-])|^)\(\+?)", OCR_DIGIT, LR"({1}\))",
                                       OCR_DIGIT, LR"({8,15}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes, compose({LR"(((?<![0-9一-])|^)\(\+?)", OCR_DIGIT, LR"({2}\))",
                                       OCR_DIGIT, LR"({7,14}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes, compose({LR"(((?<![0-9一-])|^)\(\+?)", OCR_DIGIT, LR"({3}\))",
                                       OCR_DIGIT, LR"({6,13}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes, compose({LR"(((?<![0-9一-])|^)\(\+?)", OCR_DIGIT, LR"({4}\))",
                                       OCR_DIGIT, LR"({5,12}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\+?)", OCR_DIGIT, LR"({1,2}\()", OCR_DIGIT,
                      LR"({1,2}\))", OCR_DIGIT, LR"({6,12}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\+?)", OCR_DIGIT, LR"({1,2}\()", OCR_DIGIT,
                      LR"({3,4}\))", OCR_DIGIT, LR"({4,10}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\+?)", OCR_DIGIT, LR"({3,4}\()", OCR_DIGIT,
                      LR"({1,2}\))", OCR_DIGIT, LR"({4,10}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\+?)", OCR_DIGIT, LR"({3,4}\()", OCR_DIGIT,
                      LR"({3,4}\))", OCR_DIGIT, LR"({3,8}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes, compose({LR"(((?<![0-9一-])|^)\+?)", OCR_DIGIT, LR"({1}[-一.·])",
                                       OCR_DIGIT, LR"({8,15}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes, compose({LR"(((?<![0-9一-])|^)\+?)", OCR_DIGIT, LR"({2}[-一.·])",
                                       OCR_DIGIT, LR"({7,14}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes, compose({LR"(((?<![0-9一-])|^)\+?)", OCR_DIGIT, LR"({3}[-一.·])",
                                       OCR_DIGIT, LR"({6,13}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes, compose({LR"(((?<![0-9一-])|^)\+?)", OCR_DIGIT, LR"({4}[-一.·])",
                                       OCR_DIGIT, LR"({5,12}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\+?)", OCR_DIGIT, LR"({1,2}[-一.·])", OCR_DIGIT,
                      LR"({1,2}[-一.·])", OCR_DIGIT, LR"({6,12}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\+?)", OCR_DIGIT, LR"({1,2}[-一.·])", OCR_DIGIT,
                      LR"({3,4}[-一.·])", OCR_DIGIT, LR"({4,10}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\+?)", OCR_DIGIT, LR"({3,4}[-一.·])", OCR_DIGIT,
                      LR"({1,2}[-一.·])", OCR_DIGIT, LR"({4,10}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\+?)", OCR_DIGIT, LR"({3,4}[-一.·])", OCR_DIGIT,
                      LR"({3,4}[-一.·])", OCR_DIGIT, LR"({3,8}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^)\+)", OCR_DIGIT, LR"({9,16}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes, compose({LR"(((?<![0-9一-])|^))", OCR_DIGIT_2_9, OCR_DIGIT, LR"({2})",
                                       OCR_DIGIT_2_9, OCR_DIGIT, LR"({6}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose(
                 {LR"(((?<![0-9一-])|^)(([0oO@])(([2zZ])|(3)([1-3zZ[lIi\]\\])|([4<])(([1-4zZ<[lIi\]\\])|(9))|([5sS])([1-5sSzZ<[lIi\]\\])|(6)([1-4zZ<[lIi\]\\]))))",
                  OCR_DIGIT, LR"({7,8}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose(
                 {LR"(((?<![0-9一-])|^)(([0oO@])([1[lIi\]\\])(([0oO@])|([1[lIi\]\\])|([6-9sS]))))",
                  OCR_DIGIT, LR"({7,8}((?=[^0-9一-])|$))"})},
            {&m.phoneRegexes,
             compose({LR"(((?<![0-9一-])|^))", OCR_DIGIT, LR"({9,16}((?=[^0-9一-])|$))"})},
            // letterPhoneRegexes
            {&m.letterPhoneRegexes,
             compose({LR"(((?<![a-df-km-wyzA-DF-KM-WYZ0-9.一-])|^)\(?[+÷]?([0-9]){1,3}[)]?-?)",
                      OCR_DIGIT, LR"({2,3}[一-]?)", OCR_LETTER, LR"({3}[一-]?(()", OCR_LETTER,
                      LR"({4})|()", OCR_DIGIT, LR"({4}))((?=[^a-zA-Z0-9-:])|$))"})},
            {&m.letterPhoneRegexes,
             compose({LR"(((?<![a-df-km-wyzA-DF-KM-WYZ0-9.一-])|^)\(?[+÷]?([0-9]){2,3}[)]?-?)",
                      OCR_DIGIT, LR"({1,3}[一-]?)", OCR_LETTER, LR"({4}[一-]?(()", OCR_LETTER,
                      LR"({3})|()", OCR_DIGIT, LR"({3}))((?=[^a-zA-Z0-9-:])|$))"})},
            {&m.letterPhoneRegexes,
             compose({LR"(((?<![a-df-km-wyzA-DF-KM-WYZ0-9.一-])|^)\(?[+÷]?([0-9]){1,3}[)]?-)",
                      OCR_DIGIT, LR"({2,3}[一-](()", OCR_DIGIT, LR"({3,4})|()", OCR_DIGIT,
                      LR"({1})", OCR_LETTER, LR"({2,3})|()", OCR_DIGIT, LR"({2})", OCR_LETTER,
                      LR"({1,2}))[一-](()", OCR_LETTER, LR"({3,4})|()", OCR_DIGIT,
                      LR"({3,4}))((?=[^a-zA-Z0-9-:])|$))"})},
            {&m.letterPhoneRegexes,
             compose({LR"(((?<![a-df-km-wyzA-DF-KM-WYZ0-9.一-])|^)\(?[+÷]?([0-9]){2,3}[)]?-)",
                      OCR_DIGIT, LR"({1,3}[一-](()", OCR_DIGIT, LR"({3,4})|()", OCR_DIGIT,
                      LR"({2})", OCR_LETTER, LR"({1,2})|()", OCR_DIGIT, LR"({1})", OCR_LETTER,
                      LR"({2,3}))[一-](()", OCR_LETTER, LR"({3,4})|()", OCR_DIGIT,
                      LR"({3,4}))((?=[^a-zA-Z0-9-:])|$))"})},
            {&m.letterPhoneRegexes,
             compose({LR"(((?<![a-df-km-wyzA-DF-KM-WYZ0-9.一-])|^)\(?[+÷]?([0-9]){1,3}[)]?-?)",
                      OCR_DIGIT, LR"({2,3}[一-]?)", OCR_LETTER,
                      LR"({7,8}((?=[^a-zA-Z0-9-:])|$))"})},
            {&m.letterPhoneRegexes,
             compose({LR"(((?<![a-df-km-wyzA-DF-KM-WYZ0-9.一-])|^)\(?[+÷]?([0-9]){2,3}[)]?-?)",
                      OCR_DIGIT, LR"({1,3}[一-]?)", OCR_LETTER,
                      LR"({7,8}((?=[^a-zA-Z0-9-:])|$))"})},
            {&m.letterPhoneRegexes,
             compose({LR"(((?<![a-df-km-wyzA-DF-KM-WYZ0-9.一-])|^)\(?[+÷]?([0-9]){1,3}[)]?-?)",
                      OCR_DIGIT, LR"({2}[一-]?()", OCR_DIGIT, LR"({3}|)", OCR_LETTER,
                      LR"({3})[一-]?)", OCR_LETTER, LR"({4,5}((?=[^a-zA-Z0-9-:])|$))"})},
            {&m.letterPhoneRegexes,
             compose({LR"(((?<![a-df-km-wyzA-DF-KM-WYZ0-9.一-])|^)\(?[+÷]?([0-9]){1,3}[)]?-?)",
                      OCR_DIGIT, LR"({3}[一-]?()", OCR_DIGIT, LR"({2,3}|)", OCR_LETTER,
                      LR"({2,3})[一-]?)", OCR_LETTER, LR"({4,5}((?=[^a-zA-Z0-9-:])|$))"})},
            {&m.letterPhoneRegexes,
             compose({LR"(((?<![a-df-km-wyzA-DF-KM-WYZ0-9.一-])|^)\(?[+÷]?([0-9]){3}[)]?-?)",
                      OCR_DIGIT, LR"({1,3}[一-]?()", OCR_DIGIT, LR"({2}|)", OCR_LETTER,
                      LR"({2})[一-]?)", OCR_LETTER, LR"({4,5}((?=[^a-zA-Z0-9-:])|$))"})},
            {&m.letterPhoneRegexes,
             compose({LR"(((?<![a-df-km-wyzA-DF-KM-WYZ0-9.一-])|^)\(?[+÷]?([0-9]){3}[)]?-?)",
                      OCR_DIGIT, LR"({2,3}[一-]?()", OCR_DIGIT, LR"({1,2}|)", OCR_LETTER,
                      LR"({1,2})[一-]?)", OCR_LETTER, LR"({4,5}((?=[^a-zA-Z0-9-:])|$))"})},
            {&m.letterPhoneRegexes,
             compose({LR"(((?<![a-df-km-wyzA-DF-KM-WYZ0-9.一-])|^)\(?[+÷]?([0-9]){3}[)]?-?)",
                      OCR_DIGIT, LR"({2,3}[一-]?)", OCR_DIGIT, LR"({1,3}[一-]?)", OCR_LETTER,
                      LR"({4,5}((?=[^a-zA-Z0-9-:])|$))"})},
            {&m.letterPhoneRegexes,
             compose({LR"(((?<![a-df-km-wyzA-DF-KM-WYZ0-9.一-])|^)\(?[+÷]?([0-9]){2,3}[)]?-?)",
                      OCR_DIGIT, LR"({3}[一-]?)", OCR_DIGIT, LR"({1,3}[一-]?)", OCR_LETTER,
                      LR"({4,5}((?=[^a-zA-Z0-9-:])|$))"})},
            {&m.letterPhoneRegexes,
             compose({LR"(((?<![a-df-km-wyzA-DF-KM-WYZ0-9.一-])|^)\(?[+÷]?([0-9]){1,3}[)]?-?)",
                      OCR_DIGIT, LR"({1}[一-]?)", OCR_LETTER, LR"({5,6}(([一-]?)", OCR_LETTER,
                      LR"({3,4})|([-一.·])", OCR_DIGIT, LR"({3,4}))((?=[^a-zA-Z0-9-:])|$))"})},
            // zipPlusFourRegexes
            {&m.zipPlusFourRegexes, compose({LR"(((?<![-0-9.])))", OCR_DIGIT, LR"({5}[-.]?)",
                                             OCR_DIGIT, LR"({4}((?=[^0-9一-])|$))"})},
            // numberWordRegexes
            {&m.numberWordRegexes, compose({LR"(((?<![-一.])|^)(\+?)", OCR_NUMBER_DIGIT,
                                            LR"([-一.,/]?){2,})", OCR_NUMBER_DIGIT, LR"([.,]?)"})},
            {&m.numberWordRegexes, LR"(((?<![-一.])|^)(\+?([0-9])[-一.,/]?){1,}([0-9])[.,]?)"},
            // phoneCandidateRegexes
            // Equivalent to the written form, which backtracks exponentially on a run of phone
            // characters that fails at its end.
            {&m.phoneCandidateRegexes, phoneCandidateWholeText(OCR_PHONE_CHAR)},
            {&m.phoneCandidateRegexes, compose({LR"(^(\+?)", OCR_PHONE_CHAR, LR"([-一.]?)+)",
                                                OCR_PHONE_CHAR, keywords, L"?[.,]?"})},
            // emailLabelRegexes
            {&m.emailLabelRegexes, LR"((^[eE]-?(mail|MAIL|Mail)[:._]?)|(^E[.:_-]))"},
            // countryRegexes
            {&m.countryRegexes,
             compose({LR"(((?<![a-zA-Z])|^)()", countries, LR"()((?![a-zA-Z])|$))"})},
            // stateRegexes
            {&m.stateRegexes, compose({LR"(((?<![a-zA-Z])|^)()", states, LR"()((?![a-zA-Z])|$))"})},
            // zipCodeRegexes
            {&m.zipCodeRegexes,
             compose({LR"(((?<![0-9-).,])|^)()", states, LR"()?)", OCR_DIGIT, LR"({5}-)", OCR_DIGIT,
                      LR"({4}()", countries, LR"()?((?=[^0-9a-zA-Z一-])|$))"})},
            // streetRegexes
            {&m.streetRegexes,
             compose({LR"(((?<![a-zA-Z])|^)()", streetAlternation(), LR"()((?![a-zA-Z])|$))"})},
            // streetNumRegexes
            {&m.streetNumRegexes, LR"((^)[0-9]{3,5}((?![0-9oO@sSzZ<!lIi\[\]\\().,/~一-])|$))"},
            // prepositionRegexes
            {&m.prepositionRegexes, LR"(((?<![a-zA-Z])|^)(at|for|in|of|on)((?![a-zA-Z])|$))"},
            // conjunctionRegexes
            {&m.conjunctionRegexes, LR"(((?<![a-zA-Z])|^)(and|as)((?![a-zA-Z])|$))"},
        });
    // Nothing is sorted, merged or checked for duplicates on the way out; the sequence is exactly
    // the one in which the three batches were appended.
    return rows;
}

}  // namespace OMNA
