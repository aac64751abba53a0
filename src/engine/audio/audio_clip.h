#pragma once

#include <memory>
#include <string>

namespace engine {

/// A sound or a piece of music, kept as its Ogg Vorbis bytes. Load one with `Assets().Load<AudioClip>(path)`.
class AudioClip {
public:
    /// Called `name`, or else after its TITLE comment. Throws std::runtime_error unless `bytes` are one whole,
    /// undamaged stream with a name, so this also vets what was downloaded.
    static std::shared_ptr<const AudioClip> FromOgg(std::string bytes, std::string name = {});

    const std::string& Name() const { return _name; }
    float LengthSec() const { return _lengthSec; }
    const std::string& OggBytes() const { return _bytes; }

private:
    AudioClip() = default;

    std::string _name;
    std::string _bytes;
    float _lengthSec = 0;
};

}  // namespace engine
