// Keyword tables and fixed word lists of the Korean address detector. The lists are
// constants local to each source that includes this, so their short names stay out of the
// library's symbols.
#ifndef OMNA_POSTPROCESSING_ADDRESS_TABLES_KOREA_H
#define OMNA_POSTPROCESSING_ADDRESS_TABLES_KOREA_H

#include <array>
#include <string_view>

#include "postprocessing/AddressDetectorKorea.h"

namespace OMNA {

// The fifteen keyword tables, filled anew for each detector.
std::array<AddressLvInfo, 15> koreanAddressLevelTables();

// Readings of 특별 (special city) that the start search corrects before a 시 when a
// province or city name has already been found.
constexpr std::array<std::wstring_view, 6> specialCityReadingsNearName = {
    L"\uD2B9\uBCC4", L"\uD1A1\uBCC4", L"\uD2B9\uBCCD",   // 특별 톡별 특볍
    L"\uB975\uBCCD", L"\uB975\uBCC4", L"\uB729\uBCCD"};  // 륵볍 륵별 뜩볍
// Readings of 특별 that begin an address two syllables before a 시.
constexpr std::array<std::wstring_view, 4> specialCityReadings = {
    L"\uD2B9\uBCC4", L"\uD1A1\uBCC4", L"\uD2B9\uBCCD", L"\uB975\uBCCD"};  // 특별 톡별 특볍 륵볍
constexpr std::wstring_view specialCity = L"\uD2B9\uBCC4";                // 특별
constexpr std::wstring_view seoul = L"\uC11C\uC6B8";                      // 서울
constexpr std::wstring_view metropolitan = L"\uAD11\uC5ED";               // 광역
constexpr std::wstring_view selfGoverning = L"\uC790\uCE58";              // 자치
// Three-syllable city names that end right before their 시.
constexpr std::array<std::wstring_view, 3> longCityNames = {
    L"\uC758\uC815\uBD80", L"\uB0A8\uC591\uC8FC", L"\uC11C\uADC0\uD3EC"};  // 의정부 남양주 서귀포
// Readings of 번지 (parcel number) that end an address.
// 번지 벋지 변지 번x 번X
constexpr std::array<std::wstring_view, 5> parcelReadings = {
    L"\uBC88\uC9C0", L"\uBC8B\uC9C0", L"\uBCC0\uC9C0", L"\uBC88x", L"\uBC88X"};
constexpr std::wstring_view parcel = L"\uBC88\uC9C0";    // 번지
constexpr std::wstring_view building = L"\uBE4C\uB529";  // 빌딩

// The syllables that mark where an address may begin, in the order of their kinds:
// 시 (city), 군 (county), 구 (district), 도 (province).
constexpr std::wstring_view startMarkers = L"\uC2DC\uAD70\uAD6C\uB3C4";
// First syllables of province names two and three places before their 도: 경충제강전 and
// 경충전.
constexpr std::wstring_view provinceInitialsTwoBefore = L"\uACBD\uCDA9\uC81C\uAC15\uC804";
constexpr std::wstring_view provinceInitialsThreeBefore = L"\uACBD\uCDA9\uC804";
// The same as the marker search reads them, 경제강전 and 경전; it takes 충 apart, also
// from its misreading 층, and corrects that (충층).
constexpr std::wstring_view provinceStartsTwoBefore = L"\uACBD\uC81C\uAC15\uC804";
constexpr std::wstring_view provinceStartsThreeBefore = L"\uACBD\uC804";
constexpr std::wstring_view chungReadings = L"\uCDA9\uCE35";  // 충층

// Levels of single syllables: the levels of the keyword tables that a syllable alone can
// stand for, with 번 for the lot number and 총 and 충 for misread 층.
struct SyllableLevel {
    wchar_t syllable;
    int level;
};
constexpr std::array<SyllableLevel, 17> syllableLevels = {{
    {L'\uB3C4', 1},  // 도
    {L'\uC2DC', 2},  // 시
    {L'\uAD70', 3},  // 군
    {L'\uAD6C', 3},  // 구
    {L'\uC74D', 4},  // 읍
    {L'\uBA74', 4},  // 면
    {L'\uAC00', 5},  // 가
    {L'\uB85C', 5},  // 로
    {L'\uB3D9', 5},  // 동
    {L'\uB9AC', 5},  // 리
    {L'\uAE38', 6},  // 길
    {L'\uBC88', 7},  // 번
    {L'\uCE35', 8},  // 층
    {L'\uD638', 8},  // 호
    {L'F', 8},
    {L'\uCD1D', 8},  // 총
    {L'\uCDA9', 8},  // 충
}};
// Levels that the last syllable of a word flagged as a town, road or street gives it; any
// other syllable gives level 7.
constexpr std::array<SyllableLevel, 7> flaggedWordEndLevels = {{
    {L'\uC74D', 4},  // 읍
    {L'\uBA74', 4},  // 면
    {L'\uB3D9', 5},  // 동
    {L'\uB9AC', 5},  // 리
    {L'\uB85C', 5},  // 로
    {L'\uAC00', 6},  // 가
    {L'\uAE38', 6},  // 길
}};

// Letters the recogniser reads for digits, and the digits meant, position by position.
constexpr std::wstring_view confusingLetters = L"oOBsSzZt][!lI";
constexpr std::wstring_view confusedDigits = L"0085522111111";

constexpr wchar_t chungSyllable = L'\uCDA9';  // 충
constexpr wchar_t daeSyllable = L'\uB300';    // 대
constexpr wchar_t guSyllable = L'\uAD6C';     // 구
constexpr wchar_t dongSyllable = L'\uB3D9';   // 동
constexpr wchar_t beonSyllable = L'\uBC88';   // 번
constexpr wchar_t gilSyllable = L'\uAE38';    // 길

}  // namespace OMNA

#endif  // OMNA_POSTPROCESSING_ADDRESS_TABLES_KOREA_H
