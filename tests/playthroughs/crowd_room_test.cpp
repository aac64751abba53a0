#include <chrono>
#include <map>

#include <fmt/core.h>

#include "core/clips.h"
#include "core/timers.h"
#include "drawn_bodies.h"
#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/game_manager.h"
#include "game/registry.h"
#include "npc/animal_manager.h"
#include "npc/chara_pop_data.h"
#include "npc/npc_animal.h"
#include "npc/npc_manager.h"
#include "npc/population/plans.h"
#include "npc/standing_room.h"
#include "player/player.h"
#include "playthroughs/game_fixture.h"

namespace {

using engine::Mat4;
using engine::Vec4;

/// How far a drawn body may reach into a wall, a desk or somebody else before a player sees it.
constexpr float kTolerance = 0.1f;

constexpr int kHeadings = 8;

/// Between two spots of a spawn box, at most.
constexpr float kGridPitch = 2;

Hull Merged(const std::vector<Hull>& parts) {
    Hull all;
    for (const Hull& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// A body drawn into another lies within both their whole hulls, which are quicker to try first.
float DeepestBetween(const std::vector<Hull>& a, const std::vector<Hull>& b) {
    if (engine::HullOverlap(Merged(a), Merged(b)) <= kTolerance) return 0;
    float deepest = 0;
    for (const Hull& partA : a) {
        for (const Hull& partB : b) deepest = std::max(deepest, engine::HullOverlap(partA, partB));
    }
    return deepest;
}

/// A character as it was drawn standing at the origin, facing +z.
struct Kind {
    std::string name;
    bool isAnimal;
    std::vector<Hull> parts;
    float reach;  ///< The farthest that it is drawn from its upright axis.
    float top;
    Handle<NPC> figure;  ///< Kept far off, to be placed as the game places its like.
    Vec3 size{1};        ///< Its own scale, as it was brought in.

    /// Whatever way it turns, it stays within this.
    Hull Cylinder(Vec3 feet, float scale) const {
        Hull cylinder;
        for (int i = 0; i < 16; ++i) {
            const float angle = glm::radians(360.0f * static_cast<float>(i) / 16);
            // The polygon's sides must lie outside the circle.
            const Vec3 rim =
                Vec3(std::sin(angle), 0, std::cos(angle)) * scale * reach / std::cos(glm::pi<float>() / 16);
            cylinder.push_back(feet + rim + engine::kUp * kTolerance);
            cylinder.push_back(feet + rim + engine::kUp * scale * top);
        }
        return cylinder;
    }

    /// Drawn at `feet`, turned to `yawDeg` and grown or shrunk about its feet to `scale`.
    std::vector<Hull> Placed(Vec3 feet, float yawDeg, float scale = 1) const {
        const Mat4 toWorld = glm::translate(Mat4(1), feet) *
                             glm::rotate(Mat4(1), glm::radians(yawDeg), Vec3(engine::kUp)) *
                             glm::scale(Mat4(1), Vec3(scale));
        std::vector<Hull> placed;
        for (const Hull& part : parts) {
            Hull moved;
            for (const Vec3 point : part) moved.push_back(toWorld * Vec4(point, 1));
            placed.push_back(std::move(moved));
        }
        return placed;
    }
};

Kind Capture(const NPC& npc, std::string name) {
    Kind kind{std::move(name), npc._isAnimal, {}, 0, 0, {}, npc._m->LocalScale()};
    const Mat4 toLocal = glm::inverse(glm::translate(Mat4(1), npc._m->Position()) *
                                      glm::rotate(Mat4(1), glm::radians(npc._m->Euler().y), Vec3(engine::kUp)));
    for (const Hull& part : DrawnParts(*npc._m)) {
        Hull local;
        for (const Vec3 point : part) {
            local.push_back(toLocal * Vec4(point, 1));
            kind.reach = std::max(kind.reach, glm::length(Vec2(local.back().x, local.back().z)));
            kind.top = std::max(kind.top, local.back().y);
        }
        kind.parts.push_back(std::move(local));
    }
    return kind;
}

/// Spots of a spawn box in a grid that takes in its edges and corners.
std::vector<Vec3> Grid(const AnimalManager::SpawnBox& box) {
    const auto steps = [](float from, float to) {
        return std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / kGridPitch)));
    };
    const int nx = steps(box.x1, box.x2), nz = steps(box.z1, box.z2);
    std::vector<Vec3> spots;
    for (int i = 0; i <= nx; ++i) {
        for (int j = 0; j <= nz; ++j) {
            spots.emplace_back(glm::mix(box.x1, box.x2, static_cast<float>(i) / nx), box.y,
                               glm::mix(box.z1, box.z2, static_cast<float>(j) / nz));
        }
    }
    return spots;
}

