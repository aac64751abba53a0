/*
 * Supplies the stops that begin at home: the player buys another character, an item or the golden
 * suit, and goes to school with it. A stop pairs the quests it is to clear with a function that
 * drives the Tourist. Those functions end with Retire, so that the next stop finds the player back
 * home, where the buying is done. AvatarLegs puts the outfits first and then deals out the table
 * of avatars in equal legs.
 */
#include "catalogues/data.h"
#include "home/avatar_preview.h"
#include "npc/npc.h"
#include "playthroughs/tour/tour.h"

namespace {

// The 39 avatars make three full legs of 13.
constexpr std::size_t kAvatarsPerLeg = 13;

struct Avatar {
    const char* shopKey;
    const char* quest;
};

// clang-format off
constexpr Avatar kAvatars[] = {
    {"human_m_taichi",  "play_schoolBoy"},
    {"human_f_honoka",  "play_schoolGirl2"},
    {"human_f_satomi",  "play_schoolGirl3"},
    {"man_frogman",     "play_frogman"},
    {"man-soldier",     "play_soldier"},
    {"man-police",      "play_police"},
    {"man-doctor",      "play_doctor"},
    {"man-clown",       "play_clown"},
    {"man-astronaut",   "play_astronaut"},
    {"animal_penguin",  "play_penguin"},
    {"animal_sbear",    "play_bear"},
    {"animal_deer",     "play_deer"},
    {"animal_goat",     "play_goat"},
    {"animal_pig",      "play_pig"},
    {"animal_sheep",    "play_sheep"},
    {"animal_horse",    "play_horse"},
    {"animal_hyou",     "play_leopard"},
    {"animal_cow",      "play_cattle"},
    {"animal_chicken",  "play_chicken"},
    {"animal_inosisi",  "play_wild_boar"},
    {"animal_buffalo",  "play_cape_buffalo"},
    {"animal_tiger",    "play_tiger"},
    {"animal_wani",     "play_crocodile"},
    {"animal_rabbit",   "play_rabbit"},
    {"animal_wolf",     "play_wolf"},
    {"animal_goose",    "play_swan_goose"},
    {"animal_turtle",   "play_box_turtle"},
    {"animal_chick",    "play_chick"},
    {"animal_ootokage", "play_comodo_dragon"},
    {"animal_oohashi",  "play_tucano_bird"},
    {"animal_zebura",   "play_zebra"},
    {"animal_camel",    "play_camel"},
    {"animal_rhino",    "play_rhinoceros"},
    {"animal_elephant", "play_indian_elephant"},
    {"animal_hipo",     "play_hipo"},
    {"animal_racoon",   "play_racoon"},
    {"panda",           "play_panda"},
    {"holstein",        "play_holstein"},
    {"bear_golden",     "play_bear_golden"},
};
// clang-format on

template <class Row>
int RowOf(const std::vector<Row>& rows, std::string_view key) {
    // The shop is addressed by row number, so a key is turned into its position in the data. A key
    // that is in no row gives the number of rows, one past the last valid index.
    return static_cast<int>(std::ranges::find(rows, key, &Row::_key) - rows.begin());
}

void Become(Tourist& t, std::string_view shopKey) { t.Buy("BtnCharactor", RowOf(Data::_editCharaDataArray, shopKey)); }

void Attend(Tourist& t) {
    t.GoToSchool();
    t.Retire();
}

// The avatar is captured by value, and its pointers lead to string literals, so the stop may
// outlive the reference passed in.
Stop PlayAs(const Avatar& avatar) {
    return {{avatar.quest}, [avatar](Tourist& t) {
                Become(t, avatar.shopKey);
                Attend(t);
            }};
}

Stop Wear(const std::string& item, std::vector<std::string> quests) {
    return {std::move(quests), [item](Tourist& t) {
                t.Buy("BtnEditItem", RowOf(Data::_itemDataArray, item));
                Attend(t);
            }};
}

/// Puts on the golden suit, which ends each student's list, and touches `other`. No key keeps the present student.
Stop Gild(const std::string& shopKey, const std::string& other, std::vector<std::string> quests) {
    // The stop keeps copies of both strings. The player must be at school before `other` is
    // spawned, since it appears ahead of the player on the field.
    return {std::move(quests), [=](Tourist& t) {
                if (!shopKey.empty()) Become(t, shopKey);
                // The list is read after the change of student, because it belongs to the present
                // one. With 8 entries, row 7 is bought.
                t.Buy("BtnEditCloth", static_cast<int>(EditManager::NowClothes().size()) - 1);
                t.GoToSchool();
                t.GoToField();
                t.WalkInto(t.Spawn(other)->_m);
                t.Retire();
            }};
}

void Clown(Tourist& t) {
    Become(t, "man-clown");
    t.GoToSchool();
    t.Perform("motionranranru");
    t.Retire();
}

// clang-format off
Leg Outfits() {
    // The two rows without a key must stay ahead of those that change the student, or they would
    // be played as somebody else.
    return {"Outfits", Leg::Start::Home, {
        Wear("itemWansyouDancyou",      {"GoToSchoolWansyou"}),
        Wear("itemAngelWing_black",     {"GotoSchoolFallenAngelWing"}),
        Wear("itemAngelWing_white_col", {"GotoSchoolWhiteAngelWing", "ColorCustomize"}),
        Gild("",               "PrefabHuman/man-frogman_rig", {"playGoldenAoi", "findGoldenFrogMan"}),
        Gild("",               kAoi,    {"findGoldenAoi"}),
        Gild("human_m_taichi", kTaichi, {"playGoldenTaichi", "findGoldenTaichi"}),
        Gild("human_f_honoka", kHonoka, {"playGoldenHonoka", "findGoldenHonoka"}),
        Gild("human_f_satomi", kSatomi, {"playGoldenSatomi", "findGoldenSatomi"}),
        {{"ranranruClown"}, Clown},
    }};
}
// clang-format on

}  // namespace

std::vector<Leg> AvatarLegs() {
    std::vector<Leg> legs{Outfits()};
    for (std::size_t i = 0; i < std::size(kAvatars); ++i) {
        // Outfits is already in the list, so its size numbers the new legs: i = 0 opens Avatars1,
        // i = 13 Avatars2 and i = 26 Avatars3.
        if (i % kAvatarsPerLeg == 0) legs.push_back({"Avatars" + std::to_string(legs.size()), Leg::Start::Home, {}});
        legs.back().stops.push_back(PlayAs(kAvatars[i]));
    }
    return legs;
}
