/*
 * Carries out what a person does in the game, from pressing buttons to walking up to things,
 * fusing with them and throwing them, and throws an exception when something does not come about.
 * Presses go through `Insist`, which tries again for a while. A walk takes its starting places
 * from `SpotsAround`; `WalkUpTo` tries them in turn, and `Charge` teleports the player to one and
 * steers until a condition holds. `WalkInto` and `Fuse` supply that condition: a contact noted by
 * a `Feeler`, or the offer to fuse.
 */
#include "playthroughs/play_fixture.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/ui/queries.h"
#include "game/game_manager.h"
#include "game/registry.h"
#include "npc/chara_pop_data.h"
#include "npc/npc_animal.h"
#include "npc/npc_manager.h"
#include "player/player.h"

namespace {

using engine::Bounds;
using engine::kUp;

constexpr Vec3 kField{-107, -1.3f, 165};
// Multiplying by this drops the height and leaves the distance on the ground.
constexpr Vec3 kFlat{1, 0, 1};
constexpr double kButtonPatienceSec = 6;
constexpr double kChargeSec = 1.5;
constexpr float kRestSpeed = 0.05f;
constexpr double kRollSec = 10;
constexpr float kSlowDownDistance = 0.2f;
constexpr double kLandingSec = 3;
constexpr int kMotionPages = 9;
constexpr int kFusionAttempts = 3;

// Spots are sought on rings round a thing, this far from its sides.
constexpr float kRingGaps[] = {1, 0.5f};
// One spot every 30 degrees, so the two rings give at most 24.
constexpr int kSpotsPerRing = 12;
constexpr float kBodyRadius = 0.25f;
constexpr float kBodyHeight = 1.6f;

/// Sits on the player, and notes when it touches `thing`.
class Feeler final : public engine::Component {
public:
    explicit Feeler(ObjectHandle thing) : _thing(thing) {}

    bool HasTouched() const { return _hasTouched; }

    // Once set, the flag stays set, even if other things are touched later.
    void OnContactStart(const engine::Contact& contact) override { _hasTouched |= contact.other == _thing; }

private:
    ObjectHandle _thing;
    bool _hasTouched = false;
};

Vec3 Here() { return Player::_m->Position(); }

// Yaw 0 looks along +z and 90 along +x: from the origin to (1, 0, 0), atan2(1, 0) gives 90
// degrees.
float YawTowards(Vec3 from, Vec3 to) { return glm::degrees(std::atan2(to.x - from.x, to.z - from.z)); }

Bounds BoundsOf(const engine::SceneObject& thing) {
    const auto colliders = thing.GetComponentsInChildren<engine::Collider>(true);
    if (colliders.empty()) throw std::runtime_error(thing.Name() + " has no collider");
    // The first collider found stands for the whole thing, both for aiming at it and for finding
    // places beside it.
    return colliders.front()->WorldBounds();
}

/// Everything solid but the player, what it carries, and `thing`.
engine::QueryFilter Obstacles(ObjectHandle thing) {
    // `thing` may be null, as for a character that has yet to appear. Then just the player and
    // what it carries are left out.
    return {.accept = [thing](const engine::Collider& collider) {
        return !collider.Owner().IsWithin(*Player::_m) && !(thing && collider.Owner().IsWithin(*thing));
    }};
}

/// The floor under `point`, if someone who stands there has room, and is level with the thing.
std::optional<Vec3> FootingAt(Vec3 point, const Bounds& thing, const engine::QueryFilter& obstacles) {
    // Starts 0.5 above the thing's top, but at most 2.5 above its bottom, so that beside a tall
    // thing the ray does not begin on top of a roof. A thing from 0 to 1 gives 1.5, and one from 0
    // to 10 gives 2.5.
    point.y = std::min(thing.max.y, thing.min.y + 2) + 0.5f;
    // Reaches `kBodyHeight` below the thing's bottom, so the floor may lie up to 1.6 lower than
    // the thing.
    const auto floor = engine::Raycast(point, -kUp, point.y - thing.min.y + kBodyHeight, obstacles);
    if (!floor) return std::nullopt;
    // Two spheres stand for the body, covering 0.25 to 0.75 and 1.05 to 1.55 above the floor. The
    // lower one stays clear of the floor itself.
    for (const float height : {0.5f, 1.3f}) {
        if (!engine::OverlapSphere(floor->point + kUp * height, kBodyRadius, obstacles).empty()) return std::nullopt;
    }
    return floor->point;
}

/// Where to stand beside a thing, with nothing in between.
std::vector<Vec3> SpotsAround(const Bounds& bounds, ObjectHandle thing) {
    const engine::QueryFilter obstacles = Obstacles(thing);
    const Vec3 half = bounds.Size() / 2.0f;
    std::vector<Vec3> spots;
    for (const float gap : kRingGaps) {
        for (int i = 0; i < kSpotsPerRing; ++i) {
            const float angle = glm::radians(360.0f * static_cast<float>(i) / kSpotsPerRing);
            // Starts on the -z side at 0 degrees and reaches +x at 90.
            const Vec3 outwards(std::sin(angle), 0, -std::cos(angle));
            // The distance at which this direction leaves the box when its sides are moved out by
            // `gap`, so the ring follows the shape of the thing. With half sizes 2 and 1 and a gap
            // of 1, the grown box is 3 by 2: the reach is 3 along x, 2 along z, and about 2.3 at
            // 30 degrees.
            const float reach =
                1 / std::max(std::abs(outwards.x) / (half.x + gap), std::abs(outwards.z) / (half.z + gap));
            const auto spot = FootingAt(bounds.Center() + outwards * reach, bounds, obstacles);
            // A look back towards the thing, 1 above the floor, rules out spots behind a fence or
            // a thin wall.
            if (spot && !engine::Raycast(*spot + kUp, -outwards, gap, obstacles)) spots.push_back(*spot);
        }
    }
    return spots;
}

void Collect(const std::vector<engine::SceneObject*>& objects, std::string_view nameStart,
             std::vector<ObjectHandle>& found) {
    for (engine::SceneObject* object : objects) {
        // Skips everything below the player as well, since the search does not go down into it.
        if (object == Player::_m.Get()) continue;
        if (object->Name().starts_with(nameStart) && !Player::_this->IsCarried(object)) found.emplace_back(object);
        Collect(object->Children(), nameStart, found);
    }
}

}  // namespace

