/*
 * Finds the seat and camera for an animal avatar on the thing it has fused with. `FindRidePose`
 * picks one of five tables by the avatar's size class, takes the first row that `Fits`, and turns
 * that row's heights into numbers for this avatar. Since the first fit ends the search, the order
 * of rows is part of the data: a row for one avatar must stand above the row for any avatar with
 * the same words.
 */
#include "player/ride_poses.h"

#include <algorithm>
#include <span>

#include "engine/base/strings.h"

namespace {

using Flag = CharaKind::Flag;

// A null member pointer stands for any avatar. `Fits` compares with it before it reads the flag,
// because reading through a null member pointer is undefined.
constexpr Flag kAny = nullptr;
constexpr Flag kCamel = &CharaKind::_isCamel, kCrocodile = &CharaKind::_isWani, kElephant = &CharaKind::_isElephant;
constexpr Flag kGoat = &CharaKind::_isGoat, kHippo = &CharaKind::_isHipo, kKomodo = &CharaKind::_isOotokage;
constexpr Flag kLeopard = &CharaKind::_isLeopard, kPig = &CharaKind::_isPig, kRacoon = &CharaKind::_isRacoon;
constexpr Flag kRhino = &CharaKind::_isRhino, kSheep = &CharaKind::_isSheep, kTiger = &CharaKind::_isTiger;
constexpr Flag kToucan = &CharaKind::_isTucano, kWolf = &CharaKind::_isWolf;

// These two are compared as whole strings and not searched for in a name. They describe the
// character that was passed along, so they cannot fit a plain object.
constexpr std::string_view kHuman = "<human>";
constexpr std::string_view kCharacter = "<character>";
// Words are found anywhere in the name, so "bird" also fits "tucano_bird".
constexpr std::string_view kSmall = "racoon chick turtle bird swan rabbit penguin";

/// A height, or one measured in the avatar's shoulder heights and then adjusted.
struct Height {
    // Without units the height is absent, which is not the same as a height of 0.
    Height() = default;
    // Left implicit so that a table row can hold a plain number or a pair. For example, {0.3, 1}
    // for an avatar with a `_kataY` of 1.2 gives 0.3 + 1 * 1.2 = 1.5.
    Height(double units, float shoulders = 0) : units(units), shoulders(shoulders) {}

    std::optional<float> For(const Chara& avatar) const {
        // Tests whether units were given, not whether they are zero. A 0 in a table therefore
        // moves the part to height 0, while `kKeep` yields nothing.
        return units ? std::optional(*units + shoulders * avatar._kataY) : std::nullopt;
    }

