/*
 * Trims openings from the room's side and from the street's side. All parts are placed from the
 * foot of the opening, with z = 0 on the wall's face, positive z in front of it and negative z
 * inside the wall. WindowFromWithin and the shop window frame a real hole, while WindowFromWithout
 * lays a frame on a closed wall and has Pane fill it with pictures of rooms. Both sides take their
 * number of panes from PaneCount, so that they agree for the same width.
 */
#include "architecture/joinery.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

using namespace palette;

constexpr float kBarM = 0.06f;
constexpr float kCasingM = 0.1f;
constexpr float kCasingLipM = 0.01f;

// About one pane per metre, but at least two: a width of 1.4 gives 2 and 2.6 gives 3.
int PaneCount(float width) { return std::max(2, static_cast<int>(std::round(width / 1.0f))); }

/// The four inner faces of a hole that reaches `depth` behind z = 0.
Shape Lining(Vec2 size, float depth) {
    const float x = size.x / 2;
    const Vec3 corners[] = {{-x, 0, 0}, {x, 0, 0}, {x, size.y, 0}, {-x, size.y, 0}};
    const Vec3 back(0, 0, -depth);
    Shape lining;
    // The corners run anticlockwise as seen from the front, which turns the faces inwards. The
    // remainder joins the last corner to the first.
    for (int i = 0; i < 4; ++i) {
        const Vec3 from = corners[i], to = corners[(i + 1) % 4];
        lining += Quad(from, to, to + back, from + back);
    }
    return lining;
}

}  // namespace

void Doorway(const Builder& at, Vec2 size, float depth, Color color) {
    at.Add(Lining(size, depth).Paint(Darker(color, 0.92f)));

    // The casing wraps round the wall's edge, which would otherwise show as a dotted line.
    const Vec2 clear = size - Vec2(2, 1) * kCasingLipM;
    for (const float side : {-1.0f, 1.0f}) {
        at.Box({side * (clear.x + kCasingM) / 2, 0, 0.01f}, {kCasingM, clear.y, 0.04f}, color);
    }
    at.Box({0, clear.y, 0.015f}, {clear.x + 2 * kCasingM, kCasingM, 0.05f}, color);
    // A slab with its top at floor level, to walk on through the thickness of the wall.
    at.Solid({0, -0.2f, -depth / 2}, {size.x, 0.2f, depth});
}

void WindowFromWithin(const Builder& at, Vec2 size, float depth, Color color) {
    at.Add(Lining(size, depth).Paint(kWhite));
    at.Box({0, -0.04f, 0.035f}, {size.x + 0.12f, 0.04f, 0.07f}, color);
    const int panes = PaneCount(size.x);
    // One bar more than there are panes, with the outer two flush with the opening: a width of 2
    // gives middles at -0.97, 0 and 0.97.
    for (int i = 0; i <= panes; ++i) {
        const float x = (size.x - kBarM) * (static_cast<float>(i) / panes - 0.5f);
        at.Plate({x, size.y / 2, -0.1f}, {kBarM, size.y}, kSteel);
    }
    // The rails lie 0.005 behind the upright bars, so that the two do not flicker where they
    // cross.
    for (const float y : {kBarM / 2, size.y * 0.74f, size.y - kBarM / 2}) {
        at.Plate({0, y, -0.105f}, {size.x, kBarM}, kSteel);
    }
}

void WindowFromWithout(const Builder& at, Vec2 size, Color frame, float litShare) {
    // Drawn once for the whole window, so that its panes are lit or dark together.
    const bool lit = at.Roll().Chance(litShare);
    at.Plate({0, size.y / 2, 0.02f}, size + 0.14f, frame);
    at.Close().Box({0, -0.14f, 0.06f}, {size.x + 0.26f, 0.08f, 0.12f}, frame);
    const int panes = PaneCount(size.x);
    const float width = size.x / panes;
    for (int i = 0; i < panes; ++i) {
        // The panes lie in front of the frame and are narrower than their share of the width, so
        // the frame shows between them as bars.
        Pane(at, {(i + 0.5f) * width - size.x / 2, size.y / 2, 0.04f}, {width - kBarM, size.y - kBarM}, lit);
    }
}

void ShopWindowFromWithout(const Builder& at, Vec2 size, Color frame) {
    const Vec2 clear = size - Vec2(2 * kCasingLipM);
    for (const float side : {-1.0f, 1.0f}) {
        at.Box({side * (clear.x + kCasingM) / 2, 0, 0.01f}, {kCasingM, clear.y + kCasingM, 0.04f}, frame);
    }
    at.Box({0, clear.y, 0.015f}, {clear.x + 2 * kCasingM, kCasingM, 0.05f}, frame);
    at.Close().Box({0, -0.1f, 0.06f}, {size.x + 0.26f, 0.1f, 0.12f}, frame);
    const int panes = PaneCount(size.x);
    // Starts at 1 and stops short of `panes` because the casing already covers both ends.
    for (int i = 1; i < panes; ++i) {
        at.Box({size.x * (static_cast<float>(i) / panes - 0.5f), 0, -0.02f}, {kBarM, size.y, kBarM}, frame);
    }
    // Faint, and brighter towards the sky, so that it reads as glass and not as a hole.
    at.Add(Quad(size)
               .Paint([](Vec3 point) { return Color(0.85f, 0.93f, 1, point.y > 0 ? 0.24f : 0.1f); })
               .Move({0, size.y / 2, -0.05f}),
           Finish::Glass);
}

void Pane(const Builder& at, Vec3 center, Vec2 size, bool lit, std::optional<int> interior) {
    // Panes of any size share a few small pictures, of the nearest of these shapes. Daylight and lamplight are tints.
    constexpr float kAspects[] = {0.5f, 1, 1.7f, 2.8f};
    constexpr int kPixelsHigh = 80;
    constexpr Color kTints[] = {kWhite, kWhite, Rgb(0xffeaee), Rgb(0xe6f1ff), Rgb(0xe8f7ec), Rgb(0xfff5d9)};
    constexpr Color kDaylight = Rgb(0xb9cde0), kLamplit = Rgb(0xfff3d9);
    // Shapes are height over width, compared by logarithm so that twice too tall counts the same
    // as twice too wide. A pane of 0.94 by 1.5 has 1.6, which is nearest to 1.7.
    const float aspect = *std::ranges::min_element(
        kAspects, {}, [&](float candidate) { return std::abs(std::log(candidate * size.x / size.y)); });
    Dice dice = at.At(center).Roll();
    // The argument of `value_or` is worked out even when `interior` is given, so the tint below
    // comes from the same draw either way.
    const int variant = interior.value_or(static_cast<int>(dice.Between(0, kInteriors)));
    // The width is rounded to a multiple of 8: a shape of 1.7 gives 47 and so 48 pixels.
    const glm::ivec2 pixels(std::round(kPixelsHigh / aspect / 8) * 8, kPixelsHigh);
    at.Sign(center, size, pixels, Interior(variant), dice.Pick(kTints) * (lit ? kLamplit : kDaylight),
            lit ? Finish::LitSign : Finish::Sign);
}

}  // namespace art
