/*
 * Bakes the recipes of all groups into one Ogg file per sound. Record renders a recipe and brings
 * it to its level, and Bake spreads that work over parallel jobs.
 */
#include "audio/ogg.h"
#include "kit/output.h"
#include "kit/parallel.h"
#include "sounds/recipes.h"

namespace art::audio {
namespace {

constexpr float kEffectDb = -16;

/// With the music's ceiling this makes full scale, so an effect over any piece fits.
constexpr float kCeiling = 0.62f;

Signal Record(const Recipe& recipe) {
    constexpr float kSubsonicHz = 25;
    // A loop skips both steps, since trimming would alter its length and break the seam. For the
    // rest they come before the gain is measured, so rumble and silence do not sway the level.
    const Signal signal = recipe.loops ? recipe.make() : recipe.make().HighPass(kSubsonicHz).Trimmed();
    return signal.Shaped(LevellingGain(signal, kEffectDb + recipe.levelDb, kCeiling));
}

void Bake(const Output& output) {
    Recipes recipes;
    for (const auto group :
         {Jingles, ActionSounds, MachineSounds, Footsteps, VehicleSounds, HumanVoices, AnimalCalls}) {
        for (Recipe& recipe : group()) recipes.push_back(std::move(recipe));
    }
    // The list is complete before the jobs start and is only read by them. Names must be unique
    // across groups, as two equal ones would write the same file.
    ParallelFor(recipes.size(), [&](std::size_t i) {
        const Recipe& recipe = recipes[i];
        Making(recipe.name, [&] {
            const Signal signal = Record(recipe);
            output.WriteBytes("Sound/" + recipe.name + ".ogg", EncodeOgg({&signal, 1}, recipe.name));
        });
    });
}

}  // namespace
}  // namespace art::audio

int main(int argc, char** argv) { return art::BakerMain(argc, argv, "sounds", art::audio::Bake); }
