#pragma once

#include "kit/shape.h"

// The last steps of a recipe: shading, the far level, and what makes a node solid.
namespace art {

struct Occlusion {
    float reach = 0.3f;      ///< Metres. Anything farther away casts no shade.
    float strength = 0.45f;  ///< How much darker a fully enclosed vertex gets.
    int rays = 16;
    /// Whether a vertex sunk inside another piece is shaded by it. On coarse limbs that shade spreads too far.
    bool shadesBuried = true;
};

/// Darkens the vertex colours of `mesh` where `surroundings`, which normally include it, hide the sky.
void BakeOcclusion(Mesh& mesh, const Mesh& surroundings, const Occlusion& occlusion = {});
/// The same for every lit surface of a model at rest, shaded by its active opaque ones.
void BakeOcclusion(Model& model, const Occlusion& occlusion = {});

/// About `share` of the triangles, or more where the outline would move by over `tolerance` of the mesh's size.
Shape Simplify(const Mesh& mesh, float share = 0.25f, float tolerance = 0.04f);
/// Gives every node that is worth it simplified `farSurfaces`. Call it last.
void AddFarLevel(Model& model, float share = 0.25f, float tolerance = 0.04f);

/// Appends to the node's surface of that material, and marks the node as skinned if the mesh has weights.
void AddMesh(Node& node, int material, const Mesh& mesh);

void AddBoxCollider(Node& node, Vec3 center, Vec3 size, bool trigger = false);
void AddSphereCollider(Node& node, Vec3 center, float radius, bool trigger = false);

struct BodySettings {
    float mass = 1;
    bool kinematic = false;
    bool gravity = true;
    float drag = 0;
    float angularDrag = 0.05f;
    std::string freeze = "none";  ///< "all", "position" or "rotation".
};

void AddRigidBody(Node& node, const BodySettings& settings = {});

}  // namespace art
