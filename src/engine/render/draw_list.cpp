/*
 * Sorts the world's renderers into lists of surfaces for one view. Gather empties the lists and
 * prepares the occlusion test, then Add drops what cannot be seen, picks a level of detail and
 * files each mesh part by its material. Sending textures is limited by a budget of pixels that is
 * set anew for each gathering, and renderers that must wait for it are left out. The lists hold
 * plain pointers into the world, so they are good only while its renderers, meshes and materials
 * stay put.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Both are fractions of the screen's height.
constexpr float kSmallestDrawn = 0.008f;
constexpr float kLargestFarMesh = 0.17f;

bool IsSilhouetted(const Material* material) {
    return material && (material->shader == Shader::SilhouetteLit || material->shader == Shader::SilhouetteToon);
}

const Material& MaterialOf(const Renderer& renderer, const MeshPart& part) {
    // Static, because surfaces keep a pointer to it. It stands in for a slot that is out of range
    // or empty.
    static const Material kPlain;
    const auto& materials = renderer.Materials();
    return part.materialSlot < materials.size() && materials[part.materialSlot] ? *materials[part.materialSlot]
                                                                                : kPlain;
}

}  // namespace

void DrawList::Gather(const View& view, const RenderWorld& world, long pixelsToSend) {
    _pixelsToSend = pixelsToSend;
    for (auto* list : {&opaque, &silhouetted, &worn, &seeThrough}) list->clear();
    movable.clear();
    _occlusion.Fill(view, world.occluders);
    for (const Renderer* renderer : world.renderers) Add(view, *renderer);

    // Stable, so that the parts of a figure stay together and it is skinned once.
    std::ranges::stable_sort(opaque, std::less(), &Surface::order);
    // Blending needs the farthest first, while the opaque go nearest first so that they hide what
    // comes later. The order is the distance from the eye to the farthest corner of the bounds.
    std::ranges::stable_sort(seeThrough, std::greater(), &Surface::order);
    // Comes after the sorting, so that the worn surfaces keep the sorted order.
    SetWornApart();
}

void DrawList::Add(const View& view, const Renderer& renderer) {
    const Bounds bounds = renderer.PosedBounds();
    if (renderer.IsSkipped() || !view.Sees(bounds, renderer.Owner().Layer())) return;
    const float screenFraction = view.ScreenFraction(bounds);
    if (screenFraction < kSmallestDrawn) return;
    // Silhouetted renderers stay in the list even when something hides them.
    if (_occlusion.Hides(bounds) && !IsSilhouetted(renderer.FirstMaterial().get())) return;

    // The size at rest picks the level, so that it does not flicker with the pose.
    const MeshLevels& levels = renderer.Meshes();
    // The size in the present pose is a cheap first test that spares most large objects the
    // second. Sizes of 0.3 posed and 0.15 at rest count as far, but 0.4 and 0.15 do not.
    const bool isFar =
        screenFraction < 2 * kLargestFarMesh && view.ScreenFraction(renderer.WorldBounds()) < kLargestFarMesh;
    const Mesh& mesh = levels.far && (isFar || renderer.isLowQuality) ? *levels.far : *levels.near;
    // Leaves out the renderer as a whole, so that it does not appear with some of its parts
    // missing.
    if (!SendTextures(renderer, mesh)) return;
    if (!renderer.Owner().IsStatic()) movable.push_back(&renderer);

    // Going by the farthest corner puts a room after its furniture, and the ground after all that stands on it.
    const float order = glm::length(glm::max(view.eye - bounds.min, bounds.max - view.eye));
    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    for (const MeshPart& part : mesh.Parts()) {
        const Material& material = MaterialOf(renderer, part);
        // Blending is asked first, so a see-through material goes to that list even if its shader
        // is a silhouetted one.
        auto& list = material.alpha == Material::Alpha::Blend ? seeThrough
                     : IsSilhouetted(&material)               ? silhouetted
                                                              : opaque;
        list.push_back({&renderer, skinned, &mesh, &part, &material, order});
    }
}

bool DrawList::SendTextures(const Renderer& renderer, const Mesh& mesh) {
    for (const MeshPart& part : mesh.Parts()) {
        const Texture* texture = MaterialOf(renderer, part).DrawnTexture();
        if (!texture || texture->IsSent()) continue;
        // Tested before sending and not against the texture's size, so one larger than the whole
        // budget still gets through. With 1000 left, a texture of 4000 pixels is sent, and the
        // next must wait for a later call.
        if (_pixelsToSend <= 0) return false;
        texture->Send();
        _pixelsToSend -= texture->PixelCount();
    }
    return true;
}

void DrawList::SetWornApart() {
    const auto isWorn = [this](const Surface& surface) {
        return !surface.renderer->Owner().IsStatic() && std::ranges::any_of(silhouetted, [&](const Surface& wearer) {
            return wearer.skinned && surface.renderer->Owner().IsWithin(wearer.skinned->Figure());
        });
    };
    // Copying and erasing ask the same question, whose answer depends on the silhouetted list and
    // not on the one being changed, so no surface is lost or doubled.
    std::ranges::copy_if(opaque, std::back_inserter(worn), isWorn);
    if (!worn.empty()) std::erase_if(opaque, isWorn);
}

// Takes the near meshes without any culling, sorting or sending of textures, so the order is 0
// throughout.
std::vector<Surface> EverySurface(const RenderWorld& world) {
    std::vector<Surface> surfaces;
    for (const Renderer* renderer : world.renderers) {
        const Mesh& mesh = *renderer->Meshes().near;
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer);
        for (const MeshPart& part : mesh.Parts()) {
            surfaces.push_back({renderer, skinned, &mesh, &part, &MaterialOf(*renderer, part), 0});
        }
    }
    return surfaces;
}

}  // namespace engine
