/*
 * Passes the school site to BakeSite as a callback plus a table of named viewpoints. Build runs
 * the grounds, schoolhouse and pool builders on the same world Builder, so all three share one
 * coordinate system. The viewpoints are plain numbers in that system: the pool one stands at y
 * 1.01, the deck height, so a floor that moves needs its viewpoints edited by hand.
 */
#include "architecture/baker.h"
#include "school/school.h"

namespace {

// clang-format off
constexpr art::Viewpoint kViewpoints[] = {
    {"start",              {-27.6f, -1.3f, 30.4f},  101},
    {"gate",               {-42, -1.3f, 26},        86},
    {"entrance hall",      {-18, -1.26f, 26.5f},    75},
    {"corridor",           {-6, -1.26f, 8},         10},
    {"classroom 1-2",      {-2.5f, -1.26f, 19},     160},
    {"classroom 2-1",      {-3.6f, 1.74f, -1.2f},   48},
    {"music room",         {-3, 4.74f, 64},         150},
    {"stairs",             {-6.6f, -1.26f, 24.5f},  90},
    {"warehouse",          {-5.5f, -1.26f, 70},     10},
    {"staff room",         {-5.5f, 1.74f, 70},      10},
    {"principal's office", {-5.5f, 4.74f, 70},      10},
    {"roof",               {-3.8f, 7.74f, 74},      172},
    {"pool",               {-21.2f, 1.01f, 102.3f}, 40},
    {"pool steps",         {-22, -1.3f, 80},        10},
    {"yard",               {30, -1.3f, 10},         -50},
    {"from above",         {-45, 12, 0},            45},
};
// clang-format on

void Build(const art::Builder& world) {
    art::school::BuildGrounds(world);
    art::school::BuildSchoolhouse(world);
    art::school::BuildPool(world);
}

}  // namespace

int main(int argc, char** argv) { return art::BakeSite(argc, argv, "school", "School", Build, kViewpoints); }