void PlayTest::QuietenDistrict() {
    Store().SetString("dailyMissionGoal", "");
    GameManager::_this->_isHideAllChara = true;
}

void PlayTest::Await(const std::function<bool()>& condition, std::string_view complaint, double maxSec) {
    // An exception ends the play from any depth of helpers, also from those that return a value,
    // where an ASSERT cannot be used.
    if (!WaitUntil(condition, maxSec)) throw std::runtime_error(std::string(complaint));
}

ObjectHandle PlayTest::Need(std::string_view name) {
    const ObjectHandle thing = Game().Object(name);
    return thing ? thing : throw std::runtime_error(fmt::format("There is no {}", name));
}

void PlayTest::Insist(const Action& tap) {
    // A button may not be there yet, so a tap that throws is tried again in the next frame.
    for (int frame = 0; frame < kButtonPatienceSec * Driver::kFramesPerSec; ++frame) {
        try {
            return tap();
        } catch (const std::runtime_error&) {
            Game().Wait(0);
        }
    }
    // The last try stands outside the `try`, so its own exception, which tells what was wrong,
    // reaches the test.
    tap();
}

void PlayTest::Press(std::string_view path) {
    Insist([&] { Game().Tap(path); });
}

void PlayTest::PressText(std::string_view start) {
    Insist([&] { Game().TapText(start); });
}

void PlayTest::Perform(std::string_view motionKey) {
    const std::string cell = fmt::format("BtnMotion_{}", motionKey);
    Press("BtnAction");
    // Turns at most eight times. If the cell is on none of the pages, the press below throws.
    for (int page = 1; page < kMotionPages && !Game().Object(cell); ++page) Press("BtnMotionNext");
    Press(cell);
    if (Shows("Would you like to buy")) {
        PressText("Buy");
        Press("BtnOK");
    }
    Press("MiniBtns/BtnTabClose");
}

void PlayTest::WarpTo(std::string_view placeKey) {
    Press("BtnWarp");
    Press(fmt::format("BtnWarp_{}", placeKey));
    if (Shows("Do you want to unlock")) Press("BtnOK");
}

void PlayTest::Retire() {
    Press("BtnRetire");
    Press("BtnOK");
    Await([&] { return Game().Scene() == "Start"; }, "The home scene does not come");
}

void PlayTest::StartGame() {
    Press("BtnStart");
    Await([&] { return Game().Scene() == "Game"; }, "The game scene does not come");
    Game().Wait(0.1);
    if (Shows("Very hard mode")) Press("BtnOK");
    Press("OpBanner/BtnOpOk");
    Game().Wait(0.5);
}

void PlayTest::GoToField() {
    Game().Teleport(kField, 0);
    Game().Wait(0.2);
}

void PlayTest::Walk(float seconds) {
    Game().Stick({0, 1});
    Game().Wait(seconds);
    Game().Stick({0, 0});
}

bool PlayTest::Charge(ObjectHandle thing, Vec3 start, const std::function<bool()>& isThere) {
    Game().Teleport(start, YawTowards(start, BoundsOf(*thing).Center()));
    const auto steerUntilThere = [&] {
        // `thing` is tested first, because it may vanish when touched. That counts as having
        // arrived, and its bounds can no longer be asked for.
        if (!thing || isThere()) return true;
        const Vec3 way = Player::_m->InverseTransformPoint(BoundsOf(*thing).Center());
        // Pushes the stick fully from 0.2 away and less when nearer: at 0.1 it is pushed halfway.
        // The lower limit also avoids a division by zero right above or below the centre.
        Game().Stick(Vec2(way.x, way.z) / std::max(glm::length(way * kFlat), kSlowDownDistance));
        return false;
    };
    const bool hasArrived = WaitUntil(steerUntilThere, kChargeSec);
    // Released whether or not the player has arrived, so that the next attempt does not begin with
    // a push.
    Game().Stick({0, 0});
    return hasArrived;
}

