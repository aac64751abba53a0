/*
 * Puts together the town's shop buildings: a glazed tower, a shop front with signs, a blade sign,
 * and extras chosen by dice. Builders here stand at the foot of the front wall, in its middle,
 * with the building reaching back towards -z. ShopBuilding combines the others, while Tower and
 * BladeSign can also be used alone. Window rows, belts and signs are all measured from
 * kShopHeightM and kStoreyM, so these two set the rhythm of a facade.
 */
#include "architecture/joinery.h"
#include "architecture/street_furniture.h"
#include "town/town.h"

namespace art::town {
namespace {

using namespace palette;

constexpr float kStoreyM = 3.4f;
constexpr float kShopHeightM = 4.4f;

constexpr Color kWallColors[] = {kCream,        kWhite,        Rgb(0xf2c9a6), Rgb(0xcfe0ea), Rgb(0xd98f76),
                                 Rgb(0xc9dfc6), Rgb(0xf3dc94), Rgb(0xe6c9dc), Rgb(0xb4bfd4)};

// Holds bare pointers, which suits the table of string literals below; text built at run time
// would have to outlive the Trade.
struct Trade {
    const char* japanese;
    const char* english;
    Color color;
};

// clang-format off
constexpr Trade kTrades[] = {
    {"でんき",     "Electronics", kRed},
    {"まんが",     "Comics",      kBlue},
    {"ラーメン",   "Ramen",       kOrange},
    {"おもちゃ",   "Toys",        kPink},
    {"カメラ",     "Cameras",     kNavy},
    {"くすり",     "Pharmacy",    kGreen},
    {"パソコン",   "Computers",   kTeal},
    {"カラオケ",   "Karaoke",     kPurple},
    {"たこやき",   "Takoyaki",    kBrick},
    {"ぼうし",     "Hats",        kWalnut},
};
// clang-format on

Artwork Billboard(Dice& dice) {
    const Artwork billboards[] = {
        Poster("アキバへようこそ", "Welcome to Akiba", kBlue),
        Poster("大セール", "Big Sale", kRed),
        Poster("新作ゲーム", "New Game!", kPurple),
        Poster("にこにこ電気", "Smile Electric", kGreen),
    };
    // The choice is returned by value, since the array ends with the call. The dice are the
    // caller's, so this pick also moves on the caller's later draws.
    return dice.Pick(billboards);
}

/// `columns` windows to a storey, on a wall whose foot the builder stands at.
void Glaze(const Builder& wall, float width, int columns, float bottom, float top) {
    Dice dice = wall.Roll();
    // Leaves 0.6 free at either end. A wall 15 wide with 5 columns has a pitch of 13.8 / 5 = 2.76
    // and panes 2.06 wide.
    const float pitch = (width - 1.2f) / columns;
    // y is the middle of a pane. From a bottom of 4.4 to a top of 14 the rows are at 6.3 and 9.7;
    // the next, 13.1, is past the limit of 12.6.
    for (float y = bottom + 1.9f; y < top - 1.4f; y += kStoreyM) {
        for (int column = 0; column < columns; ++column) {
            // Dividing by 2.0f keeps the half step for an even number: 4 columns sit at -1.5,
            // -0.5, 0.5 and 1.5 pitches.
            Pane(wall, {(column - (columns - 1) / 2.0f) * pitch, y, 0.06f}, {pitch - 0.7f, 1.7f}, dice.Chance(0.4f));
        }
    }
}

/// A lit window with shelves of wares, the same for all shops of one trade.
Artwork Display(const Trade& trade) {
    // The lambda captures by value, which copies the trade itself and not the reference, so the
    // artwork may be painted after the caller's trade is gone.
    return {std::string("display ") + trade.english, [=](Painter& painter, float width) {
                Backdrop(painter, width, Paint::Linear({0, 0}, kLamplight, {0, 100}, Paler(trade.color, 0.7f)));
                // Seeding from the colour repeats the same wares each time a trade is painted. Two
                // trades of one colour would share their sequence.
                Dice dice{Vec3(trade.color) * 9.0f};
                for (const float shelf : {36, 64, 92}) {
                    // Wares are 14 wide at steps of 19, and the limit keeps the last one more than
                    // 6 from the right edge.
                    for (float x = 8; x < width - 20; x += 19) {
                        const float height = dice.Between(12, 21);
                        painter.Fill(Path::Rect({x, shelf - height}, {14, height}, dice.Between(1, 7)),
                                     dice.Chance(0.4f) ? trade.color : dice.Pick(kBrights));
                    }
                    painter.Fill(Path::Rect({0, shelf}, {width, 3}), kOak);
                }
            }};
}

void ShopFront(const Builder& at, float width, const Trade& trade) {
    Dice dice = at.Roll();
    at.Box({0, 0, 0.04f}, {width - 0.6f, kShopHeightM, 0.08f}, Paler(trade.color, 0.15f));
    const Builder face = at.At({0, 0, 0.08f});
    // These sizes do not follow the width: the displays reach 4.6 from the middle and the awning
    // 4.8, so a front should be about 10 wide or more.
    Framed(face, 3.75f, {5, 1.1f}, Label(trade.japanese, trade.english, kWhite, trade.color), kWhite, Finish::LitSign);
    for (const float side : {-1, 1}) {
        Framed(face.At({side * 3.1f, 0, 0}), 1.5f, {3, 1.7f}, Display(trade), kWhite, Finish::LitSign);
        Pane(face, {side * 0.5f, 1.2f, 0.04f}, {0.92f, 2.2f}, true, kShelvesInterior);
    }
    face.Plate({0, 1.2f, 0.02f}, {2.1f, 2.4f}, kWhite);
    if (dice.Chance(0.6f)) Awning(face, 3.1f, {9.6f, 1.1f}, trade.color);
    if (dice.Chance(0.5f))
        ShopFlag(face.Close().At({width / 2 - 1.4f, 0, 0.6f}, -60), Banner(trade.japanese, trade.color));
}

}  // namespace

void Tower(const Builder& at, Vec3 size, Color wall, float bottom) {
    // Stepping back half the depth puts the tower's front face at the caller's z = 0.
    const Builder center = at.Far().At({0, 0, -size.z / 2});
    // The height is cut by bottom so that the top stays at size.y: a size of 20 with bottom 6
    // gives a body of 14, from 6 to 20.
    const Volume body = Volume::On({0, bottom, 0}, size - Vec3(0, bottom, 0));
    // The wall stops 0.5 short, and the darker cap fills the rest, projecting 0.2 on each side.
    // Collision and occluder still use the full body.
    center.Slab(body.Spanning(1, bottom, size.y - 0.5f), wall);
    center.Box({0, size.y - 0.5f, 0}, {size.x + 0.4f, 0.5f, size.z + 0.4f}, Darker(wall, 0.85f));
    center.Solid(body);
    center.Occluder(body);
    for (const float yawDeg : {0, 90, 180, 270}) {
        const bool isSide = yawDeg == 90 || yawDeg == 270;
        const float width = isSide ? size.z : size.x;
        const Builder face = center.At({0, 0, 0}, yawDeg).At({0, 0, (isSide ? size.x : size.z) / 2});
        // The front has a column per 2.8 of width, the other sides one per 6. The cast rounds
        // down, so a side under 6 wide gets no windows. Rows start above the shop, or at bottom if
        // that is higher.
        Glaze(face, width, static_cast<int>(width / (yawDeg == 0 ? 2.8f : 6)), std::max(bottom, kShopHeightM), size.y);
    }
}

void BladeSign(const Builder& at, float bottom, const Artwork& artwork) {
    constexpr Vec2 kSize{1.2f, 5};
    // The panel's middle lies 0.8 - 0.06 = 0.74 from the wall and its depth is 1.48, so its inner
    // edge just touches the wall.
    const Builder blade = at.At({0, bottom, kSize.x / 2 + 0.2f});
    blade.Box({0, -0.08f, -0.06f}, {0.24f, kSize.y + 0.16f, kSize.x + 0.28f}, kWhite);
    // The artwork appears on both faces, 2 cm clear of the panel's half thickness of 0.12.
    for (const float yawDeg : {90, 270})
        blade.At({0, 0, 0}, yawDeg).Sign({0, kSize.y / 2, 0.14f}, kSize, artwork, Finish::LitSign);
}

void ShopBuilding(const Builder& at, Vec3 size) {
    Dice dice = at.Roll();
    const Color wall = dice.Pick(kWallColors);
    Tower(at, size, wall);
    ShopFront(at, size.x, dice.Pick(kTrades));
    // A belt on every second storey, at 4.4, 11.2, 18 and so on, as long as it stays more than 2
    // below the top.
    for (float y = kShopHeightM; y < size.y - 2; y += 2 * kStoreyM) at.Box({0, y, 0.1f}, {size.x, 0.25f, 0.2f}, kWhite);

    // Drawn apart from the ground floor's trade, so the two may differ or happen to match.
    const Trade& upstairs = dice.Pick(kTrades);
    BladeSign(at.At({0.4f - size.x / 2, 0, 0}), kShopHeightM + 0.6f, Banner(upstairs.japanese, upstairs.color));
    if (dice.Chance(0.4f)) {
        Framed(at.Far().At({0.8f, 0, 0.2f}), kShopHeightM + 3.6f, {5, 5.4f}, Billboard(dice), kWhite, Finish::LitSign);
    }
    const Builder roof = at.At({0, size.y, -size.z / 2});
    // One draw decides between the two, so a roof carries either a tank or an air conditioner.
    if (dice.Chance(0.5f)) {
        WaterTank(roof.At({2, 0, -2}));
    } else {
        AirConditioner(roof.At({-2, 0, 1}));
    }
}

}  // namespace art::town