/// Where a character put at `spot` comes to stand: gravity takes it down to the floor below its knees.
Vec3 OnFloor(Vec3 spot) {
    constexpr float kKnee = 0.3f;
    const auto floor = engine::Raycast(spot + engine::kUp * kKnee, -engine::kUp, 2 * kKnee + 1, kScenery);
    return floor ? floor->point : spot;
}

/// The placements of one place that fail, out of how many.
struct Tally {
    int cut = 0;
    int placed = 0;
    int tooBig = 0;   ///< Those that fit nowhere near the spot, as the game found.
    int oneWay = 0;   ///< Those that fit only facing one way, and are put so.
    int smaller = 0;  ///< Those brought in smaller than they are, to fit.
    std::string worst;
    float worstDepth = 0;
    double slowestMs = 0;
};

class CrowdRoomTest : public GameTest {
protected:
    void SetUp() override {
        PresetReturningPlayer();
        Store().SetInt("quality", 3);
        ASSERT_NO_FATAL_FAILURE(EnterGame());
    }

    /// Everyone anew, as at the start of a game.
    static void BringEveryoneAnew() {
        GameManager::DestroyCharas([](NPC&) { return true; });
        GameManager::_charaPopDataList.clear();
        AnimalManager::AddAnimals(false);
    }

    /// Draws a character as it stands far from everything.
    Kind Keep(const Handle<NPC>& npc, std::string name) {
        const Vec3 aloft(0, 300, -400);
        npc->_isKoteiChara = true;  // never culled, far off as it is
        npc->_rigidbody->SetGravity(false);
        npc->_t->SetPosition(aloft);
        Game().Wait(0.1);
        Kind kind = Capture(*npc, std::move(name));
        kind.figure = npc;
        return kind;
    }

    /// Every species and model: its template, and whether it is an animal's.
    static std::vector<std::pair<std::string, bool>> EveryKind() {
        std::vector<std::pair<std::string, bool>> kinds;
        for (int i = 0; i < 400 && kinds.size() < 30; ++i) {
            const std::pair<std::string, bool> kind(AnimalManager::GetRandomAnimalPrefab(), true);
            if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
        }
        kinds.emplace_back("whitebear", true);
        std::vector<std::string> models = Com::_fbxNameArray_schoolUniform;
        for (const char* town :
             {"man-astronaut_Rig", "man-basketball-player_Rig", "man-business_Rig", "man-casual_Rig", "man-chef_Rig",
              "man-clown_Rig", "man-construction-worker_Rig", "man-doctor_Rig", "man-fire_Rig", "man-police_Rig",
              "man-skate_Rig", "man-soldier_Rig", "woman-astronaut_Rig", "woman-business_Rig", "woman-casual_Rig",
              "woman-doctor_Rig", "woman-police_Rig", "man-frogman_rig"}) {
            models.push_back(std::string("PrefabHuman/") + town);
        }
        std::ranges::sort(models);
        models.erase(std::ranges::unique(models).begin(), models.end());
        for (std::string& model : models) kinds.emplace_back(std::move(model), false);
        return kinds;
    }

