/*
 * Dresses the townsfolk from a table and writes their models, icons and line-up. Each row of
 * kTownsfolk names a function for the clothes and may name another that paints on the face.
 * MakeTownsperson makes the head and hair, calls the clothes function and finishes the figure. The
 * clothes functions share no state but the figure they are given, where later paint lies over
 * earlier paint. BakeTownsfolk runs the rows in parallel and adds the frogman as one more figure.
 */
#include "kit/parallel.h"
#include "people/figure/face.h"
#include "people/figure/hair.h"
#include "people/figure/trimmings.h"
#include "people/groups.h"
#include "people/hats.h"

namespace art::people {
namespace {

constexpr Color kRed = Rgb(0xe2483f), kOrange = Rgb(0xff8a33), kSky = Rgb(0xa9d0f5), kDenim = Rgb(0x4f73a8);
constexpr Color kLeather = Rgb(0x6e4531), kRubber = Rgb(0x2e2f3a), kSilver = Rgb(0xd5dce4), kLemon = Rgb(0xffdf3d);
constexpr Color kFair = Rgb(0xffe3cf), kTan = Rgb(0xf0c39b), kBrown = Rgb(0xbd8659);
constexpr Color kBlackHair = Rgb(0x464150), kBrownHair = Rgb(0x84583a), kFairHair = Rgb(0xf0cb74),
                kGreyHair = Rgb(0xc9c9d1);

void Glasses(Painter& painter) {
    // A lens is 92 wide round x = 73, so its inner edge is at 27, just where the bridge ends.
    for (const float x : {-73, 73}) painter.Stroke(Path::Rect({x - 46, 2}, {92, 78}, 28), kCharcoal, 6);
    painter.Stroke(Path({-27, 34}).CurveTo({0, 22}, {27, 34}), kCharcoal, 6);
}

void Moustache(Painter& painter) {
    // `side` multiplies x alone. Both halves start at (0, 88) and end at (0, 96), so they meet on
    // the middle line. The colour is fixed and does not follow the wearer's hair.
    for (const float side : {-1, 1}) {
        painter.Fill(Path({0, 88})
                         .CurveTo({20 * side, 74}, {34 * side, 100}, {56 * side, 84})
                         .CurveTo({44 * side, 112}, {10 * side, 108}, {0, 96}),
                     Darker(kBrownHair));
    }
}

void Freckles(Painter& painter) {
    for (const float side : {-1, 1}) {
        // Vec2(side, 1) mirrors the spots to the other cheek at the same height.
        for (const Vec2 spot : {Vec2(66, 88), Vec2(80, 96), Vec2(92, 86)})
            painter.Fill(Path::Circle(spot * Vec2(side, 1), 3), Rgb(0xc98a5e));
    }
}

void Greasepaint(Painter& painter) {
    const Path grin = Path({-48, 98}).CurveTo({-24, 130}, {24, 130}, {48, 98});
    // The same curve twice: white, 6 wide, over red, 22 wide, leaves 8 of red on either side. The
    // other way round, the red would hide the white.
    painter.Stroke(grin, kRed, 22);
    painter.Stroke(grin, kWhite, 6);
    for (const float x : {-104, 104}) painter.Fill(Path::Star({x, 92}, 19, 9), Rgb(0x4fc3f7));
}

// Takes the two colours as parameters, so the man's and the woman's suits share this code and the
// table wraps it in lambdas.
void Astronaut(Figure& figure, Color suit, Color trim) {
    AddTop(figure, {suit}, {suit}, {.hemY = 0.84f, .ease = 0.026f, .cuff = trim}, kSilver);
    AddTrousers(figure, {suit}, 0.15f, 0.016f);
    // The last number repeats the top's ease, so the belt lies on the loose suit and not inside
    // it. Change the two together; the construction worker, chef and soldier follow the same rule.
    AddBelt(figure, kSilver, trim, 0.88f, 0.026f);
    AddBlock(figure, {0, 1.11f, -0.185f}, {0.26f, 0.34f, 0.14f}, kSilver);
    // Further back than the pack in the line above, so the panel shows on its rear face.
    AddBlock(figure, {0, 1.13f, -0.255f}, {0.14f, 0.18f, 0.03f}, trim);
    AddBlock(figure, {0, 1.1f, 0.13f}, {0.15f, 0.11f, 0.04f}, kSilver);
    // The buttons are centred at z = 0.143, a little in front of the chest box's 0.13, so they
    // stand out from it.
    for (const auto& [x, color] : {std::pair{-0.042f, kRed}, {0.0f, kLemon}, {0.042f, kDenim}}) {
        figure.trim += figure.OnBody(Plain(Box(Vec3(0.026f)).Move({x, 1.1f, 0.143f}), color));
    }
    // The bands have more ease than the trousers, 0.024 against 0.016, or the cloth would swallow
    // them.
    AddLegBands(figure, trim, 0.47f, 0.41f, 0.024f);
    AddShoes(figure, kSilver, trim, {.size = 1.15f});
    figure.trim += figure.OnHead(SpaceHelmet(trim));
}

void BasketballPlayer(Figure& figure) {
    const Color teal = Rgb(0x1fa6a0);
    AddTop(figure, {teal}, {kWhite}, {.hemY = 0.8f, .sleeveEnd = kShortSleeve, .sleeveFlare = 0.006f});
    PaintBand(figure, 1.35f, 1.3f, kOrange);
    // Runs to 0.78, past the hem at 0.8, so the orange reaches the edge of the shirt.
    PaintBand(figure, 0.83f, 0.78f, kOrange);
    PaintLabel(figure, "7", {0, 1.08f}, 0.2f, kWhite);
    PaintBackLabel(figure, "7", 1.08f, 0.24f, kWhite);
    AddArmBands(figure, kOrange, 0.53f, 0.58f, 0.004f);
    // The figure's own skin colour is passed on, so one outfit suits any skin in the table.
    AddShorts(figure, {teal}, figure.skin);
    PaintSideStripes(figure, Panel::Lower, kOrange);
    AddSocks(figure, kWhite, 0.26f, kOrange);
    AddShoes(figure, kOrange, kWhite, {.size = 1.1f, .strap = kWhite});
    figure.trim += figure.OnHead(Headband(kOrange));
}

// Shared by the business suits and the doctor's coat, which differ in colours and hem. The opening
// ends at 1.08 for the shirt front, the lapels and the seam, and 0.012 is the ease for the parts
// laid on the jacket. Each number appears several times and has to be changed everywhere at once.
void Jacket(Figure& figure, Color color, Color shirt, float hemY = kHipHemY) {
    AddTop(figure, {color}, {.hemY = hemY, .ease = 0.012f, .cuff = shirt});
    AddShirtFront(figure, shirt, 1.08f, 0.012f);
    AddShirtCollar(figure, shirt, 0.012f);
    AddLapels(figure, {Darker(color, 0.88f)}, 1.08f, 0.012f);
    PaintLine(figure, {0, 1.08f}, {0, 0.7f}, Darker(color));
    // Set slightly to one side of the seam at x = 0, as on a jacket that laps over.
    PaintButtons(figure, -0.016f, 1.03f, 0.94f, 2, Darker(color), 0.008f);
    for (const float x : {-0.11f, 0.11f}) PaintPocket(figure, {x, 0.87f}, {0.075f, 0.07f}, Darker(color));
}

void Businessman(Figure& figure) {
    const Color suit = Rgb(0x4c5675);
    Jacket(figure, suit, kWhite);
    // Goes on after Jacket, which has by then made the shirt front and collar that the tie belongs
    // to.
    AddTie(figure, Rgb(0x4fa3e3), 1.1f);
    AddTrousers(figure, {suit});
    AddShoes(figure, kLeather, kRubber);
}

void Businesswoman(Figure& figure) {
    const Color suit = Rgb(0x9a4a62);
    // Passes a hem of its own, so the default kHipHemY does not apply here.
    Jacket(figure, suit, kWhite, 0.83f);
    AddNeckBow(figure, kGold, 0.05f);
    AddSkirt(figure, {suit}, 0, kCharcoal);
    AddShoes(figure, kCharcoal, kRubber, {.size = 0.92f});
}

void CasualMan(Figure& figure) {
    AddTop(figure, {Rgb(0x58b06a), Weave::Stripes, kWhite}, {Rgb(0x58b06a)},
           {.hemY = 0.82f, .sleeveEnd = kShortSleeve, .sleeveFlare = 0.006f});
    AddShirtCollar(figure, kWhite);
    AddTrousers(figure, {kDenim});
    AddShoes(figure, kLeather, kWhite, {.strap = kWhite});
}

void CasualWoman(Figure& figure) {
    const Color wool = Rgb(0xffb08a);
    AddTop(figure, {wool}, {.hemY = 0.86f, .ease = 0.014f, .sleeveFlare = 0.008f});
    AddStandCollar(figure, {wool});
    // The ribbing is given the same 0.86 as the top's hem and must move with it.
    PaintRibbing(figure, 0.86f, Darker(wool, 0.9f));
    PaintLine(figure, {-0.1f, 1.32f}, {0.19f, 0.86f}, kLeather, 0.016f);
    AddBlock(figure, {-0.165f, 0.88f, 0.06f}, {0.06f, 0.11f, 0.14f}, kLeather);
    AddSkirt(figure, {Rgb(0x5fae9b), Weave::Dots, kWhite}, 0, kCharcoal);
    AddShoes(figure, kLeather, kRubber, {.shaftY = 0.22f});
}

void Chef(Figure& figure) {
    AddTop(figure, {kWhite}, {.hemY = 0.74f, .ease = 0.018f, .sleeveEnd = 0.48f, .cuff = kSilver});
    // Two columns of three, mirrored about the middle, make the jacket double-breasted.
    for (const float x : {-0.045f, 0.045f}) PaintButtons(figure, x, 1.2f, 1.02f, 3, kCharcoal, 0.009f);
    AddStandCollar(figure, {kRed});
    AddNeckBow(figure, kRed, 0.055f);
    AddBelt(figure, kRed, {}, 0.93f, 0.018f);
    AddTrousers(figure, {kSilver, Weave::Gingham, kCharcoal});
    AddShoes(figure, kCharcoal, kRubber);
    figure.trim += figure.OnHead(ChefsHat());
}

void Clown(Figure& figure) {
    const Color violet = Rgb(0x9a68dc), mint = Rgb(0x4fd1c0);
    AddTop(figure, {violet, Weave::Dots, kLemon}, {mint, Weave::Pinstripes, kWhite},
           {.hemY = 0.8f, .ease = 0.022f, .sleeveFlare = 0.012f, .cuff = kLemon}, kWhite);
    // The star is made upright, and 96 degrees lays it flat with 6 to spare. The front therefore
    // dips, by about 0.018 at the tips, and the ruff slopes towards the chest.
    const Shape ruff = Extrude(Star(10, 0.17f, 0.125f), 0.024f).Turn({96, 0, 0}).Move({0, 1.322f, -0.008f});
    figure.trim += figure.OnBody(Plain(ruff, kWhite));
    // The buttons' 0.03 is more than the top's ease of 0.022, so their centres lie outside the
    // cloth.
    for (const float y : {1.18f, 1.05f, 0.92f})
        figure.trim += figure.OnBody(Plain(Sphere(0.028f, 6, 3).Move(FrontPoint(0, y, 0.03f)), kOrange));
    AddTrousers(figure, {mint, Weave::Dots, kWhite}, 0.13f, 0.02f);
    AddSocks(figure, kLemon, 0.16f);
    AddShoes(figure, kOrange, kWhite, {.size = 1.4f});
    figure.trim += figure.OnHead(ClownWig());
}

void ConstructionWorker(Figure& figure) {
    AddTop(figure, {kOrange}, {Rgb(0x7d94ad)}, {.hemY = 0.86f, .ease = 0.014f}, kWhite);
    // The panel runs round the body with the middle of the back at kBackX on one side and -kBackX
    // on the other. The last two values are thus 0.07 to either side of the spine, matching the
    // pair in front.
    for (const float x : {0.07f, -0.07f, kBackX - 0.07f, 0.07f - kBackX})
        PaintLine(figure, {x, 1.35f}, {x, 1.03f}, kLemon, 0.03f);
    // Starts at 1.04 while the stripes end at 1.03, and the small overlap closes the joint.
    PaintBand(figure, 1.04f, 1, kLemon);
    PaintLine(figure, {0, 1.34f}, {0, 0.8f}, Darker(kOrange));
    AddBelt(figure, kLeather, kSilver, 0.875f, 0.014f);
    AddBlock(figure, {0.135f, 0.82f, 0.1f}, {0.08f, 0.1f, 0.05f}, kLeather);
    // The trousers end at 0.2, below the top of the boots at 0.24, so no leg shows between them.
    // The firefighter and the soldier keep a similar overlap.
    AddTrousers(figure, {Rgb(0x7d94ad)}, 0.2f, 0.018f);
    AddShoes(figure, kLeather, kRubber, {.size = 1.08f, .shaftY = 0.24f});
    figure.trim += figure.OnHead(HardHat(kLemon));
}

void Doctor(Figure& figure, Color shirt) {
    Jacket(figure, kWhite, shirt, 0.6f);
    // One half of the hose runs from the chest over the shoulder to x = 0 behind the neck.
    // Mirrored, the halves meet there and look like one loop.
    const Shape hose = Tube(
        {FrontPoint(0.07f, 1.14f, 0.03f), FrontPoint(0.08f, 1.27f, 0.032f), {0.07f, 1.335f, 0}, {0, 1.34f, -0.075f}},
        0.007f, {.sides = 4, .start = Cap::Open, .end = Cap::Open});
    // Added once and not mirrored, so just the +x end of the hose carries it.
    const Shape bell = Cylinder(0.024f, 0.014f, 8).Turn({90, 0, 0}).Move(FrontPoint(0.07f, 1.125f, 0.022f));
    figure.trim += figure.OnBody(Plain(hose.BothSides(), kCharcoal) + Plain(bell, Rgb(0x9fb0c2)));
    // A darker shade of the shirt, so the table picks both colours with one argument.
    AddTrousers(figure, {Darker(shirt, 0.7f)}, kAnkleHemY, 0.004f);
    AddShoes(figure, kWhite, kSilver);
    figure.trim += figure.OnHead(HeadMirror());
}

void Firefighter(Figure& figure) {
    const Color coat = Rgb(0x39456b);
    AddTop(figure, {coat}, {coat}, {.hemY = 0.73f, .ease = 0.02f}, kOrange);
    AddStandCollar(figure, {kOrange});
    // Each lemon band is 0.055 tall and the silver 0.015, with 0.02 of lemon left above and below.
    // For 1.16, the silver runs from 1.14 to 1.125. It must be painted second.
    for (const float y : {1.16f, 0.82f}) {
        PaintBand(figure, y, y - 0.055f, kLemon);
        PaintBand(figure, y - 0.02f, y - 0.035f, kSilver);
    }
    PaintButtons(figure, 0, 1.24f, 0.9f, 4, kSilver, 0.009f);
    // Again more than the coat's ease, 0.025 against 0.02, so the bands lie outside the sleeves.
    AddArmBands(figure, kLemon, 0.48f, 0.53f, 0.025f);
    figure.trim += figure.OnBody(Plain(Capsule(0.062f, 0.36f, 8).Move({0, 0.92f, -0.18f}), kRed));
    AddTrousers(figure, {coat}, 0.2f, 0.012f);
    AddLegBands(figure, kLemon, 0.33f, 0.28f, 0.021f);
    AddShoes(figure, kCharcoal, kLemon, {.size = 1.1f, .shaftY = 0.22f});
    figure.trim += figure.OnHead(FireHelmet());
}

// Used as it stands by two rows of the table, which differ in skin, hair colour and hairstyle.
void Police(Figure& figure) {
    AddTop(figure, {kSky}, {kSky}, {.hemY = 0.92f, .cuff = kNavy}, kWhite);
    AddShirtCollar(figure, kWhite);
    AddTie(figure, kNavy, 1.06f);
    for (const float x : {-0.08f, 0.08f}) PaintPocket(figure, {x, 1.12f}, {0.06f, 0.065f}, Darker(kSky));
    // Painted straight on the body panel, at the same x as one of the pockets and higher up, so
    // the star sits above it.
    figure.swatches.On(Panel::Body).Fill(Path::Star(At(0.08f, 1.2f), 0.03f, 0.015f), kGold);
    PaintBackLabel(figure, "POLICE", 1.16f, 0.06f, kNavy);
    AddBelt(figure, kRubber, kSilver, 0.93f);
    AddTrousers(figure, {kNavy});
    AddShoes(figure, kCharcoal, kRubber);
    figure.trim += figure.OnHead(PoliceCap());
}

void Skater(Figure& figure) {
    const Color fleece = Rgb(0xf5b83d);
    AddTop(figure, {fleece}, {.hemY = 0.78f, .ease = 0.018f});
    AddHood(figure, {fleece});
    PaintPocket(figure, {0, 0.91f}, {0.17f, 0.09f}, Darker(fleece));
    PaintLabel(figure, "SK8", {0, 1.12f}, 0.09f, kCharcoal);
    const Shape deck = Plain(Extrude(RoundedRectangle({0.17f, 0.62f}, 0.08f, 2), 0.018f), Rgb(0x3fbfcf));
    // One wheel makes four: its axle is turned sideways, it is mirrored across the board, and the
    // pair is repeated 0.38 higher, at y = -0.19 and 0.19.
    const Shape wheels = Plain(Cylinder(0.026f, 0.035f, 6)
                                   .Turn({0, 0, -90})
                                   .Move({0.04f, -0.19f, -0.035f})
                                   .BothSides()
                                   .Repeat(2, {0, 0.38f, 0}),
                               kWhite);
    // Deck and wheels are joined before the turn, so the board slants across the back as one
    // piece. The wheels are on the -z side and point away from the body.
    figure.trim += figure.OnChain((deck + wheels).Turn({0, 0, 28}).Move({0, 1, -0.175f}), {"Spine2"}, 0);
    AddShorts(figure, {kCharcoal}, figure.skin);
    AddSocks(figure, kWhite, 0.25f, kRed);
    AddShoes(figure, kRed, kWhite, {.size = 1.12f, .strap = kWhite});
    figure.trim += figure.OnHead(BaseballCap(kRed, kWhite, 180));
}

void Soldier(Figure& figure) {
    // One fabric serves the top and the trousers, and its base colour goes to the helmet, so they
    // match.
    const Fabric drab{Rgb(0x7f9358), Weave::Camouflage, Rgb(0xb5b07a)};
    const Color webbing = Rgb(0x596b40);
    AddTop(figure, drab, {.hemY = 0.8f, .ease = 0.012f});
    AddShirtCollar(figure, webbing, 0.012f);
    AddBelt(figure, webbing, kGold, 0.93f, 0.012f);
    for (const float x : {-0.07f, 0.07f})
        AddBlock(figure, FrontPoint(x, 1.11f, 0.016f), {0.065f, 0.075f, 0.03f}, webbing);
    AddBlock(figure, {0, 1.12f, -0.16f}, {0.22f, 0.26f, 0.12f}, webbing);
    AddTrousers(figure, drab, 0.22f, 0.014f);
    AddShoes(figure, kLeather, kRubber, {.size = 1.08f, .shaftY = 0.25f});
    figure.trim += figure.OnHead(ArmyHelmet(drab.color));
}

// One row of the table. `dress` is a plain function pointer, so a lambda there must not capture
// anything. `adorn` may be null for a bare face, and an empty `icon` means that no icon is
// written.
struct Townsperson {
    std::string_view name;
    void (*dress)(Figure&);
    Color skin, hair;
    Hairstyle hairstyle;
    void (*adorn)(Painter&) = nullptr;
    std::string_view icon;
};

// clang-format off
constexpr Townsperson kTownsfolk[] = {
    {"man-astronaut", [](Figure& figure) { Astronaut(figure, kWhite, Rgb(0x4a8fe0)); }, kTan, kBrownHair, Hairstyle::Short, nullptr, "Img/IconAstronaut"},
    {"man-basketball-player", BasketballPlayer, kBrown, kBlackHair, Hairstyle::Short},
    {"man-business", Businessman, kFair, kBlackHair, Hairstyle::Short, Glasses},
    {"man-casual", CasualMan, kTan, kFairHair, Hairstyle::Tousled},
    {"man-chef", Chef, kFair, kBrownHair, Hairstyle::UnderHat, Moustache},
    {"man-clown", Clown, Rgb(0xfff8f4), kOrange, Hairstyle::Short, Greasepaint, "Img/IconClown"},
    {"man-construction-worker", ConstructionWorker, kTan, kBlackHair, Hairstyle::UnderHat, Moustache},
    {"man-doctor", [](Figure& figure) { Doctor(figure, kSky); }, kFair, kGreyHair, Hairstyle::Short, Glasses, "Img/IconDoctor"},
    {"man-fire", Firefighter, kTan, kBrownHair, Hairstyle::UnderHat},
    {"man-police", Police, kFair, kBlackHair, Hairstyle::UnderHat, nullptr, "Img/IconPolice"},
    {"man-skate", Skater, kFair, kFairHair, Hairstyle::UnderHat, Freckles},
    {"man-soldier", Soldier, kTan, kBrownHair, Hairstyle::UnderHat, nullptr, "Img/IconSoldier"},
    {"woman-astronaut", [](Figure& figure) { Astronaut(figure, Rgb(0xffa05c), kRed); }, kBrown, kBlackHair, Hairstyle::Short},
    {"woman-business", Businesswoman, kFair, kBlackHair, Hairstyle::Bun, Glasses},
    {"woman-casual", CasualWoman, kFair, kFairHair, Hairstyle::Long, Freckles},
    {"woman-doctor", [](Figure& figure) { Doctor(figure, Rgb(0xa8e6cf)); }, kTan, kBrownHair, Hairstyle::Bun},
    {"woman-police", Police, kTan, kBrownHair, Hairstyle::BobUnderHat},
};
// clang-format on

Model MakeTownsperson(const Townsperson& person) {
    // The name's prefix decides the build of the face, so a new row must start with "woman" to get
    // the larger eyes, 31 by 33 against 27 by 29.
    const bool isWoman = person.name.starts_with("woman");
    // The rig has a name of its own, such as "man-chef_Rig", while Finish gets the plain one.
    Figure figure(std::string(person.name) + "_Rig", Rig::Town, person.skin);
    AddHead(figure, {person.skin, Rgb(0x8a5c3c), Darker(person.hair), isWoman ? Vec2(31, 33) : Vec2(27, 29), 2, isWoman,
                     isWoman ? 5.0f : 9.0f, person.adorn});
    AddHair(figure, person.hairstyle, person.hair);
    // Head and hair are there by now, and the clothes functions read figure.skin, which the
    // constructor's colour has set. Finish has to follow, once the parts are complete.
    person.dress(figure);
    return figure.Finish(person.name);
}

}  // namespace

void BakeTownsfolk(const Output& output) {
    // The extra slot at the end is the frogman's, who has no row in the table.
    std::vector<Model> models(std::size(kTownsfolk) + 1);
    ParallelFor(models.size(), [&](std::size_t i) {
        // Tested before both uses of kTownsfolk[i], because the last index is one past the table's
        // end.
        const bool isFrogman = i == std::size(kTownsfolk);
        // Each turn writes to its own slot, so the parallel turns need no lock, and the line-up
        // keeps the table's order.
        models[i] = isFrogman ? MakeFrogman() : MakeTownsperson(kTownsfolk[i]);
        output.WriteModel("PrefabHuman/" + models[i].nodes.front().name, models[i]);
        const std::string_view icon = isFrogman ? "Img/IconFrogMan" : kTownsfolk[i].icon;
        if (!icon.empty()) output.WritePicture(icon, Bust(Standing(models[i])));
    });
    output.WriteSheet("townsfolk", [&] { return LineUp(models); });
}

}  // namespace art::people
