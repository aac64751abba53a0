#pragma once

#include "core/types.h"
#include "playthroughs/game_fixture.h"

class NPC;

/// What a player does in the game scene, by the stick and the real buttons. Only the way to a thing is cut short, by a
/// teleport. Whatever cannot be done throws std::runtime_error.
class PlayTest : public GameTest {
public:
    // Buttons. Each waits for its button to appear, and for whatever covers it to fade.

    void Press(std::string_view path);
    void PressText(std::string_view start);

    /// Taps an entry of the motion panel by its key, buys it if it is offered, and closes the panel again.
    void Perform(std::string_view motionKey);

    /// Taps an entry of the warp menu by its key, and unlocks it if need be.
    void WarpTo(std::string_view placeKey);

    /// From the game to the home scene, and from there into the next game. Both need the ad-free window.
    void Retire();
    void StartGame();

    // Getting about

    /// The middle of the sports ground, with room on every side.
    void GoToField();

    /// Straight ahead.
    void Walk(float seconds);

    /// Walks at the thing from one free spot beside it after another, until `isThere` or the thing is gone.
    void WalkUpTo(ObjectHandle thing, const std::function<bool()>& isThere);

    /// The same, until the player touches it.
    void WalkInto(ObjectHandle thing);
    void WalkInto(std::string_view name) { WalkInto(Need(name)); }

    /// Goes near a character of the population, so that it comes to life.
    Handle<NPC> Meet(std::string_view name);

    /// The nearest thing whose name starts so, and that is not carried.
    ObjectHandle Nearest(std::string_view nameStart);

    // Fusion

    void Fuse(ObjectHandle thing);
    void ThrowAll();

    // Characters

    /// A species or a human's model path, straight ahead. It stands still until it is touched.
    Handle<NPC> Spawn(std::string_view model, float distance = 3);

    /// Removes all but the district's fixed characters.
    void Dismiss();

    /// Keeps passers-by and the daily mission from getting in the way.
    void QuietenDistrict();

    /// Waits for `condition`, or throws `complaint`.
    void Await(const std::function<bool()>& condition, std::string_view complaint, double maxSec = 10);

    ObjectHandle Need(std::string_view name);

private:
    void Insist(const Action& tap);
    bool Charge(ObjectHandle thing, Vec3 start, const std::function<bool()>& isThere);
};