    std::optional<float> units;
    // How many times `_kataY` is added. At 0 the height is the same for all avatars; a negative
    // value measures downwards.
    float shoulders = 0;
};

/// The first row that fits counts.
struct Row {
    std::string_view things;  ///< Words, of which the name must contain one; or kHuman or kCharacter.
    Flag avatar;
    // A missing height leaves what earlier steps of the ride chose, because `Ride::Take` passes
    // over it.
    Height model;
    Height thing;
    CameraView camera;
};

// Has no units, so `For` returns nothing and the height stays as it was.
const Height kKeep;
// Zero units plus one shoulder height, which comes to exactly the avatar's `_kataY`.
const Height kShoulder(0, 1);
// Gives no position, so the default one stays and just the tilt changes.
const CameraView kTilted({}, 10);
const CameraView kLow(Vec3(0, -0.08, -2.83), 8.1);
const CameraView kWide(Vec3(0, 0.58, -3.34), 1.86);
const CameraView kLevel(Vec3(0, 0.4, -3), 4.82);
const CameraView kHigh(Vec3(0, 1, -2.74), 12);

// clang-format off
const Row kGattaiVerySmallChara[] = {
    {"hipo",                 kAny, 1.5,   -1.5},
    {"bear",                 kAny, 1.24,  -1.24},
    {"buffalo cattle",       kAny, 1.33,  -1.33},
    {"sheep goat deer wolf", kAny, 0.81,  -0.81, kTilted},
    {"horse zebra",          kAny, 1.55,  -1.55, kTilted},
    {"crocodile dragon",     kAny, 0.58,  -0.58, kLow},
    {"tiger",                kAny, 1.09,  -1.09, kTilted},
    {"leopard boar",         kAny, 0.9,   -0.9,  kTilted},
    {kSmall,                 kAny, kKeep, 0.19,  kTilted},
    {"pig",                  kAny, 0.65,  -0.65, kTilted},
    {"rhino",                kAny, 1.51,  -1.51},
    {"camel",                kAny, 1.66,  -1.66, kTilted},
    {"elephant",             kAny, 2.37,  -2.37, {Vec3(0, 0.4, -3), 19.5}},
};

// The thing's height counts from the model, and the model's from the player's feet. A bear with
// 1.2 and -1.2 adds up to 0: it stands at the player's feet with the avatar 1.2 above. `kKeep`
// with a positive thing height instead puts the thing up on the avatar. The `kCharacter` row fits
// a racoon avatar with any character, so for a racoon the rows below it matter only when the thing
// is not a character.
const Row kGattaiSmallChara[] = {
    {kHuman,                 kToucan, 0.768,     -0.762},
    {kCharacter,             kRacoon, kKeep,     kShoulder},
    {"hipo",                 kAny,    1.5,       -1.5,   {Vec3(0, 0.64, -2.5), 13}},
    {"bear",                 kAny,    1.2,       -1.2,   {Vec3(0, 0.64, -2.5), 13}},
    {"tiger",                kAny,    0.768,     -0.762, {Vec3(0, 0.4, -2.5), 8}},
    {"elephant",             kAny,    2.2,       -2.2,   {Vec3(0, 0.85, -3.6), 16.23}},
    {"rhino",                kAny,    1.28,      -1.28,  {Vec3(0.61, 0.2, -2.4), 10}},
    {"buffalo cattle",       kAny,    1.33,      -1.33,  {Vec3(0.61, 0.2, -2.21), 4.1}},
    {"sheep goat deer wolf", kAny,    0.7,       -0.7,   kTilted},
    {"horse zebra",          kAny,    1.58,      -1.58,  {Vec3(0, 0.9, -2.5), 13}},
    {"crocodile dragon",     kAny,    0.45,      -0.45,  kLow},
    {"leopard boar",         kAny,    0.9,       -0.9,   kTilted},
    {kSmall,                 kKomodo, kKeep,     0.45},
    {kSmall,                 kAny,    kKeep,     kShoulder},
    {"pig",                  kAny,    0.34,      -0.34,  kTilted},
    {"camel",                kAny,    1.66,      -1.66,  {Vec3(0, 0.9, -2.5), 13}},
    {"Students/",            kRacoon, kShoulder, {0, -1}},
};

// The crocodile's rows stand above the general rows with the same words; the other way round they
// would never be reached. "wolf" is not among the words here, so a name that contains none of the
// others finds no row and gets the default camera without heights.
const Row kGattaiMiddleChara[] = {
    {"hipo",             kAny,       1.5,   -1.5,      {Vec3(0, 0.82, -3), 8.82}},
    {"bear",             kAny,       1.2,   -1.2,      {Vec3(0, 0.82, -3), 8.82}},
    {"tiger",            kAny,       0.768, -0.762,    {Vec3(0, 0.4, -2.5), 8}},
    {"elephant",         kAny,       2.3,   -2.3,      {Vec3(0, 0, -3.6), 1.31}},
    {"rhino",            kAny,       1.28,  -1.28,     kWide},
    {"buffalo cattle",   kAny,       0.915, -0.925},
    {"sheep goat deer",  kCrocodile, 0.9,   -0.9,      kTilted},
    {"sheep goat deer",  kAny,       0.7,   -0.7,      kTilted},
    {"horse zebra",      kAny,       1.2,   -1.2,      {Vec3(0, 0.65, -2.96), 10}},
    {"crocodile dragon", kCrocodile, kKeep, 0.5,       kLow},
    {"crocodile dragon", kAny,       kKeep, kKeep,     kLow},
    {"leopard boar",     kAny,       0.9,   -0.9,      {Vec3(0, 0.65, -2.8), 5.85}},
    {kSmall,             kCrocodile, kKeep, 0.5,       kTilted},
    {kSmall,             kTiger,     kKeep, 1,         kTilted},
    {kSmall,             kPig,       kKeep, kShoulder, kTilted},
    {kSmall,             kWolf,      kKeep, kShoulder, kTilted},
    {kSmall,             kSheep,     kKeep, kShoulder, kTilted},
    {kSmall,             kLeopard,   kKeep, kShoulder, kTilted},
    {kSmall,             kGoat,      kKeep, {0.1, 1},  kTilted},
    {kSmall,             kAny,       kKeep, {0.3, 1},  kTilted},
    {"pig",              kCrocodile, 0.5,   -0.5,      kTilted},
    {"pig",              kAny,       0.34,  -0.34,     kTilted},
    {"camel",            kAny,       1.66,  -1.66,     {Vec3(0, 0.7, -3.47), 2.6}},
};

// Every row takes any avatar, so only the words and their order decide. With 0 and 1.38 a boar is
// carried above an avatar that stays at the player's feet.
const Row kGattaiLargeChara[] = {
    {kHuman,              kAny, 0,     0.4,       {Vec3(0, 0.52, -2.57)}},
    {"bear",              kAny, 0.768, -0.762,    {Vec3(0, 0.67, -2.77), 8}},
    {"hipo",              kAny, 1,     -1,        {Vec3(0, 0.67, -2.77), 8}},
    {"elephant",          kAny, 1.5,   -1.5,      {Vec3(0, 0.3, -4.1), 1.71}},
    {"crocodile dragon",  kAny, kKeep, kKeep,     kLow},
    {kSmall,              kAny, kKeep, kShoulder, kTilted},
    {"boar",              kAny, 0,     1.38,      kHigh},
    {"pig",               kAny, 0.65,  -0.65,     kHigh},
    {"leopard",           kAny, 0.9,   -0.9,      kHigh},
    {"tiger",             kAny, 1,     -1,        kHigh},
    {"wolf",              kAny, 0.8,   -0.8,      kHigh},
    {"deer",              kAny, 0.7,   -0.7,      kHigh},
    {"sheep goat",        kAny, 0.7,   -0.7,      {Vec3(0, 0.42, -3.6), 3.31}},
    {"buffalo cattle",    kAny, 1.3,   -1.3,      {Vec3(0, 1.02, -3.6), 3.31}},
    {"horse zebra camel", kAny, 1.64,  -1.64,     {Vec3(0, 1.02, -3.6), 3.31}},
};

// The two heights need not cancel out. For a hippo avatar on a rhino, 1.28 - 0.79 leaves the rhino
// 0.49 above the player's feet, and for an elephant thing 1.28 - 1.93 leaves it 0.65 below them.
// The `kSmall` rows need no general row after them, because hippo, elephant, camel and rhino are
// the whole size class; a new member of the class would need its own row or a general one.
const Row kGattaiVeryLargeChara[] = {
    {kHuman,                 kHippo,    0,     0.762,  {Vec3(0, 0.54, -3.54), 0.91}},
    {kHuman,                 kElephant, kKeep, 1.69,   {Vec3(0, 0.73, -3.5), 1.53}},
    {kHuman,                 kAny,      0,     0.762,  kLevel},
    {"hipo",                 kHippo,    1.2,   -1.2,   {Vec3(0, 0.9, -4), 0.78}},
    {"bear",                 kHippo,    1.2,   -1.2},
    {"bear hipo",            kElephant, 1.2,   -1.2,   kLevel},
    {"bear hipo",            kAny,      1.2,   -1.2,   kWide},
    {"rhino",                kHippo,    1.28,  -0.79,  kWide},
    {"rhino",                kElephant, 1.28,  -1.28,  {Vec3(0, 0.77, -4.25), 4.2}},
    {"rhino",                kAny,      1.28,  -1.28,  kWide},
    {"elephant",             kElephant, 1.28,  -1.93,  {Vec3(0, 0.77, -4.25), -2.04}},
    {"elephant",             kAny,      1.28,  -1.93,  {Vec3(0, 0.4, -3.5), 8, 0.4}},
    {"buffalo cattle",       kHippo,    0.915, -0.53,  kWide},
    {"buffalo cattle",       kAny,      0.915, -0.925, kWide},
    {"sheep goat deer wolf", kHippo,    0.7,   -0.4,   kLevel},
    {"sheep goat deer wolf", kAny,      0.7,   -0.7,   kLevel},
    {"horse zebra",          kHippo,    1.68,  -0.95,  {Vec3(0, 0.8, -3.88), 0.45}},
    {"horse zebra",          kAny,      1.2,   -1.2,   kLevel},
    {"crocodile dragon",     kAny,      kKeep, kKeep},
    {"leopard tiger boar",   kHippo,    0.9,   -0.52,  kWide},
    {"leopard tiger boar",   kAny,      0.768, -0.762, kWide},
    {kSmall,                 kHippo,    kKeep, 1.1,    kWide},
    {kSmall,                 kElephant, kKeep, 2.3,    kWide},
    {kSmall,                 kCamel,    kKeep, 1.95,   kWide},
    {kSmall,                 kRhino,    kKeep, 1.56,   kWide},
    {"pig",                  kHippo,    0.34,  -0.21},
    {"pig",                  kElephant, 0.34,  -0.34,  kLevel},
    {"pig",                  kAny,      0.34,  -0.34},
    {"camel",                kHippo,    1.66,  -0.95,  {Vec3(0, 0.5, -4), 1.41}},
    {"camel",                kAny,      1.66,  -1.66},
};
// clang-format on

std::span<const Row> RowsOfSizeClass(const CharaKind& a) {
    // The classes are tried from small to large, so an avatar with flags in two of them gets the
    // smaller one.
    if (a._isTurtle || a._isChick) return kGattaiVerySmallChara;
    if (a._isRacoon || a._isPenguin || a._isChicken || a._isOotokage || a._isRabbit || a._isAhiru || a._isTucano) {
        return kGattaiSmallChara;
    }
    if (a._isPig || a._isWani || a._isDeer || a._isGoat || a._isLeopard || a._isSheep || a._isTiger || a._isInosisi ||
        a._isWolf) {
        return kGattaiMiddleChara;
    }
    if (a._isBear || a._isPanda || a._isBuffalo || a._isCattle || a._isHorse || a._isZebra) return kGattaiLargeChara;
    if (a._isHipo || a._isRhino || a._isCamel || a._isElephant) return kGattaiVeryLargeChara;
    // An empty span means that the avatar has no size class, as with a human. `FindRidePose` then
    // returns nothing at all.
    return {};
}

bool Fits(const Row& row, const Chara& avatar, std::string_view type, const Chara* npc) {
    // The avatar must fit as well as the thing. This comes first, so a row for another avatar is
    // dropped before its words are looked at.
    if (row.avatar != kAny && !(avatar.*row.avatar)) return false;
    if (row.things == kCharacter) return npc != nullptr;
    // An object without a character has a null `npc`, which must be tested before its flag is
    // read.
    if (row.things == kHuman) return npc && npc->_isHuman;
    // One word is enough. "horse zebra" fits a name with either of them.
    return std::ranges::any_of(engine::Split(row.things, ' '),
                               [type](std::string_view word) { return engine::Contains(type, word); });
}

}  // namespace

std::optional<RidePose> FindRidePose(const Chara& avatar, std::string_view type, const Chara* npc) {
    const std::span<const Row> rows = RowsOfSizeClass(avatar);
    // No pose at all is different from a pose without heights: the caller then leaves the camera
    // of earlier steps alone too.
    if (rows.empty()) return {};
    for (const Row& row : rows) {
        if (!Fits(row, avatar, type, npc)) continue;
        // The row's camera is laid over the default view, so parts that the row leaves out come
        // from the default and not from an earlier step.
        return RidePose{row.model.For(avatar), row.thing.For(avatar), CameraView::Default().With(row.camera)};
    }
    // A thing without a row keeps the heights chosen so far, but its camera goes back to the
    // default view, even if an earlier step had picked another.
    return RidePose{.camera = CameraView::Default()};
}
