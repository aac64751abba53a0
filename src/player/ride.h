#pragma once

#include "player/player.h"
#include "player/ride_poses.h"

/// One fusion with a vehicle, or with anything while on one. Each step may overrule the seat and view of those before.
struct Player::Ride {
    ObjectHandle thing;
    Handle<NPC> npc;

    /// The thing's name or, for a character, its template's.
    std::string name;

    RidePose pose;
    Vec2 thingXZ{0};

    void Take(const RidePose& other) {
        if (other.modelY) pose.modelY = other.modelY;
        if (other.thingY) pose.thingY = other.thingY;
        pose.camera = pose.camera.With(other.camera);
    }

    void PlaceThing(Vec3 position) {
        pose.thingY = position.y;
        thingXZ = {position.x, position.z};
    }
};
