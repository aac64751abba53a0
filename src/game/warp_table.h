/*
 * Lists every place the player can warp to, one row per menu button. The menu code takes label,
 * text size and lock key from a row, and the warp takes landing point and facing. Position in the
 * table matters: the first row is the random entry, and the menu code holds fixed indices for the
 * classrooms, the narrow buttons and the first wide row. Three kinds of row follow from which
 * trailing columns are filled: default facing, own facing, or a vehicle to land on.
 */
#pragma once

#include <optional>

#include "core/place_names.h"
#include "core/text.h"
#include "engine/base/math.h"

namespace Warp {

// Rows are filled by position, so the order of the fields is the order of the columns. Trailing
// fields may be left out, but not skipped: the vehicle rows write {} for yawDeg just to reach the
// vehicle name. A new field belongs at the end, with a default, or every row has to change.
struct Destination {
    // Separate sizes for the two languages, because the same place can be much longer in one of
    // them. {18, 22} shows the English label at 18 and the Japanese one at 22.
    struct TextSize {
        int en = 0;  ///< 0 keeps the button's own.
        int jp = 0;
    };

    // Identifies the place in saved data: "POOL" is unlocked under "warpBtnPOOL". Renaming a key
    // locks the place again for everyone who paid for it. It must be unique, names the button
    // object too, and is matched against the list of highlighted buttons. Moving a row leaves the
    // unlocks intact.
    std::string_view key;
    // Used on the button and also in the unlock question and the messages. It may carry its own
    // size tag, as the music room does in English; such rows leave the size column empty, so that
    // the label is not wrapped in a second tag.
    Localized name;
    // Applied only when above 0 for the current language, so {} shows the name just as it is
    // written.
    TextSize size;
    // Landing point in world coordinates, with y as height. Classrooms above each other share x
    // and z and differ by 3 in height: 1-1, 2-1 and 3-1 are at -1.248, 1.752 and 4.752. The zeros
    // of the random row are never landed on, as another row is drawn in its place.
    engine::Vec3 position;
    // Heading about the vertical axis, in degrees. Empty is not the same as 0: a classroom chosen
    // from the menu without a heading of its own gets 48, and a later row gets 0. So 1-1 faces 48,
    // WAREHOUSE 0 and HIGH_SCHOOL_ROOF_TOP its own 172.
    std::optional<float> yawDeg = {};

