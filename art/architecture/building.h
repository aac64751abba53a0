#pragma once

#include "architecture/builder.h"

namespace art {

enum class Side { North, East, South, West };

struct RoomStyle {
    Color floor = palette::kOak;
    Finish floorFinish = Finish::Planks;
    Color wall = palette::kCream;
    Color dado = palette::kMint;  ///< The wall below the rail.
    Color trim = palette::kOak;
    Color ceiling = palette::kWhite;
    float dadoHeight = 0.9f;
    float lampSpacing = 3.6f;  ///< 0 leaves the lamps out.
};

struct ShellStyle {
    Color wall = palette::kCream;
    Finish wallFinish = Finish::Matte;
    Color plinth = palette::kBrick;
    Color trim = palette::kWhite;
    Color roof = palette::kStone;
    Finish roofFinish = Finish::Tiles;
    float plinthHeight = 0.8f;
    float litShare = 0.45f;  ///< Of the windows, at night.
};

/// A box of a building, with the spots at which to furnish it. All are at the height of its floor.
class Space {
public:
    Space(Builder builder, const Volume& volume, bool isRoom)
        : _builder(std::move(builder)), _volume(volume), _isRoom(isRoom) {}

    const Volume& Bounds() const { return _volume; }
    Area Plan() const { return _volume.Plan(); }
    float Height() const { return _volume.Size().y; }

    /// With the world's x and z.
    Builder Floor() const { return At(0, 0); }
    Builder At(float x, float z, float yawDeg = 0) const { return _builder.At({x, _volume.min.y, z}, yawDeg); }

    /// With its back to a wall, at that x or z: inside a room, outside a shell.
    Builder Wall(Side side, float along) const;

    /// A band of trim all round a shell, such as a cornice. `height` is that of its underside.
    void Belt(float height, float thickness, Color color) const;

private:
    Builder _builder;
    Volume _volume;
    bool _isRoom;
};

/// Rooms seen from within, shells seen from without, and openings through both.
///
/// Rooms that touch are open to each other, and a wall is the gap between two that do not, at least 0.2 wide. Shells
/// that touch merge. Windows are clear from within and opaque from without, so interiors need not be drawn from afar;
/// shop windows are the exception.
class Building {
public:
    /// `outdoors` must stand at the world's origin.
    explicit Building(Builder outdoors) : _outdoors(std::move(outdoors)) {}

    Space Room(const std::string& name, const Volume& volume, const RoomStyle& style);
    Space Shell(const Volume& volume, const ShellStyle& style);

    /// Through one wall of `room` and whatever is built on its other side.
    void Door(const Space& room, Side side, float along, Vec2 size = {1.6f, 2.2f}, float sill = 0);
    void Window(const Space& room, Side side, float along, Vec2 size, float sill = 0.95f);
    /// `count` windows spread evenly between two values of x or z.
    void Windows(const Space& room, Side side, Vec2 span, int count, Vec2 size, float sill = 0.95f);
    /// A window clear from both sides, as a shop's, which shows the room to the street. It must be in a shell's wall.
    void ShopWindow(const Space& room, Side side, float along, Vec2 size, float sill = 0.95f);
    void ShopWindows(const Space& room, Side side, Vec2 span, int count, Vec2 size, float sill = 0.95f);
    /// A hole for stairs. `volume` reaches from a ceiling to the floor or roof above it.
    void Shaft(const Volume& volume);

    /// Makes the surfaces, colliders and occluders. Call it once, last.
    void Build() const;

    struct Opening {
        enum class Kind { Door, Window, ShopWindow, Shaft };

        Kind kind;
        int axis;
        Volume volume;  ///< Reaches through the wall, with its middle inside it.
    };

private:
    void Pierce(Opening::Kind kind, const Space& room, Side side, float along, Vec2 size, float sill);

    Builder _outdoors;
    std::vector<std::pair<Space, RoomStyle>> _rooms;
    std::vector<std::pair<Space, ShellStyle>> _shells;
    std::vector<Opening> _openings;
};

}  // namespace art
