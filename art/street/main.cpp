/*
 * Bakes the street site: Build hands one world builder to seven part builders in turn, and
 * BakeSite receives Build itself along with the named viewpoints and the command line. Its result
 * becomes the exit code.
 */
#include "architecture/baker.h"
#include "street/street.h"

namespace {

// clang-format off
constexpr art::Viewpoint kViewpoints[] = {
    {"street",            {-42, -1.3f, 33},        -85},
    {"dojo",              {-62, -1.3f, 33},        -169},
    {"inside the dojo",   {-65, -1.12f, 18},       180},
    {"maid cafe",         {-83, -1.3f, 34},        -158},
    {"inside the cafe",   {-85, -1.22f, 21},       -140},
    {"store",             {-111, -1.3f, 36},       -158},
    {"inside the store",  {-114, -1.3f, 25},       170},
    {"stalls",            {-124, -1.3f, 33},       -140},
    {"home",              {-182, -1.3f, 28},       -86},
    {"living room",       {-203, -0.8f, 25},       -20},
    {"bathroom",          {-205.4f, -0.8f, 23.6f}, -160},
    {"bedroom",           {-198, 2.83f, 29},       -110},
};
// clang-format on

void Build(const art::Builder& world) {
    using namespace art::street;
    // The list is deduced as function pointers of one type, so a new part must also take a const
    // Builder& and return void.
    for (const auto build :
         {BuildRoads, BuildNeighbourhood, BuildDojo, BuildCafe, BuildStore, BuildStalls, BuildHome}) {
        build(world);
    }
}

}  // namespace

int main(int argc, char** argv) { return art::BakeSite(argc, argv, "street", "Street", Build, kViewpoints); }
