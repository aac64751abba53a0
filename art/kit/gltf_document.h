#pragma once

#include <span>

#include <tiny_gltf.h>

#include "kit/model.h"

// What the encoders of models and of clips share. Private to the kit.
namespace art::gltf {

/// From the game's left-handed space to the file's right-handed one.
inline Vec3 Mirrored(Vec3 point) { return {-point.x, point.y, point.z}; }
Mat4 Mirrored(const Mat4& matrix);

/// As x, y, z, w.
Vec4 Mirrored(Quat rotation);

/// A file under construction, with all its data in one buffer.
class Document {
public:
    /// Starts with the nodes of `model`, at the same indices: their names, poses and roles.
    explicit Document(const Model& model);

    tinygltf::Model& File() { return _file; }

    /// Both return the new index. `target` is 0 for data that holds neither vertices nor indices.
    int AddView(std::span<const std::byte> bytes, int target = 0);
    template <typename Element>
    int AddAccessor(const std::vector<Element>& elements, int componentType, int type, int target = 0) {
        return AddAccessor(AddView(std::as_bytes(std::span(elements)), target), elements.size(), componentType, type);
    }

    void SetExtra(int node, const std::string& key, tinygltf::Value value);

    std::vector<std::uint8_t> Encode();

private:
    int AddAccessor(int view, std::size_t count, int componentType, int type);

    tinygltf::Model _file;
    std::vector<tinygltf::Value::Object> _extras;  ///< By node.
    std::vector<unsigned char> _data;
};

}  // namespace art::gltf
