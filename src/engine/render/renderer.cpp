/*
 * Holds what a mesh needs to be drawn: its own material copies, its bounds and its visibility.
 * Enabling lists it in the render world. Watching is separate: the render world reports to watched
 * renderers through SetVisible, which passes changes on to listeners. The skinned kind takes its
 * pose from the Rig's nodes.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/animation/rig.h"
#include "engine/assets/asset_library.h"
#include "engine/render/render_world.h"
#include "engine/scene/properties.h"
#include "engine/scene/scene_object.h"

namespace engine {

Renderer::Renderer(MeshLevels meshes, const std::vector<Material>& materials) : _meshes(std::move(meshes)) {
    // Copied, so that changing one renderer's material leaves the others alone.
    for (const Material& material : materials) _materials.push_back(std::make_shared<Material>(material));
}

void Renderer::SetMaterial(std::size_t slot, const std::shared_ptr<const Material>& material) {
    const MaterialPtr before =
        std::exchange(_materials.at(slot), material ? std::make_shared<Material>(*material) : nullptr);
    if (before && material && material->coats && !material->texture) {
        // A coat without a texture keeps the one beneath it. Over another coat it takes what that
        // one covered: brick, then a first coat, then a second still leaves brick as `covered`.
        _materials[slot]->covered = before->coats ? before->covered : before->texture;
    }
}

void Renderer::SetAllMaterials(const std::shared_ptr<const Material>& material) {
    for (std::size_t slot = 0; slot < _materials.size(); ++slot) SetMaterial(slot, material);
}

const Bounds& Renderer::WorldBounds() const {
    // The box is worked out again only after the object has moved, which relies on LocalBounds
    // staying the same.
    if (const std::uint32_t revision = Owner().TransformRevision(); revision != _boundsRevision) {
        _boundsRevision = revision;
        _worldBounds = LocalBounds().Transformed(Owner().WorldMatrix());
    }
    return _worldBounds;
}

void Renderer::AddVisibilityListener(std::function<void(bool)> listener) {
    // The listener hears of changes from now on, and is not told the present state.
    _listeners.push_back(std::move(listener));
    Watch();
}

void Renderer::Load(const Properties& settings) {
    if (const Properties& path = settings["material"]) SetAllMaterials(Assets().Load<Material>(path.As<std::string>()));
}

void Renderer::OnEnable() { Rendering().renderers.Add(*this); }

void Renderer::OnDisable() { Rendering().renderers.Remove(*this); }

void Renderer::Watch() {
    // Enters the render world's list once, however many listeners are added.
    if (!std::exchange(_watched, true)) Rendering().Watch(*this);
}

void Renderer::SetVisible(bool visible) {
    if (std::exchange(_visible, visible) == visible) return;
    // Goes through a copy, since a listener may add others. One may also destroy this renderer,
    // hence the check before each call.
    for (const auto& listener : std::vector(_listeners)) {
        if (IsAlive()) RunGuarded([&] { listener(visible); });
    }
}

void SkinnedMeshRenderer::OnCreate() {
    _rig = Owner().GetComponentInParent<Rig>();
    Watch();
}

SceneObject& SkinnedMeshRenderer::Figure() const { return _rig ? _rig->Owner() : Owner(); }

const Mat4& SkinnedMeshRenderer::JointToWorld(const Skin::Joint& joint) const {
    const SceneObject* bone = _rig ? _rig->Node(joint.node) : nullptr;
    // A joint without a rig or a node follows the renderer's own object.
    return (bone ? *bone : Owner()).WorldMatrix();
}

Bounds SkinnedMeshRenderer::PosedBounds() const {
    Bounds bounds = Bounds::Empty();
    for (const Skin::Joint& joint : _skin->joints) {
        // Joints with an empty reach add nothing. If all are empty, so is the result.
        if (!joint.reach.IsEmpty()) bounds.Include(joint.reach.Transformed(JointToWorld(joint)));
    }
    return bounds;
}

void SkinnedMeshRenderer::GetJointMatrices(std::vector<Mat4>& matrices) const {
    matrices.clear();
    // Applied from right to left: mesh to joint at rest, then joint to world as posed. The order
    // is that of the skin's joints, so indices match.
    for (const Skin::Joint& joint : _skin->joints) matrices.push_back(JointToWorld(joint) * joint.meshToJoint);
}

std::vector<std::vector<Vec3>> SkinnedMeshRenderer::PosedParts() const {
    std::vector<Mat4> joints;
    GetJointMatrices(joints);
    // The joint matrices already lead to the world, so the object's own matrix is not applied
    // again.
    return Meshes().near->BentByJoint(joints);
}

}  // namespace engine
