#pragma once

#include <functional>

#include "kit/picture.h"
#include "kit/shape.h"

namespace art {

/// The face of a sign, poster or board. It paints a canvas that is 100 units high and `width` wide.
struct Artwork {
    std::string key;  ///< Signs of the same key and size share their pixels.
    std::function<void(Painter& painter, float width)> paint;
};

/// All the signs of one site on one texture.
class SignAtlas {
public:
    /// A quad of `size` that faces +z and shows `artwork`. Its coordinates are pixels until Normalize().
    Shape Add(const Artwork& artwork, Vec2 size);
    /// The same, painted at so many pixels whatever its size, so that signs of many sizes can share them.
    Shape Add(const Artwork& artwork, Vec2 size, glm::ivec2 pixels);

    /// Both are for when the last sign is in.
    void Normalize(Mesh& mesh) const;
    std::shared_ptr<const Picture> ToTexture() const;

private:
    struct Cell {
        glm::ivec2 corner;
        Picture picture;
    };
    struct Row {
        int top, height, filled;
    };

    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<std::string, Cell> _cells;
    std::vector<Row> _rows;
    int _height = 0;
};

}  // namespace art
