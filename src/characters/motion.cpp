/*
 * Fills an animator with the clips that suit a model, under state names shared by all kinds, so
 * that other code can ask for "run" or "dead" without knowing the model. SetPlayerMotion turns the
 * type into a plain key, and AddClipSet looks for it among the students, then the animals, then
 * the town figures. The set that matches supplies clip names, which are looked up in the clip map
 * of its kind. The functions in Com add or play single clips on any model.
 */
#include "characters/motion.h"

#include <array>

#include "core/clips.h"
#include "core/name_pattern.h"
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"

using engine::Animator;
using engine::Contains;

namespace Motion {
namespace {

// The order is fixed by the rows of kHumanSets: the clip at index i plays for the state at index
// i. A new state needs a clip at the same place in each row.
constexpr std::array kHumanStates{"idle", "kamae",  "run",  "walk",    "damage",
                                  "dead", "attack", "jump", "sitdown", "greet"};

struct HumanSet {
    std::string_view modelId;
    std::array<std::string_view, kHumanStates.size()> clips;
};

// Matched by index with the suffixes of each AnimalSet, so the two orders have to change together.
constexpr std::array kAnimalStates{"run", "walk", "damage", "dead", "attack", "jump"};

/// Every species also stands and squares up with its "_idle" clip.
struct AnimalSet {
    std::string_view key;   ///< A pattern for NameMatches.
    std::string_view base;  ///< What the clip names begin with; when empty, the key.
    std::array<std::string_view, kAnimalStates.size()> suffixes{"_run", "_walk", "_die", "_die", "_attack", "_run"};
};

// clang-format off
constexpr HumanSet kHumanSets[] = {
    {"f01", {"f01_idle_10", "f01_idle_20", "f01_run_00", "f02_walk_00", "f01_damage_21", "f01_down_20", "f01_kick_23", "f01_jump_20", "f01_sit_00", "greet"}},
    {"m01", {"idle_00", "idle_20", "run_00", "walk_00", "damage_20", "down_20", "kick_24", "jump_20", "sit_00", "greet_00"}},
    {"f02", {"f02_idle_01", "f02_idle_20", "f02_run_00", "f02_walk_00", "f02_damage_20", "f02_down_20", "f02_kick_22", "f02_jump_20", "f02_sit_00", "f02_greet_02"}},
    {"f05", {"f01_idle_10", "f01_idle_20", "f01_run_00", "walk_00", "f01_damage_21", "f01_down_20", "f01_kick_23", "f01_jump_20", "f01_sit_00", "greet"}},
};

// The first matching row wins, so a pattern that also covers another row's key belongs below that
// row. {"holstein", "cattle"} borrows clips: its "run" is "cattle_run".
constexpr AnimalSet kAnimalSets[] = {
    {"bear"}, {"camel"}, {"cape_buffalo"}, {"cattle"}, {"chick"}, {"chicken"}, {"comodo_dragon"}, {"crocodile"},
    {"sheep"}, {"goat"}, {"leopard"}, {"tiger"}, {"rabbit"}, {"wolf"}, {"*rhino"},
    {"whitebear", "bear"},
    {"holstein", "cattle"},
    {"*boar", "wildboar"},
    {"box_turtle",  "",                {"_walk", "_walk", "_hide",    "_die",   "_attack", "_walk"}},
    {"*deer",       "",                {"_run",  "_walk", "_die",     "_die",   "_run",    "_run"}},
    {"pig",         "",                {"_run",  "_walk", "_die",     "_die",   "_run",    "_run"}},
    {"horse",       "",                {"_run",  "_walk", "_die",     "_die",   "_run",    "_run"}},
    {"giraffe",     "",                {"_run",  "_walk", "_die",     "_die",   "_run",    "_run"}},
    {"*elephant",   "indian_elephant", {"_walk", "_walk", "_die",     "_die",   "_attack", "_run"}},
    {"penguin",     "",                {"_run",  "_run",  "_die",     "_die",   "_attack", "_jump"}},
    {"swan_goose",  "",                {"_run",  "_run",  "_die",     "_die",   "_run",    "_run"}},
    {"tucano_bird", "",                {"_fly",  "_walk", "_die",     "_die",   "_attack", "_fly"}},
    {"zebra",       "",                {"_run",  "_walk", "_die",     "_die",   "_attack", "_jump"}},
    {"hipo",        "",                {"_walk", "_walk", "_damage",  "_die",   "_attack", "_jump"}},
    {"racoon",      "",                {"_walk", "_walk", "_damage",  "_die",   "_attack", "_jump"}},
    {"panda",       "",                {"_walk", "_walk", "_damaged", "_death", "_attack", "_jump"}},
};
// clang-format on

/// The town figures and the frogman move like Aoi.
constexpr const HumanSet& kTownSet = kHumanSets[2];

// Gilded and male models share the clips of the plain ones: "Animal/Deer_Male_Golden" becomes
// "deer_male_golden", then "deer_golden", then "deer". Lower case comes first because the replaced
// parts are written that way.
std::string KeyOf(std::string_view type) {
    const std::string lower = engine::ToLower(engine::Split(type, '/').back());
    return engine::ReplaceAll(engine::ReplaceAll(engine::ReplaceAll(lower, "deer_male", "deer"), "_golden", ""),
                              "golden_", "");
}

void AddHumanSet(Animator& anime, const HumanSet& set) {
    // The boy's clips have a map of their own. The f05 set draws on the common one, even for
    // "walk_00", a name that the m01 set uses too.
    const ClipMap& own = set.modelId == "m01" ? _boyAnimeMap : Com::_animationClipMap;
    for (std::size_t i = 0; i < kHumanStates.size(); ++i) {
        // The bare name "greet" is looked up in Com::_clipMap whichever set asks for it;
        // "greet_00" and "f02_greet_02" come from the set's own map.
        anime.AddClip(kHumanStates[i], FindClip(set.clips[i] == "greet" ? Com::_clipMap : own, set.clips[i]));
    }
}

void AddAnimalSet(Animator& anime, const AnimalSet& set, std::string_view key) {
    // An empty base stands for the key and not for the pattern, since "*deer" could not begin a
    // clip name.
    const std::string base(set.base.empty() ? key : set.base);
    const auto add = [&](std::string_view state, std::string_view suffix) {
        anime.AddClip(state, FindClip(AnimalManager::_animationClipMap, base + std::string(suffix)));
    };
    add("idle", "_idle");
    add("kamae", "_idle");
    for (std::size_t i = 0; i < kAnimalStates.size(); ++i) add(kAnimalStates[i], set.suffixes[i]);
}

// A student's id may stand anywhere in the key, while animals go by NameMatches. A key that fits
// nothing adds no clips and raises no error.
void AddClipSet(Animator& anime, const std::string& key) {
    for (const HumanSet& set : kHumanSets) {
        if (Contains(key, set.modelId)) return AddHumanSet(anime, set);
    }
    for (const AnimalSet& set : kAnimalSets) {
        if (NameMatches(set.key, key)) return AddAnimalSet(anime, set, key);
    }
    if (Contains(key, "man-")) AddHumanSet(anime, kTownSet);
}

}  // namespace

Handle<Animator> SetPlayerMotion(ObjectHandle model, std::string_view type, Handle<Animator> component) {
    // `model` is used only when no animator is passed in, and must then not be null.
    if (!component) component = model->GetOrAddComponent<Animator>();
    AddClipSet(*component, KeyOf(type));
    return component;
}

}  // namespace Motion

namespace Com {

void AddAnime(ObjectHandle m, ClipRef clip, std::string_view clipName) {
    if (!m) return;
    // The clip has to be added before the fade, which finds it by this name.
    m->GetOrAddComponent<Animator>()->AddClip(clipName, std::move(clip));
    GotoAndPlay(m, clipName);
}

void GotoAndPlay(ObjectHandle m, std::string_view label, float fadeSec) {
    if (m) m->GetOrAddComponent<Animator>()->CrossFade(label, fadeSec);
}

// A null animator counts as not having the state, so callers need no check of their own.
bool isExistAnime(Handle<Animator> anime, std::string_view key) { return anime && anime->HasState(key); }

}  // namespace Com
