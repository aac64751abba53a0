/*
 * Adds nodes and materials to a Model and looks them up by index or name.
 */
#include "kit/model.h"

#include <stdexcept>

namespace art {

int Model::Add(Node node) {
    nodes.push_back(std::move(node));
    return static_cast<int>(nodes.size()) - 1;
}

int Model::Add(Material material) {
    materials.push_back(std::move(material));
    return static_cast<int>(materials.size()) - 1;
}

int Model::Find(std::string_view name) const {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].name == name) return static_cast<int>(i);
    }
    throw std::out_of_range("the model has no node called " + std::string(name));
}

Mat4 Model::RestMatrix(int node) const {
    Mat4 matrix(1);
    // Stops before node 0, so the root's own pose is left out. It ends because parents always come
    // earlier.
    for (int i = node; i > 0; i = nodes[i].parent) matrix = nodes[i].pose.Matrix() * matrix;
    return matrix;
}

}  // namespace art
