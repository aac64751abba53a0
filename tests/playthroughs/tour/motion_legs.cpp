/*
 * Supplies the stops that perform motions from the panel, alone, with a crowd around, or with
 * cones and characters to fuse with. Many stops are made from the quest keys themselves, whose
 * ending names the motion. In CrowdPoses the first stop gathers the crowd that the later ones rely
 * on, so its order matters.
 */
#include "core/motion_names.h"
#include "playthroughs/tour/tour.h"

namespace {

constexpr int kCrowdSize = 14;

Stop Perform(const std::vector<std::string>& motions, std::vector<std::string> quests) {
    return {std::move(quests), [=](Tourist& t) {
                for (const std::string& motion : motions) t.Perform(motion);
            }};
}

/// The panel's key for the end of a quest's key, whose case may differ.
std::string MotionOf(std::string_view questEnd) {
    // Compares without regard to case but returns the panel's spelling, because Perform finds the
    // entry by that key.
    for (const Lang::MotionName& motion : Lang::_motionBtnNames) {
        if (engine::ToLower(motion.key) == engine::ToLower(questEnd)) return std::string(motion.key);
    }
    // With no match the ending is used as it stands.
    return std::string(questEnd);
}

/// A stop for each quest that is `prefix` and the motion that clears it.
void AddNamedAfterMotions(Leg& leg, std::string_view prefix) {
    for (const std::string& quest : QuestKeys(prefix)) {
        leg.stops.push_back(Perform({MotionOf(quest.substr(prefix.size()))}, {quest}));
    }
}

void GatherCrowd(Tourist& t) {
    t.GoToField();
    // The distances run from 2 to 15, one unit apart, so that the fourteen do not appear on the
    // same spot.
    for (int i = 0; i < kCrowdSize; ++i) t.Spawn(kAoi, static_cast<float>(2 + i));
}

void WearCones(Tourist& t) {
    for (int i = 0; i < 3; ++i) {
        t.GoToField();
        t.Perform("roadcone");
        t.Game().Wait(1);
        // Nearest passes over what is carried, so each round picks up the new cone and the third
        // ends with three.
        t.Fuse(t.Nearest("SankakuCone"));
    }
}

void SwimAsWater(Tourist& t) {
    t.WarpTo("POOL");
    // The place is noted once a second, so the game must have registered the pool before the
    // motion starts.
    t.Game().Wait(1.1);
    t.Perform("aqua");
}

void BuildPyramid(Tourist& t) {
    t.Dismiss();
    t.GoToField();
    t.Perform("Piramid_2");
}

Leg Poses() {
    Leg leg{"Poses", Leg::Start::Game, {}};
    AddNamedAfterMotions(leg, "Motion_");
    return leg;
}

Leg CrowdPoses() {
    // GatherCrowd has to stay first: the motions after it spawn nobody themselves.
    Leg leg{"CrowdPoses", Leg::Start::GameWithoutCrowds, {{{"BtnEveryMotion"}, GatherCrowd}}};
    AddNamedAfterMotions(leg, "ManyMotion_");
    return leg;
}

Leg Purchases() {
    Leg leg{"MotionsForSale", Leg::Start::Game, {}};
    for (const char* family : {"EquipHand_", "ChangeHead_", "AllChara_"}) {
        // For these families the quest key is also the key of the motion.
        for (const std::string& quest : QuestKeys(family)) leg.stops.push_back(Perform({quest}, {quest}));
    }
    return leg;
}

// clang-format off
Leg Commands() {
    // The pyramid has up to 100 tries to clear its three quests, each with the field emptied
    // first.
    return {"Commands", Leg::Start::GameWithoutCrowds, {
        {{"roadcone3"}, WearCones},
        Perform({"Greet"},                         {"greet"}),
        Perform({"Follow"},                        {"followMe"}),
        Perform({"SitDown"},                       {"sit"}),
        Perform({"Crawl"},                         {"doCrawlWalk"}),
        Perform({"Swim"},                          {"MotionSwim"}),
        Perform({"Eat"},                           {"MotionEat"}),
        Perform({"Drink"},                         {"MotionDrink"}),
        Perform({"Zombie"},                        {"pressZombieBtn"}),
        Perform({"night", "shadow", "randompump"}, {"hyakiyakou"}),
        Perform({"supergolden"},                   {"supergolden"}),
        {{"AquaInPool"}, SwimAsWater},
        {{"Piramid", "Piramid10", "Piramid100"}, BuildPyramid, 100},
    }};
}
// clang-format on

}  // namespace

std::vector<Leg> MotionLegs() { return {Poses(), CrowdPoses(), Purchases(), Commands()}; }