    static Handle<NPC> Bring(const std::pair<std::string, bool>& kind, Vec3 pos) {
        const auto& [name, isAnimal] = kind;
        if (isAnimal) return NPCAnimal::Add(name, "Kind_" + name, pos);
        return NPCManager::AddHuman(name, pos, "Kind_Human");
    }

    /// One of each species and model.
    void CaptureKinds() {
        for (const auto& kind : EveryKind()) {
            const Handle<NPC> npc = Bring(kind, Vec3(0, 300, -400));
            ASSERT_TRUE(npc) << kind.first;
            _kinds.push_back(Keep(npc, kind.first));
        }
    }

    /// Puts `kind` where the crowd's spawn would put it, turns it every way that it may face there, and tells whether
    /// its drawn body cuts into the scenery.
    bool CutsIn(const Kind& kind, Vec3 spot, Tally& tally, const std::string& where) {
        const auto start = std::chrono::steady_clock::now();
        const Footing::Stance stance = Footing::RoomToStandNear(spot, *kind.figure->_m, kind.isAnimal);
        tally.slowestMs =
            std::max(tally.slowestMs,
                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        const Vec3 feet = OnFloor(stance.feet);
        ++tally.placed;
        tally.oneWay += stance.yawDeg.has_value();
        tally.tooBig += !stance.fits;
        if (stance.scale != 1) {
            ++tally.smaller;
            ++_smallerKinds[fmt::format("{} at {:.2f}", kind.name, stance.scale)];
        }
        bool cuts = false;
        if (engine::OverlapHull(kind.Cylinder(feet, stance.scale), kScenery).empty()) return false;
        // Turned as the game turns it, or every way when it may turn as it likes.
        const float firstYawDeg = stance.yawDeg.value_or(0);
        for (int heading = 0; heading < (stance.yawDeg ? 1 : kHeadings) && !cuts; ++heading) {
            const std::vector<Hull> placed =
                kind.Placed(feet, firstYawDeg + 360.0f * static_cast<float>(heading) / kHeadings, stance.scale);
            if (DeepestScenery({Merged(placed)}).first <= kTolerance) continue;
            const auto [depth, what] = DeepestScenery(placed);
            if (depth <= kTolerance) continue;
            cuts = true;
            if (depth > tally.worstDepth) {
                tally.worstDepth = depth;
                tally.worst = fmt::format("{} at ({:.2f}, {:.2f}, {:.2f}) {:.2f} into {} ({})", kind.name, feet.x,
                                          feet.y, feet.z, depth, what, where);
            }
        }
        if (cuts) ++_cutKinds[kind.name];
        tally.cut += cuts;
        return cuts;
    }

    std::vector<CharaPopData> _records;
    std::vector<Kind> _kinds;
    std::map<std::string, int> _cutKinds;
    std::map<std::string, int> _smallerKinds;
};

void Print(const std::map<std::string, Tally>& tallies) {
    for (const auto& [place, tally] : tallies) {
        std::cout << fmt::format(
            "{:36} {:5} of {:6} cut in, {:4} fit nowhere near, {:4} only one way, {:4} smaller; slowest placing "
            "{:4.1f} "
            "ms{}{}\n",
            place, tally.cut, tally.placed, tally.tooBig, tally.oneWay, tally.smaller, tally.slowestMs,
            tally.worst.empty() ? "" : "; worst ", tally.worst);
    }
}

int Total(const std::map<std::string, Tally>& tallies) {
    int total = 0;
    for (const auto& [place, tally] : tallies) total += tally.cut;
    return total;
}

TEST_F(CrowdRoomTest, NobodyIsDrawnIntoWallsOrFurnitureWhereverTheyAppear) {
    // Nobody is brought in meanwhile: the plans' lists are the test's.
    BringEveryoneAnew();
    _records = std::exchange(GameManager::_charaPopDataList, {});
    AnimalManager::_popPosList.clear();
    Game().Wait(0.5);
    std::map<std::string, Tally> tallies;

    // Those who live where they were put, as they stand.
    for (const Handle<NPC>& npc : GameManager::LivingCharas()) {
        Tally& tally = tallies["set pieces"];
        ++tally.placed;
        const auto [depth, what] = DeepestScenery(DrawnParts(*npc->_m));
        if (depth <= kTolerance) continue;
        ++tally.cut;
        ADD_FAILURE() << fmt::format("{} is drawn {:.2f} into {}", npc->_m->Name(), depth, what);
    }

    // The named characters, at their own places, turned as they are given or every way.
    for (const CharaPopData& record : _records) {
        const Handle<NPC> npc = CharaPopData::Repop(record);
        ASSERT_TRUE(npc) << record._name;
        const Kind kind = Keep(npc, record._name);
        npc->Destroy();
        Tally& tally = tallies["named characters"];
        ++tally.placed;
        const Vec3 feet = OnFloor(record._pos);
        for (int heading = 0; heading < kHeadings; ++heading) {
            const float yawDeg = record._angle ? record._angle->y : 360.0f * heading / kHeadings;
            const auto [depth, what] = DeepestScenery(kind.Placed(feet, yawDeg));
            if (depth <= kTolerance) continue;
            ++tally.cut;
            ADD_FAILURE() << fmt::format("{} is drawn {:.2f} into {}", record._name, depth, what);
            break;
        }
    }

    ASSERT_NO_FATAL_FAILURE(CaptureKinds());

    // The crowd, every kind of it at every spot it may be given.
    for (const AnimalManager::SpawnPlace& place : AnimalManager::SpawnPlaces()) {
        std::vector<Vec3> spots = place.points;
        for (const AnimalManager::SpawnBox& box : place.boxes) std::ranges::copy(Grid(box), std::back_inserter(spots));
        Tally& tally = tallies[place.name];
        for (const Vec3 spot : spots) {
            for (const Kind& kind : _kinds) CutsIn(kind, spot, tally, place.name);
        }
    }

    Print(tallies);
    for (const auto& [kind, count] : _cutKinds) std::cout << fmt::format("{:50} {:5} placements cut in\n", kind, count);
    for (const auto& [kind, count] : _smallerKinds) {
        std::cout << fmt::format("{:50} {:5} placements brought in smaller\n", kind, count);
    }
    EXPECT_EQ(Total(tallies), 0);
}

TEST_F(CrowdRoomTest, NobodyIsDrawnIntoAnotherOrIntoThePlayer) {
    BringEveryoneAnew();
    _records = std::exchange(GameManager::_charaPopDataList, {});
    AnimalManager::_popPosList.clear();
    ASSERT_NO_FATAL_FAILURE(CaptureKinds());

    // Each place fills up one by one around the player, every kind coming in turn, the largest among the first.
    constexpr int kCrowd = 8;
    constexpr int kRounds = 4;
    std::ranges::sort(_kinds, std::greater{}, &Kind::reach);
    std::map<std::string, Tally> tallies;
    int turn = 0;
    std::vector<AnimalManager::SpawnPlace> places;
    for (int round = 0; round < kRounds; ++round)
        std::ranges::copy(AnimalManager::SpawnPlaces(), std::back_inserter(places));
    for (const AnimalManager::SpawnPlace& place : places) {
        std::vector<Vec3> spots = place.points;
        for (const AnimalManager::SpawnBox& box : place.boxes) std::ranges::copy(Grid(box), std::back_inserter(spots));
        if (spots.empty()) continue;
        Game().Teleport(OnFloor(spots[spots.size() / 2]), 0);
        Game().Wait(0);

        struct Body {
            std::string name;
            std::vector<Hull> parts;
        };
        std::vector<Body> bodies{{"the player", DrawnParts(*Player::_m)}};
        std::vector<const Kind*> placed;
        Tally& tally = tallies[place.name];
        for (int i = 0; i < kCrowd && i < static_cast<int>(spots.size()); ++i, ++turn) {
            const Kind& kind = _kinds[turn % _kinds.size()];
            const Vec3 spot = spots[(i * spots.size()) / kCrowd];
            Footing::Stance stance = Footing::RoomToStandNear(spot, *kind.figure->_m, kind.isAnimal);
            stance.feet = OnFloor(stance.feet);
            Footing::Take(*kind.figure->_m, stance);
            bodies.push_back({kind.name, DrawnParts(*kind.figure->_m)});
            placed.push_back(&kind);
        }

        for (std::size_t i = 0; i < bodies.size(); ++i) {
            ++tally.placed;
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                const float depth = DeepestBetween(bodies[i].parts, bodies[j].parts);
                if (depth <= kTolerance) continue;
                ++tally.cut;
                tally.worst = fmt::format("{} {:.2f} into {}", bodies[i].name, depth, bodies[j].name);
            }
        }
        for (const Kind* kind : placed) {
            kind->figure->_t->SetPosition(Vec3(0, 300, -400));
            kind->figure->_m->SetLocalScale(kind->size);
        }
    }
    Print(tallies);
    EXPECT_EQ(Total(tallies), 0);
}

