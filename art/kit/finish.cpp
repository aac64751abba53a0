/*
 * Adds the last touches to shapes: shade baked into vertex colours, a coarser copy of the
 * surfaces, and descriptions of colliders and bodies. Shading casts rays from each vertex over the
 * half sphere round its normal and darkens it by how near they hit. It multiplies the colours in
 * place, so a second pass darkens them again. The far level is built from the surfaces as they
 * stand and is not shaded itself, so shading has to come first.
 */
#include "kit/finish.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <meshoptimizer.h>

#include "kit/rays.h"

namespace art {
namespace {

/// Shade leans towards violet, which keeps warm colours from turning muddy.
constexpr Color kShadeLoss{1, 1, 0.85f, 0};
constexpr std::size_t kLeastIndicesToSimplify = 3 * 60;

/// A spiral over the half sphere round +z, denser towards its top as light is.
std::vector<Vec3> SkyDirections(int count) {
    constexpr float kGoldenAngle = 2.399963f;
    std::vector<Vec3> directions;
    for (int i = 0; i < count; ++i) {
        // The square root spreads the points evenly over a disc, which on the half sphere favours
        // the top, so `Shade` can count all rays alike. The factor 0.96 keeps them off the
        // horizon: z stays at 0.28 or more.
        const float spread = std::sqrt((i + 0.5f) / count) * 0.96f;
        directions.push_back(
            {spread * std::cos(i * kGoldenAngle), spread * std::sin(i * kGoldenAngle), std::sqrt(1 - spread * spread)});
    }
    return directions;
}

void Shade(Mesh& mesh, const Mat4& toTarget, const RayTarget& target, const Occlusion& occlusion) {
    const std::vector<Vec3> sky = SkyDirections(occlusion.rays);
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 normal = glm::normalize(Vec3(toTarget * Vec4(vertex.normal, 0)));
        // Starting slightly off the surface, 9 mm for a reach of 0.3, keeps rays from hitting the
        // very triangles the vertex belongs to.
        const Vec3 origin = Vec3(toTarget * Vec4(vertex.position, 1)) + normal * occlusion.reach * 0.03f;
        const Quat toNormal(Vec3(0, 0, 1), normal);
        float hidden = 0;
        for (const Vec3 direction : sky) {
            const Vec3 ray = toNormal * direction;
            const auto hit = target.Cast(origin, ray, occlusion.reach);
            // A hit normal that points along the ray means the ray struck a surface from behind,
            // as it does from inside a piece.
            if (hit && (occlusion.shadesBuried || glm::dot(hit->normal, ray) < 0)) {
                hidden += 1 - hit->distance / occlusion.reach;
            }
        }
        // If the hits add up to 8 of 16 rays at a strength of 0.45, the loss is 0.225: red and
        // green keep 0.775 of their value, blue about 0.81. Alpha has no loss.
        vertex.color *= 1.0f - kShadeLoss * (occlusion.strength * hidden / occlusion.rays);
    }
}

std::string Json(Vec3 v) { return fmt::format("[{:.4f}, {:.4f}, {:.4f}]", v.x, v.y, v.z); }

}  // namespace

void BakeOcclusion(Mesh& mesh, const Mesh& surroundings, const Occlusion& occlusion) {
    Shade(mesh, Mat4(1), RayTarget(surroundings), occlusion);
}

void BakeOcclusion(Model& model, const Occlusion& occlusion) {
    std::vector<Mat4> toModel;
    Shape solid;
    for (const Node& node : model.nodes) {
        // The size before the push is this node's index. Skinned meshes are taken to be in model
        // space already, so they get no matrix of their own.
        toModel.push_back(node.skinned ? Mat4(1) : model.RestMatrix(static_cast<int>(toModel.size())));
        for (const Surface& surface : node.surfaces) {
            const bool opaque = model.materials[surface.material].alpha == Material::Alpha::Opaque;
            if (node.active && opaque) solid += Shape{surface.mesh}.Transform(toModel.back());
        }
    }
    // All casters are gathered before any vertex is shaded, so a node is also shaded by those that
    // come after it.
    const RayTarget target(std::move(solid));
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        for (Surface& surface : model.nodes[i].surfaces) {
            if (!model.materials[surface.material].unlit) Shade(surface.mesh, toModel[i], target, occlusion);
        }
    }
}

Shape Simplify(const Mesh& mesh, float share, float tolerance) {
    if (mesh.indices.size() < kLeastIndicesToSimplify) return {mesh};
    Mesh coarse = mesh;
    const std::size_t triangleCount = mesh.indices.size() / 3;
    // Rounded down to whole triangles: a quarter of 1001 is 250, or 750 indices.
    const auto wanted = static_cast<std::size_t>(triangleCount * share) * 3;
    // The simplifier may need room for as many indices as it is given, so `coarse` starts as a
    // full copy and is cut to the count returned.
    coarse.indices.resize(meshopt_simplify(coarse.indices.data(), mesh.indices.data(), mesh.indices.size(),
                                           &mesh.vertices[0].position.x, mesh.vertices.size(), sizeof(Vertex), wanted,
                                           tolerance, 0, nullptr));
    // A mesh simplified down to nothing would vanish from the far level, so the original stands
    // in.
    return coarse.indices.empty() ? Shape{mesh} : Weld(coarse);
}

void AddFarLevel(Model& model, float share, float tolerance) {
    for (Node& node : model.nodes) {
        std::vector<Surface> coarse;
        std::size_t before = 0, after = 0;
        for (const Surface& surface : node.surfaces) {
            coarse.push_back({surface.material, Simplify(surface.mesh, share, tolerance)});
            before += surface.mesh.indices.size();
            after += coarse.back().mesh.indices.size();
        }
        // The saving is judged over the whole node. From 3000 indices, 2300 are kept as a far
        // level, while 2500 are not worth a second copy.
        if (after < before * 0.8f) node.farSurfaces = std::move(coarse);
    }
}

void AddMesh(Node& node, int material, const Mesh& mesh) {
    if (mesh.indices.empty()) return;
    // The first vertex speaks for the whole mesh, and the mark is never taken back.
    node.skinned |= mesh.vertices.front().weights != Vec4(0);
    const auto surface = std::ranges::find(node.surfaces, material, &Surface::material);
    if (surface == node.surfaces.end()) {
        node.surfaces.push_back({material, mesh});
    } else {
        surface->mesh = Shape{std::move(surface->mesh)} + mesh;
    }
}

void AddBoxCollider(Node& node, Vec3 center, Vec3 size, bool trigger) {
    node.components.emplace_back("BoxCollider", fmt::format(R"({{"center": {}, "size": {}, "trigger": {}}})",
                                                            Json(center), Json(size), trigger));
}

void AddSphereCollider(Node& node, Vec3 center, float radius, bool trigger) {
    node.components.emplace_back("SphereCollider", fmt::format(R"({{"center": {}, "radius": {}, "trigger": {}}})",
                                                               Json(center), radius, trigger));
}

void AddRigidBody(Node& node, const BodySettings& settings) {
    node.components.emplace_back(
        "RigidBody",
        fmt::format(R"({{"mass": {}, "kinematic": {}, "gravity": {}, "drag": {}, "angularDrag": {}, "freeze": "{}"}})",
                    settings.mass, settings.kinematic, settings.gravity, settings.drag, settings.angularDrag,
                    settings.freeze));
}

}  // namespace art
