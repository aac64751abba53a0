/*
 * Gives a player's animal model its hit points, flag, height and camera view from a fixed table.
 * `FindAnimalAvatar` lowers the name's case and tries the patterns from top to bottom, so the
 * first row that matches wins, and a broad pattern placed above a narrower one would hide it.
 */
#include "player/avatar_table.h"

#include "core/name_pattern.h"
#include "engine/base/strings.h"

namespace {

// Rows share these views by name, so a change here moves the camera for several animals. The
// camel's {} takes whatever defaults `CameraView` has.
const CameraView kClose{Vec3(0.61, 0, -1.9), 10};
const CameraView kBehind{Vec3(0, 0.4, -2.5), 8};
// As high and as centred as `kBehind`, but 3.43 back instead of 2.5, for the elephant and the
// giraffe.
const CameraView kFarBehind{Vec3(0, 0.4, -3.43), 13};

// clang-format off
const AnimalAvatar kAnimalAvatars[] = {
    {"bear",            &CharaKind::_isBear,      7, 1.2,  {Vec3(0, 0.6, -2.6), 15}},
    {"panda",           &CharaKind::_isPanda,     7, 1.2,  {Vec3(0, 0.1, -2.6), 15}},
    {"box_turtle",      &CharaKind::_isTurtle,    8, 0.3,  kClose},
    {"camel",           &CharaKind::_isCamel,    10, 1.66, {}},
    {"cape_buffalo",    &CharaKind::_isBuffalo,   7, 1.33, kBehind},
    {"cattle",          &CharaKind::_isCattle,    6, 1.33, kBehind},
    {"chick",           &CharaKind::_isChick,     1, 0.2,  kClose},
    {"chicken",         &CharaKind::_isChicken,   2, 0.35, kClose},
    {"comodo_dragon",   &CharaKind::_isOotokage,  6, 0.38, {Vec3(0.6, -0.1, -2), 15}},
    {"crocodile",       &CharaKind::_isWani,      8, 0.4,  {Vec3(0, 0.5, -2.5), 8}},
    {"*deer",           &CharaKind::_isDeer,      4, 0.7,  {Vec3(0, 0.4, -2.5), 6}},
    {"goat",            &CharaKind::_isGoat,      4, 0.7,  kClose},
    {"horse",           &CharaKind::_isHorse,     5, 1.59, kBehind},
    {"indian_elephant", &CharaKind::_isElephant, 16, 2.3,  kFarBehind},
    {"leopard",         &CharaKind::_isLeopard,   5, 0.9,  {Vec3(0.609, 0.3, -2), 13.11}},
    {"penguin",         &CharaKind::_isPenguin,   2, 0.88, {Vec3(0.609, 0.09, -2.21), 4.08}},
    {"pig",             &CharaKind::_isPig,       4, 0.65, kClose},
    {"rabbit",          &CharaKind::_isRabbit,    2, 0.35, kClose},
    {"rhinoceros",      &CharaKind::_isRhino,    10, 1.6,  kBehind},
    {"sheep",           &CharaKind::_isSheep,     3, 0.7,  kClose},
    {"swan_goose",      &CharaKind::_isAhiru,     2, 0.35, {Vec3(0.609, -0.2, -1.894), 0}},
    {"tiger",           &CharaKind::_isTiger,     7, 0.1,  kBehind},
    {"tucano_bird",     &CharaKind::_isTucano,    2, 0.25, kClose},
    {"*boar",           &CharaKind::_isInosisi,   5, 0.65, kClose},
    {"wolf",            &CharaKind::_isWolf,      5, 0.8,  kClose},
    {"zebra",           &CharaKind::_isZebra,     6, 1.59, kBehind},
    {"hipo",            &CharaKind::_isHipo,      4, 1.8,  {Vec3(0, 0.4, -3), 12}},
    {"racoon",          &CharaKind::_isRacoon,    4, 0.4,  kClose},
    {"giraffe",         &CharaKind::_isGiraffe,   4, 2,    kFarBehind},
};
// clang-format on

}  // namespace

const AnimalAvatar* FindAnimalAvatar(std::string_view modelName) {
    // The patterns are in lower case, so "Tiger" must become "tiger" before it is compared.
    const std::string name = engine::ToLower(modelName);
    for (const AnimalAvatar& avatar : kAnimalAvatars) {
        // Points into the table, which lasts as long as the program, and not at `name`, so a
        // caller may keep the result.
        if (NameMatches(avatar.model, name)) return &avatar;
    }
    return nullptr;
}
