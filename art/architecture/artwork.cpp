/*
 * Makes the faces of signs, pictures and windows as Artwork values, each a name and a function
 * that paints once it is handed a Painter and a width. The paintings share one space, 100 units
 * high with y growing downwards and as wide as the width passed in, so heights are mostly fixed
 * numbers while sideways positions follow the width. Every one starts with Backdrop and works from
 * back to front, so the order of the calls decides what covers what. The functions keep copies of
 * their arguments, so an Artwork can be painted after the caller's strings and colours are gone.
 */
#include "architecture/artwork.h"

namespace art {
namespace {

using namespace palette;

// Splits the text into one string per code point, so that Banner can place the characters singly.
// The text must be valid UTF-8 that starts on a first byte, because a continuation byte is added
// to the last entry. Empty text gives an empty list.
std::vector<std::string> Letters(const std::string& utf8) {
    std::vector<std::string> letters;
    for (const char byte : utf8) {
        // Continuation bytes have the form 10xxxxxx. "ー" is the bytes E3 83 BC: the first opens an
        // entry and the other two join it. The mask also works where char is signed, since it
        // keeps only two of the low eight bits.
        const bool continues = (byte & 0xc0) == 0x80;
        if (!continues) letters.emplace_back();
        letters.back() += byte;
    }
    return letters;
}

}  // namespace

void Backdrop(Painter& painter, float width, const Paint& paint) {
    // Reaches one unit past each edge, from -1 to width + 1 and from -1 to 101, so that no
    // unpainted rim shows at the border.
    painter.Fill(Path::Rect({-1, -1}, {width + 2, 102}), paint);
}

Artwork Label(const std::string& japanese, const std::string& english, Color ground, Color ink) {
    return {japanese + english, [=](Painter& painter, float width) {
                Backdrop(painter, width, ground);
                painter.Stroke(Path::Rect({5, 5}, {width - 10, 90}, 8), Color(Vec3(ink), 0.5f), 2.5f);
                // Leaves 13 units free on each side, which keeps the writing clear of the frame
                // drawn 5 units in.
                const float room = width - 26;
                if (english.empty()) {
                    painter.Text(japanese, {width / 2, 50}, {.size = 62, .color = ink, .maxWidth = room});
                    return;
                }
                painter.Text(japanese, {width / 2, 36}, {.size = 44, .color = ink, .maxWidth = room});
                painter.Text(english, {width / 2, 76}, {.size = 25, .color = ink, .maxWidth = room});
            }};
}

Artwork Banner(const std::string& japanese, Color ground, Color ink) {
    return {"banner " + japanese, [=](Painter& painter, float width) {
                Backdrop(painter, width, ground);
                const std::vector<std::string> letters = Letters(japanese);
                // The narrower limit wins: 76% of the width, or an equal share of 88 units of
                // height. Four letters on a sign 25 wide get min(19, 22) = 19.
                const float size = std::min(width * 0.76f, 88.0f / letters.size());
                // Centres the column on 50. With four letters of size 19 the pitch is 19.76, so
                // the first sits at 20.36 and the last at 79.64.
                float y = 50 - size * 1.04f * (letters.size() - 1) / 2;
                for (const std::string& letter : letters) {
                    // The long vowel mark is a horizontal dash in a row of text but has to stand
                    // upright in a column, so a vertical bar is drawn in its place.
                    painter.Text(letter == "ー" ? "｜" : letter, {width / 2, y}, {.size = size, .color = ink});
                    y += size * 1.04f;
                }
            }};
}

Artwork Writing(const std::string& heading, const std::vector<std::string>& lines, Color ground, Color ink) {
    return {"writing " + heading, [=](Painter& painter, float width) {
                Backdrop(painter, width, ground);
                // Green stands in for brightness here: a pale ground gets a red heading and a dark
                // one, such as a chalkboard, a yellow one.
                const Color accent = ground.g > 0.7f ? kRed : kYellow;
                painter.Text(heading, {width / 2, 18}, {.size = 18, .color = accent, .maxWidth = width - 14});
                painter.Stroke(Path::Polyline({{width * 0.2f, 31}, {width * 0.8f, 31}}), Color(Vec3(ink), 0.5f), 1);
                // The lines share the 60 units from 36 to 96. Counting at least three keeps one or
                // two lines from growing huge and avoids dividing by zero for none. Two lines get
                // a step of 20 and sit at 46 and 66; five get 12 and run from 42 to 90.
                const float step = 60.0f / std::max<std::size_t>(lines.size(), 3);
                for (float y = 36 + step / 2; const std::string& line : lines) {
                    painter.Text(line, {width / 2, y}, {.size = step * 0.72f, .color = ink, .maxWidth = width - 14});
                    y += step;
                }
            }};
}

Artwork Notices() {
    return {"notices", [](Painter& painter, float width) {
                Backdrop(painter, width, Rgb(0xcfa26c));
                // The dice start from the width alone, so painting again at the same width repeats
                // the same papers. Each paper draws its colour, height and tilt in that order; an
                // extra draw in between would change everything after it.
                Dice dice(Vec3(width, 0, 0));
                // Papers are 34 wide and 41 apart, and the limit keeps the last one's half width
                // of 17 inside the right edge before it is tilted. A width of 100 holds two,
                // centred at 24 and 65.
                for (float x = 24; x < width - 18; x += 41) {
                    const Color color = dice.Pick(kBrights);
                    painter.Save();
                    painter.Translate({x, dice.Between(40, 60)});
                    painter.Rotate(dice.Between(-6, 6));
                    painter.Fill(Path::Rect({-17, -28}, {34, 56}), Paler(color, 0.8f));
                    painter.Fill(Path::Rect({-13, -20}, {26, 15}, 3), color);
                    for (const float y : {3, 10, 17}) painter.Stroke(Path::Polyline({{-12, y}, {12, y}}), kSlate, 1.6f);
                    painter.Fill(Path::Circle({0, -25}, 2.2f), kRed);
                    painter.Restore();
                }
            }};
}

Artwork Landscape(int variant) {
    struct Season {
        Color sky, sun, mountain, field;
    };
    static constexpr Season kSeasons[] = {
        {kSky, kWhite, kBlue, kPink},
        {kBlue, kYellow, kTeal, kGrass},
        {kOrange, kRed, kPurple, kYellow},
        {kNavy, kLamplight, kSteel, kWhite},
    };
    // The size is unsigned, so the variant is converted before the remainder is taken and the
    // index stays within 0 to 3 even for a negative variant: 5 gives 1, and -1 gives 3. The name
    // below keeps the number as it was passed in.
    const Season season = kSeasons[variant % std::size(kSeasons)];
    return {"landscape " + std::to_string(variant), [=](Painter& painter, float width) {
                Backdrop(painter, width, Paint::Linear({0, 0}, season.sky, {0, 80}, Paler(season.sky, 0.7f)));
                painter.Fill(Path::Circle({width * 0.78f, 24}, 12), season.sun);
                const float x = width * 0.42f;
                painter.Fill(Path::Polyline({{x - 62, 90}, {x - 9, 26}, {x + 9, 26}, {x + 62, 90}}), season.mountain);
                // The snow lies flush with the slopes. The mountain widens by 53 units over a drop
                // of 64, so at 42, 16 below the top, its half width is 9 + 13.25 = 22.25, just
                // outside the cap's 22. Change both shapes together.
                painter.Fill(
                    Path::Polyline(
                        {{x - 22, 42}, {x - 9, 26}, {x + 9, 26}, {x + 22, 42}, {x + 8, 38}, {x, 46}, {x - 8, 38}}),
                    kWhite);
                // The two hills come after the mountain because they hide its flat foot at 90.
                painter.Fill(Path::Ellipse({width * 0.2f, 104}, {width * 0.55f, 28}), season.field);
                painter.Fill(Path::Ellipse({width * 0.9f, 106}, {width * 0.5f, 26}), Darker(season.field, 0.88f));
            }};
}

Artwork Interior(int variant) {
    // Reducing the variant first gives 1 and 5 the same name as well as the same room. A negative
    // remainder stays negative and ends up in the default case.
    variant %= kInteriors;
    return {"interior " + std::to_string(variant), [=](Painter& painter, float width) {
                Backdrop(painter, width, Paint::Linear({0, 10}, Rgb(0xfff6e6), {0, 100}, Rgb(0xd9b68c)));
                painter.Fill(Path::Rect({-1, -1}, {width + 2, 11}), kLamplight);
                painter.Fill(Path::Ellipse({width / 2, 12}, {width * 0.7f, 34}),
                             Paint::Radial({width / 2, 12}, Color(1, 1, 0.9f, 0.7f), width * 0.7f, Color(1, 1, 1, 0)));
                painter.Fill(Path::Rect({width * 0.3f, 9}, {width * 0.4f, 3}, 1.5f), kWhite);

                const Color cloth = kCream, fold = Rgb(0xd8c7b0);
                switch (variant) {
                    case 0:  // Curtains tied back, and a valance.
                        for (const float side : {-1, 1}) {
                            painter.Save();
                            painter.Translate({width / 2, 0});
                            // Only the left curtain is described, in coordinates measured from the
                            // middle of the window; a side of -1 mirrors it to the right. The
                            // valance needs coordinates from the left edge again, so it waits
                            // until after Restore.
                            painter.Scale({side, 1});
                            const float edge = width / 2 + 1, inner = width * 0.2f;
                            painter.Fill(Path({-edge, 8})
                                             .LineTo({-inner, 8})
                                             .CurveTo({-inner, 40}, {-width * 0.36f, 58})
                                             .CurveTo({-width * 0.3f, 80}, {-width * 0.3f, 101})
                                             .LineTo({-edge, 101})
                                             .Close(),
                                         Paint::Linear({-edge, 0}, fold, {-inner, 0}, cloth));
                            for (const float share : {0.35f, 0.6f, 0.85f}) {
                                // Spreads the folds between the outer edge and the inner hem. At a
                                // width of 100 the edge is 51 and the hem 20, so they fall at
                                // about -40, -32 and -25.
                                const float x = -edge + (edge - inner) * share;
                                painter.Stroke(Path({x, 10}).CurveTo({x * 0.95f, 50}, {x * 1.02f, 100}), fold, 1.2f);
                            }
                            painter.Fill(Path::Rect({-width * 0.37f, 56}, {width * 0.1f, 4}, 2), kRed);
                            painter.Restore();
                        }
                        painter.Fill(Path::Rect({-1, 6}, {width + 2, 9}), cloth);
                        for (float x = 0; x < width; x += 10) painter.Fill(Path::Circle({x + 5, 15}, 5), cloth);
                        break;
                    case 1:  // A blind let halfway down.
                        painter.Fill(Path::Rect({-1, 8}, {width + 2, 46}), Rgb(0xf4f1ea));
                        for (float y = 12; y < 54; y += 4.5f)
                            painter.Stroke(Path::Polyline({{0, y}, {width, y}}), Rgb(0xcfc8bb), 1);
                        painter.Fill(Path::Rect({-1, 53}, {width + 2, 3}), kSteel);
                        painter.Stroke(Path::Polyline({{width * 0.8f, 56}, {width * 0.8f, 72}}), kSlate, 0.8f);
                        painter.Fill(Path::Rect({width * 0.15f, 78}, {width * 0.55f, 4}), kOak);
                        painter.Fill(Path::Rect({width * 0.25f, 66}, {width * 0.18f, 12}, 2), kSlate);
                        break;
                    // The braces give dice and x a scope of their own; without them the jump to
                    // default would skip their initialisation, which does not compile.
                    case kShelvesInterior: {  // Shelves at the back and a plant on the sill.
                        Dice dice(Vec3(width, 3, 0));
                        for (const float shelf : {38, 64}) {
                            for (float x = 4; x < width - 8; x += 7) {
                                const float height = dice.Between(10, 17);
                                // Subtracting the height makes books of different heights stand on
                                // the same shelf, whose board is painted over their feet.
                                painter.Fill(Path::Rect({x, shelf - height}, {5.5f, height}, 1), dice.Pick(kBrights));
                            }
                            painter.Fill(Path::Rect({-1, shelf}, {width + 2, 2.5f}), kOak);
                        }
                        const float x = width * 0.72f;
                        for (const float spread : {-9, -3, 4, 9})
                            painter.Fill(Path::Ellipse({x + spread, 78 - std::abs(spread)}, {4, 9}), kLeaf);
                        painter.Fill(Path::Polyline({{x - 7, 84}, {x + 7, 84}, {x + 5, 95}, {x - 5, 95}}), kBrick);
                        painter.Fill(Path::Rect({-1, 95}, {width + 2, 6}), kWhite);
                        break;
                    }
                    default:  // Net curtains with a lamp glowing through.
                        // The lamp has to come before the half-transparent white, which veils it.
                        painter.Fill(Path::Circle({width * 0.7f, 60}, 9), kLamplight);
                        painter.Fill(Path::Rect({-1, 8}, {width + 2, 93}), Color(1, 1, 1, 0.55f));
                        for (float x = 3; x < width; x += 6)
                            painter.Stroke(Path({x, 8}).CurveTo({x + 1.5f, 50}, {x, 100}),
                                           Color(0.8f, 0.8f, 0.85f, 0.7f), 1);
                        break;
                }
                // The sky in the glass, and a glint across it.
                constexpr Color kSkyInGlass{0.62f, 0.82f, 0.96f, 0.45f};
                // The glass goes over whatever the switch painted, so every room gets it. The tint
                // fades to the same colour with no opacity, so only its strength changes on the
                // way down.
                painter.Fill(Path::Rect({-1, -1}, {width + 2, 102}),
                             Paint::Linear({0, 0}, kSkyInGlass, {0, 70}, Color(Vec3(kSkyInGlass), 0)));
                painter.Fill(
                    Path::Polyline({{width * 0.15f, -1}, {width * 0.5f, -1}, {width * 0.1f, 60}, {-width * 0.25f, 60}}),
                    Color(1, 1, 1, 0.2f));
            }};
}

Artwork Poster(const std::string& japanese, const std::string& english, Color color) {
    return {"poster " + english, [=](Painter& painter, float width) {
                Backdrop(painter, width, Paint::Linear({0, 0}, Paler(color, 0.25f), {0, 100}, Darker(color, 0.85f)));
                const Vec2 center(width / 2, 34);
                painter.Fill(Path::Star(center, 31, 24, 12), kYellow);
                painter.Fill(Path::Circle(center, 20), kWhite);
                for (const float side : {-1, 1}) {
                    painter.Fill(Path::Ellipse(center + Vec2(7 * side, -3), {2, 3.2f}), kInk);
                    painter.Fill(Path::Circle(center + Vec2(12.5f * side, 4), 3.2f), kPink);
                }
                painter.Stroke(Path(center + Vec2(-6, 6)).CurveTo(center + Vec2(0, 14), center + Vec2(6, 6)), kInk,
                               1.8f);
                painter.Text(japanese, {width / 2, 76}, {.size = 15, .color = kWhite, .maxWidth = width - 8});
                painter.Text(english, {width / 2, 91}, {.size = 10, .color = kWhite, .maxWidth = width - 8});
            }};
}

// Draws in units of the radius, with petal tips at 1 and the notch at 0.84. Moving before scaling
// keeps the centre in the caller's units, and Restore hands the caller's transform back unchanged.
void PaintBlossom(Painter& painter, Vec2 center, float radius, Color color) {
    painter.Save();
    painter.Translate(center);
    painter.Scale(Vec2(radius));
    for (int i = 0; i < 5; ++i) {
        painter.Fill(Path({0, 0})
                         .CurveTo({-0.68f, -0.6f}, {-0.14f, -1})
                         .LineTo({0, -0.84f})
                         .LineTo({0.14f, -1})
                         .CurveTo({0.68f, -0.6f}, {0, 0}),
                     color);
        // The turns add up, so each pass draws the same upright petal in a frame turned 72 degrees
        // further; five passes make the full 360.
        painter.Rotate(72);
    }
    painter.Fill(Path::Circle({0, 0}, 0.17f), kYellow);
    painter.Restore();
}

Artwork Crest(Color ground) {
    return {"crest " + std::to_string(ground.r), [=](Painter& painter, float width) {
                Backdrop(painter, width, ground);
                painter.Stroke(Path::Circle({width / 2, 50}, 42), kYellow, 3);
                // A radius of 35 leaves a gap inside the ring, whose inner edge is at 40.5.
                PaintBlossom(painter, {width / 2, 50}, 35, kBlush);
            }};
}

}  // namespace art