void PlayTest::WalkUpTo(ObjectHandle thing, const std::function<bool()>& isThere) {
    // What was thrown may still be rolling, away from where the walk would start.
    const Handle<engine::RigidBody> body = thing->GetComponentInChildren<engine::RigidBody>();
    // Asks for the body again in each frame, since it may be missing from the start or go away
    // during the wait.
    const bool isAtRest = WaitUntil([&] { return !body || glm::length(body->Velocity()) < kRestSpeed; }, kRollSec);
    if (!isAtRest) throw std::runtime_error(thing->Name() + " never comes to rest");
    // Taken after the thing has come to rest, because the starting places are worked out from it.
    const Bounds bounds = BoundsOf(*thing);
    std::vector<Vec3> starts = SpotsAround(bounds, thing);

    // What has no floor beside it is landed on, as after a flight.
    starts.emplace_back(bounds.Center().x, bounds.max.y + 0.5f, bounds.Center().z);
    // Stops at the first start that leads to success, so the order counts: the wide ring, the
    // narrow one, and the drop from above last.
    if (std::ranges::none_of(starts, [&](Vec3 start) { return Charge(thing, start, isThere); })) {
        throw std::runtime_error("Nothing comes of walking up to " + thing->Name());
    }
}

void PlayTest::WalkInto(ObjectHandle thing) {
    // A new one for each walk, so that an earlier touch does not count.
    const auto feeler = Player::_m->AddComponent<Feeler>(thing);
    WalkUpTo(thing, [feeler] { return feeler->HasTouched(); });
    feeler->DestroyNow();
}

Handle<NPC> PlayTest::Meet(std::string_view name) {
    const auto& records = GameManager::_charaPopDataList;
    if (const auto record = std::ranges::find(records, name, &CharaPopData::_name); record != records.end()) {
        // The character may not be there yet, so its box is estimated from the record: at scale 1
        // it is 0.8 wide and 0.4 high, standing on the recorded position. A name without a record
        // is awaited from where the player is.
        const Vec3 half(record->_scale.value_or(1) * 0.4f);
        const std::vector<Vec3> spots = SpotsAround({record->_pos - half * kFlat, record->_pos + half}, {});
        if (spots.empty()) throw std::runtime_error(fmt::format("There is no room beside {}", name));
        Game().Teleport(spots.front(), YawTowards(spots.front(), record->_pos));
    }
    Await([&] { return static_cast<bool>(Game().Object(name)); }, fmt::format("{} does not appear", name));
    return GameManager::FindNPC(Need(name));
}

ObjectHandle PlayTest::Nearest(std::string_view nameStart) {
    std::vector<ObjectHandle> found;
    Collect(engine::CurrentScene().Roots(), nameStart, found);
    if (found.empty()) throw std::runtime_error(fmt::format("There is no {} left", nameStart));
    return std::ranges::min(found, {}, [](ObjectHandle thing) { return glm::distance(thing->Position(), Here()); });
}

void PlayTest::Fuse(ObjectHandle thing) {
    // Something else that tumbles against the player takes the offer away from under the finger.
    const std::size_t carried = Player::_this->_rideList.size();
    // Success is judged by the number of carried things, not by the press, which may go through
    // without anything being picked up.
    for (int attempt = 0; attempt < kFusionAttempts && Player::_this->_rideList.size() == carried; ++attempt) {
        WalkUpTo(thing, [thing] { return Player::_preGetItem == thing && ui::FindLabel("Fusion"); });
        PressText("Fusion");
    }
}

void PlayTest::ThrowAll() {
    while (!Player::_this->_rideList.empty()) {
        // Returns to the same place before each throw, so that all of them start alike.
        GoToField();
        PressText("Throw");
        Game().Wait(kLandingSec);
    }
}

Handle<NPC> PlayTest::Spawn(std::string_view model, float distance) {
    const Vec3 place = Here() + Player::_m->Forward() * distance;
    // A model with a slash in its name becomes a human, any other an animal.
    const Handle<NPC> npc = engine::Contains(model, "/") ? Handle<NPC>(NPCManager::AddHuman(model, place))
                                                         : Handle<NPC>(NPCAnimal::Add(model, {}, place));
    if (!npc) throw std::runtime_error(fmt::format("There is no model {}", model));
    // Keeps the newcomer where it was put until the player gets to it.
    npc->_isFreezUntilTouch = true;
    npc->KillTweens();
    Game().Wait(0.2);
    return npc;
}

void PlayTest::Dismiss() {
    // Those flagged `_isKoteiChara` stay.
    GameManager::DestroyCharas([](const NPC& npc) { return !npc._isKoteiChara; });
}
