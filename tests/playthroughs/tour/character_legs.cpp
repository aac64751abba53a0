/*
 * Supplies the stops that deal with characters: riding, throwing at, shooting and hunting the
 * species, then special spawns, residents of the district and bosses. The species legs come from
 * one table, which EverySpecies turns into stops through a function such as Ride or Hunt's
 * wrapper. Spawned characters are mostly met through Face, which clears the field first, while
 * residents are looked up by name through Meet. Stops that depend on aim or luck carry a number of
 * tries as their third value.
 */
#include "npc/npc.h"
#include "player/player.h"
#include "playthroughs/tour/tour.h"

namespace {

/// One defeat in fifteen leaves a trophy, so this many fail about once in a billion.
constexpr int kTrophyTries = 300;
// Throwing and shooting take a new distance from NextRange on each try, so a miss at one range is
// followed by a shot from another.
constexpr int kAimTries = 16;
// Time for what was thrown or shot to reach the animal before the try ends.
constexpr double kFlightSec = 1;

// One row of the species table. The fields are filled by position, so a row that needs an
// extinguisherKey must write out its key as well, even where it equals the model. `key` must stay
// declared after `model`, because its default copies it: "camel" keeps "camel", while "deer_male"
// states "deer".
struct Quarry {
    std::string model;
    std::string trophy;
    std::string key = model;  ///< As the species is spelt in quests.
    // Empty when the species has no extinguisher quest of its own. ThrowAt then asks for the
    // general throwing quest alone.
    std::string extinguisherKey = {};
};

// clang-format off
const std::vector<Quarry>& Animals() {
    // Built on the first call and kept for the rest of the run, so the reference returned stays
    // valid.
    static const std::vector<Quarry> animals = {
        {"bear",            "dropBearSkin",         "bear",          "bear"},
        {"bear_golden",     "dropGoldenBearSkin"},
        {"box_turtle",      "dropTurtleShell"},
        {"camel",           "dropCammelHump"},
        {"cape_buffalo",    "dropBuffaloHorn",      "cape_buffalo",  "buffalo"},
        {"cattle",          "dropBuffaloCattle"},
        {"chick",           "dropChickFur"},
        {"chicken",         "dropChickenCockscomb"},
        {"comodo_dragon",   "dropComodoDragonFang", "comodo_dragon", "comodo_dragon"},
        {"crocodile",       "dropCrocodileScales"},
        {"deer_male",       "dropDeerHorn",         "deer"},
        {"giraffe",         "dropGiraffeHorn"},
        {"goat",            "dropGoatBeard"},
        {"hipo",            "dropHippoFang"},
        {"holstein",        "dropBuffaloCattle"},
        {"horse",           "dropHorseMane"},
        {"indian_elephant", "drop"},
        {"leopard",         "drop"},
        {"panda",           "dropPandaPaws",        "panda",         "panda"},
        {"penguin",         "drop"},
        {"pig",             "dropPigTail"},
        {"rabbit",          "dropBunnyEars"},
        {"racoon",          "dropRaccoonTail"},
        {"rhinoceros",      "dropRhinocerosHorn"},
        {"sheep",           "dropSheepWool"},
        {"swan_goose",      "dropDuckFoot"},
        {"tiger",           "dropTigerFur",         "tiger",         "tiger"},
        {"tucano_bird",     "dropToucanBeak"},
        {"wild_boar",       "dropWildBoarFang",     "wildboar"},
        {"wolf",            "dropWolfFur"},
        {"zebra",           "dropZebura"},
    };
    return animals;
}
// clang-format on

/// Alone with a new `model` on the sports ground.
Handle<NPC> Face(Tourist& t, std::string_view model, float distance = 4) {
    // Clearing comes before spawning, since Dismiss would otherwise remove the newcomer too. The
    // move to the field gives it room to appear straight ahead.
    t.Dismiss();
    t.GoToField();
    return t.Spawn(model, distance);
}

// What is done with every species

Stop Ride(const Quarry& animal) {
    // Fusing means touching as well, so one ride serves two quests: "horse" gives gattai_horse and
    // touch_horse. The golden bear is asked for the first alone.
    std::vector quests{"gattai_" + animal.key};
    if (animal.key != "bear_golden") quests.push_back("touch_" + animal.key);
    return {quests, [=](Tourist& t) { t.Fuse(Face(t, animal.model)->_m); }};
}

// The extinguisher is fetched before the animal is spawned, because Face ends with the two facing
// each other on the field, and the throw must follow from there. The lambda copies the row, so it
// does not depend on the reference.
Stop ThrowAt(const Quarry& animal) {
    std::vector quests{"throw_toward_" + animal.key};
    // The buffalo shows why the two keys are kept apart: throw_toward_cape_buffalo goes with
    // throw_fireExtinguisher_buffalo.
    if (!animal.extinguisherKey.empty()) quests.push_back("throw_fireExtinguisher_" + animal.extinguisherKey);
    const auto play = [=](Tourist& t) {
        t.Dismiss();
        t.Fuse(t.Nearest("FireExtinguisher"));
        Face(t, animal.model, t.NextRange());
        t.PressText("Throw");
        t.Game().Wait(kFlightSec);
    };
    return {quests, play, kAimTries};
}

// Like ThrowAt, but with a shot in place of the extinguisher, and a single quest for each species.
Stop ShootAt(const Quarry& animal) {
    const auto play = [=](Tourist& t) {
        // The store is visited when no shells are left, so later tries go straight to the field
        // while the supply lasts. This has to come before Face, as the walk to the store would
        // lead away from the animal.
        if (Player::_this->_tapiocaShell == 0) {
            t.WalkInto("TapiokaStore");
            t.PressText("Buy");
        }
        Face(t, animal.model, t.NextRange());
        t.Press("BtnAttack");
        t.Game().Wait(kFlightSec);
    };
    return {{"tapioka_hit_" + animal.key}, play, kAimTries};
}

// A try is a fresh spawn and one defeat. The many tries are for the trophy, which is left by
// chance; a defeat quest in the same stop needs no such luck.
Stop Hunt(const std::string& model, std::vector<std::string> quests) {
    return {std::move(quests), [=](Tourist& t) { t.Defeat(Face(t, model)); }, kTrophyTries};
}

// "tiger" gives the quests defeat_tiger and dropTigerFur, while "wild_boar" is hunted under its
// model name but counted as defeat_wildboar.
Stop HuntAnimal(const Quarry& animal) { return Hunt(animal.model, {"defeat_" + animal.key, animal.trophy}); }

// Calls `stopFor` once for each row of the table, so the stops follow its order, and a species
// added there joins all four species legs.
Leg EverySpecies(std::string name, Stop (*stopFor)(const Quarry&)) {
    Leg leg{std::move(name), Leg::Start::GameWithoutCrowds, {}};
    std::ranges::transform(Animals(), std::back_inserter(leg.stops), stopFor);
    return leg;
}

// Others who are spawned

Stop Find(const std::string& model, std::string quest) {
    return {{quest}, [=](Tourist& t) { t.WalkInto(Face(t, model)->_m); }};
}

// Fuses with `count` copies of a model one after another, then performs the motions with them
// still attached, as nothing is thrown away in between.
Stop Gather(int count, const std::string& model, std::vector<std::string> quests,
            const std::vector<std::string>& motions = {}) {
    return {std::move(quests), [=](Tourist& t) {
                // Cleared once, ahead of the loop and not through Face, which would dismiss again
                // between one member of the group and the next.
                t.Dismiss();
                for (int i = 0; i < count; ++i) {
                    // Going back to the field before each spawn gives the next one free space
                    // ahead, wherever the last fusion left the player.
                    t.GoToField();
                    t.Fuse(t.Spawn(model)->_m);
                }
                for (const std::string& motion : motions) t.Perform(motion);
            }};
}

// The district's own

Stop Visit(const std::string& name, std::string quest) {
    // Meet first goes near the resident, which brings it to life, and the walk then makes the
    // touch that the quest waits for.
    return {{quest}, [=](Tourist& t) { t.WalkInto(t.Meet(name)->_m); }};
}

// The resident counterpart of Hunt: the opponent is one of the district's own, so there is no
// Dismiss and no spawn, and one try has to do.
Stop Fight(const std::string& name, std::vector<std::string> quests) {
    return {std::move(quests), [=](Tourist& t) { t.Defeat(t.Meet(name)); }};
}

// The stored date is set before leaving, and the new game is entered after it, so that the game
// starts from that value. Retire needs a running game, which the leg provides by its start.
void ChallengeBeastMaster(Tourist& t) {
    t.Store().SetInt("inGameDate", 3);
    t.Retire();
    t.GoToSchool();
    // One handle serves for the touch that opens the talk and for the fight that follows, so both
    // concern the same character.
    const Handle<NPC> master = t.Meet("DojoGirl");
    t.WalkInto(master->_m);
    t.PressText("Fight Beast");
    t.Defeat(master);
    t.Press("BtnOK");
    t.Press("BtnOK");
}

// clang-format off
Leg Company() {
    return {"Company", Leg::Start::GameWithoutCrowds, {
        Find("bear_golden",       "findGoldenBear"),
        Find("whitebear",         "findwhitebear"),
        Find("cattle_golden",     "findGoldenBull"),
        Find("horse_golden",      "findGoldenHorse"),
        Find("swan_goose_golden", "findGoldenGoose"),
        Gather(5, "rabbit",                        {"fusion_5rabbits"}),
        Gather(5, "deer_male",                     {"fusion_5deers"}),
        Gather(5, "chicken",                       {"fusion_5chickens"}),
        Gather(5, "penguin",                       {"fusion_5penguins"}),
        Gather(2, "PrefabHuman/man-police_Rig",    {"Fusion_2_polices"}),
        Gather(2, "PrefabHuman/man-astronaut_Rig", {"Fusion_2_astronauts"}),
        Gather(2, "PrefabHuman/man-clown_Rig",     {"Fusion_2_clowns"}),
        Gather(2, "PrefabHuman/woman-doctor_Rig",  {"Fusion_2_professors"}),
        Gather(2, "PrefabHuman/man-frogman_rig",   {"Fusion_2_frogmans"}),
        Hunt(kAoi,    {"dropShcoolGirlAoi"}),
        Hunt(kSatomi, {"dropShcoolGirlSatomi"}),
        Hunt(kHonoka, {"dropShcoolGirlHonoka"}),
        Hunt(kTaichi, {"dropShcoolBoyTaichi"}),
        Gather(3, kAoi, {"dance_3humans", "zombie_3humans", "handstand_3humans", "sitdown_3humans"},
                        {"Dance", "Zombie", "Handstand", "SitDown"}),
    }};
}

// Starts in the ordinary game, unlike the other legs here, and spawns nobody: its stops need just
// the district's fixed characters.
Leg Residents() {
    return {"Residents", Leg::Start::Game, {
        Visit("box_turtle_red",   "box_turtle_red"),
        Visit("box_turtle_blue",  "box_turtle_blue"),
        Visit("box_turtle_green", "box_turtle_green"),
        Visit("koucyouPenguin",   "koucyouPenguin"),
        Visit("white_rhinoceros", "white_rhinoceros"),
        Visit("man-frogman_rig",  "find_frogMan"),
        Visit("HiyokoZyanbo",     "HiyokoZyanbo"),
        Visit("pinkPenguin",      "pinkPenguin"),
        Visit("bluePenguin",      "bluePenguin"),
        Visit("HalloweenBear",    "findHalloweenBear"),
        Visit("Jumbo_turtle",     "find_Jumbo_turtle"),
        Visit("BigRabbit",        "findBigRabbit"),
        Visit("HugeArmsAoi",      "FindHugeArmsAoi"),
        Visit("HugeFaceAoi",      "FindHugeFaceAoi"),
        Visit("LongPonyTailAoi",  "FindLongPonyTailAoi"),
    }};
}

// Both Beast Master rows run the same function, each with a game of its own, so the second level
// is fought after the first.
Leg Bosses() {
    return {"Bosses", Leg::Start::GameWithoutCrowds, {
        Fight("OchimusyaGirl", {"findOchimusyaGirl", "OchimusyaGirl_defeat"}),
        {{"SchoolBag_M_purple"}, [](Tourist& t) { t.WalkInto("SchoolBag_M_purple"); }},
        Fight("Human_yandere", {"gotoNazoRoom", "Human_yandere", "Human_yandere_defeat"}),
        {{"densetu_sword"},        [](Tourist& t) { t.Fuse(t.Need("SchoolDesk_LegendSword")); }},
        {{"defeatBeastMaster"},    ChallengeBeastMaster},
        {{"defeatBeastMasterLv2"}, ChallengeBeastMaster},
    }};
}
// clang-format on

}  // namespace

std::vector<Leg> CharacterLegs() {
    return {EverySpecies("Riding", Ride),
            EverySpecies("Throwing", ThrowAt),
            EverySpecies("Shooting", ShootAt),
            EverySpecies("Hunting", HuntAnimal),
            Company(),
            Residents(),
            Bosses()};
}
