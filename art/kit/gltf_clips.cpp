/*
 * Turns clips into glTF animations on top of a skeleton's nodes. Each clip gets its own encoder,
 * which writes one channel for a bone's rotations and one for its positions, both mirrored into
 * the file's handedness. Samples are spread evenly over the clip's length, so channels with
 * equally many samples share one list of times. Invalid clips end in an exception that names them.
 */
#include <algorithm>
#include <stdexcept>

#include "kit/gltf.h"
#include "kit/gltf_document.h"

namespace art {
namespace {

class AnimationEncoder {
public:
    AnimationEncoder(gltf::Document& document, const Clip& clip) : _document(document), _clip(clip) {}

    tinygltf::Animation Encode() {
        _animation.name = _clip.name;
        _animation.extras = tinygltf::Value(tinygltf::Value::Object{{"loop", tinygltf::Value(_clip.loops)}});
        for (const auto& [node, track] : _clip.tracks) {
            // Track numbers are indices into the skeleton's nodes, which the document keeps in
            // order. Node 0 is the root and may not be animated.
            if (node <= 0 || node >= std::ssize(_document.File().nodes)) Fail("has a track for no bone");
            AddRotations(node, track.rotations);
            AddPositions(node, track.positions);
        }
        // Tracks without samples add no channel, so a clip can have tracks and still be empty.
        if (_animation.channels.empty() || _clip.lengthSec <= 0) Fail("is empty");
        return std::move(_animation);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::invalid_argument("the clip " + _clip.name + " " + what);
    }

    void AddRotations(int node, const std::vector<Quat>& rotations) {
        std::vector<Vec4> samples;
        for (const Quat& rotation : rotations) {
            // Of a rotation's two quaternions, the one nearer the last makes blending take the short way.
            const Vec4 sample = gltf::Mirrored(rotation);
            // The comparison is with the last stored sample, sign included, so one flip carries on
            // through those that follow. Negating all four numbers leaves the rotation itself
            // unchanged.
            samples.push_back(!samples.empty() && glm::dot(samples.back(), sample) < 0 ? -sample : sample);
        }
        AddChannel(node, "rotation", TINYGLTF_TYPE_VEC4, std::move(samples));
    }

    void AddPositions(int node, std::vector<Vec3> positions) {
        for (Vec3& position : positions) position = gltf::Mirrored(position);
        AddChannel(node, "translation", TINYGLTF_TYPE_VEC3, std::move(positions));
    }

    template <typename Sample>
    void AddChannel(int node, const char* path, int type, std::vector<Sample> samples) {
        if (samples.empty()) return;
        const Sample first = samples.front();
        // This has to precede the count below, because a value that is not a number never equals
        // itself.
        if (std::ranges::any_of(samples, [](Sample sample) { return glm::any(glm::isnan(sample)); })) {
            Fail("has a sample that is not a number");
        }
        // A still bone keeps both ends, which carry the clip's length.
        if (std::ranges::count(samples, first) == std::ssize(samples)) samples = {first, first};

        tinygltf::AnimationChannel& channel = _animation.channels.emplace_back();
        // Read before the sampler is appended, the size is the index the new one will have.
        channel.sampler = static_cast<int>(_animation.samplers.size());
        channel.target_node = node;
        channel.target_path = path;
        tinygltf::AnimationSampler& sampler = _animation.samplers.emplace_back();
        sampler.input = Times(samples.size());
        sampler.output = _document.AddAccessor(samples, TINYGLTF_COMPONENT_TYPE_FLOAT, type);
    }

    int Times(std::size_t count) {
        const auto [entry, isNew] = _timesByCount.try_emplace(count);
        if (isNew) {
            std::vector<float> times(count);
            // Five samples in a clip of 2 s fall at 0, 0.5, 1, 1.5 and 2.
            for (std::size_t i = 0; i < count; ++i) times[i] = _clip.lengthSec * (i / (count - 1.0f));
            entry->second = _document.AddAccessor(times, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR);
            // glTF requires the bounds of an animation's times. `back()` is the accessor just
            // added, so nothing may be added in between.
            _document.File().accessors.back().minValues = {times.front()};
            _document.File().accessors.back().maxValues = {times.back()};
        }
        return entry->second;
    }

    gltf::Document& _document;
    const Clip& _clip;
    tinygltf::Animation _animation;
    // Valid for one clip only, since equal counts mean different times once the lengths differ.
    std::map<std::size_t, int> _timesByCount;
};

}  // namespace

std::vector<std::uint8_t> EncodeClips(const Model& skeleton, std::span<const Clip> clips) {
    gltf::Document document(skeleton);
    for (const Clip& clip : clips) document.File().animations.push_back(AnimationEncoder(document, clip).Encode());
    return document.Encode();
}

}  // namespace art
