#pragma once

#include <string_view>

#include <tiny_gltf.h>

#include "engine/animation/skeleton.h"
#include "engine/scene/properties.h"

namespace engine {

/// Checked access to a glTF binary that may come from anywhere. Whatever is wrong with it ends in a std::exception.
class GltfFile {
public:
    explicit GltfFile(std::string_view bytes);

    /// Its indices are unchecked: follow them with at().
    const tinygltf::Model& Content() const { return _content; }

    /// The node tree, in the game's space.
    const Skeleton& Nodes() const { return _skeleton; }

    /// Between the places of a node in Nodes() and in the file.
    const tinygltf::Node& SourceOf(std::size_t node) const { return _content.nodes[_sourceOfNode[node]]; }
    std::size_t NodeOf(int source) const;

    std::string_view ViewBytes(int view) const;

    /// The elements of an accessor as float, Vec2, Vec3, Vec4 or Mat4, all finite. A Vec4 may lack its w, which is 1.
    template <class Element>
    std::vector<Element> Read(int accessor) {
        std::vector<Element> elements(Count(accessor), Element(1));
        ReadFloats(accessor, reinterpret_cast<float*>(elements.data()), sizeof(Element));
        return elements;
    }

private:
    void AddNode(int source, std::size_t parent, std::size_t siblingIndex, int depth);
    std::size_t Count(int accessor);
    void ReadFloats(int accessor, float* target, std::size_t elementBytes) const;

    tinygltf::Model _content;
    Skeleton _skeleton;
    std::vector<int> _sourceOfNode;
    std::vector<int> _nodeOfSource;

    /// Accessors can be named again and again. This keeps a small file from asking for all the memory there is.
    std::size_t _elementBudget;
};

/// Throws std::runtime_error with `fault` unless `condition` holds.
void Require(bool condition, const char* fault);

/// For the `extras` of a node or an animation.
Properties ToProperties(const tinygltf::Value& value);

// From glTF's right-handed space to the game's.
inline Vec3 Mirrored(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
Quat MirroredRotation(Vec4 xyzw);
Mat4 Mirrored(const Mat4& matrix);

}  // namespace engine
