/*
 * Maps the district's places to boxes in world coordinates, so that code can ask where the player
 * is. A Span limits one axis, a PlaceBox joins three of them, and an Area is one box or two;
 * calling an Area tests the stored player position, while Contains tests a given point. Areas may
 * nest or overlap, so several can be true at once.
 */
#pragma once

#include "engine/base/math.h"

// The district has no trigger volumes for its places: it has this map.
namespace GameManager {

/// Where the player stood at the last main tick, up to a second ago.
inline engine::Vec3 _placePos{0};

/// Both ends are outside.
struct Span {
    // Unlimited unless given, so an axis that is left out does not restrict a box.
    float min = -engine::kInfinity;
    float max = engine::kInfinity;

    // Strict on both sides: where two spans meet, the border itself belongs to neither. A height
    // of exactly 2.7 is on neither campus floor.
    constexpr bool Contains(float value) const { return min < value && value < max; }
};

struct PlaceBox {
    // The order is x, z, y, not x, y, z. Height comes last so that a place that spans every floor
    // can leave it out.
    Span x, z, y = {};

    constexpr bool Contains(engine::Vec3 p) const { return x.Contains(p.x) && z.Contains(p.z) && y.Contains(p.y); }
};

/// One box or two. Called like a function, it tests `_placePos`.
struct Area {
    PlaceBox box;
    // A span from 0 to 0 contains nothing, so an Area without a second box never matches here.
    // Empty braces would do the opposite: they give unlimited spans, which match everywhere.
    PlaceBox annex = {{0, 0}, {0, 0}};

