#pragma once

#include "kit/shape.h"

// Skeletons, and the weights that tie shapes to them. Every position and rotation here is in the model's space.
namespace art {

/// Returns the new node. `rotation` is how its axes lie at rest, whatever those of its parent.
int AddBone(Model& model, std::string name, int parent, Vec3 position, Quat rotation = {1, 0, 0, 0});

/// One bone at each point of `path`, each the child of the one before, called `name` + 1, 2, 3...
std::vector<int> AddChain(Model& model, const std::string& name, int parent, const std::vector<Vec3>& path);

Vec3 RestPosition(const Model& model, int node);
Quat RestRotation(const Model& model, int node);

/// Gives each vertex to the bone of `chain` that it lies along, fading from one to the next over `blend` metres on
/// either side of their joint. The first bone also takes all before it, and the last all beyond it.
Shape BindChain(Shape shape, const Model& model, const std::vector<int>& chain, float blend);

}  // namespace art
