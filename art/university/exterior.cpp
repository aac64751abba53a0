/*
 * Raises the campus from the outside: five brick shells, the steps and signs at their doors, and
 * what stands on the shared roof. BuildExterior makes the shells first, because the porch, stoops
 * and signs are placed on walls taken from them. It then gives BuildRoof a builder lifted to
 * kRoofY, so x and z stay campus coordinates while heights count from the roof. The door constants
 * are the ones the interior cuts its openings with, which keeps steps and doorways in line.
 */
#include "architecture/ground.h"
#include "architecture/plants.h"
#include "architecture/stairs.h"
#include "architecture/street_furniture.h"
#include "university/university.h"

namespace art::university {
namespace {

using namespace palette;

constexpr ShellStyle kBrickwork{Rgb(0xd98a68), Finish::Bricks, kStone, kWhite, Rgb(0xb7c8d8), Finish::Tiles, 1};
constexpr float kStepUpM = kLowerFloorY - kGroundY;

/// Steps down from a door in the wall behind the builder.
void Stoop(const Builder& at, float width, float depth) {
    // The builder must stand at ground level, as a shell's wall does: the block rises kStepUpM
    // from there to reach the lower floor. The flight starts 1.2 beyond the block and is turned
    // 180 to climb back to it, so the portico's depth of 1.6 puts the foot at 2.8.
    at.Block(Volume::On({0, 0, depth / 2}, {width, kStepUpM, depth}), kStone, Paler(kStone), Finish::Tiles);
    Stairs(at.At({0, 0, depth + 1.2f}, 180), {width, 1.2f, kStepUpM, Paler(kStone), kStone});
}

void Portico(const Builder& at) {
    constexpr float kHalfM = 5, kDepthM = 1.9f, kColumnsTopM = 4;
    const Builder far = at.Far();
    Stoop(at, 2 * kHalfM, kDepthM - 0.3f);
    // The wide gap between -2.7 and 2.7 leaves the way to the door free. Bases of radius 0.38
    // around z 1.15 reach 1.53, just inside the stoop's 1.6.
    for (const float x : {-4.4f, -2.7f, 2.7f, 4.4f}) {
        far.Add(
            Lathe(
                {{0.38f, kStepUpM}, {0.38f, 0.7f}, {0.27f, 0.8f}, {0.23f, 3.7f}, {0.38f, 3.85f}, {0.38f, kColumnsTopM}},
                10)
                .Move({x, 0, 1.15f})
                .Paint(kWhite));
        far.Solid({x, 0, 1.15f}, {0.5f, kColumnsTopM, 0.5f});
    }
    const Volume beam = Volume::On({0, kColumnsTopM, kDepthM / 2}, {2 * kHalfM, 1, kDepthM});
    far.Slab(beam, kWhite);
    far.Solid(beam);
    far.Sign({0, kColumnsTopM + 0.5f, kDepthM + 0.02f}, {4.6f, 0.84f},
             Label("さくら坂大学", "Sakurazaka University", kWhite, kNavy), Finish::LitSign);
    far.Add(Extrude({{-kHalfM - 0.3f, 5}, {kHalfM + 0.3f, 5}, {0, 6.9f}}, kDepthM + 0.2f)
                .Flat()
                .Move({0, 0, kDepthM / 2 + 0.1f})
                .Paint(kCream));
    Clock(far.At({0, 0, kDepthM + 0.2f}), 5.8f, 0.6f, kNavy);
}

void Cupola(const Builder& at) {
    const Builder far = at.Far();
    far.Block(Volume::On({0, 0, 0}, {3.4f, 3.6f, 3.4f}), kCream, kCream);
    for (const float yawDeg : {0, 90, 180, 270})
        Framed(far.At({0, 0, 0}, yawDeg).At({0, 0, 1.7f}), 2.3f, {1.6f, 1.6f}, Crest(kNavy), kWhite);
    // Four sides make the lathe a pyramid, and the 45 degree turn sets its corners over those of
    // the block. Their radius of 2.9 exceeds the block's 2.4, which forms the eaves.
    far.Add(Lathe({{0, 3.6f}, {2.9f, 3.6f}, {1.1f, 5}, {0, 7.6f}}, 4).Turn({0, 45, 0}).Paint(kTeal));
    far.Add(Sphere(0.22f, 6).Move({0, 7.6f, 0}).Paint(kYellow));
}

void SolarPanel(const Builder& at) {
    at.Add(Box({3, 0.06f, 1.3f}).Turn({25, 0, 0}).Move({0, 0.5f, 0}).Paint(kNavy), Finish::Tiles);
    at.Box({0, 0, -0.2f}, {2.6f, 0.5f, 0.1f}, kSteel);
    at.Solid({0, 0, 0}, {3, 0.6f, 1.1f});
}

// The rim repeats its first point at the end, so joining each point to the one before closes the
// loop: 15 points give 14 parapets. The air conditioners start at x -108, east of the stair hatch,
// which ends at -116.
void BuildRoof(const Builder& roof) {
    // clang-format off
    const Vec2 rim[] = {
        {-146.18f, 108.82f}, {-146.18f, 138.18f}, {-65.82f, 138.18f}, {-65.82f, 114.12f}, {-66.82f, 114.12f},
        {-66.82f, 79.82f}, {-85.18f, 79.82f}, {-85.18f, 113.88f}, {-78.18f, 113.88f}, {-78.18f, 126.82f},
        {-112.92f, 126.82f}, {-112.92f, 121.82f}, {-131.92f, 121.82f}, {-131.92f, 108.82f}, {-146.18f, 108.82f},
    };
    // clang-format on
    for (std::size_t i = 1; i < std::size(rim); ++i) Parapet(roof, {rim[i - 1], rim[i]}, kCream, kTeal, 0.8f);
    Cupola(roof.At({kFrontDoorX, 0, 124}));
    for (float z = 84; z < 112; z += 4.5f) SolarPanel(roof.At({-83.8f, 0, z}, 90));
    for (float x = -108; x < -70; x += 9) AirConditioner(roof.At({x, 0, 137.3f}, 180));
    WaterTank(roof.At({-76, 0, 120}));
    for (const float x : {-104, -92}) {
        ParkBench(roof.At({x, 0, 127.5f}));
        FlowerBed(roof.At({x + 4, 0, 127.45f}), {3.6f, 0.7f});
    }
    for (const float z : {114, 119}) {
        Parasol(roof.At({-133.6f, 0, z}), kTeal);
        RoundTable(roof.At({-133.6f, 0, z}), 0.55f, 0.7f, kWhite);
    }
}

}  // namespace

void BuildExterior(const Builder& world, Building& building) {
    const auto wing = [&](const Area& area) {
        Space shell = building.Shell({area, kGroundY, kRoofY}, kBrickwork);
        // Belt heights count from the shell's foot at kGroundY, hence the subtraction. Each band
        // ends 0.02 below its floor or roof line.
        shell.Belt(kUpperFloorY - kGroundY - 0.24f, 0.22f, kCream);
        shell.Belt(shell.Height() - 0.24f, 0.22f, kCream);
        return shell;
    };
    const Space west = wing(kWestWing), hall = wing(kHallWing), gym = wing(kGymWing);
    wing(kNorthWing);
    wing(kEastWing);

    Portico(hall.Wall(Side::South, kFrontDoorX));
    Stoop(hall.Wall(Side::North, kBackDoorX), 3.4f, 0.8f);
    Awning(hall.Wall(Side::North, kBackDoorX), 3.6f, {3.4f, 1.2f}, kTeal);
    Stoop(gym.Wall(Side::West, kGymDoorZ), 3.4f, 0.8f);
    Framed(gym.Wall(Side::West, kGymDoorZ), 3.35f, {2.4f, 0.7f}, Label("体育館", "Gymnasium"), kTeal, Finish::LitSign);
    Framed(west.Wall(Side::South, -139), 6, {5, 1.4f}, Label("学食・劇場", "Cafeteria & Theatre", kCream, kWalnut),
           kWhite);
    BuildRoof(world.At({0, kRoofY, 0}));
}

}  // namespace art::university
