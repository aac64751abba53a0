/*
 * Builds outlines and gradients for the painter. Straight lines and quadratic curves are all
 * stored as cubic ones, so whoever draws a path has one kind of piece to handle.
 */
#include <algorithm>

#include "kit/picture.h"

namespace art {

Path Path::Rect(Vec2 corner, Vec2 size, float cornerRadius) {
    // The corners can't take more than half a side: 10 by 4 with a radius of 5 gets 2.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    const std::array<Vec2, 4> corners = {corner + Vec2(size.x, 0), corner + size, corner + Vec2(0, size.y), corner};
    Path path(corner + Vec2(radius, 0));
    // The radius laid along the direction of travel. Each corner turns it by a quarter, clockwise
    // on screen, and the fourth curve ends at the start.
    Vec2 along(radius, 0);
    for (const Vec2 next : corners) {
        const Vec2 turned(-along.y, along.x);
        path.LineTo(next - along).CurveTo(next, next + turned);
        along = turned;
    }
    return path;
}

Path Path::Ellipse(Vec2 center, Vec2 radii) {
    // The handle length that brings a cubic curve very close to a quarter circle of radius 1.
    constexpr float kQuarterArcHandle = 0.5523f;
    Vec2 from(1, 0);
    Path path(center + from * radii);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 to(-from.y, from.x);
        path.CurveTo(center + (from + to * kQuarterArcHandle) * radii, center + (to + from * kQuarterArcHandle) * radii,
                     center + to * radii);
        from = to;
    }
    return path;
}

// Starts at the top tip and goes clockwise. Odd corners are the inner ones.
Path Path::Star(Vec2 center, float outerRadius, float innerRadius, int points) {
    Path path(center - Vec2(0, outerRadius));
    for (int i = 1; i < points * 2; ++i) {
        const float angle = kPi * i / points;
        path.LineTo(center + Vec2(std::sin(angle), -std::cos(angle)) * (i % 2 ? innerRadius : outerRadius));
    }
    return path.Close();
}

// Needs at least one point, and stays open.
Path Path::Polyline(std::initializer_list<Vec2> points) {
    Path path(*points.begin());
    for (const Vec2 point : std::span(points).subspan(1)) path.LineTo(point);
    return path;
}

Path& Path::LineTo(Vec2 end) { return CurveTo(End(), end, end); }

Path& Path::CurveTo(Vec2 control, Vec2 end) {
    // Two thirds of the way to the control point gives exactly the quadratic curve.
    return CurveTo(glm::mix(End(), control, 2 / 3.0f), glm::mix(end, control, 2 / 3.0f), end);
}

Path& Path::CurveTo(Vec2 control1, Vec2 control2, Vec2 end) {
    _curves.push_back({control1, control2, end});
    return *this;
}

Path& Path::Close() { return LineTo(_start); }

Paint Paint::Linear(Vec2 from, Color first, Vec2 to, Color last) {
    Paint paint(first);
    paint.kind = Kind::Linear;
    paint.last = last;
    paint.from = from;
    paint.to = to;
    return paint;
}

Paint Paint::Radial(Vec2 center, Color inner, float radius, Color outer) {
    // The radius is kept as the distance between `from` and `to`.
    Paint paint = Linear(center, inner, center + Vec2(radius, 0), outer);
    paint.kind = Kind::Radial;
    return paint;
}

}  // namespace art
