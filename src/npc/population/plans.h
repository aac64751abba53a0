#pragma once

#include "core/types.h"

// Who lives where. A named character is a respawn record, or is made at once if it must never be culled; the crowd is
// bare spawn points.
namespace AnimalManager {

inline constexpr float kSchoolFloorY[] = {-1.248f, 1.752f, 4.752f};

/// At the lowest quality nearly every place gets only a point or two.
bool IsSparse();

/// A level rectangle in which characters appear.
struct SpawnBox {
    float x1, x2, y, z1, z2;
};

Vec3 getRadPos(const SpawnBox& box);

// named_characters.cpp
void InitAddedNewChara();
void InitHighSchoolOutNPCs();
void InitRoukaWalkHuman_HighSchool();

// shopkeepers.cpp
void InitCaffe();
void InitTapiokaNPC();

void InitPool();
void InitDojoNPCs();

// crowds.cpp
void InitStreetCrowd();

/// The spawn points of the high school and the university.
void InitCrowds();

/// Where the crowd may appear, place by place: the boxes its random points are drawn in, and its fixed points.
struct SpawnPlace {
    std::string name;
    std::vector<SpawnBox> boxes;
    std::vector<Vec3> points;
};
std::vector<SpawnPlace> SpawnPlaces();

}  // namespace AnimalManager

namespace GameManager {

/// Runs the tapioca stand.
inline Handle<NPC> _npc_tapiokaPerson;

}  // namespace GameManager