    constexpr bool Contains(engine::Vec3 p) const { return box.Contains(p) || annex.Contains(p); }
    bool operator()() const { return Contains(_placePos); }
};

constexpr Span Below(float y) { return {-engine::kInfinity, y}; }
constexpr Span Above(float y) { return {y, engine::kInfinity}; }

inline constexpr Span kCampusFloor1 = Below(2.7f);
inline constexpr Span kCampusFloor2{2.7f, 5};
// Spans leave out their ends, so the limit is the next float after 1. A height of exactly 1 is
// then inside, and anything greater falls to Above(1), with neither gap nor overlap.
inline constexpr Span kUpToOne = Below(1 + std::numeric_limits<float>::epsilon());

// clang-format off
inline constexpr Area IsMyHome                {{{-214.3064f, -166.3591f}, {15.23332f, 42.02134f}, kUpToOne}};
// The same ground as IsMyHome, split by height alone: 0.5 is in the home and 1.5 in the room.
inline constexpr Area IsMyRoom                {{{-214.3064f, -166.3591f}, {15.23332f, 42.02134f}, Above(1)}};

// No height limit, so this holds on each floor and on the roof, along with the test for the single
// room.
inline constexpr Area IsColleage              {{{-161.9935f, -50.44738f}, {67.40533f, 210.0123f}}};
// Reaches out of the campus box, which begins at z = 67.4: at z = 60 the player is at the gate but
// not yet in IsColleage.
inline constexpr Area IsColleageGate          {{{-129, -114},  {55, 77},         kCampusFloor1}};
inline constexpr Area IsColleageEntrance      {{{-129, -114},  {105, 130},       kCampusFloor1}};
inline constexpr Area IsTaiikukan             {{{-85, -67},    {80, 114}}};
// Begins at 6 while the second floor ends at 5; heights between them belong to neither.
inline constexpr Area IsColleageRoofTop       {{{-145, -66},   {80, 138},        Above(6)}};
inline constexpr Area IsGround                {{{-160, -57},   {144, 206},       kCampusFloor1}};
inline constexpr Area IsGakusyoku             {{{-146, -132},  {122, 138},       kCampusFloor1}};
inline constexpr Area IsCyuubou               {{{-146, -132},  {109, 122},       kCampusFloor1}};
inline constexpr Area IsPcRoom                {{{-113, -102},  {132, 137},       kCampusFloor1}};
inline constexpr Area IsRikaRoom              {{{-101, -90},   {132, 137},       kCampusFloor1}};
inline constexpr Area IsZukouRoom             {{{-90, -78},    {132, 137},       kCampusFloor1}};
inline constexpr Area IsSyakaikaRoom          {{{-78, -67},    {132, 137},       kCampusFloor1}};
inline constexpr Area IsBoysRoom              {{{-78, -71},    {122.5f, 127},    kCampusFloor1}};
inline constexpr Area IsGirlsRoom             {{{-78, -71},    {118.5f, 122.5f}, kCampusFloor1}};
inline constexpr Area IsGymWarehouse          {{{-78, -71},    {114.5f, 118.5f}, kCampusFloor1}};
// Lies above IsGakusyoku and IsCyuubou, so only the height tells them apart: at x = -140, z = 130,
// a height of 1 is IsGakusyoku and 3 is this one.
inline constexpr Area IsTheaterRoom           {{{-146, -135},  {110, 138},       kCampusFloor2}};
inline constexpr Area IsLectureRoom1          {{{-113, -102},  {130, 138},       kCampusFloor2}};
inline constexpr Area IsSeitokaiRoom          {{{-102, -93},   {130, 138},       kCampusFloor2}};
inline constexpr Area IsChairManRoom          {{{-93.5f, -90}, {130, 138},       kCampusFloor2}};
inline constexpr Area IsStudentDivision       {{{-90, -78},    {130, 138},       kCampusFloor2}};
inline constexpr Area IsLectureRoom2          {{{-78, -66},    {130, 138},       kCampusFloor2}};
inline constexpr Area IsBoyToilet             {{{-78, -72},    {122, 126.5f},    kCampusFloor2}};
inline constexpr Area IsGirlToilet            {{{-78, -72},    {118, 122},       kCampusFloor2}};
inline constexpr Area IsHatenaRoom            {{{-78, -73},    {114, 118},       kCampusFloor2}};

// This and the next two share one footprint and are stacked by height: 0.5 is the first, 2 the
// second and 5 the third.
inline constexpr Area IsHighSchoolSouko       {{{-7.8f, -0.5f}, {69, 81}, Below(1)}};
inline constexpr Area IsHighSchoolTeacherRoom {{{-7.8f, -0.5f}, {69, 81}, {1, 4}}};
inline constexpr Area IsHighSchoolKoucyouRoom {{{-7.8f, -0.5f}, {69, 81}, {4, 7.5f}}};
inline constexpr Area IsGetabako              {{{-19, -4},      {21, 32}, Below(5)}};
inline constexpr Area IsRouka                 {{{-7.5f, -4.5f}, {-8, 70}, Below(6.7f)}};
inline constexpr Area IsMusicRoom             {{{-3.792047f, 3.55f}, {53.96521f, 63.91046f}, {4.5f, 7}}};
// Two boxes, since the part over IsGetabako sticks out to the side of the main block.
inline constexpr Area IsSchoolLoofTop         {{{-7.85f, -0.35f}, {-7.761159f, 80.76f}, Above(6.5f)}, {{-19, -4}, {21, 32}, Above(6.5f)}};
// Takes over the box of IsGetabako, which must therefore be defined above, along with its limit of
// 5 in height. The main box has no such limit, so its roof counts as inside.
inline constexpr Area IsHighSchool            {{{-7.85f, 3.7f}, {-7.761159f, 80.76f}}, IsGetabako.box};
// The three stairs have no height limit, so they hold on whichever floor the player is.
inline constexpr Area IsFrontKaidan           {{{-7.8f, 4}, {-8, -3.5f}}};
inline constexpr Area IsMiddleKaidan          {{{-5, 4},    {22, 27}}};
inline constexpr Area IsBackKaidan            {{{-7.8f, 4}, {66, 70}}};

inline constexpr Area IsDojo                  {{{-74.731f, -55.668983f}, {1.169f, 20.231f}, Below(4)}};
inline constexpr Area IsMaidCafe              {{{-95.75122f, -82.9229f}, {7.774244f, 22.04479f}}};
inline constexpr Area IsConbini               {{{-120, -105},   {11, 26}}};
inline constexpr Area IsPool                  {{{-26, 37},      {93.5f, 135}}};
inline constexpr Area IsAkihabara             {{{-690, -32.9f}, {-566, -11.05726f}}};
// clang-format on

inline bool IsKaidan() { return IsFrontKaidan() || IsMiddleKaidan() || IsBackKaidan(); }
// True for the whole rest of the district, the campus and the home included, not just the school's
// surroundings.
inline bool IsHighSchoolSoto() { return !IsHighSchool(); }

}  // namespace GameManager
