#pragma once

#include <map>
#include <optional>

#include "engine/render/sprite_batch.h"
#include "engine/render/view.h"
#include "engine/scene/fwd.h"

namespace engine {

class Renderer;

/// A soft shadow on the floor beneath every figure, and beneath everything else that has a rigid body.
class BlobShadows {
public:
    void Draw(const View& view, std::span<const Renderer* const> candidates, SpriteBatch& sprites, DrawStats& stats);

private:
    struct Floor {
        Vec3 point;
        Vec3 normal;
    };

    struct Caster {
        const Renderer* shape = nullptr;  ///< Its largest renderer in this frame.
        Vec3 probedFrom{kInfinity};
        std::optional<Floor> floor;
    };

    void ChooseCasters(const View& view, std::span<const Renderer* const> candidates);
    static void Probe(const SceneObject& object, Caster& caster);
    static void AddShadow(const View& view, const Renderer& shape, const Floor& floor, SpriteBatch& sprites);

    std::map<ObjectHandle, Caster> _casters;  ///< Kept between frames, so that what stands still is probed once.
};

}  // namespace engine
