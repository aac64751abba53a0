/*
 * Picks the bone, position, angle and size at which a wing or the armband sits on a model, judging
 * by the model's name alone. Both public lookups hand their own table to one search, which walks
 * the rows from the top and returns a reference into the table. Specific names therefore have to
 * stand above general ones, and the row that fits everything has to stay last. The tables are
 * built when the program starts, partly from bone paths that GetBoneStrAnimalKata spells out, so a
 * lookup has to wait until this file's globals are initialised.
 */
#include "characters/mounts.h"

#include <span>

#include "characters/props.h"
#include "engine/base/strings.h"

using Com::GetBoneStrAnimalKata;

namespace {

/// The first row with a name that the model's contains is taken, so "chicken" stands before "chick". "" fits all.
struct MountRow {
    // One match is enough, so several spellings or animals can share a row. They have to be in
    // lower case, because Pick lowers the model's name but not these.
    std::vector<std::string_view> names;
    // Pick returns a reference to this, which stays valid until the program ends.
    Mount mount;
};

// clang-format off
const MountRow kWingRows[] = {
    {{"man-frogman_rig"}, {"Hips/Spine/Spine1/Spine2/", {-0.062f, 0.203f, -0.039f}, {6.211f, 42.52f, -2.199f}, Vec3(0.4f)}},
    {{"_rig"}, {"Main/DeformationSystem/Root_M/Spine1_M", {-0.304f, -0.053f, 0.062f}, {-41.359f, 173.056f, -92.827f}, Vec3(0.4f)}},
    {{"penguin"}, {"AlienPelvis/AlienSpine1/AlienSpine2", {-0.115f, -0.042f, 0.033f}, {-138.641f, -6.94397f, 87.173f}, Vec3(0.15f)}},
    {{"bear"}, {GetBoneStrAnimalKata("Bear"), {-0.65f, -0.056f, -0.37f}, {-44.478f, -59.885f, 78.6f}, Vec3(0.4f)}},
    {{"deer"}, {GetBoneStrAnimalKata("Deer"), {-0.4f, -0.086f, -0.24f}, {-44.51f, -59.885f, 78.60001f}, Vec3(0.4f)}},
    {{"goat"}, {GetBoneStrAnimalKata("Goat"), {-0.28f, -0.086f, -0.1f}, {-44.51f, -59.885f, 78.60001f}, Vec3(0.4f)}},
    {{"pig"}, {"Root_M/Spine1_M/Spine2_M/Spine3_M", {-0.28f, -0.08f, 0.06f}, {196.435f, 44.98f, 8.359985f}, Vec3(0.4f)}},
    {{"sheep"}, {GetBoneStrAnimalKata("Goat"), {-0.28f, -0.086f, -0.1f}, {-44.51f, -59.885f, 78.60001f}, Vec3(0.4f)}},
    {{"zebra", "horse"}, {"Root_M/RootPart1_M/RootPart2_M/Spine1_M/Spine1Part1_M", {-0.3f, -0.14f, 0.03f}, {-30.652f, -143.736f, 209.992f}, Vec3(0.5f)}},
    {{"leopard"}, {"Root_M/RootPart1_M/Spine1_M/Spine1Part1_M", {-0.11f, -0.1f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, Vec3(0.4f)}},
    {{"cattle", "cape_buffalo", "holstein"}, {GetBoneStrAnimalKata("Cow"), {-0.53f, -0.086f, -0.16f}, {-44.51f, -59.885f, 78.60001f}, Vec3(0.489f)}},
    {{"chicken"}, {"Chicken_MAINSHJnt/Chicken_ROOTSHJnt/Chicken_Chest_01_01SHJnt/Chicken_Chest_01_02SHJnt/Chicken_Chest_01_03SHJnt", {0.069f, 0.105f, -0.051f}, {-225.858f, 174.274f, -107.618f}, Vec3(0.323f)}},
    {{"wild_boar", "wildboar"}, {GetBoneStrAnimalKata("WildBoar"), {-0.28f, -0.086f, -0.1f}, {-44.51f, -59.885f, 78.60001f}, Vec3(0.4f)}},
    {{"tiger"}, {"Root_M/RootPart1_M/Spine1_M/Spine1Part1_M", {-0.11f, -0.1f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, Vec3(0.4f)}},
    {{"crocodile"}, {GetBoneStrAnimalKata("Crocodile"), {-0.28f, -0.086f, -0.1f}, {-44.51f, -59.885f, 78.60001f}, Vec3(0.4f)}},
    {{"rabbit"}, {GetBoneStrAnimalKata("WildRabbit"), {-0.09f, -0.06f, -0.056f}, {-44.51f, -59.885f, 78.60001f}, Vec3(0.364f)}},
    {{"wolf"}, {GetBoneStrAnimalKata("Wolf"), {-0.28f, -0.086f, -0.1f}, {-44.51f, -59.885f, 78.60001f}, Vec3(0.4f)}},
    {{"swan_goose", "swangoose"}, {"Bone001/Bone002/Bone003/Bone004", {0.108f, -0.082f, -0.044f}, {-163.877f, -132.3f, 1.527985f}, Vec3(0.23714f)}},
    {{"box_turtle"}, {"English DragonPelvis/English DragonSpine55454/English DragonRibcage232143/English DragonSpine18998", {0.03f, 0, 0.02f}, {-165.115f, 46.27399f, 6.835999f}, Vec3(0.14f)}},
    {{"chick"}, {"AllosaurPelvis/AllosaurSpine1/AllosaurSpine2/AllosaurSpine3", {-0.026f, -0.007f, 0.025f}, {-165.115f, 46.27399f, 6.835999f}, Vec3(0.152f)}},
    {{"comodo_dragon"}, {"LizardPelvis/LizardSpine13256/LizardSpine276764/LizardSpine345453", {-0.19f, -0.053f, 0.014f}, {-165.115f, 46.27399f, 6.835999f}, Vec3(0.172f)}},
    {{"tucano_bird"}, {"English DragonPelvis/English DragonSpine1232/English DragonSpine24544/English DragonRibcage4343", {0.036f, -0.02f, 0.028f}, {-153.9f, 38.7f, 18.69699f}, Vec3(0.13f)}},
    {{"camel"}, {"HorsePelvis/HorseSpine1/HorseSpine2/HorseSpine3", {-0.11f, -0.1f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, Vec3(0.3f)}},
    {{"rhino"}, {"Root_M/Spine1_M/Chest_M", {-0.11f, -0.29f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, Vec3(0.4f)}},
    {{"elephant"}, {"Root_M/RootPart1_M/Spine1_M/Spine1Part1_M", {-0.6f, -0.55f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, Vec3(0.482f)}},
    {{"hipo"}, {"Root/Pelvis/Spine.1/Spine.2/Spine.3", {0.07f, 0.32f, -0.04f}, {-139.2f, 68.88f, 109.9f}, Vec3(0.4f)}},
    {{"racoon"}, {"CG/Pelvis/Spine/Spine1/Spine2", {-0.11f, -0.1f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, Vec3(0.28f)}},
    {{"panda"}, {"CG/Pelvis/Spine/Spine1/Spine2", {-0.3f, -0.1f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, Vec3(0.5f)}},
    {{""}, {"PelvisRoot/Hips/Spine/Spine1/Spine2/", {-0.062f, 0.203f, -0.039f}, {6.211f, 42.52f, -2.199f}, Vec3(0.4f)}},
};

// The frogman and astronaut rows stand above "_rig" because their names contain it too and would
// otherwise get its pose. Animals fall through to the last row, whose arm bone they lack, and that
// is how an armband turns out not to fit them. Angles may exceed a full turn: -471.03 degrees ends
// up where -111.03 does.
const MountRow kArmbandRows[] = {
    {{"man-frogman_rig"}, {"Hips/Spine/Spine1/Spine2/LeftShoulder/LeftArm", {0.005f, 0.131f, -0.017f}, {-180.48f, -471.03f, 359.218f}, {1.83f, 1.83f, 1.950322f}}},
    {{"man-astronaut_rig"}, {"Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Scapula_L/Shoulder_L", {0.07646388f, 0.001474055f, 0.01385698f}, {-118.243f, -9.140015f, 102.491f}, {2.224182f, 2.224182f, 2.370421f}}},
    {{"_rig"}, {"Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Scapula_L/Shoulder_L", {0.073f, -0.003f, 0.006f}, {-117.382f, -354.519f, -273.623f}, {1.83f, 1.83f, 1.950322f}}},
    {{""}, {"PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/LeftShoulder/LeftArm", {-0.1f, -0.017f, -0.017f}, {-127.46f, -3.799988f, -90}, Vec3(1.64f)}},
};
// clang-format on

const Mount& Pick(std::span<const MountRow> rows, std::string_view modelName) {
    const std::string lower = engine::ToLower(modelName);
    // The first hit wins: "man-astronaut_rig" stops at "_rig" among the wings, but at its own row
    // among the armbands.
    for (const MountRow& row : rows) {
        for (const std::string_view name : row.names) {
            if (engine::Contains(lower, name)) return row.mount;
        }
    }
    // Both tables end in a "" row, so the loop has normally returned by now. A table must have at
    // least one row for this to be valid.
    return rows.back().mount;
}

}  // namespace

const Mount& WingMount(std::string_view modelName) { return Pick(kWingRows, modelName); }

const Mount& ArmbandMount(std::string_view modelName) { return Pick(kArmbandRows, modelName); }

// Builds a path of five nested bones from one pattern: "Bear" gives
// "Bear_MAINSHJnt/Bear_ROOTSHJnt/Bear_Spine_01SHJnt/Bear_Spine_02SHJnt/Bear_Spine_03SHJnt". `type`
// goes in as spelled, capitals included. It runs while kWingRows is being built, so it must not
// rely on globals that are set up later.
std::string Com::GetBoneStrAnimalKata(std::string_view type) {
    return engine::ReplaceAll("#_MAINSHJnt/#_ROOTSHJnt/#_Spine_01SHJnt/#_Spine_02SHJnt/#_Spine_03SHJnt", "#", type);
}
