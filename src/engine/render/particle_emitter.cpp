/*
 * Simulates a spray of particles in the object's space while the emitter is enabled. Load fills
 * the style and sets the burst as a debt, which LateUpdate pays through Emit before it moves, ages
 * and drops particles.
 */
#include "engine/render/particle_emitter.h"

#include <cmath>

#include "engine/render/render_world.h"
#include "engine/scene/properties.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace engine {

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    // Needs at least one colour. With three, an age of 0.75 gives place 1.5, halfway between the
    // second and the third. The `min` below keeps an age of exactly 1 inside the list.
    const std::size_t last = style.colors.size() - 1;
    const float place = particle.age * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    return glm::mix(style.colors[before], style.colors[std::min(before + 1, last)], glm::fract(place));
}

void ParticleEmitter::Load(const Properties& settings) {
    // Any other word also gives a puff.
    style.shape = settings.Get("shape", "puff") == "star" ? ParticleStyle::Shape::Star : ParticleStyle::Shape::Puff;
    style.burst = settings.Get("burst", style.burst);
    style.ratePerSec = settings.Get("ratePerSec", style.ratePerSec);
    style.lifeSec = settings.Get("lifeSec", style.lifeSec);
    style.radius = settings.Get("radius", style.radius);
    style.speed = settings.Get("speed", style.speed);
    style.spreadDeg = settings.Get("spreadDeg", style.spreadDeg);
    style.dragPerSec = settings.Get("dragPerSec", style.dragPerSec);
    style.gravity = settings.Get("gravity", style.gravity);
    style.size = settings.Get("size", style.size);
    style.growth = settings.Get("growth", style.growth);
    style.glow = settings.Get("glow", style.glow);

    // Gathered apart, so that a missing or empty list leaves the former colours and ColorOf has
    // something to read.
    std::vector<Color> colors;
    for (const Properties& color : settings["colors"].Items()) colors.push_back(color.As<Color>());
    if (!colors.empty()) style.colors = std::move(colors);

    _owed = static_cast<float>(style.burst);
}

void ParticleEmitter::OnEnable() { Rendering().emitters.Add(*this); }

void ParticleEmitter::OnDisable() { Rendering().emitters.Remove(*this); }

void ParticleEmitter::LateUpdate() {
    const float deltaSec = Time().DeltaSec();
    // The fraction left over is carried on: 50 per second at 0.016 s owes 0.8, then 1.6, which
    // emits one and keeps 0.6.
    for (_owed += style.ratePerSec * deltaSec; _owed >= 1; --_owed) Emit();

    // An exponential makes the drag the same for one long frame as for several short ones of equal
    // total.
    const float keptSpeed = std::exp(-style.dragPerSec * deltaSec);
    for (Particle& particle : _particles) {
        particle.velocity = particle.velocity * keptSpeed - kUp * (style.gravity * deltaSec);
        particle.position += particle.velocity * deltaSec;
        particle.age += deltaSec / particle.lifeSec;
    }
    // Written as a negation so that an age that is not a number, from 0 / 0 with a zero life, is
    // dropped too.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.age < 1); });
}

void ParticleEmitter::Emit() {
    const auto within = [this](Vec2 range) { return _random.Float(range.x, range.y); };
    // Draws the height on a unit sphere, where equal heights have equal areas. A spread of 180
    // gives -1 to 1, the whole sphere, and 0 gives straight up.
    const float rise = within({std::cos(glm::radians(style.spreadDeg)), 1});
    const float heading = within({0, 2 * kPi});
    const float reach = std::sqrt(1 - rise * rise);
    const Vec3 direction(reach * std::cos(heading), rise, reach * std::sin(heading));
    // Start and velocity share one direction, so particles fly straight out from the centre. The
    // draws happen in the order written, so reordering them changes what a seed produces.
    _particles.push_back({.position = direction * within({0, style.radius}),
                          .velocity = direction * within(style.speed),
                          .size = within(style.size),
                          .angle = within({-kPi, kPi}),
                          .lifeSec = within(style.lifeSec)});
}

}  // namespace engine
