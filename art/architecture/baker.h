#pragma once

#include <span>

#include "architecture/builder.h"

namespace art {

/// Where a player stands for one picture of the contact sheet.
struct Viewpoint {
    const char* label;
    Vec3 feet;
    float yawDeg;
};

/// The main() of a group of places. It writes the model "World/<rootName>".
int BakeSite(int argc, char** argv, const char* group, const char* rootName,
             const std::function<void(const Builder& world)>& build, std::span<const Viewpoint> viewpoints);

}  // namespace art
