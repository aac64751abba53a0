#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace engine {

/// What an emitter sends out. A template sets these by the same names. Lengths are in the object's space, so an
/// effect grows with its object. Each Vec2 is a range to draw from.
struct ParticleStyle {
    enum class Shape { Puff, Star };

    Shape shape = Shape::Puff;  ///< `puff` or `star`.
    int burst = 0;              ///< How many appear at once when it starts to play.
    float ratePerSec = 0;       ///< How many more keep appearing.
    Vec2 lifeSec{1};
    float radius = 0;  ///< Of the ball they start in.
    Vec2 speed{1};
    float spreadDeg = 180;  ///< The widest angle between their way and +y.
    float dragPerSec = 0;
    float gravity = 0;  ///< Negative for what rises.
    Vec2 size{0.2f};
    float growth = 1;                                      ///< The size at the end of life, as a multiple of the first.
    float glow = 0;                                        ///< 0 covers what lies behind, and 1 only adds light to it.
    std::vector<Color> colors{kWhite, Color(1, 1, 1, 0)};  ///< Evenly spread over a life.
};

/// A purely visual spray of sprites, on game time. It plays for as long as it is running.
class ParticleEmitter final : public Script {
public:
    struct Particle {
        Vec3 position;  ///< In the object's space.
        Vec3 velocity;
        float size;
        float angle;
        float lifeSec;
        float age = 0;  ///< From 0 to 1.
    };

    ParticleStyle style;

    const std::vector<Particle>& Particles() const { return _particles; }
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const { return particle.size * glm::mix(1.0f, style.growth, particle.age); }

    void Load(const Properties& settings) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Emit();

    std::vector<Particle> _particles;
    RandomSource _random{Handle<Component>(this).Serial()};
    float _owed = 0;  ///< Particles due but not yet emitted.
};

}  // namespace engine