/// However hard it pushes, whoever walks or charges at the player stops at the player's box, and is drawn no deeper.
TEST_F(CrowdRoomTest, NobodyWalksOrChargesIntoThePlayer) {
    GameManager::DestroyCharas([](NPC&) { return true; });
    GameManager::_charaPopDataList.clear();
    AnimalManager::_popPosList.clear();

    // On the sports ground, far from any wall.
    const Vec3 field(-110, -1.3f, 170);
    constexpr float kStartApart = 5;
    constexpr double kSec = 8;
    constexpr double kFrameSec = 1.0 / 30;
    enum class Approach { Walks, Charges };
    struct Worst {
        float depth = 0;
        double atSec = 0;
    };
    std::vector<std::string> intruders;
    for (const auto& kind : EveryKind()) {
        for (const Approach approach : {Approach::Walks, Approach::Charges}) {
            Game().Teleport(field, 0);
            Game().Wait(0.2);
            const Handle<NPC> npc = Bring(kind, field + Vec3(0, 0, kStartApart));
            ASSERT_TRUE(npc) << kind.first;
            npc->_t->SetPosition(field + Vec3(0, 0, kStartApart));
            npc->_t->SetEuler({0, 180, 0});
            // A newcomer may strike a pose as it walks, which is not what is measured here.
            npc->_anime_force_label.clear();
            npc->_now_walk_motion = "walk";
            if (approach == Approach::Walks) {
                npc->_follow = Player::_m;
                npc->_followStartTime = Com::GameTime();
            } else {
                npc->_isAttackMode = true;
            }
            Worst worst;
            bool reached = false;
            for (double sec = 0; sec < kSec; sec += kFrameSec) {
                Player::_mutekiTime = 1;
                Game().Wait(kFrameSec);
                // The snack that comes every few minutes stops everyone until it is taken.
                if (GameManager::_isUI && Shows("Snack time!")) Game().TapText("OK");
                for (const engine::SceneObject* figure : {&*npc->_m, &*Player::_m}) {
                    for (const auto& animator : figure->GetComponentsInChildren<engine::Animator>()) {
                        animator->PoseNow();
                    }
                }
                reached |= npc->_isHitPlayer;
                // A blow is meant to land: while it swings, what it strikes with may reach into the player.
                if (npc->_isActionNow) continue;
                const float depth = DeepestBetween(DrawnParts(*npc->_m), DrawnParts(*Player::_m));
                if (depth > worst.depth) worst = {depth, sec};
            }
            const char* how = approach == Approach::Walks ? "walks" : "charges";
            EXPECT_TRUE(reached) << kind.first << " never " << how << " up to the player";
            if (worst.depth > kTolerance) {
                intruders.push_back(
                    fmt::format("{} {} {:.2f} into the player at {:.1f} s", kind.first, how, worst.depth, worst.atSec));
            }
            npc->Destroy();
        }
    }
    EXPECT_THAT(intruders, testing::IsEmpty());
}

}  // namespace
