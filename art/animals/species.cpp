/*
 * Holds the table of animals and turns one of its entries into a model and its animation clips. A
 * caller takes an entry from AllSpecies and passes it to Build, which runs the entry's recipe on a
 * Figure and finishes it with the entry's mass. The same entry then goes to ClipsOf together with
 * the Animal that came out of Build. Strides and wing mounts are named once and shared between
 * entries, so a change to one can alter several animals. The table is made on first use and stays
 * constant afterwards.
 */
#include "animals/species.h"

#include <fmt/format.h>

#include "animals/recipes.h"
#include "kit/finish.h"

namespace art::animals {
namespace {

// clang-format off
//                          cycle  footfalls                    down   reach  lift   bounce  leap   sway          nod
constexpr Stride kAmble    {0.90f, {0.25f, 0.75f, 0, 0.5f},     0.62f, 0.30f, 0.14f, 0.012f, 0,     {0, 1.5f, 2}, 4};
// Each stride sets at most one of bounce and leap: the walks and trots bounce, the bounding gaits
// leap, and kCrawl and kSlither do neither. Look up the users of a stride before tuning it;
// kCharge, for one, is the run of the bear, panda, cattle, buffalo, boar and rhinoceros.
constexpr Stride kLumber   {0.80f, {0.2f, 0.7f, 0, 0.5f},       0.60f, 0.36f, 0.18f, 0.020f, 0,     {0, 4, 5},    4};
constexpr Stride kProwl    {0.85f, {0.3f, 0.8f, 0, 0.5f},       0.64f, 0.42f, 0.14f, 0.008f, 0,     {0, 3, 1.5f}, 1};
constexpr Stride kPace     {1.10f, {0.05f, 0.55f, 0, 0.5f},     0.58f, 0.27f, 0.10f, 0.010f, 0,     {0, 0, 4},    6};
// Footfalls are fractions of the cycle, not times: kScurry has one at 0.5 though its whole cycle
// is 0.32. Feet with equal values land together, so here the first and fourth land at the start
// and the second and third half a cycle later, while the four different values of kGallop bring
// the feet down one by one.
constexpr Stride kTrot     {0.56f, {0, 0.5f, 0.5f, 0},          0.52f, 0.32f, 0.20f, 0.025f, 0,     {0, 1, 2},    3};
constexpr Stride kScurry   {0.32f, {0, 0.5f, 0.5f, 0},          0.45f, 0.48f, 0.30f, 0.050f, 0,     {0, 3, 4},    4};
constexpr Stride kBustle   {0.50f, {0.1f, 0.6f, 0.5f, 0},       0.48f, 0.44f, 0.25f, 0.035f, 0,     {0, 3, 5},    4};
constexpr Stride kGallop   {0.56f, {0.12f, 0, 0.4f, 0.28f},     0.34f, 0.46f, 0.36f, 0,      0.12f, {-7, 0, 1},   9};
constexpr Stride kCharge   {0.48f, {0.12f, 0, 0.42f, 0.3f},     0.40f, 0.48f, 0.30f, 0,      0.12f, {-6, 0, 3},   5};
constexpr Stride kBound    {0.44f, {0.05f, 0, 0.4f, 0.35f},     0.32f, 0.60f, 0.35f, 0,      0.26f, {-11, 0, 0},  4};
constexpr Stride kSpring   {0.56f, {0, 0, 0.12f, 0.12f},        0.32f, 0.36f, 0.30f, 0,      0.42f, {-8, 0, 0},   5};
constexpr Stride kLope     {0.70f, {0.05f, 0.55f, 0, 0.5f},     0.44f, 0.42f, 0.22f, 0.025f, 0,     {0, 0, 5},    7};
constexpr Stride kHop      {0.56f, {0, 0, 0.12f, 0.12f},        0.40f, 0.30f, 0.15f, 0,      0.55f, {-10, 0, 0},  5};
constexpr Stride kDash     {0.36f, {0, 0, 0.15f, 0.15f},        0.32f, 0.55f, 0.25f, 0,      1.00f, {-16, 0, 0},  6};
constexpr Stride kCrawl    {0.90f, {0, 0.5f, 0.5f, 0},          0.62f, 0.50f, 0.25f, 0,      0,     {0, -7, 2},   1};
constexpr Stride kSlither  {0.40f, {0, 0.5f, 0.5f, 0},          0.50f, 0.62f, 0.35f, 0,      0,     {0, -11, 3},  2};
constexpr Stride kPaddle   {0.60f, {0, 0.5f, 0.5f, 0},          0.55f, 0.45f, 0.28f, 0.02f,  0,     {0, -4, 5},   7};
// From here down the strides give only two footfalls, for the animals that walk on two legs.
// Strut, flurry, waddle and toddle alternate the feet half a cycle apart; kSkip puts both at 0, so
// they land together.
constexpr Stride kStrut    {0.60f, {0, 0.5f},                   0.55f, 0.40f, 0.32f, 0.030f, 0,     {0, 3, 3},    16};
constexpr Stride kFlurry   {0.28f, {0, 0.5f},                   0.42f, 0.60f, 0.45f, 0.080f, 0,     {0, 5, 6},    9};
constexpr Stride kWaddle   {0.66f, {0, 0.5f},                   0.55f, 0.36f, 0.25f, 0.020f, 0,     {0, -9, 9},   3};
constexpr Stride kToddle   {0.40f, {0, 0.5f},                   0.50f, 0.52f, 0.36f, 0.040f, 0,     {0, -12, 12}, 4};
constexpr Stride kSkip     {0.56f, {0, 0},                      0.40f, 0.25f, 0.10f, 0,      0.70f, {-7, 0, 0},   8};
// clang-format on

WingMount Jointed(const std::string& type, float scale, Vec3 position, Vec3 eulerDeg = {-44.51f, -59.885f, 78.6f}) {
    // The index {0} lets the one argument fill all five places: "Cow" gives
    // "Cow_MAINSHJnt/Cow_ROOTSHJnt/Cow_Spine_01SHJnt/Cow_Spine_02SHJnt/Cow_Spine_03SHJnt". It fits
    // only skeletons that prefix every joint with the same type name.
    return {fmt::format("{0}_MAINSHJnt/{0}_ROOTSHJnt/{0}_Spine_01SHJnt/{0}_Spine_02SHJnt/{0}_Spine_03SHJnt", type),
            scale, position, eulerDeg};
}

// Takes the joint path as written, for skeletons that do not follow the naming Jointed relies on.
// The default angles serve mounts such as the cat's and the camel's; a skeleton whose joints are
// turned differently passes its own.
WingMount Along(std::string path, float scale, Vec3 position, Vec3 eulerDeg = {-165.115f, 46.274f, 6.836f}) {
    return {std::move(path), scale, position, eulerDeg};
}

std::vector<Species> MakeSpecies() {
    // clang-format off
    WingMount bear = Jointed("Bear", 0.4f, {-0.65f, -0.056f, -0.37f}, {-44.478f, -59.885f, 78.6f});
    // Carries on from where the mount's own path ends, at Bear_Spine_03SHJnt. It is set afterwards
    // because Jointed fills in only the path, scale, position and angles, which is also why this
    // mount is not const.
    bear.pathToHead = "Bear_Spine_04SHJnt/Bear_Spine_TopSHJnt/Bear_Neck_01SHJnt/Bear_Neck_02SHJnt";
    const WingMount cow = Jointed("Cow", 0.489f, {-0.53f, -0.086f, -0.16f});
    // The goat, boar, crocodile and wolf mounts share their scale, offset and angles and differ
    // only in the joint names.
    const WingMount goat = Jointed("Goat", 0.4f, {-0.28f, -0.086f, -0.1f});
    const WingMount deer = Jointed("Deer", 0.4f, {-0.4f, -0.086f, -0.24f});
    const WingMount boar = Jointed("WildBoar", 0.4f, {-0.28f, -0.086f, -0.1f});
    const WingMount crocodile = Jointed("Crocodile", 0.4f, {-0.28f, -0.086f, -0.1f});
    const WingMount wolf = Jointed("Wolf", 0.4f, {-0.28f, -0.086f, -0.1f});
    const WingMount rabbit = Jointed("WildRabbit", 0.364f, {-0.09f, -0.06f, -0.056f});
    const WingMount cat = Along("Root_M/RootPart1_M/Spine1_M/Spine1Part1_M", 0.4f, {-0.11f, -0.1f, 0.06f});
    // The path parameter is taken by value, so moving from it inside Along leaves cat.path whole
    // for the tiger and leopard below.
    const WingMount elephant = Along(cat.path, 0.482f, {-0.6f, -0.55f, 0.06f});
    const WingMount horse = Along("Root_M/RootPart1_M/RootPart2_M/Spine1_M/Spine1Part1_M", 0.5f, {-0.3f, -0.14f, 0.03f}, {-30.652f, -143.736f, 209.992f});
    const WingMount pig = Along("Root_M/Spine1_M/Spine2_M/Spine3_M", 0.4f, {-0.28f, -0.08f, 0.06f}, {196.435f, 44.98f, 8.36f});
    const WingMount rhino = Along("Root_M/Spine1_M/Chest_M", 0.4f, {-0.11f, -0.29f, 0.06f});
    const WingMount camel = Along("HorsePelvis/HorseSpine1/HorseSpine2/HorseSpine3", 0.3f, {-0.11f, -0.1f, 0.06f});
    const WingMount hippo = Along("Root/Pelvis/Spine.1/Spine.2/Spine.3", 0.4f, {0.07f, 0.32f, -0.04f}, {-139.2f, 68.88f, 109.9f});
    const WingMount raccoon = Along("CG/Pelvis/Spine/Spine1/Spine2", 0.28f, {-0.11f, -0.1f, 0.06f});
    const WingMount panda = Along(raccoon.path, 0.5f, {-0.3f, -0.1f, 0.06f});
    const WingMount giraffe = Along("PelvisRoot/Hips/Spine/Spine1/Spine2", 0.4f, {-0.062f, 0.203f, -0.039f}, {6.211f, 42.52f, -2.199f});
    const WingMount penguin = Along("AlienPelvis/AlienSpine1/AlienSpine2", 0.15f, {-0.115f, -0.042f, 0.033f}, {-138.641f, -6.944f, 87.173f});
    const WingMount chick = Along("AllosaurPelvis/AllosaurSpine1/AllosaurSpine2/AllosaurSpine3", 0.152f, {-0.026f, -0.007f, 0.025f});
    const WingMount chicken = Along("Chicken_MAINSHJnt/Chicken_ROOTSHJnt/Chicken_Chest_01_01SHJnt/Chicken_Chest_01_02SHJnt/Chicken_Chest_01_03SHJnt", 0.323f, {0.069f, 0.105f, -0.051f}, {-225.858f, 174.274f, -107.618f});
    const WingMount goose = Along("Bone001/Bone002/Bone003/Bone004", 0.237f, {0.108f, -0.082f, -0.044f}, {-163.877f, -132.3f, 1.528f});
    const WingMount toucan = Along("English DragonPelvis/English DragonSpine1232/English DragonSpine24544/English DragonRibcage4343", 0.13f, {0.036f, -0.02f, 0.028f}, {-153.9f, 38.7f, 18.697f});
    const WingMount turtle = Along("English DragonPelvis/English DragonSpine55454/English DragonRibcage232143/English DragonSpine18998", 0.14f, {0.03f, 0, 0.02f});
    const WingMount lizard = Along("LizardPelvis/LizardSpine13256/LizardSpine276764/LizardSpine345453", 0.172f, {-0.19f, -0.053f, 0.014f});

    // Shared by the entries that want these clips under their usual names. The panda needs the
    // suffix "damaged" for the same flinch, so it spells out its own recipe.
    const ClipRecipe jump{"jump", JumpClip}, damage{"damage", FlinchClip};
    using A = Attack;
    using P = Pastime;
    // Fields go by position, in the order Species declares them. The key and the clip base may
    // differ, as in "wild_boar" with "wildboar" and "deer_male" with "deer". The entries with an
    // empty clip base can leave their manner as {} because ClipsOf returns before reading it.
    return {
        {"bear",            "bear",            "Bear",     Bear,         7,  bear,      {kLumber, kCharge,  A::Swipe,   P::Sniff}},
        {"whitebear",       "",                "",         PolarBear,    7,  bear,      {}},
        {"halloween_bear",  "",                "",         HalloweenBear, 7, bear,      {}},
        {"panda",           "panda",           "Panda",    Panda,        7,  panda,     {kBustle, kCharge,  A::Swipe,   P::Look}, {jump, {"damaged", FlinchClip}, {"death", FallClip}}},
        {"tiger",           "tiger",           "Tiger",    Tiger,        5,  cat,       {kProwl,  kBound,   A::Swipe,   P::Yawn}},
        {"leopard",         "leopard",         "Leopard",  Leopard,      4,  cat,       {kProwl,  kBound,   A::Pounce,  P::Look}},
        {"wolf",            "wolf",            "Wolf",     Wolf,         4,  wolf,      {kTrot,   kBound,   A::Pounce,  P::Sniff}},
        {"racoon",          "racoon",          "Racoon",   Raccoon,      1,  raccoon,   {kScurry, kBound,   A::Swipe,   P::Sniff}, {jump, damage}},
        {"rabbit",          "rabbit",          "Rabbit",   Rabbit,       3,  rabbit,    {kHop,    kDash,    A::Rear,    P::Sniff}},
        {"cattle",          "cattle",          "Cow",      Bull,         6,  cow,       {kAmble,  kCharge,  A::Butt,    P::Graze}},
        {"holstein",        "",                "Holstein", Holstein,     6,  cow,       {}},
        {"cape_buffalo",    "cape_buffalo",    "Buffalo",  Buffalo,      6,  cow,       {kLumber, kCharge,  A::Butt,    P::Graze}},
        {"goat",            "goat",            "Yagi",     Goat,         5,  goat,      {kTrot,   kGallop,  A::Butt,    P::Graze}},
        {"sheep",           "sheep",           "Hituzi",   Sheep,        6,  goat,      {kTrot,   kSpring,  A::Butt,    P::Graze}},
        {"pig",             "pig",             "Pig",      Pig,          8,  pig,       {kTrot,   kScurry,  A::Butt,    P::Sniff}},
        {"wild_boar",       "wildboar",        "Inosisi",  Boar,         4,  boar,      {kTrot,   kCharge,  A::Butt,    P::Graze}},
        {"horse",           "horse",           "Hourse",   Horse,        3,  horse,     {kAmble,  kGallop,  A::Rear,    P::Graze}},
        {"zebra",           "zebra",           "Zebura",   Zebra,        4,  horse,     {kAmble,  kGallop,  A::Rear,    P::Graze}, {jump}},
        {"deer_male",       "deer",            "Deer",     Deer,         5,  deer,      {kAmble,  kSpring,  A::Butt,    P::Graze}},
        {"camel",           "camel",           "Camel",    Camel,        10, camel,     {kPace,   kLope,    A::Bite,    P::Look}},
        {"giraffe",         "giraffe",         "",         Giraffe,      7,  giraffe,   {kPace,   kLope,    A::Butt,    P::Sniff}},
        {"indian_elephant", "indian_elephant", "Elephant", Elephant,     10, elephant,  {kLumber, kBustle,  A::Trumpet, P::Yawn}},
        {"rhinoceros",      "rhinoceros",      "Rhino",    Rhinoceros,   8,  rhino,     {kLumber, kCharge,  A::Butt,    P::Graze}},
        {"hipo",            "hipo",            "Hipo",     Hippo,        10, hippo,     {kBustle, kLope,     A::Bite,    P::Yawn}, {jump, damage}},
        {"penguin",         "penguin",         "Penguin",  Penguin,      3,  penguin,   {kWaddle, kToddle,  A::Slap,    P::Flutter}, {jump}},
        {"chick",           "chick",           "Hiyoko",   Chick,        1,  chick,     {kSkip,   kFlurry,  A::Peck,    P::Flutter}},
        {"chicken",         "chicken",         "Niwatori", Chicken,      2,  chicken,   {kStrut,  kFlurry,  A::Peck,    P::Peck}},
        {"swan_goose",      "swan_goose",      "Ahiru",    Goose,        3,  goose,     {kWaddle, kToddle,  A::Peck,    P::Flutter}},
        {"tucano_bird",     "tucano_bird",     "Oohasi",   Toucan,       2,  toucan,    {kSkip,   kDash,    A::Peck,    P::Look}, {{"fly", FlyClip}}},
        {"crocodile",       "crocodile",       "Wani",     Crocodile,    7,  crocodile, {kCrawl,  kSlither, A::Bite,    P::Yawn}},
        {"comodo_dragon",   "comodo_dragon",   "Ootokage", KomodoDragon, 6,  lizard,    {kCrawl,  kSlither, A::Bite,    P::Sniff}},
        {"box_turtle",      "box_turtle",      "Turtle",   Turtle,       5,  turtle,    {kPaddle, kSlither, A::Bite,    P::Look}, {{"hide", HideClip}}},
    };
    // clang-format on
}

/// The boot scene looks for the panda's skin by this name, and the bear hat for the bear's second collider.
void AddNamedChildren(Model& model) {
    // Relies on the first node of the finished model carrying the species key, which Build hands
    // to Figure.
    const std::string key = model.nodes[0].name;
    // The panda's recipe has to produce a node called "Skin" for this lookup. The match is on the
    // whole key, so "whitebear" and "halloween_bear" pass through here unchanged and get no second
    // collider either.
    if (key == "panda") model.nodes[model.Find("Skin")].name = "Bear";
    if (key != "bear") return;
    // Parent 0 is the root node, so the offset of the box is measured from the root and not from a
    // joint of the neck. The collider goes on before the node is moved into the model, since head
    // is not to be used after that.
    Node head{.name = "Cube", .parent = 0};
    AddBoxCollider(head, {0, 1.1f, 0.8f}, Vec3(0.55f));
    model.Add(std::move(head));
}

}  // namespace

// The local static is filled on the first call, and the language makes that happen once even if
// several threads arrive together. Later calls return the same vector, so references to its
// entries stay valid until the program ends.
const std::vector<Species>& AllSpecies() {
    static const std::vector<Species> species = MakeSpecies();
    return species;
}

// The order matters: the recipe must have shaped the figure before Finish turns it into an Animal,
// and AddNamedChildren looks up nodes in the finished model.
Animal Build(const Species& species) {
    Figure figure(species.key, species.mount);
    species.recipe(figure);
    Animal animal = figure.Finish(species.mass);
    AddNamedChildren(animal.model);
    return animal;
}

// The animal must be the one built from this same species, since each clip is made from its body
// and the species' manner together. The panda shows how the list grows: five usual clips, plus
// "jump" and "damaged", while "death" takes the place of "die", which makes seven.
std::vector<Clip> ClipsOf(const Species& species, const Animal& animal) {
    // A species that plays another's clips gets an empty list, not an error.
    if (species.clipBase.empty()) return {};
    std::vector<ClipRecipe> recipes{
        {"idle", IdleClip}, {"walk", WalkClip}, {"run", RunClip}, {"attack", AttackClip}, {"die", FallClip}};
    for (const ClipRecipe& extra : species.extraClips) {
        // Clips are matched by the function that makes them, not by suffix. That is how an extra
        // renames a usual clip: the panda's {"death", FallClip} removes {"die", FallClip} before
        // it is added. Two extras with the same function would likewise leave only the later one.
        std::erase_if(recipes, [&](const ClipRecipe& usual) { return usual.make == extra.make; });
        recipes.push_back(extra);
    }

    std::vector<Clip> clips;
    for (const ClipRecipe& recipe : recipes) {
        clips.push_back(recipe.make(animal, species.manner));
        // The name is set after the clip is made and replaces whatever the maker put there, for
        // example "wildboar_walk". It uses the clip base, not the key.
        clips.back().name = species.clipBase + "_" + recipe.suffix;
    }
    return clips;
}

}  // namespace art::animals
