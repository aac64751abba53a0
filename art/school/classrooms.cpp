/*
 * Furnishes one classroom per call. Storey and number pick a lesson, whose text goes on the
 * blackboard; a room without a lesson becomes the music room, and one other room gets a magic
 * circle on its floor. Clock, timetable, cupboards, banners and curtains then follow in every
 * case. Pictures are drawing callbacks wrapped in an Artwork, which work in their own units with y
 * pointing down, not in metres.
 */
#include "architecture/furniture.h"
#include "architecture/plants.h"
#include "school/school.h"

// The game brings the desks and chairs itself, so the middle of every classroom stays clear.
namespace art::school {
namespace {

using namespace palette;

// Shared by both blackboard calls, so the music room's board hangs where the others do.
constexpr float kMiddleX = -0.1f;

struct Lesson {
    // Null marks the music room. The last row of the table lists four of five lessons, and the
    // language fills the fifth with null pointers.
    const char* heading;
    const char* lines[2];
};

// clang-format off
constexpr Lesson kLessons[kStoreys][5] = {
    {{"ようこそ！ Welcome!",        {"みんな なかよく", "Let's all be friends"}},
     {"数学 Maths",                 {"y = 2x + 3", "7 × 8 = 56     144 ÷ 12 = ?"}},
     {"体育 Sports",                {"あしたは サッカー大会", "Football match tomorrow"}},
     {"英語 English",               {"This is a big bag.", "これは大きなカバンです"}},
     {"国語 Japanese",              {"古池や 蛙飛びこむ 水の音", "An old pond, a frog, a splash"}}},
    {{"オカルト研究会 Mystery Club", {"★ まんなかに立ってみて ★", "Stand in the middle..."}},
     {"自習 Study Hall",            {"いすとりゲーム禁止", "No musical chairs"}},
     {"おとしもの Lost and Found",  {"だれのカバン？", "Whose bags are these?"}},
     {"遠足 School Trip",           {"おやつは300円まで", "Bananas are not snacks"}},
     {"生物 Biology",               {"ペンギンは鳥です", "Penguins are birds"}}},
    {{"物理 Physics",               {"F = ma", "タイヤはなぜ転がる？ Why do tyres roll?"}},
     {"先生はお休み No Teacher",    {"しずかに自習", "Study quietly"}},
     {"サッカー部 Football Club",   {"めざせ全国！", "Put the balls away!"}},
     {"進路 Careers",               {"将来の夢は？", "What is your dream?"}}},
};
// clang-format on

Artwork MagicCircle() {
    return {"magic circle", [](Painter& painter, float width) {
                constexpr Color kGlow = Rgb(0xf3c4ff);
                Backdrop(painter, width, Paint::Radial({50, 50}, Rgb(0x9a55e0), 55, Rgb(0x33205e)));
                // The inlay is square, so 50, 50 is its centre. With the origin moved there,
                // rings, star and runes can all be given as distances from the middle.
                painter.Translate({50, 50});
                for (const float radius : {47, 38, 9}) painter.Stroke(Path::Circle({0, 0}, radius), kGlow, 1);
                painter.Stroke(Path::Star({0, 0}, 38, 20.5f, 8), kGlow, 1);
                // Each turn adds to the one before, so twelve runes at 30 degrees fill the circle.
                // Their distance of 42.5 is halfway between the rings at 38 and 47.
                for (const char* rune : {"★", "月", "☆", "火", "★", "水", "☆", "木", "★", "金", "☆", "土"}) {
                    painter.Text(rune, {0, -42.5f}, {.size = 6.5f, .color = kYellow});
                    painter.Rotate(30);
                }
            }};
}

Artwork Stave() {
    return {"stave", [](Painter& painter, float width) {
                Backdrop(painter, width, kChalkboard);
                painter.Text("♪ 音楽 Music ♪", {width / 2, 17}, {.size = 18, .color = kYellow});
                // Gives the five lines of a stave, at y = 42, 53, 64, 75 and 86.
                for (float y = 42; y < 90; y += 11)
                    painter.Stroke(Path::Polyline({{14, y}, {width - 14, y}}), kWhite, 1);
                for (float x = 36; const int step : {0, 2, 4, 5, 4, 2, 3, 1, 4, 6, 5, 7}) {
                    // A step is 5.5, half the line spacing, so even steps sit on a line and odd
                    // ones between two. Step 0 is on the bottom line at 86 and step 7 at 47.5.
                    const Vec2 head(x, 86 - 5.5f * step);
                    painter.Fill(Path::Ellipse(head, {6, 4.4f}), kWhite);
                    painter.Stroke(Path::Polyline({head + Vec2(5.3f, 0), head + Vec2(5.3f, -22)}), kWhite, 1.5f);
                    // The divisor is the number of notes in the list. A longer list needs a larger
                    // one to stay within the stave.
                    x += (width - 60) / 12;
                }
            }};
}

/// A made-up composer in a powdered wig.
Artwork Composer(int variant) {
    // The variant is captured by copy, because the callback outlives this call. It must be 0 to 3,
    // as it indexes the four coats.
    return {"composer " + std::to_string(variant), [=](Painter& painter, float width) {
                constexpr Color kCoats[] = {kRed, kNavy, kTeal, kPurple};
                const Vec2 face(width / 2, 44);
                Backdrop(painter, width, Rgb(0x6b5646));
                painter.Fill(Path::Ellipse(face + Vec2(0, 58), {32, 38}), kCoats[variant]);
                // Seven curls fan out from straight up, where curl 0 lies, to about 113 degrees on
                // either side. The face is painted afterwards and covers their inner parts.
                for (int curl = -3; curl <= 3; ++curl) {
                    const Vec2 offset(std::sin(curl * 0.66f), -std::cos(curl * 0.66f));
                    painter.Fill(Path::Circle(face + offset * 19.0f, 9 + variant), variant % 2 ? kSteel : kWhite);
                }
                painter.Fill(Path::Ellipse(face + Vec2(0, 3), {16, 19}), Rgb(0xf7d3b0));
                for (const float x : {-6, 6}) painter.Fill(Path::Circle(face + Vec2(x, 1), 2), kInk);
                painter.Stroke(Path::Polyline({face + Vec2(-4, 12), face + Vec2(4, 12)}), kWalnut, 1.6f);
                painter.Fill(Path::Star(face + Vec2(0, 30), 9, 5, 6), kWhite);
            }};
}

void FurnishMysteryClub(const Space& room) {
    const Builder center = room.At(0, 2.75f);
    center.Inlay({0, 0.012f, 0}, {5.6f, 5.6f}, MagicCircle(), Finish::LitSign);
    // Fits inside the innermost ring: 9 of 50 units on a half width of 2.8 is a radius of 0.504.
    center.Object("MagicCircleCenterHit", Volume::On({0, 0, 0}, {0.6f, 0.04f, 0.6f}), Touch::Underfoot);
    for (int i = 0; i < 8; ++i) {
        // The first At turns and the second steps outward along the turned axis, which puts the
        // candles on a circle. At 2.85 they stand just beyond the inlay's half width of 2.8.
        const Builder candle = center.At({0, 0, 0}, 22.5f + 45 * i).At({0, 0, 2.85f});
        candle.Post({0, 0, 0}, 0.06f, 0.26f, kWhite, 6);
        candle.Add(Lathe({{0, 0.27f}, {0.04f, 0.32f}, {0, 0.44f}}, 5).Paint(kYellow), Finish::Glow);
    }
}

void FurnishMusicRoom(const Space& room) {
    Blackboard(room.Wall(Side::South, kMiddleX), 4.4f, Stave());
    // These z values are positions in the building, not distances from the room's wall, so the
    // furniture fits this one room only.
    for (int i = 0; i < 4; ++i) Framed(room.Wall(Side::West, 58 + 1.7f * i), 1.85f, {0.7f, 0.9f}, Composer(i), kYellow);
    Rug(room.At(0, 58.5f), {6.4f, 5}, Rgb(0xb5495b));
    for (const float x : {-2.6f, -1.2f, 0.2f}) {
        const Builder stand = room.At(x, 63.4f);
        stand.Add(Lathe({{0.2f, 0}, {0.015f, 0.12f}, {0.015f, 1}}, 3).Paint(kInk));
        // Desk and sheet are tilted together about their own centre, then lifted onto the stand.
        // The sheet lies 0.0045 in front of the desk's face.
        stand.Add((Box({0.46f, 0.32f, 0.015f}).Paint(kInk) + Quad({0.38f, 0.26f}).Move({0, 0, 0.012f}))
                      .Turn({-25, 0, 0})
                      .Move({0, 1.1f, 0}));
        Chair(room.At(x, 64.3f, 180), kRed);
    }
}

}  // namespace

// Storeys count from 0 but room numbers from 1 to 5, hence the number - 1 in the lookup.
void FurnishClassroom(const Space& room, int storey, int number) {
    const Area plan = room.Plan();
    // Must agree with the table, where the Mystery Club lesson is the first entry of the second
    // row.
    const bool isMysteryClub = storey == 1 && number == 1;
    const Lesson& lesson = kLessons[storey][number - 1];
    if (storey == 0 && number == 1) room.At(0, 2.75f).Object("Classroom1_1");
    if (isMysteryClub) FurnishMysteryClub(room);
    if (lesson.heading) {
        Blackboard(room.Wall(Side::South, kMiddleX), 4.4f, Writing(lesson.heading, {lesson.lines[0], lesson.lines[1]}));
        Framed(room.Wall(Side::West, plan.north - 5.4f), 1.7f, {1.2f, 0.85f}, Landscape(storey + number), kWhite);
        Framed(room.Wall(Side::West, plan.north - 3), 1.7f, {2, 0.9f}, Notices());
    } else {
        FurnishMusicRoom(room);
    }

    // The board spans x = -2.3 to 2.1, so the clock at 2.8 and the timetable at -3.2 hang clear of
    // it on either side.
    Clock(room.Wall(Side::South, 2.8f), 2.25f);
    Framed(room.Wall(Side::South, -3.2f), 1.65f, {0.8f, 1},
           Writing("時間割 Timetable", {"1 国語", "2 数学", "3 英語", "4 体育"}, kWhite, kNavy), kPine);
    PottedPlant(room.At(3.1f, plan.south + 0.45f));

    Cubbies(room.Wall(Side::North, 0.2f), {5.4f, 1.05f, 0.42f}, {10, 2}, kPine);
    Lockers(room.Wall(Side::North, -3.7f), {0.9f, 1.85f, 0.45f}, {2, 1}, kSteel);
    // The bin stands in the gap between the lockers, which end at x = -3.25, and the cubbies,
    // which start at -2.5.
    Bin(room.At(-2.9f, plan.north - 0.3f), kBlue);
    // Five banners one metre apart run from -1.8 to 2.2, centred on 0.2 like the cubbies below
    // them.
    for (float x = -1.8f; const char* word : {"希望", "友情", "青空", "元気", "努力"}) {
        room.Wall(Side::North, x).Sign({0, 1.85f, 0.01f}, {0.45f, 0.8f}, Banner(word, kWhite, kInk));
        x += 1;
    }

    for (int i = 0; i <= 3; ++i) {
        // Spreads four curtains evenly between the end walls. A room from z = 0 to 9 would get
        // them at 0.6, 3.2, 5.8 and 8.4.
        const float z = glm::mix(plan.south + 0.6f, plan.north - 0.6f, i / 3.0f);
        Curtain(room.Wall(Side::East, z), 0.8f, 0.85f, 2.55f, isMysteryClub ? kPurple : Rgb(0xfdf0b8));
    }
}

}  // namespace art::school
