/*
 * Collects rooms, shells and openings as plain boxes and turns them into walls, colliders and
 * occluders in one final pass. Room, Shell and Pierce only record; Build then makes a Skin for
 * each face, cuts neighbours and openings out of it, and emits what is left. Because a Skin loses
 * pieces as it goes, the order of cutting, making solid, painting and occluding decides what a
 * window or door blocks. Openings are matched to faces by position and not by owner, so one Door
 * call pierces the room, the shell around it and a room on the other side.
 */
#include "architecture/building.h"

#include <algorithm>

#include "architecture/joinery.h"

namespace art {
namespace {

using Opening = Building::Opening;
using Kind = Opening::Kind;

// Half of the narrowest wall, 0.2, so that the skins of its two sides meet in the middle without
// overlapping.
constexpr float kWallSkinM = 0.1f;
constexpr float kFloorSkinM = 0.2f;
// Measured both ways from the middle of the wall, which Pierce takes to be 0.1 behind the room's
// face. An opening thus reaches from 0.3 in front of that face to 0.5 behind it, and finds the
// faces of thicker walls too.
constexpr float kOpeningReachM = 0.4f;
constexpr float kWindowDepthM = 0.25f;
constexpr float kSmallestOccluderM2 = 0.1f;
constexpr float kSkirtingM = 0.1f;

bool IsWindow(Kind kind) { return kind == Kind::Window || kind == Kind::ShopWindow; }

int AxisOf(Side side) { return side == Side::North || side == Side::South ? 2 : 0; }
int DirectionOf(Side side) { return side == Side::North || side == Side::East ? 1 : -1; }
// The yaw that turns +z to look along the axis: 90 or -90 for x, 0 or 180 for z.
float YawTowards(int axis, int direction) { return axis == 0 ? 90 * direction : 90 - 90 * direction; }

/// One face of a room or shell, as the thin layer of wall behind it.
class Skin {
public:
    /// `end` is the end of `box` along `axis`, and `facing` the way the face looks: each 1 or -1.
    Skin(Builder world, const Volume& box, int axis, int end, int facing)
        : _world(std::move(world)),
          _axis(axis),
          _facing(facing),
          _plane(end > 0 ? box.max[axis] : box.min[axis]),
          _beyond(box.Spanning(axis, _plane, _plane + end * 0.05f)),
          _pieces{box.Spanning(axis, _plane, _plane - facing * (IsFloor() ? kFloorSkinM : kWallSkinM))} {}

    bool IsWall() const { return _axis != 1; }
    bool IsFloor() const { return _axis == 1 && _facing > 0; }

    /// Whether `volume` lies just beyond this face, seen from the middle of the box.
    bool Meets(const Volume& volume) const { return _beyond.Overlaps(volume); }
    // Besides lying at this face, the opening must still have some wall to pierce. Where a
    // neighbour has already cut the wall away it meets nothing, so no frame is left standing in
    // the gap.
    bool Meets(const Opening& opening) const {
        return opening.axis == _axis && Meets(opening.volume) && std::ranges::any_of(_pieces, [&](const Volume& piece) {
                   return piece.Overlaps(Through(opening.volume));
               });
    }

    void Cut(const Volume& hole) { Subtract(_pieces, Through(hole)); }

    /// On the face, below the middle of `volume`.
    Builder Below(const Volume& volume) const {
        // Volumes are in world coordinates, so `_world` has to stand at the world's origin,
        // unturned.
        Vec3 place = volume.Center();
        place.y = volume.min.y;
        place[_axis] = _plane;
        return _world.At(place, YawTowards(_axis, _facing));
    }
    // `2 - _axis` swaps x and z, so this holds for walls only.
    Vec2 SizeOf(const Volume& volume) const { return {volume.Size()[2 - _axis], volume.Size().y}; }
    float DepthTo(const Opening& opening) const { return std::abs(opening.volume.Center()[_axis] - _plane); }

    void MakeSolid() const {
        for (const Volume& piece : _pieces) _world.Solid(piece);
    }

