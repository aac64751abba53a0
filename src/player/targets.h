#pragma once

#include <span>
#include <string_view>

#include "core/types.h"

// What the player's topics ask about, and do to, the things that the player meets.

struct NamedQuest {
    std::string_view pattern;  ///< For NameMatches.
    std::string_view quest;
};

/// Reports the quest of the first row that `name` matches.
void ReportFirstMatch(std::span<const NamedQuest> rows, std::string_view name);

/// Cars and thrown things do not hurt a character again at once.
bool WasJustHurt(const NPC& npc);

/// Lets the body of `m`, if it has one, fall and tumble. Returns whether it has.
bool KnockLoose(ObjectHandle m);

/// Switches every collider of `body`.
void SetSolid(const engine::RigidBody& body, bool isSolid);

/// `to`, or the last point before the scenery in the way there, with `clearance` to spare.
Vec3 StopAtWalls(Vec3 from, Vec3 to, float clearance);
