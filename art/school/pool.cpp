/*
 * Builds the raised swimming pool: a deck with a basin cut out of it, the water, and what stands
 * around it. BuildPool works from the bottom up, and the area and heights below tie the steps
 * together, since the hole, the water, the lanes and the fence are all derived from them. The deck
 * and basin are placed in world heights, whereas the poolside furniture gets a builder already
 * lifted to the deck, where y 0 is the surface to stand on.
 */
#include "architecture/ground.h"
#include "architecture/stairs.h"
#include "architecture/street_furniture.h"
#include "school/school.h"

namespace art::school {
namespace {

using namespace palette;

// Has to stay inside kPoolDeck, or no deck is left around the hole. The lanes run west to east, 41
// m long.
constexpr Area kBasin{-17, 24, 107, 125};
constexpr float kDeckY = 1.01f;
// With these heights the water is 1.12 m deep and its surface lies 0.81 m below the deck.
constexpr float kWaterY = 0.2f;
constexpr float kBasinFloorY = -0.92f;
constexpr float kStepsWest = -23, kStepsEast = -19;
constexpr int kLanes = 6;
constexpr Color kPoolTile = Rgb(0x8fdcf0);

// Whole numbers give the edges between lanes and halves the middle of a lane: LaneZ(1) is 107 + 18
// / 6 = 110, LaneZ(0.5) is 108.5.
float LaneZ(float lane) { return kBasin.south + kBasin.Depth() * lane / kLanes; }

void BuildDeck(const Builder& world) {
    const Builder far = world.Far();
    const Volume block(kPoolDeck, kGroundY, kDeckY), basin(kBasin, kBasinFloorY, kDeckY);
    // The slab with the hole reaches down just to the basin floor. A single solid below it carries
    // both the deck and the basin.
    std::vector deck{Volume(kPoolDeck, kBasinFloorY, kDeckY)};
    Subtract(deck, basin);
    for (const Volume& piece : deck) {
        far.Solid(piece);
        far.Face(piece, 1, 1, Rgb(0xf3e6cc), Finish::Tiles);
    }
    far.Solid({kPoolDeck, kGroundY, kBasinFloorY});
    far.Floor(kBasin, kBasinFloorY, kPoolTile, Finish::Tiles);
    for (const int axis : {0, 2}) {
        for (const int end : {-1, 1}) {
            far.Face(block, axis, end, Rgb(0xbfe0ea), Finish::Bricks);
            // Flattens the basin to a sheet at one of its walls. The sheet faces -end, towards the
            // water, while the outer brick face on the same side looks along +end.
            const float plane = end > 0 ? basin.max[axis] : basin.min[axis];
            far.Face(basin.Spanning(axis, plane, plane), axis, -end, kPoolTile, Finish::Tiles);
        }
    }
    Border(world.At({0, kDeckY, 0}), kBasin.Grown(0.3f), 0.6f, kBlue);

    Stairs(world.At({(kStepsWest + kStepsEast) / 2, kGroundY, kPoolDeck.south - 5}),
           {kStepsEast - kStepsWest, 5, kDeckY - kGroundY, kSky});
    for (const float x : {kStepsWest + 0.05f, kStepsEast - 0.05f}) {
        Railing(world, {x, kGroundY, kPoolDeck.south - 5}, {x, kDeckY, kPoolDeck.south}, kBlue);
    }
    // Climbs west out of the water, from x -12 on the basin floor to the deck at the basin's west
    // edge.
    Stairs(world.At({kBasin.west + 5, kBasinFloorY, kBasin.south + 1}, 270),
           {2, 5, kDeckY - kBasinFloorY, kWhite, kPoolTile});

    const Area rim = kPoolDeck.Grown(-0.2f);
    // An open path: it starts at the east edge of the steps and ends at their west edge, so the
    // fence leaves the way up free.
    const Vec2 corners[] = {{kStepsEast, rim.south}, {rim.east, rim.south}, {rim.east, rim.north},
                            {rim.west, rim.north},   {rim.west, rim.south}, {kStepsWest, rim.south}};
    for (std::size_t i = 1; i < std::size(corners); ++i)
        Fence(world.At({0, kDeckY, 0}), {corners[i - 1], corners[i]}, kWhite, kBlue);
}

void FillBasin(const Builder& world) {
    const Vec3 size(kBasin.Width(), kWaterY - kBasinFloorY, kBasin.Depth());
    // The object's origin is at the middle of the surface, so the trigger volume hangs below it,
    // down to the basin floor.
    const Builder water =
        world.At(kBasin.Center(kWaterY)).Object("WaterPlane", Volume::On({0, -size.y, 0}, size), Touch::Trigger);
    water.Add(Quad({size.x, size.z}).Turn({-90, 0, 0}).Paint(Rgb(0x35b6ee, 0.55f)), Finish::Glass);

    for (int lane = 0; lane < kLanes; ++lane) {
        const float z = LaneZ(lane + 0.5f);
        // Starting 6 m from the west end keeps the line clear of the steps, which take up the
        // first 5 m.
        Marking(world.At({0, kBasinFloorY, 0}), {kBasin.west + 6, kBasin.east - 2, z - 0.15f, z + 0.15f}, kNavy);
        const Builder block = world.At({kBasin.east + 0.4f, kDeckY, z}, 270);
        block.SoftBox({0, 0, 0}, {0.7f, 0.5f, 0.7f}, kWhite, 0.06f);
        block.Solid({0, 0, 0}, {0.7f, 0.5f, 0.7f});
        block.Sign({0, 0.26f, 0.36f}, {0.36f, 0.36f}, Label(std::to_string(lane + 1), "", kWhite, kBlue));
        // The southern edge of lane 0 is the basin wall, so six lanes need five ropes.
        if (lane == 0) continue;
        // Restarts for each rope, so its first float is coloured and every second one white.
        int floats = 0;
        Stretch{{kBasin.west, LaneZ(lane)}, {kBasin.east, LaneZ(lane)}}.Divide(
            world, 2, [&](const Builder& at, float length) {
                at.Bar({-length / 2, kWaterY, 0}, {length / 2, kWaterY, 0}, 0.07f,
                       floats++ % 2 ? kWhite
                       : lane % 2   ? kRed
                                    : kYellow);
            });
    }
}

void LifeguardChair(const Builder& at) {
    for (const float x : {-0.4f, 0.4f}) {
        for (const float z : {-0.5f, 0.5f}) at.Bar({x * 1.3f, 0, z}, {x * 0.6f, 1.7f, z * 0.4f}, 0.04f, kWhite);
    }
    // The 0.18 follows the lean of the front legs, which come in 0.3 m over a height of 1.7 m.
    for (const float y : {0.45f, 0.9f, 1.3f})
        at.Bar({-0.45f, y, 0.5f - y * 0.18f}, {0.45f, y, 0.5f - y * 0.18f}, 0.03f, kWhite);
    at.SoftBox({0, 1.7f, 0}, {0.65f, 0.1f, 0.6f}, kRed);
    at.SoftBox({0, 1.8f, -0.27f}, {0.65f, 0.55f, 0.08f}, kRed);
    at.Solid({0, 0, 0}, {0.8f, 1.8f, 0.8f});
}

void FurnishPoolside(const Builder& deck) {
    for (int i = 0; i < 5; ++i) {
        // The index i * 2 runs up to 8, so kBrights needs at least nine colours.
        const Builder spot = deck.At({-14 + 9 * i, 0, 130}, 180);
        Parasol(spot, kBrights[i * 2]);
        RoundTable(spot.Close(), 0.5f, 0.6f, kWhite);
        for (const float x : {-1.9f, 1.9f}) Bench(spot.At({x, 0, 0}), 1.8f, kSky);
        deck.Add(Torus(0.36f, 0.14f, 10, 5).Move({-9 + 8 * i, 0.14f, 104.5f - i % 2}).Paint(kBrights[i * 2]));
    }
    LifeguardChair(deck.At({3.5f, 0, 126.6f}, 180));
    for (const float x : {-10, 17}) {
        for (const float z : {106, 126}) deck.Bar({x, 0, z}, {x, 3.2f, z}, 0.05f, kWhite);
        Bunting(deck, {x, 3.2f, 106}, {x, 3.2f, 126});
    }
    Signpost(deck.At({-22.6f, 0, 108}, 170), 1.7f, {1.3f, 0.6f}, Label("走らないでね", "No running", kYellow, kInk));
    Signpost(deck.At({34.5f, 0, 116}, 270), 3.2f, {6, 1.6f}, Label("さくら坂プール", "Swimming Pool", kBlue, kWhite),
             Finish::LitSign);
    for (const float x : {-23.6f, 34.6f}) {
        for (const float z : {110, 124}) GardenLamp(deck.At({x, 0, z}));
    }
}

}  // namespace

void BuildPool(const Builder& world) {
    BuildDeck(world);
    FillBasin(world);
    FurnishPoolside(world.At({0, kDeckY, 0}));
    Framed(world.At({-15.5f, kGroundY, kPoolDeck.south}, 180), 1.4f, {2.6f, 1}, Label("プール", "Pool", kBlue, kWhite),
           kWhite);
}

}  // namespace art::school
