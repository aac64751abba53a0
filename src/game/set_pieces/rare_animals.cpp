/*
 * Plans the rare animals, which differ from their species by colour, material, size or temper. An
 * Init function describes an animal as a RareAnimal, and Plan turns that into an entry of
 * _charaPopDataList and a hit check on the player that saves the quest. Nothing is created here:
 * the entry only asks for the animal, so Player::_this must exist by then but the animal need not.
 */
#include "catalogues/quest.h"
#include "core/text.h"
#include "engine/assets/asset_library.h"
#include "engine/render/material.h"
#include "game/set_pieces.h"
#include "npc/chara_pop_data.h"
#include "player/player.h"

namespace GameManager {
namespace {

// The defaults describe a harmless animal of normal size with 30 hit points, so an entry names
// just what differs. Fields are given by name but must keep this order, as designated initializers
// require.
struct RareAnimal {
    std::string_view key;  ///< Its object's name, and the quest that a touch reports.
    // Used as the name of the prefab, so several rare animals can share one body.
    std::string_view species;
    Localized name;
    Localized line;
    Vec3 position;
    float scale = 1;
    int hp = 30;
    bool isDangerous = false;
    // When empty, Plan passes a null material and loads nothing.
    std::string_view material;
    // Unset means that no body colour is passed on, which differs from passing black or white.
    std::optional<Color> color;
};

// The part that differs between turtles. InitColorTurtle adds the species and the line, and leaves
// the rest to the defaults of RareAnimal.
struct Turtle {
    std::string_view key;
    Localized name;
    // Channels may exceed 1: the red turtle has 2 for red and 0 for green and blue.
    Color color;
    Vec3 position;
};

// clang-format off
constexpr Turtle kTurtles[] = {
    {"box_turtle_red",   {"Red turtle", "赤亀"},   {2, 0, 0, 1}, {0.443419f, -1.242673f, 23.62371f}},
    {"box_turtle_blue",  {"Blue turtle", "青亀"},  {0, 1, 2, 1}, {0.264451f, -1.242673f, 67.91975f}},
    {"box_turtle_green", {"Green turtle", "緑亀"}, {0, 2, 0, 1}, {0.2096965f, -1.242673f, -7.577387f}},
};
// clang-format on

/// It will stand still in its place until the player touches it.
void Plan(const RareAnimal& animal) {
    // One string serves as the object's name, the name to check for hits and the quest key, so
    // changing a key also changes the quest that is saved.
    const std::string key(animal.key);
    _charaPopDataList.push_back(
        {._name = key,
         ._prefab = std::string(animal.species),
         ._isAnimal = true,
         ._charaName = animal.name.Get(),
         ._serifu = animal.line.Get(),
         ._pos = animal.position,
         ._hp = animal.hp,
         ._scale = animal.scale,
         ._bodyColor = animal.color,
         ._mate = animal.material.empty() ? nullptr : engine::Assets().Load<engine::Material>(animal.material),
         ._isMouzyuu = animal.isDangerous,
         ._isFreezUntilTouch = true});
    // The lambda keeps its own copy of the key, because it runs after Plan has returned.
    Player::_this->AddHitCheck(key, [key] { Quest::SaveQuestData(key); });
}

}  // namespace

void InitColorTurtle() {
    for (const Turtle& turtle : kTurtles) {
        const std::string line = Tr("I'm ", "私は") + turtle.name.Get();
        Plan({.key = turtle.key,
              .species = "box_turtle",
              .name = turtle.name,
              .line = {line, line},
              .position = turtle.position,
              .color = turtle.color});
    }
}

void Init_pinkPenguin() {
    Plan({.key = "pinkPenguin",
          .species = "penguin",
          .name = {"PinkPenguin", "ピンクペンギン"},
          .line = {"I'm PinkPenguin!", "ピンクペンギンです"},
          .position = {-76.74433f, 2.763969f, 121.3407f},
          .material = "MaterialPink"});
}

void Init_bluePenguin() {
    Plan({.key = "bluePenguin",
          .species = "penguin",
          .name = {"BluePenguin", "ブルーペンギン"},
          .line = {"I'm BluePenguin!", "ブルーペンギンです"},
          .position = {-77.1818f, -0.7672548f, 125.7768f},
          .material = "MaterialBlue"});
}

void Init_koucyouPenguin() {
    Plan({.key = "koucyouPenguin",
          .species = "penguin",
          .name = {"Head teacher penguin", "校長ペンギン"},
          .line = {"HAHAHA! I'm head teacher!", "HAHAHA! 私が校長です。"},
          .position = {-3.974194f, 5, 80.22414f},
          .hp = 100,
          .isDangerous = true,
          .material = "MaterialWhite"});
}

void Init_HiyokoZyanbo() {
    Plan({.key = "HiyokoZyanbo",
          .species = "chick",
          .name = {"JumboChick", "ジャンボひよこ"},
          .line = {"I'm jumbo chick!", "私はジャンボひよこ！"},
          .position = {-117.4539f, -1.287197f, 68.38731f},
          .scale = 10});
}

void Init_white_rhinoceros() {
    Plan({.key = "white_rhinoceros",
          .species = "rhinoceros",
          .name = {"whiteRhinoceros", "白いサイ"},
          .line = {"I'm white rhinoceros!", "私は白いサイ！"},
          .position = {-14.1543f, 4.01811f, 27.04086f},
          .scale = 2,
          .material = "MaterialWhite"});
}

}  // namespace GameManager
