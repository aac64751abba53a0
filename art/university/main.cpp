/*
 * Hands the baker a build callback and a table of named viewpoints, and returns its result as the
 * exit code. The callback draws the campus directly into the world, then lets the exterior and
 * interior passes add to one Building that they share. That Building's own Build call has to come
 * last, once both passes have put their parts in.
 */
#include "architecture/baker.h"
#include "university/university.h"

namespace {

// clang-format off
constexpr art::Viewpoint kViewpoints[] = {
    {"main gate",       {-122, -1.3f, 58},        0},
    {"entrance",        {-121, -1.3f, 108},       0},
    {"court",           {-118, -1.3f, 92},        48},
    {"sports ground",   {-64.6f, -1.3f, 148.3f},  -49},
    {"roof",            {-68.6f, 7.16f, 83.5f},   -20},
    {"hall",            {-124, -0.8f, 123},       20},
    {"upper hall",      {-130, 2.75f, 125},       50},
    {"corridor",        {-110, -0.8f, 129},       85},
    {"gymnasium",       {-83.5f, -0.8f, 82.9f},   30},
    {"cafeteria",       {-134, -0.8f, 133},       -140},
    {"kitchen",         {-134.6f, -0.8f, 119.7f}, -140},
    {"theatre",         {-135.8f, 2.75f, 129.4f}, -165},
    {"computer room",   {-103.7f, -0.8f, 132.8f}, -55},
    {"science room",    {-92.7f, -0.8f, 133.4f},  -55},
    {"craft room",      {-80.8f, -0.8f, 133.3f},  -55},
    {"social studies",  {-68.1f, -0.8f, 133.3f},  -55},
    {"changing room",   {-72, -0.8f, 124.2f},     -80},
    {"gym storeroom",   {-72, -0.8f, 116.7f},     -90},
    {"lecture room",    {-103.6f, 2.75f, 132},    -60},
    {"director",        {-91.9f, 2.75f, 132},     0},
    {"student council", {-95.4f, 2.75f, 132},     -50},
    {"student affairs", {-79.9f, 2.75f, 132},     -45},
    {"restroom",        {-72, 2.75f, 124.1f},     -85},
    {"mysterious room", {-72, 2.75f, 116.5f},     -95},
};
// clang-format on

void Build(const art::Builder& world) {
    art::university::BuildCampus(world);
    art::Building building(world);
    art::university::BuildExterior(world, building);
    art::university::BuildInterior(building);
    building.Build();
}

}  // namespace

int main(int argc, char** argv) { return art::BakeSite(argc, argv, "university", "University", Build, kViewpoints); }