    /// Like the face itself, they hide nothing from behind.
    void MakeOccluders() const {
        Vec3 facing(0);
        facing[_axis] = _facing;
        for (const Volume& piece : _pieces) {
            const Vec3 size = piece.Size();
            // Leaves out pieces with a small face: 0.3 by 0.3 is 0.09 and is dropped, 0.5 by 0.3
            // is 0.15 and stays.
            if (size[(_axis + 1) % 3] * size[(_axis + 2) % 3] >= kSmallestOccluderM2) _world.Occluder(piece, facing);
        }
    }

    void Paint(Color color, Finish finish) const {
        for (const Volume& piece : _pieces) _world.Face(piece, _axis, _facing, color, finish);
    }

    /// Paints only between two heights.
    void Paint(float bottom, float top, Color color, Finish finish = Finish::Matte) const {
        for (const Volume& piece : _pieces) {
            const float from = std::max(bottom, piece.min.y), to = std::min(top, piece.max.y);
            // Also drops pieces that lie wholly outside the band, for which `to - from` is
            // negative.
            if (to - from > 0.01f) _world.Face(piece.Spanning(1, from, to), _axis, _facing, color, finish);
        }
    }

    /// A moulding that stands out from the wall just below `top`.
    void Strip(float top, float height, float depth, Color color) const {
        for (const Volume& piece : _pieces) {
            // Keeps only pieces that cover the full height of the strip, give or take 0.01. For a
            // skirting with its top at 0.1, the piece above a door starts at 2.2 and is passed
            // over, so the skirting stops at the door.
            if (piece.min.y > top - height + 0.01f || piece.max.y < top - 0.01f) continue;
            const float x = SizeOf(piece).x / 2;
            const Shape front = Quad(Vec2(2 * x, height)).Move({0, -height / 2, depth});
            // Joins the top of the front to the wall; the underside and the ends stay open.
            const Shape ledge = Quad({-x, 0, depth}, {x, 0, depth}, {x, 0, 0}, {-x, 0, 0});
            Below(piece.Spanning(1, top, top)).Add((front + ledge).Paint(color));
        }
    }

private:
    // Stretched a metre either way, a hole goes through the full thickness of the skin whatever
    // its own depth.
    Volume Through(const Volume& volume) const { return volume.Spanning(_axis, _plane - 1, _plane + 1); }

