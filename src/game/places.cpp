/*
 * Works out which named place the player is in and reports each change of place to the quests, the
 * daily mission and the screen. UpdatePlaceTxt stores the player's position in _placePos, has
 * Classify walk the area tables, and calls Enter only when the resulting label differs from the
 * last one. Positions that no table claims fall through to the high school, where stairs,
 * corridor, open air and music room are tested before a classroom is computed from height and z.
 * GetFloor and the object tags reuse the stored position and the last classroom index, so they are
 * only as fresh as the last update.
 */
#include "game/places.h"

#include <algorithm>
#include <optional>
#include <span>

#include <fmt/core.h>

#include "catalogues/quest.h"
#include "core/place_names.h"
#include "core/save.h"
#include "core/toasts.h"
#include "engine/scene/scene_object.h"
#include "game/daily_mission.h"
#include "game/game_manager.h"
#include "game/hud.h"
#include "game/room_keys.h"
#include "game/swimwear.h"

namespace GameManager {
namespace {

// The area is called as a test without arguments. It is held by reference, so whatever it names
// must outlive the table.
struct NamedArea {
    const Area& area;
    Localized label;
    std::string_view key;
};

struct AreaQuest {
    const Area& area;
    std::string_view key;
};

// clang-format off
/// These count as outdoors, and come before whatever they overlap.
constexpr NamedArea kShopsAndPool[] = {
    {IsConbini,  {"convenience store", "コンビニ"}, _conbiniInKey},
    {IsDojo,     Lang::_PLACE_DOJO,                 _dojoInKey},
    {IsMaidCafe, {"MaidCafe", "メイド喫茶"},        _maidCafeInKey},
    {IsPool,     Lang::_PLACE_POOL,                 _poolInKey},
};

/// The first that holds the player names the place.
constexpr NamedArea kPlaces[] = {
    {IsHighSchoolTeacherRoom, Lang::_TEACHERS_ROOM,                 _teacherRoomInKey},
    {IsHighSchoolKoucyouRoom, Lang::_HEAD_TEACHER_ROOM,             _koucyouRoomInKey},
    {IsHighSchoolSouko,       Lang::_WAREHOUSE,                     _soukoRoomInKey},
    {IsHatenaRoom,            Lang::_SECRET_ROOM,                   _hatenaRoomInKey},
    {IsGymWarehouse,          Lang::_GYM_WAREHOUSE,                 _gymRoomInKey},
    {IsGirlToilet,            Lang::_WOMENS_TOILET,                 _girlToiletRoomInKey},
    {IsBoyToilet,             Lang::_MENS_TOILET,                   _boyToiletRoomInKey},
    {IsLectureRoom2,          Lang::_2ND_LECTURE_ROOM,              _dai2KougiRoomInKey},
    {IsStudentDivision,       Lang::_STUDENT_DIVISION,              _gakuseikaRoomInKey},
    {IsSeitokaiRoom,          Lang::_STUDENT_COUNCIL_ROOM,          _seitokaiRoomInKey},
    {IsChairManRoom,          Lang::_DIRECTORS_ROOM,                _rizicyouRoomInKey},
    {IsLectureRoom1,          Lang::_1ST_LECTURE_ROOM,              _dai1KougiRoomInKey},
    {IsTheaterRoom,           Lang::_THEATER_ROOM,                  _engekiRoomInKey},
    {IsGirlsRoom,             Lang::_WOMENS_CHANGING_ROOM,          _girlKouiRoomInKey},
    {IsBoysRoom,              Lang::_MENS_CHANGING_ROOM,            _boyKouiRoomInKey},
    {IsSyakaikaRoom,          Lang::_SOCIAL_ROOM,                   _syakaikaRoomInKey},
    {IsZukouRoom,             Lang::_CRAFT_ROOM,                    _zukouRoomInKey},
    {IsRikaRoom,              Lang::_SCIENCE_ROOM,                  _rikaRoomInKey},
    {IsPcRoom,                Lang::_PC_ROOM,                       _PCRoomInKey},
    {IsCyuubou,               Lang::_KITCHEN,                       _CyuubouRoomInKey},
    {IsGakusyoku,             Lang::_CAFETERIA,                     _GakusyokuRoomInKey},
    {IsGround,                Lang::_GROUND,                        _GroundRoomInKey},
    {IsColleageRoofTop,       Lang::_UNIVERSITY_ROOF_TOP,           _ColleageRoofTopRoomInKey},
    {IsTaiikukan,             Lang::_GYM,                           _taiikukanRoomInKey},
    {IsColleageEntrance,      Lang::_UNIVERCITY_ENTRANCE,           _colleageEntranceRoomInKey},
    {IsColleageGate,          Lang::_UNIVERCITY_MAIN_GATE,          _colleageGateInKey},
    {IsMyRoom,                Lang::_MY_ROOM,                       _myRoomInKey},
    {IsColleage,              {"On campus", "大学敷地内"},          _colleageAreaInKey},
    {IsMyHome,                Lang::_MY_HOME,                       _myHomeInKey},
    {IsSchoolLoofTop,         Lang::_HIGH_SCHOOL_ROOF_TOP,          _highSchoolRoofTopInKey},
    {IsGetabako,              {"High school entrance", "校舎入口"}, _highSchoolEntranceInKey},
};

struct Stairs {
    const Area& area;
    Localized side;
};

constexpr Stairs kStairs[] = {
    {IsFrontKaidan,  {"Front", "前"}},
    {IsMiddleKaidan, {"Middle", "中"}},
    {IsBackKaidan,   {"Back", "後"}},
};

// Each is reported on a change of place whenever its area holds the player, whichever name won.
constexpr AreaQuest kShopQuests[] = {
    {IsConbini,  "FindConbini"},
    {IsDojo,     "gotoDojo"},
    {IsMaidCafe, "gotoMaidCafe"},
};

// Order gives no precedence here: ReportAreas reports every row whose area holds the player.
constexpr AreaQuest kHighSchoolQuests[] = {
    {IsHighSchoolSouko,       "gotoSouko"},
    {IsHighSchoolTeacherRoom, "gotoSyokouinRoom"},
    {IsHighSchoolKoucyouRoom, "gotoKoucyouRoom"},
    {IsMusicRoom,             "goto3_5"},
};

// Overlapping areas each count. If IsMyRoom and IsMyHome both hold, both keys are reported, though
// only one of them could name the place.
constexpr AreaQuest kDistrictQuests[] = {
    {IsMyHome,          "myHome"},
    {IsMyRoom,          "myRoom"},
    {IsColleageGate,    "gotoColleageGate"},
    {IsColleage,        "gotoColleage"},
    {IsGround,          "gotoGround"},
    {IsGakusyoku,       "gotoGakusyoku"},
    {IsCyuubou,         "gotoCyuubou"},
    {IsPcRoom,          "gotoPcRoom"},
    {IsRikaRoom,        "gotoRikaRoom"},
    {IsZukouRoom,       "gotoZukouRoom"},
    {IsSyakaikaRoom,    "gotoSyakaikaRoom"},
    {IsBoysRoom,        "gotoBoyKouisitu"},
    {IsGirlsRoom,       "gotoGirlKouisitu"},
    {IsGymWarehouse,    "gotoTaiikuSouko"},
    {IsTaiikukan,       "gotoGym"},
    {IsTheaterRoom,     "gotoEngeki"},
    {IsLectureRoom1,    "gotoKougisitu1"},
    {IsLectureRoom2,    "gotoKougisitu2"},
    {IsChairManRoom,    "gotoRizicyouRoom"},
    {IsSeitokaiRoom,    "gotoSeitokaiRoom"},
    {IsStudentDivision, "gotoGakuseika"},
    {IsBoyToilet,       "gotoBoyToilet"},
    {IsGirlToilet,      "gotoGirlToilet"},
    {IsColleageRoofTop, "gotoColleageRoofTop"},
    {IsHatenaRoom,      "gotoNazoRoom"},
};
// clang-format on

constexpr float kCeilingsY[] = {1.5f, 4.5f, 7.5f};
// Must stay ascending in meaning with the room numbers: four walls separate rooms 1 to 5, and the
// room is found by counting the walls already passed.
constexpr float kClassroomWallsZ[] = {9, 21, 40, 53};
constexpr Vec3 kOutsideSecretRoom{-68.29f, 2.751251f, 116.5682f};

// The label is also the identity of the place, since UpdatePlaceTxt compares labels to detect a
// change. The key is what the quests and the daily mission receive.
struct Place {
    std::string label;
    std::string key;
    bool isOutdoors = false;
    std::string classroom;  ///< "2_3", in an ordinary classroom.
};

// Zero-based, and written only when a classroom is classified, so it keeps the last classroom
// while the player is in a corridor or elsewhere.
int _nowRoomIndex = 0;

/// Outlives the game: one that begins where the last ended does not announce the place again.
std::optional<std::string> _prebPlace;

// The order matters: there is no area test for ordinary classrooms, so whatever the earlier checks
// do not claim is taken to be one.
Place ClassifyHighSchool() {
    const int floor = GetFloor();
    for (const auto& [area, side] : kStairs) {
        if (!area()) continue;
        // The label follows the chosen language, but the key is built from the English side name
        // so that it stays the same in both.
        return {fmt::format("F{}{}({})", floor, Tr("Stairs", "階段"), side.Get()),
                fmt::format("F{}_stair_{}|n", floor, side.en)};
    }
    if (IsRouka()) return {fmt::format("F{} {}", floor, Tr("Corridor", "廊下")), fmt::format("F{}RoukaIn", floor)};
    // Reusing the current label makes open ground look like no change of place. Leaving classroom
    // 2-3 and coming straight back to it is therefore not a new entry.
    if (IsHighSchoolSoto()) return {.label = _TxtPlace_text, .isOutdoors = true};
    // Needs its own test before the z arithmetic. Its classroom field stays empty, so "goto3_5"
    // comes from kHighSchoolQuests and not from the classroom branch of Enter.
    if (IsMusicRoom()) return {Tr("Music room", "音楽室"), "classRoom3_5In"};

    // On floor 2 at z = 30 the walls at 9 and 21 are passed, which gives index 2 and room 3: label
    // "2-3" in English, key "classRoom2_3In" and classroom "2_3". A z of exactly 9 still belongs
    // to room 1.
    _nowRoomIndex = static_cast<int>(std::ranges::count_if(kClassroomWallsZ, [](float z) { return _placePos.z > z; }));
    const int room = _nowRoomIndex + 1;
    return {.label = fmt::format("{}{}-{}", Tr("", "教室"), floor, room),
            .key = fmt::format("classRoom{}_{}In", floor, room),
            .classroom = fmt::format("{}_{}", floor, room)};
}

Place Classify() {
    for (const auto& [area, label, key] : kShopsAndPool) {
        if (area()) return {.label = label.Get(), .key = std::string(key), .isOutdoors = true};
    }
    for (const auto& [area, label, key] : kPlaces) {
        // Leaves isOutdoors false and classroom empty, so Enter takes its indoor branch for every
        // row of this table.
        if (area()) return {label.Get(), std::string(key)};
    }
    return ClassifyHighSchool();
}

/// Only whoever has found the purple bag may stay.
void GuardSecretRoom(bool isEntering) {
    // Checked on every update inside the area, not just on entry, so the player is put back
    // outside for as long as the quest is not clear.
    if (!Quest::IsClear("SchoolBag_M_purple")) {
        _player->SetLocalPosition(kOutsideSecretRoom);
    } else if (isEntering) {
        Quest::SaveQuestData("mysteryRoom");
    }
}

// Does not stop at the first match, unlike Classify.
void ReportAreas(std::span<const AreaQuest> quests) {
    for (const auto& [area, key] : quests) {
        if (area()) Quest::SaveQuestData(key);
    }
}

void Enter(const Place& place) {
    CheckDailyMission(place.key);
    ReportAreas(kShopQuests);
    Com::AddAnimeTxt(Sized(20, White(place.label)), {.alpha = 0.9f});

    if (!place.isOutdoors) Quest::SaveQuestData("gotoHighSchool");
    if (!place.classroom.empty()) {
        Quest::SaveQuestData("goto" + place.classroom);
        Quest::SaveQuestData("gotoClassRoom");
    }
    ReportAreas(kHighSchoolQuests);
    // On the second floor this reports "2F".
    if (IsRouka() || IsKaidan()) Quest::SaveQuestData(fmt::format("{}F", GetFloor()));
    if (IsSchoolLoofTop()) Quest::SaveQuestData("gotoRoofTopHighSchool");
    if (place.isOutdoors) Quest::SaveQuestData("gotoKousyagai");
    ReportAreas(kDistrictQuests);

    // Has to come before the save of the same key below, because that save can change what IsClear
    // answers. The count rises only while the key is not yet clear.
    if (!Quest::IsClear(place.key)) Com::AddLocal("visitRoomCount");
    Quest::SaveQuestData(place.key);
    // A classroom thus yields four keys of its own, for example "goto2_3", "gotoClassRoom",
    // "classRoom2_3In" and "2_3".
    if (!place.classroom.empty()) Quest::SaveQuestData(place.classroom);
}

}  // namespace

void UpdatePlaceTxt() {
    if (!_player) return;
    // Must precede Classify, which depends on this position for the floor and the classroom.
    _placePos = _player->Position();
    const Place place = Classify();
    _TxtPlace_text = place.label;
    // Stores the new label and compares the old one in a single step. On the first run the
    // optional is empty, which differs from every label, so the first place is announced.
    const bool isNew = std::exchange(_prebPlace, place.label) != place.label;

    if (IsHatenaRoom()) GuardSecretRoom(isNew);
    UpdateSwimwear(IsPool());
    if (isNew) Enter(place);
    UpdateCoinTxt();
}

int GetFloor() {
    // Counts the ceilings at or below the player: y = 5 has reached 1.5 and 4.5, so the floor is
    // 3. A y exactly on a ceiling already belongs to the floor above.
    return 1 + static_cast<int>(std::ranges::count_if(kCeilingsY, [](float y) { return _placePos.y >= y; }));
}

// The index is zero-based, hence the + 1. Before any classroom has been visited the tag says room
// 1.
std::string GetFloorRoomTage() { return fmt::format("_F{}R{}", GetFloor(), _nowRoomIndex + 1); }

// Appends to the present name, so a second call on the same object adds a second tag.
void SetFloorRoomTag(ObjectHandle m) { m->SetName(m->Name() + GetFloorRoomTage()); }

}  // namespace GameManager
