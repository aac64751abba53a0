/*
 * Holds the labels for places, vehicles and coins as constants fixed at compile time. In each pair
 * the English text comes first and the Japanese second; both are plain strings, so a swapped pair
 * would still compile. Being inline, a constant is one object for the whole program, however many
 * sources include it.
 */
#pragma once

#include "core/text.h"

// Display texts, never keys. Each holds both languages, so a language change has nothing to rebuild.
namespace Lang {

inline constexpr Localized _WAREHOUSE{"WareHouse", "倉庫"};
inline constexpr Localized _TEACHERS_ROOM{"TeachersRoom", "職員室"};
inline constexpr Localized _HEAD_TEACHER_ROOM{"HeadTeachersRoom", "校長室"};
inline constexpr Localized _HIGH_SCHOOL_ROOF_TOP{"HighSchoolRoofTop", "高校屋上"};
inline constexpr Localized _AKIHABARA{"AKIBA", "アキバ"};
inline constexpr Localized _HIGH_SCHOOL_ENTRANCE{"HighSchoolEntrance", "高校入口"};
// The Japanese text means the front of the house, which sets this label apart from the room inside
// it, below.
inline constexpr Localized _MY_HOME{"MyHome", "自宅前"};
inline constexpr Localized _MY_ROOM{"MyRoom", "自室"};
inline constexpr Localized _UNIVERCITY_MAIN_GATE{"UnivercityMainGate", "大学正門"};
inline constexpr Localized _UNIVERCITY_ENTRANCE{"UnivercityEntrance", "大学入口"};
inline constexpr Localized _GROUND{"Ground", "グラウンド"};
inline constexpr Localized _GYM{"Gym", "体育館"};
inline constexpr Localized _CAFETERIA{"Cafeteria", "学食"};
inline constexpr Localized _KITCHEN{"Kitchen", "厨房"};
inline constexpr Localized _PC_ROOM{"PC Room", "パソコン室"};
inline constexpr Localized _SCIENCE_ROOM{"ScienceRoom", "理科室"};
inline constexpr Localized _CRAFT_ROOM{"CraftRoom", "図工室"};
inline constexpr Localized _SOCIAL_ROOM{"SocialRoom", "社会科室"};
inline constexpr Localized _MENS_CHANGING_ROOM{"MensChangingRoom", "男子更衣室"};
inline constexpr Localized _WOMENS_CHANGING_ROOM{"WomensChangingRoom", "女子更衣室"};
inline constexpr Localized _GYM_WAREHOUSE{"GymWareHouse", "体育倉庫"};
inline constexpr Localized _THEATER_ROOM{"TheaterRoom", "演劇室"};
// A C++ name cannot begin with a digit, so the leading underscore is needed here and on the next
// entry.
inline constexpr Localized _1ST_LECTURE_ROOM{"1stLectureRoom", "第1講義室"};
inline constexpr Localized _2ND_LECTURE_ROOM{"2ndLectureRoom", "第2講義室"};
inline constexpr Localized _DIRECTORS_ROOM{"DirectorsRoom", "理事長室"};
inline constexpr Localized _STUDENT_COUNCIL_ROOM{"StudentCouncil", "生徒会室"};
inline constexpr Localized _STUDENT_DIVISION{"StudentDivision", "学生課"};
inline constexpr Localized _MENS_TOILET{"MensRestRoom", "男子トイレ"};
inline constexpr Localized _WOMENS_TOILET{"WomensRestRoom", "女子トイレ"};
inline constexpr Localized _UNIVERSITY_ROOF_TOP{"UnivercityRoofTop", "大学屋上"};
inline constexpr Localized _SECRET_ROOM{"MecretRoom", "謎の小部屋"};
inline constexpr Localized _PLACE_POOL{"Pool", "プール"};
inline constexpr Localized _PLACE_DOJO{"Dojo", "道場"};
inline constexpr Localized _MAID_CAFE{"MaidCafe", "メイドカフェ"};
inline constexpr Localized _CONBINI{"Convenience store", "コンビニ"};
inline constexpr Localized _GAS_STATION{"GasStation", "ガソリンスタンド"};
inline constexpr Localized _TAPIOCA_STORE{"TapiocaShop", "タピオカ屋"};
// From here to the end of the block the labels name vehicles instead of places.
inline constexpr Localized _PATO_CAR{"PoliceCar", "パトカー"};
inline constexpr Localized _SCHOOL_BUS{"SchoolBus", "スクールバス"};
inline constexpr Localized _HERI{"Helicopter", "ヘリ"};
inline constexpr Localized _AMBULANCE{"Ambulance", "救急車"};
inline constexpr Localized _AI_CAR{"AICar", "AIカー"};
inline constexpr Localized _SCOOTER{"Scooter", "スクーター"};
inline constexpr Localized _TANK{"Tank", "戦車"};

}  // namespace Lang

namespace Com {
// AddLocal compares its key with a literal "coin" of its own. Rewording this label therefore
// leaves the stored balance and the count of spent coins as they are.
inline constexpr Localized _COIN{"coin", "コイン"};
}
