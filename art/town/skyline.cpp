/*
 * Raises the buildings that line the streets or stand behind them, from a builder on the town's
 * ground. BuildSkyline cuts each row of shop fronts into plots and fills the back lots with plain
 * towers, then adds the two climbable buildings and the railway. Sizes vary through dice rolled at
 * each building's own builder, while the climbable roofs have fixed heights. Towers extend behind
 * their builder, so code that knows a building's centre must first step forward by half its depth.
 */
#include "architecture/ground.h"
#include "architecture/stairs.h"
#include "architecture/street_furniture.h"
#include "town/town.h"

namespace art::town {
namespace {

using namespace palette;

constexpr float kShopDepthM = 14;
// The middle of the gap that the shop rows leave between z -300 and -312 on both sides of the
// avenue. Moving the viaduct means moving that gap.
constexpr float kViaductZ = -306;

// The fronts are to the left of each way. The gaps are side streets and the buildings that can be entered.
// clang-format off
constexpr Stretch kShopRows[] = {
    {{-50.5f, -16}, {-50.5f, -86}},   // Along the approach
    {{-35, -86},    {-35, -30}},
    {{-65, -86},    {-93, -86}},      // Round the square
    {{-114, -87},   {-114, -130}},
    {{-35, -130},   {-35, -87}},
    {{-70, -199},   {-70, -217}},     // The avenue's west side
    {{-70, -233},   {-70, -300}},
    {{-70, -312},   {-70, -408}},
    {{-70, -420},   {-70, -515}},
    {{-52, -185},   {-52, -162}},     // Its east side
    {{-52, -254},   {-52, -199}},
    {{-52, -300},   {-52, -266}},
    {{-52, -408},   {-52, -312}},
    {{-52, -550},   {-52, -420}},
    {{-70, -530},   {-180, -530}},    // The last street
    {{-149, -550},  {-52, -550}},
    {{-180, -530},  {-180, -550}},
};
// clang-format on

/// Plain towers that fill the blocks behind the shops and the land beyond the world's edge.
constexpr Area kBacklots[] = {
    {-216, -72, -62, -26}, {-216, -132, -128, -68}, {-216, -108, -512, -166},
    {-14, 22, -580, -166}, {-14, 22, -128, -56},    {-216, -36, -612, -584},
};

void FillBacklot(const Builder& level, const Area& lot) {
    constexpr Color kDistantColors[] = {kCream, Rgb(0xcfe0ea), Rgb(0xb4bfd4), Rgb(0xe8cdb4), kWhite};
    constexpr float kPitchM = 36;
    // Rounding down keeps cells at least 36 m long where the lot allows it: a depth of 414 m gives
    // 11 rows of about 37.6 m. A depth of 28 m would give 0 and no towers, so the count is held at
    // 1 or more.
    const Vec2 count = glm::max(glm::floor(Vec2(lot.Width(), lot.Depth()) / kPitchM), 1.0f);
    for (int column = 0; column < count.x; ++column) {
        for (int row = 0; row < count.y; ++row) {
            const Builder center = level.At({lot.west + lot.Width() * (column + 0.5f) / count.x, 0,
                                             lot.south + lot.Depth() * (row + 0.5f) / count.y});
            Dice dice = center.Roll();
            // Braces evaluate their rolls from left to right, so width, height and depth come from
            // the dice in a fixed order. The upper limits of 17.5 m leave open space between
            // towers, even in the 28 m lot.
            const Vec3 size{dice.Between(13, 17.5f), dice.Between(14, 34), dice.Between(14, 17.5f)};
            Tower(center.At({0, 0, size.z / 2}), size, dice.Pick(kDistantColors));
        }
    }
}

/// For the towers that players have a reason to climb. The builder is at the middle of the roof.
void RoofTerrace(const Builder& at, float side) {
    // Half the side less 0.1 m, which keeps the parapets just inside the roof's rim. One parapet
    // line is turned to all four sides, so the roof has to be square.
    const float edge = side / 2 - 0.1f;
    at.Floor({-edge, edge, -edge, edge}, 0.015f, kStone, Finish::Tiles);
    // Drawn at 0.02, just above the tiles at 0.015, so that the ring is not hidden by them.
    Arc(at.At({0, 0.02f, 0}), 4, 0.3f, kYellow);
    for (const float yawDeg : {0, 90, 180, 270})
        Parapet(at.At({0, 0, 0}, yawDeg), {{-edge, edge}, {edge, edge}}, kWhite, kRed, 0.5f);
    WaterTank(at.At({edge - 2, 0, edge - 2}));
    for (const float x : {2, 4}) AirConditioner(at.At({x - edge, 0, edge - 1}, 180));
}

/// The game leaves a steak on its roof.
void MeatRestaurant(const Builder& level) {
    // A height in world terms, whereas level stands at kTownY. The tower therefore measures 41.53
    // + 1.2 = 42.73 m, and the terrace has to use the same difference.
    constexpr float kRoofY = 41.53f;
    // Turned to face south over the square, from its north edge. The 20 m front spans x -114 to
    // -94 and fills the space that the shop row ending at x -93 leaves.
    const Builder front = level.At({-104, 0, -86}, 180);
    Tower(front, {20, kRoofY - kTownY, 20}, Rgb(0xe9c3a0));
    RoofTerrace(front.At({0, kRoofY - kTownY, -10}), 20);
    front.Box({0, 0, 0.05f}, {19.6f, 4.6f, 0.1f}, kRed);
    Framed(front.At({0, 0, 0.1f}), 3.8f, {6, 1.2f}, Label("肉のレストラン", "Steak House", kWhite, kRed), kYellow,
           Finish::LitSign);
    Awning(front.At({0, 0, 0.1f}), 3, {16, 1.4f}, kRed);
    front.Box({0, 0, 0.1f}, {2.4f, 2.3f, 0.1f}, kWalnut);
    for (const float side : {-1, 1}) {
        Framed(front.At({side * 5, 0, 0.1f}), 1.4f, {3.4f, 1.6f},
               Writing("ステーキ Steak", {"ハンバーグ Hamburg", "屋上に特大サイズ", "Jumbo size on the roof!"}, kCream,
                       kWalnut),
               kWhite, Finish::LitSign);
        PaperLantern(front.At({side * 2, 0, 0.5f}), 2, kRed);
    }
    for (const float height : {12, 36})
        Framed(front.Far().At({0, 0, 0.2f}), height, {7, 7}, Label("肉", "", kRed, kWhite), kWhite, Finish::LitSign);
}

/// Somebody waits on its roof.
void BlackBuilding(const Builder& level) {
    // Also a world height: above the town's ground the roof is at 34.58 + 1.2 = 35.78 m. The
    // terrace is moved back by 12 m, half the building's depth, to reach the middle of the roof.
    constexpr float kRoofY = 34.58f;
    const Builder front = level.At({-163, 0, -550});
    Tower(front, {24, kRoofY - kTownY, 24}, Rgb(0x2e3140));
    RoofTerrace(front.At({0, kRoofY - kTownY, -12}), 24);
    Framed(front, 3.6f, {6, 1.2f}, Label("くろビル", "Black Building", kInk, kYellow), kYellow, Finish::LitSign);
    Framed(front, 1.3f, {4, 2.4f}, Label("屋上へどうぞ", "Try the roof", kSlate, kWhite), kYellow);
}

void Carriage(const Builder& at) {
    at.SoftBox({0, 0.3f, 0}, {15, 3, 2.8f}, Paler(kSteel, 0.6f), 0.35f);
    // The stripe is 4 cm longer and wider than the body, so it stands out 2 cm on each side. The
    // windows at z 1.42 clear the body by the same amount.
    at.Box({0, 1.1f, 0}, {15.04f, 0.4f, 2.84f}, kYellow);
    const Shape windows = Quad({1.7f, 0.9f}).Repeat(6, {2.3f, 0, 0}).Move({-5.75f, 2.2f, 1.42f});
    at.Add(windows.Around(2).Paint(Paler(kSky, 0.3f)), Finish::Glow);
}

void Viaduct(const Builder& level) {
    const Builder middle = level.Far().At({kAvenue.Center(0).x, 0, kViaductZ});
    const Volume girder = Volume::On({0, 6, 0}, {80, 1.5f, 6});
    middle.Slab(girder, Rgb(0x6fae8c));
    middle.Solid(girder);
    // The inner piers begin 9.5 m from the middle, just outside the 18 m wide avenue, so the way
    // beneath stays open.
    for (const float x : {-38, -11, 11, 38}) middle.Block(Volume::On({x, 0, 0}, {3, 6, 5}), kBrick, kBrick);
    for (const float x : {-15.4f, 0.0f, 15.4f}) Carriage(middle.At({x, 7.4f, 0}));
    // One solid covers the whole train. Three 15 m carriages at a pitch of 15.4 m take up 45.8 m,
    // and their tops are at 7.4 + 3.3 = 10.7 m, where the solid ends too.
    middle.Solid({0, 7.5f, 0}, {46, 3.2f, 2.8f});
    for (const float yawDeg : {0, 180}) {
        middle.At({0, 0, 0}, yawDeg)
            .Sign({0, 6.75f, 3.05f}, {5, 1.1f}, Label("アキバ大通り", "Akiba Avenue", kWhite, kTeal));
    }
}

}  // namespace

void BuildSkyline(const Builder& level) {
    for (const Stretch& row : kShopRows) {
        // The direction of a row decides which way its shops face. The first runs toward lower z
        // and fronts the approach on its east; swapping its ends would turn the shops away. Taking
        // 0.5 m off each width leaves a gap between neighbours.
        row.Divide(level, 14, [](const Builder& at, float width) {
            // Rounded down to whole storeys of 3.4 m above a 5.2 m base: 2 storeys make 12 m, 6
            // make 25.6 m. The roll is taken 1 m above the builder that ShopBuilding receives.
            const float storeys = std::floor(at.At({0, 1, 0}).Roll().Between(2, 7));
            ShopBuilding(at, {width - 0.5f, 5.2f + 3.4f * storeys, kShopDepthM});
        });
    }
    for (const Area& lot : kBacklots) FillBacklot(level, lot);
    MeatRestaurant(level);
    BlackBuilding(level);
    Viaduct(level);
    // This side wall is what one sees from the square.
    Framed(level.Far().At({-45, 0, -162.1f}), 5, {5, 5.4f}, Poster("アキバへようこそ", "Welcome to Akiba", kBlue),
           kWhite, Finish::LitSign);
}

}  // namespace art::town
