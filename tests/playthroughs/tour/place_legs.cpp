/*
 * Supplies the stops that visit places. A visit warps to a place by its key, walks in where the
 * warp ends outside, and stays long enough to be noted. HighSchool builds its classroom stops from
 * floor and room numbers, while District lists its places one by one.
 */
#include "playthroughs/tour/tour.h"

namespace {

/// The place is noted once a second.
constexpr double kStaySec = 1.1;

// The quests name what the visit should clear; "1-1" also counts as the first warp and as reaching
// the high school.
Stop Warp(const std::string& place, std::vector<std::string> quests) {
    return {std::move(quests), [place](Tourist& t) {
                t.WarpTo(place);
                t.Game().Wait(kStaySec);
            }};
}

/// The warp ends outside, facing the way in.
Stop WarpAndEnter(const std::string& place, std::vector<std::string> quests, float walkSec) {
    // The stay comes after the walk, so that the full time is spent inside. Waiting at the door
    // would leave the place unnoted.
    return {std::move(quests), [=](Tourist& t) {
                t.WarpTo(place);
                t.Walk(walkSec);
                t.Game().Wait(kStaySec);
            }};
}

// The plain warps serve the building, its floors and its special rooms. The classrooms follow in a
// loop because their quests need the player to be inside.
Leg HighSchool() {
    // clang-format off
    std::vector<Stop> stops = {
        Warp("1-1",                  {"warp", "gotoHighSchool"}),
        Warp("2-1",                  {"2F"}),
        Warp("3-1",                  {"3F"}),
        Warp("WAREHOUSE",            {"gotoSouko"}),
        Warp("TEACHERS_ROOM",        {"gotoSyokouinRoom"}),
        Warp("HEAD_TEACHER_ROOM",    {"gotoKoucyouRoom"}),
        Warp("HIGH_SCHOOL_ROOF_TOP", {"gotoRoofTopHighSchool"}),
    };
    // clang-format on
    for (const std::string floor : {"1", "2", "3"}) {
        // Floor "2" and room '3' give the warp key "2-3" and the quests goto2_3 and gotoClassRoom;
        // three floors of five rooms make 15 stops. The floor is a std::string so that + joins
        // text, where a plain literal plus a char would move a pointer.
        for (const char room : {'1', '2', '3', '4', '5'}) {
            stops.push_back(WarpAndEnter(floor + '-' + room, {"goto" + floor + '_' + room, "gotoClassRoom"}, 0.5f));
        }
    }
    return {"HighSchool", Leg::Start::GameWithoutCrowds, stops};
}

// clang-format off
Leg District() {
    // The walking time depends on how far the entrance lies from where the warp ends: one second
    // for the dojo, three for the pool. Too short a walk would stay outside.
    return {"District", Leg::Start::GameWithoutCrowds, {
        Warp("MY_HOME",              {"myHome"}),
        Warp("MY_ROOM",              {"myRoom"}),
        Warp("UNIVERCITY_MAIN_GATE", {"gotoColleageGate"}),
        Warp("UNIVERCITY_ENTRANCE",  {"gotoColleage"}),
        Warp("GROUND",               {"gotoGround"}),
        Warp("GYM",                  {"gotoGym"}),
        Warp("CAFETERIA",            {"gotoGakusyoku"}),
        Warp("PC_ROOM",              {"gotoPcRoom"}),
        Warp("SCIENCE_ROOM",         {"gotoRikaRoom"}),
        Warp("CRAFT_ROOM",           {"gotoZukouRoom"}),
        Warp("SOCIAL_ROOM",          {"gotoSyakaikaRoom"}),
        Warp("MENS_CHANGING_ROOM",   {"gotoBoyKouisitu"}),
        Warp("WOMENS_CHANGING_ROOM", {"gotoGirlKouisitu"}),
        Warp("GYM_WAREHOUSE",        {"gotoTaiikuSouko"}),
        Warp("THEATER_ROOM",         {"gotoEngeki"}),
        Warp("1ST_LECTURE_ROOM",     {"gotoKougisitu1"}),
        Warp("2ND_LECTURE_ROOM",     {"gotoKougisitu2"}),
        Warp("DIRECTORS_ROOM",       {"gotoRizicyouRoom"}),
        Warp("STUDENT_COUNCIL_ROOM", {"gotoSeitokaiRoom"}),
        Warp("STUDENT_DIVISION",     {"gotoGakuseika"}),
        Warp("MENS_TOILET",          {"gotoBoyToilet"}),
        Warp("WOMENS_TOILET",        {"gotoGirlToilet"}),
        Warp("UNIVERSITY_ROOF_TOP",  {"gotoColleageRoofTop"}),
        WarpAndEnter("DOJO",         {"gotoDojo"},     1),
        WarpAndEnter("MAID_CAFE",    {"gotoMaidCafe"}, 1),
        WarpAndEnter("CONBINI",      {"FindConbini"},  1.5f),
        WarpAndEnter("POOL",         {"findPool"},     3),
        Warp("KITCHEN",              {"gotoCyuubou"}),
    }};
}
// clang-format on

}  // namespace

std::vector<Leg> PlaceLegs() { return {HighSchool(), District()}; }
