/*
 * Holds the characters of the avatar shop as a constexpr table and turns it into
 * `_editCharaDataArray`. The rows carry both languages of a name, and BuildCharacters settles on
 * one when it runs, so a change of language shows only after another build. Rows are copied one to
 * one in table order, which makes a stored index valid for the table and the built array alike.
 */
#include "catalogues/avatar_tables.h"
#include "catalogues/data.h"
#include "core/text.h"

namespace Data {
namespace {

// Decides what BuildCharacters derives for a row: Human sets `_isHuman`, SchoolAnimal puts the
// school prefix before the name, and Animal does neither. So the penguin is shown as "School
// Penguin", but the panda just as "Panda".
enum class Kind { Human, Animal, SchoolAnimal };
using enum Kind;

// The English text ends in a space because the name is appended directly. Japanese needs none: the
// penguin becomes "スクールペンギン".
constexpr Localized kSchoolAnimalPrefix{"School ", "スクール"};

// A character as compiled in. It has only literals and plain values, so that the whole table can
// be constexpr; the strings of CharaData are made from it at run time.
struct CharacterRow {
    // Must stay unique, and must not change once players have bought the row, since the purchase
    // is stored under it. The spelling follows no single pattern ("man_frogman" but
    // "man-soldier"), so copy a key exactly and never build one from a rule.
    const char* key;
    // Leaves out the school prefix, which comes from `kind`; writing it here too would show it
    // twice.
    Localized name;
    // Not sorted, since new rows can only go at the end: the racoon at 1000 follows the hippo at
    // 2000. The first character costs 0.
    int price;
    Kind kind;
    // Cannot be worked out from the other fields: "animal_hyou" has the type "leopard", and the
    // buffalo's "Cape_buffalo" has a capital that its template "cape_buffalo" lacks.
    const char* type;
    // Every human has 0.7; the smaller 0.5 and 0.3 occur only among animals, such as the wolf and
    // the bear.
    float cameraNear;
    const char* iconPath;
    // For the four students this repeats a folder that data.h also spells out, such as
    // "Students/Aoi/Models Rigform/", so moving the models means changing both places.
    const char* prefabPath;
    // Several rows may share a clip: Honoka walks with Aoi's, the humans from "man_frogman" on
    // with Taichi's, the holstein with the cattle's and the golden bear with the bear's. Replacing
    // a clip therefore changes every character that names it.
    const char* animePath;
};

// Saves hold indices into this table: add at the end only.
// clang-format off
constexpr CharacterRow kCharacters[] = {
    {"human_f_aoi", {"Schoog girl 1(Aoi)", "スクールガール１（アオイ）"}, 0, Human, "girl", 0.7f, "Img/IconGirlAoi", "Students/Aoi/Models Rigform/f02_blazer_000_l", "Students/Aoi/Animations Rigform/f02@f02_walk_00"},
    {"animal_penguin", {"Penguin", "ペンギン"}, 100, SchoolAnimal, "penguin", 0.7f, "Img/IconPenguin", "Animal/Prefabs/penguin", "Animal/Animations/penguin_run"},
    {"human_m_taichi", {"Schoog boy(Taichi)", "スクールボーイ（タイチ）"}, 150, Human, "boy", 0.7f, "Img/IconBoy", "Students/Taichi/Models Rigform/m01_blazer_000_l", "Students/Taichi/Animations Rigform/m01@walk_00"},
    {"animal_sbear", {"Bear", "ベアー"}, 200, SchoolAnimal, "bear", 0.3f, "Img/IconBear", "Animal/Prefabs/bear", "Animal/Animations/bear_walk"},
    {"human_f_honoka", {"Schoog girl 2(Honoka)", "スクールガール２（ホノカ）"}, 200, Human, "girl", 0.7f, "Img/IconGirlHonoka", "Students/Honoka/Models Rigform/f01_blazer_000_l", "Students/Aoi/Animations Rigform/f02@f02_walk_00"},
    {"animal_deer", {"Deer", "鹿"}, 200, SchoolAnimal, "deer", 0.7f, "Img/IconDeer", "Animal/Prefabs/Deer_male", "Animal/Animations/deer_walk"},
    {"human_f_satomi", {"Schoog girl 3(Satomi)", "スクールガール３（サトミ）"}, 200, Human, "girl", 0.7f, "Img/IconGirlSatomi", "Students/Satomi/Models Rigform/f05_blazer_000_l", "Students/Satomi/Animations Rigform/f05@walk_00"},
    {"animal_goat", {"Goat", "ヤギ"}, 250, SchoolAnimal, "goat", 0.7f, "Img/IconYagi", "Animal/Prefabs/goat", "Animal/Animations/goat_walk"},
    {"animal_pig", {"Pig", "ブタ"}, 250, SchoolAnimal, "pig", 0.5f, "Img/IconPig", "Animal/Prefabs/pig", "Animal/Animations/pig_walk"},
    {"animal_sheep", {"Sheep", "ヒツジ"}, 250, SchoolAnimal, "sheep", 0.7f, "Img/IconHituzi", "Animal/Prefabs/sheep", "Animal/Animations/sheep_walk"},
    {"animal_horse", {"Horse", "ウマ"}, 300, SchoolAnimal, "horse", 0.7f, "Img/IconHourse", "Animal/Prefabs/horse", "Animal/Animations/horse_walk"},
    {"animal_hyou", {"Leopard", "ヒョウ"}, 300, SchoolAnimal, "leopard", 0.7f, "Img/IconLeopard", "Animal/Prefabs/leopard", "Animal/Animations/leopard_walk"},
    {"animal_cow", {"Cattle", "牛"}, 300, SchoolAnimal, "cattle", 0.3f, "Img/IconCow", "Animal/Prefabs/cattle", "Animal/Animations/cattle_walk"},
    {"animal_chicken", {"Chicken", "ニワトリ"}, 300, SchoolAnimal, "chicken", 0.7f, "Img/IconNiwatori", "Animal/Prefabs/chicken", "Animal/Animations/chicken_walk"},
    {"animal_inosisi", {"Wild boar", "イノシシ"}, 300, SchoolAnimal, "boar", 0.5f, "Img/IconInosisi", "Animal/Prefabs/wild_boar", "Animal/Animations/wildboar_walk"},
    {"animal_buffalo", {"Buffalo", "バッファロー"}, 350, SchoolAnimal, "Cape_buffalo", 0.7f, "Img/IconBuffalo", "Animal/Prefabs/cape_buffalo", "Animal/Animations/cape_buffalo_walk"},
    {"animal_tiger", {"Tiger", "トラ"}, 350, SchoolAnimal, "tiger", 0.7f, "Img/IconTiger", "Animal/Prefabs/tiger", "Animal/Animations/tiger_walk"},
    {"animal_wani", {"Crocodile", "ワニ"}, 400, SchoolAnimal, "crocodile", 0.3f, "Img/IconWani", "Animal/Prefabs/crocodile", "Animal/Animations/crocodile_walk"},
    {"animal_rabbit", {"Rabbit", "うさぎ"}, 400, SchoolAnimal, "rabbit", 0.7f, "Img/IconRabbit", "Animal/Prefabs/rabbit", "Animal/Animations/rabbit_walk"},
    {"animal_wolf", {"Wolf", "オオカミ"}, 400, SchoolAnimal, "wolf", 0.5f, "Img/IconWolf", "Animal/Prefabs/wolf", "Animal/Animations/wolf_walk"},
    {"animal_goose", {"Swan goose", "アヒル"}, 500, SchoolAnimal, "goose", 0.7f, "Img/IconAhiru", "Animal/Prefabs/swan_goose", "Animal/Animations/swan_goose_walk"},
    {"animal_turtle", {"Turtle", "カメ"}, 500, SchoolAnimal, "box_turtle", 0.7f, "Img/IconTurtle", "Animal/Prefabs/box_turtle", "Animal/Animations/box_turtle_walk"},
    {"animal_chick", {"Chick", "ヒヨコ"}, 600, SchoolAnimal, "chick", 0.7f, "Img/IconHiyoko", "Animal/Prefabs/chick", "Animal/Animations/chick_walk"},
    {"animal_ootokage", {"Comodo dragon", "コモドオオトカゲ"}, 700, SchoolAnimal, "comodo_dragon", 0.7f, "Img/IconOotokage", "Animal/Prefabs/comodo_dragon", "Animal/Animations/comodo_dragon_walk"},
    {"animal_oohashi", {"Tucano bird", "オオハシ"}, 800, SchoolAnimal, "tucano_bird", 0.7f, "Img/IconOohasi", "Animal/Prefabs/tucano_bird", "Animal/Animations/tucano_bird_walk"},
    {"animal_zebura", {"Zebra", "シマウマ"}, 900, SchoolAnimal, "zebra", 0.7f, "Img/IconZebura", "Animal/Prefabs/zebra", "Animal/Animations/zebra_walk"},
    {"animal_camel", {"Camel", "ラクダ"}, 1000, SchoolAnimal, "camel", 0.7f, "Img/IconCamel", "Animal/Prefabs/camel", "Animal/Animations/camel_walk"},
    {"animal_rhino", {"Rhino", "サイ"}, 1111, SchoolAnimal, "rhino", 0.7f, "Img/IconRhino", "Animal/Prefabs/rhinoceros", "Animal/Animations/rhinoceros_walk"},
    {"animal_elephant", {"Elephant", "ゾウ"}, 1500, SchoolAnimal, "elephant", 0.7f, "Img/IconElephant", "Animal/Prefabs/indian_elephant", "Animal/Animations/indian_elephant_walk"},
    {"animal_hipo", {"Hippo", "カバ"}, 2000, SchoolAnimal, "hipo", 0.7f, "Img/IconHipo", "Animal/Prefabs/hipo", "Animal/Animations/hipo_walk"},
    {"animal_racoon", {"Racoon", "アライグマ"}, 1000, SchoolAnimal, "racoon", 0.7f, "Img/IconRacoon", "Animal/Prefabs/racoon", "Animal/Animations/racoon_walk"},
    {"man_frogman", {"FrogMan", "フロッグマン"}, 1000, Human, "man-frogman_rig", 0.7f, "Img/IconFrogMan", "PrefabHuman/man-frogman_rig", "Students/Taichi/Animations Rigform/m01@walk_00"},
    {"man-soldier", {"Soldier", "兵隊"}, 1000, Human, "man-soldier_rig", 0.7f, "Img/IconSoldier", "PrefabHuman/man-soldier_Rig", "Students/Taichi/Animations Rigform/m01@walk_00"},
    {"man-police", {"Police", "警察"}, 1000, Human, "man-police_rig", 0.7f, "Img/IconPolice", "PrefabHuman/man-police_Rig", "Students/Taichi/Animations Rigform/m01@walk_00"},
    {"man-doctor", {"Doctor", "教授"}, 1000, Human, "man-doctor_rig", 0.7f, "Img/IconDoctor", "PrefabHuman/man-doctor_Rig", "Students/Taichi/Animations Rigform/m01@walk_00"},
    {"man-clown", {"Clown", "ピエロ"}, 1000, Human, "man-clown_rig", 0.7f, "Img/IconClown", "PrefabHuman/man-clown_Rig", "Students/Taichi/Animations Rigform/m01@walk_00"},
    {"man-astronaut", {"Astronaut", "宇宙飛行士"}, 1000, Human, "man-astronaut_rig", 0.7f, "Img/IconAstronaut", "PrefabHuman/man-astronaut_Rig", "Students/Taichi/Animations Rigform/m01@walk_00"},
    {"panda", {"Panda", "パンダ"}, 1000, Animal, "panda", 0.3f, "Img/IconPanda", "Animal/Prefabs/panda", "Animal/Animations/panda_walk"},
    {"holstein", {"Holstein", "ホルスタイン"}, 1000, Animal, "holstein", 0.3f, "Img/IconHolstein", "Animal/Prefabs/holstein", "Animal/Animations/cattle_walk"},
    {"bear_golden", {"GoldenBear", "ゴールデンベアー"}, 7777, Animal, "bear_golden", 0.3f, "Img/IconGoldenBear", "Animal/Prefabs/bear_golden", "Animal/Animations/bear_walk"},
};
// clang-format on

}  // namespace

void BuildCharacters() {
    // Lets the function run again, as for another language, without doubling the rows. References
    // to old rows die here, while an index still means the same character afterwards, because the
    // table's order is fixed.
    _editCharaDataArray.clear();
    for (const CharacterRow& row : kCharacters) {
        // Empty for the other two kinds, which leaves their names as they stand in the table.
        // Being a std::string, it also makes the + below join texts.
        const std::string prefix = row.kind == SchoolAnimal ? kSchoolAnimalPrefix.Get() : "";
        // Designated initialisers must keep the order in which CharaData declares its fields. The
        // language value-initialises a field that is left out, so a new one needs its own line
        // here to get the row's value.
        _editCharaDataArray.push_back({
            ._name = prefix + row.name.Get(),
            ._iconPath = row.iconPath,
            ._prefabPath = row.prefabPath,
            ._animePath = row.animePath,
            ._type = row.type,
            ._cameraNear = row.cameraNear,
            ._price = row.price,
            ._key = row.key,
            ._isHuman = row.kind == Human,
        });
    }
}

}  // namespace Data
