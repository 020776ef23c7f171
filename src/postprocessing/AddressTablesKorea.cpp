// The keyword tables of the Korean address detector: place and building words with the
// misreadings the recogniser commonly makes of them, each mapped to the word meant.
#include "postprocessing/AddressTablesKorea.h"

namespace OMNA {

// clang-format off
std::array<AddressLvInfo, 15> koreanAddressLevelTables() {
    return {{
        // 0: province, short form.
        // 경기 강원 경남 경북 전남 전북 충남 충북 충청 제주 겅기; 겅기 reads 경기
        {{L"\uACBD\uAE30", L"\uAC15\uC6D0", L"\uACBD\uB0A8", L"\uACBD\uBD81", L"\uC804\uB0A8",
          L"\uC804\uBD81", L"\uCDA9\uB0A8", L"\uCDA9\uBD81", L"\uCDA9\uCCAD", L"\uC81C\uC8FC",
          L"\uAC85\uAE30"},
         {{L"\uAC85\uAE30", L"\uACBD\uAE30"}}},
        // 1: metropolitan city, short form.
        // 서울 부산 대전 대구 광주 인천 울산 세종 서율 서움 서음 서몹 서뭅 시울 인친; 서율 서움
        // 서음 서몹 서뭅 시울 read 서울, 인친 reads 인천
        {{L"\uC11C\uC6B8", L"\uBD80\uC0B0", L"\uB300\uC804", L"\uB300\uAD6C", L"\uAD11\uC8FC",
          L"\uC778\uCC9C", L"\uC6B8\uC0B0", L"\uC138\uC885", L"\uC11C\uC728", L"\uC11C\uC6C0",
          L"\uC11C\uC74C", L"\uC11C\uBAB9", L"\uC11C\uBB45", L"\uC2DC\uC6B8", L"\uC778\uCE5C"},
         {{L"\uC11C\uC728", L"\uC11C\uC6B8"}, {L"\uC11C\uC6C0", L"\uC11C\uC6B8"},
          {L"\uC11C\uC74C", L"\uC11C\uC6B8"}, {L"\uC11C\uBAB9", L"\uC11C\uC6B8"},
          {L"\uC11C\uBB45", L"\uC11C\uC6B8"}, {L"\uC2DC\uC6B8", L"\uC11C\uC6B8"},
          {L"\uC778\uCE5C", L"\uC778\uCC9C"}}},
        // 2: none.
        {},
        // 3, level 1: province.
        // 경상남도 경상북도 전라남도 전라북도 충청남도 충청북도 경기도 강원도 충청도 제주도 겅기도
        // 경기 강원 경남 경북 전남 전북 충남 충북 충청 제주 도; 겅기도 reads 경기도
        {{L"\uACBD\uC0C1\uB0A8\uB3C4", L"\uACBD\uC0C1\uBD81\uB3C4", L"\uC804\uB77C\uB0A8\uB3C4",
          L"\uC804\uB77C\uBD81\uB3C4", L"\uCDA9\uCCAD\uB0A8\uB3C4", L"\uCDA9\uCCAD\uBD81\uB3C4",
          L"\uACBD\uAE30\uB3C4", L"\uAC15\uC6D0\uB3C4", L"\uCDA9\uCCAD\uB3C4",
          L"\uC81C\uC8FC\uB3C4", L"\uAC85\uAE30\uB3C4", L"\uACBD\uAE30", L"\uAC15\uC6D0",
          L"\uACBD\uB0A8", L"\uACBD\uBD81", L"\uC804\uB0A8", L"\uC804\uBD81", L"\uCDA9\uB0A8",
          L"\uCDA9\uBD81", L"\uCDA9\uCCAD", L"\uC81C\uC8FC", L"\uB3C4"},
         {{L"\uAC85\uAE30\uB3C4", L"\uACBD\uAE30\uB3C4"}}},
        // 4, level 2: city.
        // 서울특별시 광주광역시 서웁륵별시 서울특별사 서울뜩볍시 의정부시 서귀포시 특별시 광역시
        // 자치시 서울시 부산시 대구시 광주시 인천시 울산시 세종시 의정부 서귀포 서울 부산 대전 대구
        // 광주 인천 울산 세종 시; 서웁륵별시 서울특별사 서울뜩볍시 read 서울특별시
        {{L"\uC11C\uC6B8\uD2B9\uBCC4\uC2DC", L"\uAD11\uC8FC\uAD11\uC5ED\uC2DC",
          L"\uC11C\uC6C1\uB975\uBCC4\uC2DC", L"\uC11C\uC6B8\uD2B9\uBCC4\uC0AC",
          L"\uC11C\uC6B8\uB729\uBCCD\uC2DC", L"\uC758\uC815\uBD80\uC2DC",
          L"\uC11C\uADC0\uD3EC\uC2DC", L"\uD2B9\uBCC4\uC2DC", L"\uAD11\uC5ED\uC2DC",
          L"\uC790\uCE58\uC2DC", L"\uC11C\uC6B8\uC2DC", L"\uBD80\uC0B0\uC2DC",
          L"\uB300\uAD6C\uC2DC", L"\uAD11\uC8FC\uC2DC", L"\uC778\uCC9C\uC2DC",
          L"\uC6B8\uC0B0\uC2DC", L"\uC138\uC885\uC2DC", L"\uC758\uC815\uBD80",
          L"\uC11C\uADC0\uD3EC", L"\uC11C\uC6B8", L"\uBD80\uC0B0", L"\uB300\uC804",
          L"\uB300\uAD6C", L"\uAD11\uC8FC", L"\uC778\uCC9C", L"\uC6B8\uC0B0", L"\uC138\uC885",
          L"\uC2DC"},
         {{L"\uC11C\uC6C1\uB975\uBCC4\uC2DC", L"\uC11C\uC6B8\uD2B9\uBCC4\uC2DC"},
          {L"\uC11C\uC6B8\uD2B9\uBCC4\uC0AC", L"\uC11C\uC6B8\uD2B9\uBCC4\uC2DC"},
          {L"\uC11C\uC6B8\uB729\uBCCD\uC2DC", L"\uC11C\uC6B8\uD2B9\uBCC4\uC2DC"}}},
        // 5, level 3: district or county.
        // 종로구 죵로구 동구 군 구; 죵로구 reads 종로구
        {{L"\uC885\uB85C\uAD6C", L"\uC8F5\uB85C\uAD6C", L"\uB3D9\uAD6C", L"\uAD70", L"\uAD6C"},
         {{L"\uC8F5\uB85C\uAD6C", L"\uC885\uB85C\uAD6C"}}},
        // 6, level 4: town.
        // 읍 면
        {{L"\uC74D", L"\uBA74"}, {}},
        // 7, level 5: road or neighbourhood.
        // 중앙로 대로 서로 동로 북로 남로 동 리 로
        {{L"\uC911\uC559\uB85C", L"\uB300\uB85C", L"\uC11C\uB85C", L"\uB3D9\uB85C",
          L"\uBD81\uB85C", L"\uB0A8\uB85C", L"\uB3D9", L"\uB9AC", L"\uB85C"}, {}},
        // 8, level 6: street.
        // 번길 가길 나길 다길 번깁 번갈 가 길; 번깁 번갈 read 번길
        {{L"\uBC88\uAE38", L"\uAC00\uAE38", L"\uB098\uAE38", L"\uB2E4\uAE38", L"\uBC88\uAE41",
          L"\uBC88\uAC08", L"\uAC00", L"\uAE38"},
         {{L"\uBC88\uAE41", L"\uBC88\uAE38"}, {L"\uBC88\uAC08", L"\uBC88\uAE38"}}},
        // 9, level 7: none; only the recogniser's flags give it.
        {},
        // 10, level 8: parcel number.
        // 번지 번x; 번x reads 번지
        {{L"\uBC88\uC9C0", L"\uBC88x"},
         {{L"\uBC88x", L"\uBC88\uC9C0"}}},
        // 11, level 9: building.
        // 아파트 프라자 빌딩 빌라 캐슬 타워 타운 학교 마을 회관 센터 빌
        {{L"\uC544\uD30C\uD2B8", L"\uD504\uB77C\uC790", L"\uBE4C\uB529", L"\uBE4C\uB77C",
          L"\uCE90\uC2AC", L"\uD0C0\uC6CC", L"\uD0C0\uC6B4", L"\uD559\uAD50", L"\uB9C8\uC744",
          L"\uD68C\uAD00", L"\uC13C\uD130", L"\uBE4C"}, {}},
        // 12, level 10: building block.
        // 동 차
        {{L"\uB3D9", L"\uCC28"}, {}},
        // 13, level 11: floor.
        // 지하 층 F B
        {{L"\uC9C0\uD558", L"\uCE35", L"F", L"B"}, {}},
        // 14, level 12: room.
        // 호
        {{L"\uD638"}, {}},
    }};
}
// clang-format on

}  // namespace OMNA