    Builder _world;
    int _axis;
    int _facing;
    float _plane;
    // A layer 0.05 deep outside the box, where a touching neighbour or an opening shows up.
    Volume _beyond;
    // What is left of the skin. It starts as one slab behind the face: a room's wall at x = 5
    // fills 5 to 5.1, and a shell's at 5.2 fills 5.1 to 5.2. Its thickness comes from IsFloor, so
    // `_axis` and `_facing` must be declared before it.
    std::vector<Volume> _pieces;
};

template <typename Spaces>
void OpenToNeighbours(Skin& skin, const Spaces& spaces) {
    for (const auto& [space, style] : spaces) {
        // The list also holds the skin's own space, whose box merely touches the layer beyond.
        // Overlaps must not count touching, or each face would cut itself away.
        if (skin.Meets(space.Bounds())) skin.Cut(space.Bounds());
    }
}

void CutPassages(Skin& skin, const std::vector<Opening>& openings, Color trim) {
    for (const Opening& opening : openings) {
        // Windows are left for later, so that MakeSolid still finds wall there.
        if (IsWindow(opening.kind) || !skin.Meets(opening)) continue;
        skin.Cut(opening.volume);
        if (opening.kind == Kind::Door) {
            Doorway(skin.Below(opening.volume), skin.SizeOf(opening.volume), skin.DepthTo(opening), trim);
        }
    }
}

void FinishRoomWall(Skin& skin, const Volume& room, const RoomStyle& style, const std::vector<Opening>& openings) {
    // The skirting goes on before the windows are cut, so it runs on beneath even a low one. The
    // rail comes after and breaks where a window crosses it.
    skin.Strip(room.min.y + kSkirtingM, kSkirtingM, 0.02f, style.trim);
    for (const Opening& opening : openings) {
        if (!IsWindow(opening.kind) || !skin.Meets(opening)) continue;
        skin.Cut(opening.volume);
        WindowFromWithin(skin.Below(opening.volume), skin.SizeOf(opening.volume), kWindowDepthM, style.trim);
    }
    const float rail = room.min.y + style.dadoHeight;
    skin.Strip(rail, 0.05f, 0.02f, style.trim);
    skin.Paint(room.min.y, rail, style.dado);
    skin.Paint(rail, room.max.y, style.wall);
}

void FinishShellWall(const Skin& skin, const Volume& shell, const ShellStyle& style,
                     const std::vector<Opening>& openings) {
    for (const Opening& opening : openings) {
        // Ordinary windows are set on the wall without cutting it, so the wall behind them stays
        // opaque and goes on occluding. Build has dealt with shop windows by now.
        if (opening.kind != Kind::Window || !skin.Meets(opening)) continue;
        WindowFromWithout(skin.Below(opening.volume), skin.SizeOf(opening.volume), style.trim, style.litShare);
    }
    const float plinthTop = shell.min.y + style.plinthHeight;
    skin.Paint(shell.min.y, plinthTop, style.plinth, Finish::Bricks);
    skin.Paint(plinthTop, shell.max.y, style.wall, style.wallFinish);
}

void HangLamps(const Space& room, float spacing) {
    const Area plan = room.Plan();
    // At least one lamp each way, however small the room. A width of 7 at a spacing of 3.6 rounds
    // to 2, at a quarter and three quarters of the width. `spacing` must be above 0, which Build
    // checks.
    const Vec2 count = glm::max(glm::round(Vec2(plan.Width(), plan.Depth()) / spacing), 1.0f);
    for (int column = 0; column < count.x; ++column) {
        for (int row = 0; row < count.y; ++row) {
            const Builder lamp = room.At(plan.west + plan.Width() * (column + 0.5f) / count.x,
                                         plan.south + plan.Depth() * (row + 0.5f) / count.y);
            // Four sides make a square, which the turn lines up with the walls. Scaling has to
            // come after the turn, or the long lamp would be skewed.
            const Shape shade =
                Lathe({{0, -0.07f}, {0.2f, -0.07f}, {0.26f, 0}}, 4).Turn({0, 45, 0}).Scale({3.2f, 1, 1});
            lamp.Add(shade.Move({0, room.Height(), 0}).Paint([&](Vec3 point) {
                return point.y < room.Height() - 0.01f ? palette::kLamplight : palette::kStone;
            }),
                     Finish::Glow);
        }
    }
}

// Undoes the height of the floor to get back to the world's origin, while keeping the room's name.
Builder WorldOf(const Space& space) { return space.Floor().At({0, -space.Bounds().min.y, 0}); }

}  // namespace

Builder Space::Wall(Side side, float along) const {
    const int axis = AxisOf(side), end = DirectionOf(side);
    // `along` fills both x and z, and the next line overwrites the one that the wall itself fixes.
    Vec3 place(along, _volume.min.y, along);
    place[axis] = end > 0 ? _volume.max[axis] : _volume.min[axis];
    return _builder.At(place, YawTowards(axis, _isRoom ? -end : end));
}

void Space::Belt(float height, float thickness, Color color) const {
    constexpr float kOverhangM = 0.1f;
    // Subtracting the plan from a slightly larger one leaves a ring. Its heights count from the
    // shell's floor, where Floor() stands.
    std::vector sides{Volume(Plan().Grown(kOverhangM), height, height + thickness)};
    Subtract(sides, {Plan(), height, height + thickness});
    for (const Volume& side : sides) Floor().Far().Slab(side, color);
}

Space Building::Room(const std::string& name, const Volume& volume, const RoomStyle& style) {
    // Returns a copy, so it stays valid when later rooms make the vector grow.
    return _rooms.emplace_back(Space(_outdoors.Inside(name).Close(), volume, true), style).first;
}

Space Building::Shell(const Volume& volume, const ShellStyle& style) {
    return _shells.emplace_back(Space(_outdoors, volume, false), style).first;
}

void Building::Pierce(Kind kind, const Space& room, Side side, float along, Vec2 size, float sill) {
    const int axis = AxisOf(side), end = DirectionOf(side);
    const Volume& box = room.Bounds();
    const float middle = (end > 0 ? box.max[axis] : box.min[axis]) + end * kWallSkinM;
    _openings.push_back({kind, axis,
                         box.Spanning(axis, middle - kOpeningReachM, middle + kOpeningReachM)
                             .Spanning(2 - axis, along - size.x / 2, along + size.x / 2)
                             .Spanning(1, box.min.y + sill, box.min.y + sill + size.y)});
}

void Building::Door(const Space& room, Side side, float along, Vec2 size, float sill) {
    Pierce(Kind::Door, room, side, along, size, sill);
}

void Building::Window(const Space& room, Side side, float along, Vec2 size, float sill) {
    Pierce(Kind::Window, room, side, along, size, sill);
}

void Building::Windows(const Space& room, Side side, Vec2 span, int count, Vec2 size, float sill) {
    // Middles of equal parts: 3 windows between 0 and 6 stand at 1, 3 and 5. A count of 0 adds
    // none.
    for (int i = 0; i < count; ++i) Window(room, side, glm::mix(span.x, span.y, (i + 0.5f) / count), size, sill);
}

void Building::ShopWindow(const Space& room, Side side, float along, Vec2 size, float sill) {
    Pierce(Kind::ShopWindow, room, side, along, size, sill);
}

void Building::ShopWindows(const Space& room, Side side, Vec2 span, int count, Vec2 size, float sill) {
    for (int i = 0; i < count; ++i) ShopWindow(room, side, glm::mix(span.x, span.y, (i + 0.5f) / count), size, sill);
}

void Building::Shaft(const Volume& volume) {
    // Reaches a little past both ends. Otherwise it would just touch the layer above a roof that
    // ends at the same height, and Meets would miss it.
    _openings.push_back({Kind::Shaft, 1, volume.Spanning(1, volume.min.y - kWallSkinM, volume.max.y + kWallSkinM)});
    // A radius of sqrt(0.5) gives a square with sides of 1, ready to scale to the volume. The
    // profile runs downwards, opposite to that of a Post, so the faces look inwards.
    const Shape lining = Lathe({{std::sqrt(0.5f), 1}, {std::sqrt(0.5f), 0}}, 4).Turn({0, 45, 0});
    _outdoors.Add(lining.Scale(volume.Size()).Move(volume.Plan().Center(volume.min.y)).Paint(palette::kWhite));
}

void Building::Build() const {
    for (const auto& [room, style] : _rooms) {
        for (int face = 0; face < 6; ++face) {
            // Faces 0 to 5 are the low and high ends of x, y and z in turn. A room's faces look
            // inwards, hence `-end`.
            const int end = face % 2 * 2 - 1;
            Skin skin(WorldOf(room).Middle(), room.Bounds(), face / 2, end, -end);
            OpenToNeighbours(skin, _rooms);
            CutPassages(skin, _openings, style.trim);
            // Comes after the passages and before the windows, so that one can walk through doors
            // but not through glass.
            skin.MakeSolid();
            if (skin.IsWall()) {
                FinishRoomWall(skin, room.Bounds(), style, _openings);
            } else {
                skin.Paint(skin.IsFloor() ? style.floor : style.ceiling,
                           skin.IsFloor() ? style.floorFinish : Finish::Matte);
            }
            // Comes after the windows are cut, so that what lies outside them is not hidden from
            // the room.
            skin.MakeOccluders();
        }
        if (style.lampSpacing > 0) HangLamps(room, style.lampSpacing);
    }

    for (const auto& [shell, style] : _shells) {
        // A shell has four walls and a roof, but no underside.
        for (const auto& [axis, end] : {std::pair(0, -1), {0, 1}, {1, 1}, {2, -1}, {2, 1}}) {
            Skin skin(_outdoors.Far(), shell.Bounds(), axis, end, end);
            OpenToNeighbours(skin, _shells);
            CutPassages(skin, _openings, style.trim);
            skin.MakeSolid();
            // A shop window lets the eye in, but nobody.
            for (const Opening& opening : _openings) {
                if (opening.kind != Kind::ShopWindow || !skin.Meets(opening)) continue;
                ShopWindowFromWithout(skin.Below(opening.volume), skin.SizeOf(opening.volume), style.trim);
                // Cut after MakeSolid and before MakeOccluders: the pane still blocks the way but
                // not the view.
                skin.Cut(opening.volume);
            }
            skin.MakeOccluders();
            if (skin.IsWall()) {
                FinishShellWall(skin, shell.Bounds(), style, _openings);
            } else {
                skin.Paint(style.roof, style.roofFinish);
            }
        }
    }
}

}  // namespace art
