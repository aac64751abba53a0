/*
 * Bakes the town site by passing Build and a table of named viewpoints to BakeSite, whose result
 * is the exit code. Build lays streets, river and skyline from the town's ground level, then adds
 * the shops.
 */
#include "architecture/baker.h"
#include "town/town.h"

namespace {

// clang-format off
constexpr art::Viewpoint kViewpoints[] = {
    {"gate",            {-43, -1.3f, 4},        180},
    {"approach",        {-43, -1.2f, -40},      190},
    {"square",          {-75.5f, -1.2f, -110},  148},
    {"meat restaurant", {-75.5f, -1.2f, -120},  -35},
    {"bridge",          {-60, -1.2f, -128},     185},
    {"river",           {-96, -4.2f, -136},     105},
    {"gallery",         {-68, -1.2f, -171},     270},
    {"game centre",     {-57, -1.2f, -218},     245},
    {"arcade",          {-71, -1.2f, -225},     270},
    {"soba shop",       {-62, -1.2f, -255},     115},
    {"avenue",          {-61, -1.2f, -275},     180},
    {"black building",  {-120, -1.2f, -538},    255},
};
// clang-format on

void Build(const art::Builder& world) {
    const art::Builder level = world.At({0, art::town::kTownY, 0});
    art::town::BuildStreets(level);
    art::town::BuildRiver(level);
    art::town::BuildSkyline(level);
    // The shops get the world itself and not level, so heights in BuildShops count from the
    // world's origin; passing level would shift them by kTownY.
    art::town::BuildShops(world);
}

}  // namespace

int main(int argc, char** argv) { return art::BakeSite(argc, argv, "town", "Town", Build, kViewpoints); }
