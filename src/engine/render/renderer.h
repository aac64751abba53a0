#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Rig;

/// Shows a mesh while it is running. SetEnabled hides and shows it.
class Renderer : public Component {
public:
    /// One for each slot, and this renderer's own: change them in place. An empty slot is drawn plain white.
    const std::vector<MaterialPtr>& Materials() const { return _materials; }

    /// That of the first slot, or null.
    MaterialPtr FirstMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }

    /// Takes these very materials, so that a list kept from Materials() can be put back.
    void SetMaterials(std::vector<MaterialPtr> materials) { _materials = std::move(materials); }

    /// Puts a copy of `material` into one slot, or into each. Null empties the slot.
    void SetMaterial(std::size_t slot, const std::shared_ptr<const Material>& material);
    void SetAllMaterials(const std::shared_ptr<const Material>& material);

    /// Around the mesh at rest, in the object's space and in the world.
    virtual const Bounds& LocalBounds() const { return _meshes.near->LocalBounds(); }
    const Bounds& WorldBounds() const;

    /// Around the mesh as it is posed now, in the world.
    virtual Bounds PosedBounds() const { return WorldBounds(); }

    /// Whether it was within the main camera's view and cull distance at the end of the last frame, behind a wall or
    /// not. Kept up for skinned meshes and for renderers that have a listener.
    bool IsVisible() const { return _visible; }

    /// Calls `listener` with each change of IsVisible, whether or not frames are drawn.
    void AddVisibilityListener(std::function<void(bool visible)> listener);

    /// Leaves it out of the picture without disabling it. This is for camera rigs; the game hides things by SetEnabled.
    void SetSkipped(bool skipped) { _skipped = skipped; }
    bool IsSkipped() const { return _skipped; }

    const MeshLevels& Meshes() const { return _meshes; }

    /// Shows the coarse mesh however near it is, and casts no shadow.
    bool isLowQuality = false;

    /// Takes `material`: the path of a .material file for every slot.
    void Load(const Properties& settings) override;

protected:
    Renderer(MeshLevels meshes, const std::vector<Material>& materials);

    void OnEnable() override;
    void OnDisable() override;

    /// Has IsVisible kept up from now on.
    void Watch();

private:
    friend class RenderWorld;

    void SetVisible(bool visible);

    MeshLevels _meshes;
    std::vector<MaterialPtr> _materials;
    std::vector<std::function<void(bool)>> _listeners;
    mutable Bounds _worldBounds;
    mutable std::uint32_t _boundsRevision = 0;
    bool _watched = false;
    bool _visible = false;
    bool _skipped = false;
};

class MeshRenderer final : public Renderer {
public:
    MeshRenderer(MeshLevels meshes, const std::vector<Material>& materials) : Renderer(std::move(meshes), materials) {}
};

/// A mesh that follows the bones of the Rig on or above its object.
class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer(MeshLevels meshes, const std::vector<Material>& materials, std::shared_ptr<const Skin> skin)
        : Renderer(std::move(meshes), materials), _skin(std::move(skin)) {}

    const Bounds& LocalBounds() const override { return _skin->restBounds; }
    Bounds PosedBounds() const override;

    /// The root object of the model that this belongs to.
    SceneObject& Figure() const;

    /// For each joint, the matrix from the mesh to the world.
    void GetJointMatrices(std::vector<Mat4>& matrices) const;

    /// The near mesh as it is posed now, in the world: for each joint, the vertices that it moves most.
    std::vector<std::vector<Vec3>> PosedParts() const;

private:
    void OnCreate() override;
    const Mat4& JointToWorld(const Skin::Joint& joint) const;

    std::shared_ptr<const Skin> _skin;
    Handle<Rig> _rig;
};

}  // namespace engine