    /// The player is dropped `lift` above this object, wherever it is now; `position` stands in when it is gone.
    std::string_view vehicle = {};
    float lift = 0;
};

/// In the order of the menu. The first stands for any of the others.
// clang-format off
inline constexpr Destination kDestinations[] = {
    {"RANDOM",                {"Random", "ランダム"},             {},       {0, 0, 0}},
    {"1-1",                   {"1-1", "1-1"},                 {},       {-5.236309f, -1.248f, -1.921381f}},
    {"1-2",                   {"1-2", "1-2"},                 {},       {-5.423972f, -1.248f, 10.27079f}},
    {"1-3",                   {"1-3", "1-3"},                 {},       {-5.124691f, -1.248f, 29.16822f}},
    {"1-4",                   {"1-4", "1-4"},                 {},       {-5.124691f, -1.248f, 41.4296f}},
    {"1-5",                   {"1-5", "1-5"},                 {},       {-5.124691f, -1.248f, 54.09738f}},
    {"2-1",                   {"2-1", "2-1"},                 {},       {-5.236309f, 1.752f, -1.921381f}},
    {"2-2",                   {"2-2", "2-2"},                 {},       {-5.423972f, 1.752f, 10.27079f}},
    {"2-3",                   {"2-3", "2-3"},                 {},       {-5.124691f, 1.752f, 29.16822f}},
    {"2-4",                   {"2-4", "2-4"},                 {},       {-5.124691f, 1.752f, 41.4296f}},
    {"2-5",                   {"2-5", "2-5"},                 {},       {-5.124691f, 1.752f, 54.09738f}},
    {"3-1",                   {"3-1", "3-1"},                 {},       {-5.236309f, 4.752f, -1.921381f}},
    {"3-2",                   {"3-2", "3-2"},                 {},       {-5.423972f, 4.752f, 10.27079f}},
    {"3-3",                   {"3-3", "3-3"},                 {},       {-5.124691f, 4.752f, 29.16822f}},
    {"3-4",                   {"3-4", "3-4"},                 {},       {-5.124691f, 4.752f, 41.4296f}},
    {"3-5",                   {"<size=20>Music\nroom</size>", "音楽室"}, {},       {-5.124691f, 4.752f, 54.09738f}},
    {"WAREHOUSE",             Lang::_WAREHOUSE,               {18, 22}, {-5.5f, -1.248f, 70}},
    {"TEACHERS_ROOM",         {"<size=20>Teachers\nRoom</size>", "職員室"}, {},       {-5.5f, 1.752f, 70}},
    {"HEAD_TEACHER_ROOM",     Lang::_HEAD_TEACHER_ROOM,       {18, 22}, {-5.5f, 4.752f, 70}},
    {"HIGH_SCHOOL_ROOF_TOP",  Lang::_HIGH_SCHOOL_ROOF_TOP,    {18, 22}, {-3.787602f, 7.742f, 74.03909f}, 172},
    {"HIGH_SCHOOL_ENTRANCE",  Lang::_HIGH_SCHOOL_ENTRANCE,    {18, 22}, {-29.341f, -1.3f, 26.89204f}, 86.54f},
    {"AKIBA",                 Lang::_AKIHABARA,               {20, 22}, {-75.47024f, -1.191724f, -110.0745f}, 148},
    {"MY_HOME",               Lang::_MY_HOME,                 {},       {-180, -1.3f, 28}, -85.76f},
    {"MY_ROOM",               Lang::_MY_ROOM,                 {},       {-200, 2.837382f, 28}, -86.48f},
    {"UNIVERCITY_MAIN_GATE",  Lang::_UNIVERCITY_MAIN_GATE,    {18, 22}, {-122, -1.3f, 62}, 0},
    {"UNIVERCITY_ENTRANCE",   Lang::_UNIVERCITY_ENTRANCE,     {18, 22}, {-121, -1.3f, 118}},
    {"GROUND",                Lang::_GROUND,                  {20, 20}, {-64.65f, -1.3f, 148.33f}, -48.641f},
    {"GYM",                   Lang::_GYM,                     {},       {-83.51997f, -0.8f, 82.86747f}, 37.522f},
    {"CAFETERIA",             Lang::_CAFETERIA,               {},       {-135.1948f, -0.8f, 128.887f}, -90},
    {"KITCHEN",               Lang::_KITCHEN,                 {},       {-134.6f, -0.8f, 119.75f}, -155.84f},
    {"PC_ROOM",               Lang::_PC_ROOM,                 {20, 20}, {-103.7f, -0.8f, 132.8f}, -45},
    {"SCIENCE_ROOM",          Lang::_SCIENCE_ROOM,            {17, 22}, {-92.7f, -0.8f, 133.43f}, -45},
    {"CRAFT_ROOM",            Lang::_CRAFT_ROOM,              {18, 22}, {-80.83f, -0.8f, 133.33f}, -55},
    {"SOCIAL_ROOM",           Lang::_SOCIAL_ROOM,             {18, 22}, {-68.12f, -0.8f, 133.26f}, -45},
    {"MENS_CHANGING_ROOM",    Lang::_MENS_CHANGING_ROOM,      {18, 20}, {-73.3403f, -0.8f, 124.181f}, -70},
    {"WOMENS_CHANGING_ROOM",  Lang::_WOMENS_CHANGING_ROOM,    {17, 20}, {-72.92306f, -0.8f, 120}, -70},
    {"GYM_WAREHOUSE",         Lang::_GYM_WAREHOUSE,           {18, 22}, {-72.76876f, -0.8f, 116.6873f}, -70},
    {"THEATER_ROOM",          Lang::_THEATER_ROOM,            {18, 22}, {-135.7842f, 2.76f, 129.396f}, -90},
    {"1ST_LECTURE_ROOM",      Lang::_1ST_LECTURE_ROOM,        {18, 22}, {-104.14f, 2.76f, 133.55f}, -16.18f},
    {"2ND_LECTURE_ROOM",      Lang::_2ND_LECTURE_ROOM,        {18, 22}, {-68, 2.76f, 133.55f}, -57.8f},
    {"DIRECTORS_ROOM",        Lang::_DIRECTORS_ROOM,          {18, 22}, {-91.91f, 2.76f, 133.51f}, 11},
    {"STUDENT_COUNCIL_ROOM",  Lang::_STUDENT_COUNCIL_ROOM,    {18, 22}, {-95.45f, 2.76f, 133.8f}, -66.5f},
    {"STUDENT_DIVISION",      Lang::_STUDENT_DIVISION,        {18, 22}, {-79.89648f, 2.76f, 133.0295f}, -39},
    {"MENS_TOILET",           Lang::_MENS_TOILET,             {18, 20}, {-73.04f, 2.76f, 124.13f}, -92},
    {"WOMENS_TOILET",         Lang::_WOMENS_TOILET,           {18, 20}, {-72.8f, 2.76f, 119.35f}, -96},
    {"UNIVERSITY_ROOF_TOP",   Lang::_UNIVERSITY_ROOF_TOP,     {18, 22}, {-68.65f, 7.176f, 83.53105f}},
    {"POOL",                  Lang::_PLACE_POOL,              {22, 22}, {-21.19693f, 1.015016f, 102.3276f}, 26.304f},
    {"DOJO",                  Lang::_PLACE_DOJO,              {22, 22}, {-64.95174f, -1.299998f, 22.89396f}, -169.101f},
    {"MAID_CAFE",             Lang::_MAID_CAFE,               {18, 18}, {-85.19554f, -1.299998f, 25.04322f}, -157.91f},
    {"CONBINI",               Lang::_CONBINI,                 {18, 22}, {-112.9337f, -1.299998f, 32.36953f}, -157.91f},
    {"TAPIOCA_STORE",         Lang::_TAPIOCA_STORE,           {18, 20}, {-126.1f, -1.299998f, 27.6f}, -177.91f},
    {"GAS_STATION",           Lang::_GAS_STATION,             {18, 20}, {-136, -1.299998f, 29.8f}, -164.91f},
    {"PATOCAR",               Lang::_PATO_CAR,                {18, 22}, {-67.19998f, 3, 59.18f}, {}, "PatoCar", 2},
    {"HERI",                  Lang::_HERI,                    {18, 22}, {-145.8f, 3, 46.3f}, {}, "Helicopter", 1},
    {"SCHOOLBUS",             Lang::_SCHOOL_BUS,              {18, 18}, {-24.48f, 3, 40.29f}, {}, "SchoolBus", 1},
    {"AMBULANCE",             Lang::_AMBULANCE,               {18, 22}, {15.94f, -0.4f, 35.9f}, {}, "Ambulance", 1},
    {"AICAR",                 Lang::_AI_CAR,                  {20, 22}, {-25.8f, 3, 35.5f}, {}, "NormalCar", 1},
    {"SCOOTER",               Lang::_SCOOTER,                 {20, 20}, {-25.8f, 2, 35.5f}, {}, "Gentuki", 1},
    {"TANK",                  Lang::_TANK,                    {20, 22}, {-25.6f, 3, 13}, {}, "TankSensya", 2},
};
// clang-format on

}  // namespace Warp
