/*
 * Dresses a figure in the outfit that a file name calls for. Dress looks the name up in kOutfits
 * and calls the function of the first matching row, handing it a Wearer with the student and the
 * choice of socks. Each outfit adds its garments as shapes and paints details such as seams,
 * pockets and stripes on the flat panels of figure.swatches. A top is added before anything is
 * painted on its body or sleeves, and trousers or shorts before their stripes, and later paint
 * covers earlier. Positions are metres on the body, and a part worn over a garment has to be given
 * that garment's ease.
 */
#include <algorithm>
#include <stdexcept>

#include "people/figure/students.h"
#include "people/figure/trimmings.h"

// The shop multiplies the tinted fabrics, so they are pale. A dark one is as dark as its "white" multiplier can undo.
namespace art::people {
namespace {

constexpr Color kRed = Rgb(0xe2485a), kLeather = Rgb(0x7a4a36), kSole = Rgb(0x4a3730), kSnow = Rgb(0xf6f4f2);
constexpr Color kBeige = Rgb(0xf0d9b5), kSlate = Rgb(0x72758c), kMarine = Rgb(0x4d5a80), kLeggings = Rgb(0x454660);
constexpr Fabric kTartan{Rgb(0x6f86b8), Weave::Plaid, Rgb(0xf5e6c8)};
// Untinted sets this apart from the fabrics that the shop multiplies, so the shirt under a
// recoloured apron can stay white.
constexpr Fabric kShirt = Fabric{kWhite}.Untinted();

/// What tells one file of an outfit from another.
struct Wearer {
    // A reference, so a Wearer must not outlive the student. Dress makes one just for the length
    // of a call.
    const Student& student;
    // Read by SchoolSkirt alone, so it makes no difference to outfits without that skirt.
    bool whiteSocks;
    bool Is(std::string_view name) const { return student.name == name; }
};

void Loafers(Figure& figure) { AddShoes(figure, kLeather, kSole); }
void Trainers(Figure& figure, Color color) { AddShoes(figure, color, kSnow, {.size = 1.04f, .strap = kSnow}); }
void Slippers(Figure& figure, Color color) { AddShoes(figure, color, Darker(color), {.size = 1.05f}); }

// The socks go over the leggings and stop at 0.31, below the knee hem at 0.43, which leaves a
// stretch of legging in view.
void SchoolSkirt(Figure& figure, const Wearer& wearer, const Fabric& fabric) {
    AddSkirt(figure, fabric, 12, kLeggings);
    if (wearer.whiteSocks) AddSocks(figure, kWhite, 0.31f);
    Loafers(figure);
}

// The shield is symmetrical about x = 0.082, where the star is centred too. Move all the points
// together, and keep the star last so that it lies on the navy.
void PaintCrest(Figure& figure) {
    Painter& painter = figure.swatches.On(Panel::Body);
    painter.Fill(Path(At(0.062f, 1.16f))
                     .LineTo(At(0.102f, 1.16f))
                     .CurveTo(At(0.104f, 1.12f), At(0.082f, 1.108f))
                     .CurveTo(At(0.06f, 1.12f), At(0.062f, 1.16f)),
                 kNavy);
    painter.Fill(Path::Star(At(0.082f, 1.138f), 0.014f, 0.007f), kGold);
}

// Shared by both blazers, which add their own neckwear and lower half. The shirt front, the lapels
// and the start of the front seam all use 1.1 as the point of the opening, so a change to one
// needs the same change in the others.
void BlazerTop(Figure& figure, Color color) {
    const Color seam = Darker(color, 0.74f);
    AddTop(figure, {color}, {.cuff = kWhite});
    AddShirtFront(figure, kWhite, 1.1f);
    AddShirtCollar(figure, kWhite);
    AddLapels(figure, {Darker(color, 0.86f)}, 1.1f);
    PaintLine(figure, {0, 1.1f}, {0, 0.87f}, seam);
    for (const float side : {-1, 1}) {
        // The front edges part below 0.87, and end at 0.78 so that they run off the hem at 0.79
        // without a gap.
        PaintLine(figure, {0, 0.87f}, {side * 0.025f, 0.78f}, seam);
        PaintPocket(figure, {side * 0.105f, 0.875f}, {0.075f, 0.07f}, seam);
        // The body panel is cut open down the back, so the middle of the back lies on both its
        // edges, at -kBackX and kBackX. Drawing on each edge gives one seam, and the two strips
        // below join into a half belt 0.13 wide.
        PaintLine(figure, {side * kBackX, 1.33f}, {side * kBackX, 0.78f}, seam, 0.004f);
        PaintLine(figure, {side * kBackX, 0.97f}, {side * (kBackX - 0.065f), 0.97f}, Darker(color, 0.86f), 0.034f);
        PaintButtons(figure, side * (kBackX - 0.06f), 0.97f, 0.97f, 1, kGold, 0.009f);
    }
    PaintButtons(figure, -0.014f, 1.05f, 0.96f, 2, kGold);
    // Starts 8 mm above the hem and runs well past it, so only a narrow edging shows.
    PaintBand(figure, kHipHemY + 0.008f, 0.7f, seam);
    PaintCrest(figure);
}

void Blazer(Figure& figure, const Wearer& wearer) {
    BlazerTop(figure, kBeige);
    AddNeckBow(figure, kRed);
    SchoolSkirt(figure, wearer, kTartan);
}

void BlazerAndTie(Figure& figure, const Wearer&) {
    BlazerTop(figure, kBeige);
    AddTie(figure, kRed);
    AddTrousers(figure, {Rgb(0x5c6c99)});
    Loafers(figure);
}

void Sweater(Figure& figure, const Wearer& wearer) {
    const Color wool = Rgb(0xffeab0), rib = Darker(wool, 0.9f);
    // The ease of 0.014 is repeated for the shirt front and the collar below. With their default
    // they would be fitted to a thinner top than this one.
    AddTop(figure, {wool}, {.hemY = 0.81f, .ease = 0.014f, .sleeveEnd = 0.6f, .sleeveFlare = 0.006f});
    // The two lines meet at 1.165, a little below the end of the shirt front at 1.18, and so frame
    // it as a V neck.
    for (const float side : {-1, 1}) PaintLine(figure, {side * 0.075f, 1.3f}, {0, 1.165f}, kNavy, 0.016f);
    // Covers the sleeve from 0.55 to beyond its end at 0.6, which leaves a cuff of 5 cm. The
    // height of 0.4, centred on zero, is there to reach all round.
    figure.swatches.On(Panel::Sleeve).Fill(Path::Rect({0.55f, -0.2f}, {0.1f, 0.4f}), rib);
    PaintRibbing(figure, 0.81f, rib);
    PaintBand(figure, 0.885f, 0.873f, kNavy);
    PaintCrest(figure);
    AddShirtFront(figure, kWhite, 1.18f, 0.014f);
    AddShirtCollar(figure, kWhite, 0.014f);
    AddNeckBow(figure, kRed);
    SchoolSkirt(figure, wearer, kTartan);
}

void SailorTop(Figure& figure, Color body, float sleeveEnd, Color scarf) {
    // Only a sleeve shorter than the long one flares.
    AddTop(figure, {body}, {.hemY = 0.88f, .sleeveEnd = sleeveEnd, .sleeveFlare = sleeveEnd < kLongSleeve ? 0.01f : 0});
    Painter& sleeve = figure.swatches.On(Panel::Sleeve);
    // The cuff is measured back from the sleeve's end, so it fits either length. A short sleeve
    // ending at 0.3 is marine from 0.25, with the white line from 0.269 to 0.28. The line has to
    // come second, or the marine would hide it.
    sleeve.Fill(Path::Rect({sleeveEnd - 0.05f, -0.2f}, {0.1f, 0.4f}), kMarine);
    sleeve.Fill(Path::Rect({sleeveEnd - 0.031f, -0.2f}, {0.011f, 0.4f}), kWhite);
    PaintPocket(figure, {0.082f, 1.1f}, {0.05f, 0.05f}, Darker(body));
    AddSailorCollar(figure, {kMarine}, kWhite);
    AddNeckerchief(figure, scarf);
}

void WinterSailor(Figure& figure, const Wearer& wearer) {
    SailorTop(figure, Rgb(0x6676a8), kLongSleeve, kRed);
    SchoolSkirt(figure, wearer, {kMarine});
}

void SummerSailor(Figure& figure, const Wearer& wearer) {
    SailorTop(figure, kWhite, kShortSleeve, kRed);
    SchoolSkirt(figure, wearer, {kMarine});
}

void Gakuran(Figure& figure, const Wearer&) {
    const Color seam = Darker(kSlate);
    AddTop(figure, {kSlate}, {.hemY = 0.77f});
    AddStandCollar(figure, {kSlate});
    // The edge of the overlap runs 18 mm beside the buttons, which stay on the middle line. It
    // ends at 0.75, past the hem at 0.77.
    PaintLine(figure, {0.018f, 1.34f}, {0.018f, 0.75f}, seam);
    PaintButtons(figure, 0, 1.26f, 0.88f, 5, kGold);
    for (const float x : {-0.11f, 0.11f}) PaintLine(figure, {x - 0.035f, 0.89f}, {x + 0.035f, 0.89f}, seam, 0.014f);
    PaintLine(figure, {0.055f, 1.17f}, {0.11f, 1.17f}, seam, 0.01f);
    AddTrousers(figure, {kSlate});
    AddShoes(figure, kCharcoal, kSole);
}

void SummerShirt(Figure& figure, const Wearer&) {
    AddTop(figure, {kWhite}, {.hemY = 0.93f, .sleeveEnd = kShortSleeve, .sleeveFlare = 0.008f});
    AddShirtCollar(figure, kWhite);
    PaintLine(figure, {0.014f, 1.34f}, {0.014f, 0.9f}, Darker(kWhite, 0.85f));
    PaintButtons(figure, 0, 1.25f, 1.02f, 4, kWhite, 0.006f);
    PaintPocket(figure, {0.08f, 1.15f}, {0.055f, 0.06f}, Darker(kWhite, 0.85f));
    // The belt sits at 0.94, right by the shirt's hem at 0.93, and so covers the place where shirt
    // and trousers meet.
    AddBelt(figure, kSole, kGold, 0.94f);
    AddTrousers(figure, Fabric{Rgb(0x4c4f66)}.Untinted());
    AddShoes(figure, kCharcoal, kSole);
}

// Makes a closed top look open by laying a strip of shirt over its front, 4 mm further out than
// the top. Each pair is half the strip's width and a height, going down. Pass the hem and ease of
// the top itself, and keep the hem below 0.87 so that the heights go on falling.
void OpenFront(Figure& figure, Color shirt, float hemY, float ease) {
    const Shape front = Bib({{0.036f, kCollarY},
                             {0.046f, 1.318f},
                             {0.044f, 1.27f},
                             {0.044f, 1.16f},
                             {0.048f, kWaistY},
                             {0.05f, 0.87f},
                             {0.056f, hemY}},
                            ease + 0.004f);
    figure.trim += figure.OnBody(Plain(front, shirt));
}

void OpenGakuran(Figure& figure, const Wearer&) {
    AddTop(figure, {kSlate}, {.hemY = 0.76f, .ease = 0.014f, .sleeveEnd = 0.47f, .cuff = kSnow});
    AddStandCollar(figure, {kSlate});
    OpenFront(figure, kRed, 0.76f, 0.014f);
    // Placed beside the strip, which is at most 0.05 wide on this side between these heights.
    PaintButtons(figure, -0.066f, 1.24f, 0.88f, 5, kGold);
    AddTrousers(figure, {kSlate}, kAnkleHemY, 0.016f);
    Trainers(figure, kRed);
}

void Apron(Figure& figure, const Wearer& wearer) {
    // Most wearers get their favourite colour, and one gets beige instead.
    const Color color = wearer.Is("Satomi") ? kBeige : wearer.student.favourite;
    AddTop(figure, kShirt, {.hemY = 0.9f, .sleeveEnd = 0.45f, .cuff = kSnow});
    AddShirtCollar(figure, kWhite);
    AddApron(figure, {color, Weave::Gingham, kWhite});
    if (wearer.Is("Taichi")) {
        AddTrousers(figure, Fabric{Rgb(0x6b5648)}.Untinted());
    } else {
        // No pleats, so the skirt hangs smooth under the apron.
        AddSkirt(figure, Fabric{Rgb(0x8a6a5c)}.Untinted(), 0, kLeggings);
    }
    Loafers(figure);
}

void TowelPoncho(Figure& figure, const Wearer& wearer) {
    const Fabric towel{wearer.Is("Aoi") ? Rgb(0xfff1dc) : kWhite};
    const Color border = Darker(towel.color, 0.82f);
    AddTop(figure, towel, {.hemY = 0.72f, .ease = 0.03f, .sleeveEnd = 0.44f, .sleeveFlare = 0.03f});
    AddHood(figure, towel);
    // Each height is the lower edge of a stripe 2.5 cm wide, so they cover 0.76 to 0.785 and 0.81
    // to 0.835, above the hem at 0.72.
    for (const float y : {0.76f, 0.81f}) PaintBand(figure, y + 0.025f, y, border);
    figure.swatches.On(Panel::Sleeve).Fill(Path::Rect({0.38f, -0.2f}, {0.025f, 0.4f}), border);
    PaintLabel(figure, "ゆ", {0, 1.1f}, 0.14f, border);
    // Passing the skin colour for the shins leaves the legs bare below the knee.
    AddShorts(figure, Fabric{Rgb(0x7fb4d9)}.Untinted(), figure.skin);
    Slippers(figure, Rgb(0x8fd6cf));
}

void Hoodie(Figure& figure, const Wearer&) {
    const Fabric fleece{Rgb(0xe6e6e0)};
    AddTop(figure, fleece, {.ease = 0.016f});
    AddHood(figure, fleece);
    // The cut above names no hem and so takes the default, kHipHemY. The ribbing has to follow if
    // a hem is ever given.
    PaintRibbing(figure, kHipHemY, Darker(fleece.color, 0.88f));
    PaintPocket(figure, {0, 0.93f}, {0.17f, 0.09f}, Darker(fleece.color));
    for (const float x : {-0.03f, 0.03f}) PaintLine(figure, {x, 1.3f}, {x, 1.15f}, kSlate, 0.008f);
    AddTrousers(figure, Fabric{Rgb(0x5578ab)}.Untinted());
    Trainers(figure, kRed);
}

void CheckedShirt(Figure& figure, const Wearer&) {
    const Fabric check{Rgb(0xf2e2c4), Weave::Plaid, Rgb(0xc9694f)};
    AddTop(figure, check, {.hemY = 0.8f, .sleeveEnd = kShortSleeve, .sleeveFlare = 0.01f});
    AddLapels(figure, {check.color}, 1.18f);
    // 0.008 is the default ease, which the cut above leaves unchanged.
    OpenFront(figure, kWhite, 0.8f, 0.008f);
    AddShorts(figure, Fabric{Rgb(0x8a9463)}.Untinted(), figure.skin);
    AddSocks(figure, kWhite, 0.17f);
    Trainers(figure, kNavy);
}

void Cardigan(Figure& figure, const Wearer&) {
    const Color wool = Rgb(0xf3e3d6);
    AddTop(figure, {wool}, {.hemY = 0.84f, .ease = 0.012f, .sleeveFlare = 0.008f});
    // The strip, the collar and the top share an ease of 0.012, and the strip ends at the
    // cardigan's own hem of 0.84.
    OpenFront(figure, Rgb(0x9cc7e8), 0.84f, 0.012f);
    AddShirtCollar(figure, kWhite, 0.012f);
    PaintRibbing(figure, 0.84f, Darker(wool, 0.9f));
    PaintButtons(figure, 0.066f, 1.2f, 0.94f, 4, kLeather, 0.008f);
    AddSkirt(figure, Fabric{Rgb(0x5f86bd), Weave::Dots, kWhite}.Untinted(), 0, kSnow);
    AddShoes(figure, Rgb(0xb9825a), kSole, {.shaftY = 0.2f});
}

void SummerTop(Figure& figure, const Wearer& wearer) {
    const Color color = wearer.Is("Satomi") ? Rgb(0xa5e3dc) : Rgb(0xdfe6fa);
    // Body and sleeves differ: the sleeves are the untinted shirt. The white band below paints the
    // shoulders down to 1.24 to match, so the dotted part looks like a second top worn over a
    // shirt.
    AddTop(figure, {color, Weave::Dots, kWhite}, kShirt,
           {.hemY = 0.77f, .ease = 0.012f, .sleeveEnd = 0.27f, .sleeveFlare = 0.014f});
    PaintBand(figure, 1.36f, 1.24f, kWhite);
    PaintBand(figure, 0.8f, 0.7f, Darker(color, 0.86f));
    AddNeckBow(figure, wearer.student.ribbon, 0.045f);
    AddTrousers(figure, Fabric{Rgb(0x6489bd)}.Untinted(), 0.24f, 0.006f);
    // A turned-up cuff. It stands 5 mm outside the trousers, whose ease is 0.006, and reaches 5 mm
    // below their hem at 0.24. The socks rise to 0.25, so no skin shows between.
    AddLegBands(figure, Rgb(0xb5cbe8), 0.275f, 0.235f, 0.011f);
    AddSocks(figure, kWhite, 0.25f);
    Trainers(figure, Rgb(0xff8f7a));
}

void BeltedCoat(Figure& figure, const Wearer&) {
    const Fabric felt{Rgb(0xd6d6dc)};
    // Top and skirt are cut from the same felt and meet under the belt at 0.93, which makes them
    // read as one long coat.
    AddTop(figure, felt, {.hemY = 0.9f, .cuff = kCharcoal});
    AddShirtFront(figure, kCharcoal, 1.17f);
    AddLapels(figure, {Darker(felt.color, 0.9f)}, 1.17f);
    for (const float x : {-0.04f, 0.04f}) PaintButtons(figure, x, 1.12f, 1.02f, 2, kCharcoal);
    AddBelt(figure, kCharcoal, kGold, 0.93f);
    AddSkirt(figure, felt, 0, kLeggings);
    AddShoes(figure, kCharcoal, kSole, {.shaftY = 0.3f});
}

void StripedShirt(Figure& figure, const Wearer& wearer) {
    const Color pink = Rgb(0xffb3c9);
    // The same pink for everyone; only the weave depends on the wearer.
    AddTop(figure, {pink, wearer.Is("Honoka") ? Weave::Stripes : Weave::Gingham, kWhite},
           {.hemY = 0.86f, .cuff = kWhite});
    AddShirtCollar(figure, kWhite);
    AddSkirt(figure, Fabric{Rgb(0x5c7fb5)}.Untinted(), 6, kLeggings);
    Trainers(figure, pink);
}

void Tracksuit(Figure& figure, const Wearer&) {
    const Fabric jersey{Rgb(0x4a6dc0)};
    AddTop(figure, jersey, {.hemY = 0.82f, .ease = 0.012f});
    AddStandCollar(figure, jersey);
    PaintRibbing(figure, 0.82f, Darker(jersey.color));
    // Painted after the ribbing so that the zip runs through it, and carried to 0.8, past the hem
    // at 0.82.
    PaintLine(figure, {0, 1.34f}, {0, 0.8f}, kWhite, 0.007f);
    PaintBand(figure, 1.2f, 1.17f, kWhite);
    AddTrousers(figure, jersey);
    for (const Panel panel : {Panel::Sleeve, Panel::Lower}) PaintSideStripes(figure, panel, kWhite);
    Trainers(figure, kSnow);
}

void GymClothes(Figure& figure, const Wearer&) {
    const Fabric shorts{Rgb(0xdba3b8)};
    AddTop(figure, kShirt,
           {.hemY = 0.84f, .ease = 0.01f, .sleeveEnd = kShortSleeve, .sleeveFlare = 0.008f, .cuff = kSlate});
    AddStandCollar(figure, shorts);
    // The rectangle is placed by its top left corner and reaches down from 1.17 to 1.07. The label
    // is centred half way, at 1.12, so the two move together.
    figure.swatches.On(Panel::Body).Stroke(Path::Rect(At(-0.07f, 1.17f), {0.14f, 0.1f}, 0.008f), kSlate, 0.005f);
    PaintLabel(figure, "1-1", {0, 1.12f}, 0.065f, kCharcoal);
    AddShorts(figure, shorts, figure.skin);
    PaintSideStripes(figure, Panel::Lower, kWhite);
    AddSocks(figure, kWhite, 0.28f, kRed);
    Trainers(figure, kSnow);
}

void GymnasticsSuit(Figure& figure, const Wearer&) {
    const Color sash = Rgb(0xc4bde0);
    AddTop(figure, {kWhite}, {.hemY = 0.92f, .ease = 0.004f, .cuff = kGold});
    AddStandCollar(figure, {sash});
    PaintLine(figure, {-0.13f, 1.3f}, {0.16f, 0.96f}, sash, 0.05f);
    // The stars sit along the sash. It falls 0.34 over a width of 0.29, so at x = 0.01 it has come
    // down by 0.164 from 1.3, to about 1.135.
    for (const Vec2 star : {At(-0.06f, 1.22f), At(0.01f, 1.135f), At(0.08f, 1.05f)}) {
        figure.swatches.On(Panel::Body).Fill(Path::Star(star, 0.024f, 0.011f), kGold);
    }
    AddBelt(figure, kGold, {}, 0.93f, 0.004f);
    AddTrousers(figure, {kWhite}, kAnkleHemY, 0.007f);
    PaintSideStripes(figure, Panel::Lower, sash);
    AddShoes(figure, kSnow, sash, {.size = 0.92f});
}

void Pajamas(Figure& figure, const Wearer& wearer) {
    const Fabric flannel{wearer.student.favourite, Weave::Dots, kWhite};
    AddTop(figure, flannel, {.hemY = 0.77f, .ease = 0.016f, .sleeveFlare = 0.01f, .cuff = kWhite});
    // The collar takes the ease of the pajama top, 0.016. The placket and its buttons then share
    // the middle line, with the buttons painted second so that they show.
    AddShirtCollar(figure, kWhite, 0.016f);
    PaintLine(figure, {0, 1.34f}, {0, 0.75f}, kWhite, 0.03f);
    PaintButtons(figure, 0, 1.22f, 0.88f, 4, Darker(flannel.color));
    AddTrousers(figure, flannel, 0.12f, 0.014f);
    AddSocks(figure, kWhite, 0.14f);
    Slippers(figure, kSnow);
}

void JudoSuit(Figure& figure, const Wearer&) {
    const Fabric canvas{Rgb(0xfbf8f0)};
    AddTop(figure, canvas, {.hemY = 0.74f, .ease = 0.014f, .sleeveEnd = 0.51f, .sleeveFlare = 0.018f});
    PaintLine(figure, {-0.075f, 1.33f}, {0, 1.16f}, Darker(canvas.color, 0.86f), 0.035f);
    // Painted second, so this side laps over the other where they cross, at about 1.16. The shirt
    // front below ends at 1.2 and stays inside the opening.
    PaintLine(figure, {0.075f, 1.33f}, {-0.1f, 0.92f}, Darker(canvas.color, 0.86f), 0.035f);
    PaintBackLabel(figure, "柔", 1.14f, 0.12f, kCharcoal);
    AddShirtFront(figure, kWhite, 1.2f, 0.014f);
    AddBelt(figure, kCharcoal, {}, 0.93f, 0.014f);
    // The knot is at the belt's height but with an ease of 0.034, which brings it 2 cm out from
    // the jacket and in front of the belt.
    figure.trim += figure.OnBody(Bow(0.05f, kCharcoal).Scale({1, 2, 1}).Move(FrontPoint(0, 0.93f, 0.034f)));
    AddTrousers(figure, canvas, 0.17f, 0.016f);
    AddSocks(figure, kWhite, 0.2f);
    AddShoes(figure, kWhite, kSnow, {.size = 0.9f});
}

/// A rash guard with long shorts, and pool shoes.
void SwimSet(Figure& figure, const Fabric& top, const Fabric& shorts, float sleeveEnd, Color shins) {
    AddTop(figure, top, {.hemY = 0.82f, .sleeveEnd = sleeveEnd});
    AddStandCollar(figure, {top.color});
    // The shorts' ease of 0.013 is 5 mm more than the default that the top keeps, so the top tucks
    // inside them.
    AddShorts(figure, shorts, shins, 0.013f);
    AddShoes(figure, Rgb(0x7fd8e8), kSnow, {.size = 0.92f});
}

void BeachSet(Figure& figure, const Wearer& wearer) {
    const Color color = wearer.Is("Honoka") ? Rgb(0xffa070) : wearer.Is("Satomi") ? Rgb(0xffc9dc) : Rgb(0x5c6b96);
    SwimSet(figure, {color}, {color, Weave::Dots, kWhite}, kLongSleeve, figure.skin);
    // Each curve begins where the one before ended, at the same height, so they join into one
    // scalloped line. Starting at one back edge and going on until the other is passed leaves no
    // gap behind.
    for (float x = -kBackX; x < kBackX; x += 0.08f) {
        figure.swatches.On(Panel::Body)
            .Stroke(Path(At(x, 1.12f)).CurveTo(At(x + 0.04f, 1.07f), At(x + 0.08f, 1.12f)), kWhite, 0.018f);
    }
    PaintSideStripes(figure, Panel::Sleeve, kWhite);
}

/// The shop brightens Aoi's and darkens Honoka's, so theirs start from different blues.
Fabric SchoolSwimFabric(const Wearer& wearer) { return {wearer.Is("Honoka") ? Rgb(0x7880a8) : Rgb(0x546188)}; }

// The shins are a parameter because they decide whether the legs are bare or in socks.
void SchoolSwimSet(Figure& figure, const Wearer& wearer, float sleeveEnd, Color shins) {
    SwimSet(figure, SchoolSwimFabric(wearer), SchoolSwimFabric(wearer), sleeveEnd, shins);
    // A name patch from 1.16 down to 1.09, with the label at its middle, 1.125.
    figure.swatches.On(Panel::Body).Fill(Path::Rect(At(-0.06f, 1.16f), {0.12f, 0.07f}, 0.008f), kWhite);
    PaintLabel(figure, "1-1", {0, 1.125f}, 0.055f, kCharcoal);
    for (const Panel panel : {Panel::Sleeve, Panel::Lower}) PaintSideStripes(figure, panel, kWhite);
}

void SchoolSwim(Figure& figure, const Wearer& wearer) { SchoolSwimSet(figure, wearer, kShortSleeve, figure.skin); }

void SchoolSwimWithSocks(Figure& figure, const Wearer& wearer) {
    // White shins stand in for long socks. The band below has no ease, since it lies on the leg
    // itself and not on a trouser leg.
    SchoolSwimSet(figure, wearer, kLongSleeve, kWhite);
    AddLegBands(figure, kMarine, 0.34f, 0.32f, 0);
}

void SailorSwim(Figure& figure, const Wearer&) {
    SailorTop(figure, kWhite, kShortSleeve, Rgb(0x5cc8e0));
    AddShorts(figure, {kMarine}, figure.skin);
    PaintSideStripes(figure, Panel::Lower, kWhite);
    AddShoes(figure, Rgb(0x7fd8e8), kSnow, {.size = 0.92f});
}

// The text may stand anywhere in the file's name, so one name can match several rows. A name with
// m01_casualwear_00 also holds casualwear_00 and would get SummerTop if that row came before
// Hoodie. Keep the longer, more particular texts above the general ones.
struct OutfitRow {
    std::string_view fileHolds;
    void (*dress)(Figure&, const Wearer&);
};

// The first row that matches holds.
// clang-format off
constexpr OutfitRow kOutfits[] = {
    {"m01_blazer", BlazerAndTie},
    {"m01_schoolwear_000", Gakuran},
    {"m01_schoolwear_400", SummerShirt},
    {"m01_schoolwear_420", OpenGakuran},
    {"m01_casualwear_00", Hoodie},
    {"m01_casualwear_01", CheckedShirt},
    {"f02_casualwear_00", Cardigan},
    {"f02_casualwear_10", BeltedCoat},
    {"blazer_0", Blazer},
    {"blazer_2", Sweater},
    {"schoolwear_0", WinterSailor},
    {"schoolwear_2", SummerSailor},
    {"casualwear_00", SummerTop},
    {"casualwear_10", StripedShirt},
    {"apron", Apron},
    {"bathtowel", TowelPoncho},
    {"gymclothes", GymClothes},
    {"jersey", Tracksuit},
    {"leotard", GymnasticsSuit},
    {"pajamas", Pajamas},
    {"uniform", JudoSuit},
    {"swimwear_00", BeachSet},
    {"swimwear_10", SchoolSwim},
    {"swimwear_20", SchoolSwimWithSocks},
    {"swimwear_30", SailorSwim},
};
// clang-format on

}  // namespace

// Throws std::out_of_range when no row matches, before anything is added to the figure.
void Dress(Figure& figure, const Student& student, std::string_view file) {
    const auto holds = [&](std::string_view text) { return file.find(text) != file.npos; };
    const OutfitRow* row = std::ranges::find_if(kOutfits, holds, &OutfitRow::fileHolds);
    if (row == std::end(kOutfits)) throw std::out_of_range("no outfit is called " + std::string(file));
    // The first text matches 030_l and 230_l alike, while the second needs its leading zero, so
    // 210_l does not count.
    row->dress(figure, {student, holds("30_l") || holds("010_l")});
}

}  // namespace art::people
