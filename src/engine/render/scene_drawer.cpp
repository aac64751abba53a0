#include "engine/render/scene_drawer.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/engine.h"
#include "engine/render/background.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"

namespace engine {
namespace {

constexpr int kEdgeSamples = 4;

/// What a frame sends of new textures, beyond the first: some 3 ms on a software rasteriser, half of it decoding. A
/// crowd that comes in at once then shows over a few frames, rather than holding up one. The first frame of a scene,
/// which the loading screen covers, sends everything.
constexpr long kPixelsSentPerFrame = 150'000;
constexpr Vec3 kDefaultSunEuler{50, 65, 0};
constexpr Vec3 kSunWarmth{1.04f, 1.01f, 0.95f};

Daylight MixDaylight(const Camera& camera, const Light* sun, const Atmosphere& atmosphere) {
    const Vec3 sunColor = sun ? Vec3(sun->color) * sun->intensity : Vec3(1);
    const Quat sunRotation = sun ? sun->Owner().Rotation() : FromEuler(kDefaultSunEuler);

    // Intensities count light, and colours are screen values; hence the curve. Some sun bounces into the shade.
    const float ambient = std::pow(glm::max(atmosphere.ambientIntensity, 0.0f), 0.5f);
    const Vec3 shade = Vec3(atmosphere.ambientColor) * ambient * glm::mix(Vec3(1), sunColor, 0.35f);
    const bool isSolid = camera.background == Camera::Background::Solid;
    return {.towardsSun = sunRotation * -kForward,
            .shade = shade,
            .sunlit = (shade + sunColor * glm::max(1.0f - shade, 0.0f)) * kSunWarmth,
            .haze = isSolid ? camera.backgroundColor : atmosphere.horizonColor,
            .hazeStart = glm::min(atmosphere.hazeStart, 0.99f)};
}

const gl::RenderTarget& Sized(std::optional<gl::RenderTarget>& target, glm::ivec2 size, int samples) {
    if (!target || target->Size() != size) target.emplace(size, samples);
    return *target;
}

}  // namespace

void SceneDrawer::Draw(const RenderWorld& world, DrawStats& stats) {
    const unsigned screen = gl::BoundFramebuffer();
    gl::BindFramebuffer(screen, ScreenSize());
    const Camera* camera = world.cameras.First();
    if (!camera) return gl::Clear(kBlack);

    const glm::ivec2 size =
        glm::clamp(glm::ivec2(Vec2(ScreenSize()) * camera->renderScale), glm::ivec2(1), ScreenSize());
    const gl::RenderTarget& offscreen = Sized(_offscreen, size, 0);
    const gl::RenderTarget& target = _multisamples ? Sized(_multisampled, size, kEdgeSamples) : offscreen;
    gl::BindFramebuffer(target.Framebuffer(), size);
    DrawPasses(world, *camera, stats);
    if (_multisamples) target.CopyTo(offscreen.Framebuffer(), size);

    // Whoever reduces the size wants speed before smooth edges.
    const bool smooths = !_multisamples && size == ScreenSize();
    if (!smooths) offscreen.CopyTo(screen, ScreenSize());
    gl::BindFramebuffer(screen, ScreenSize());
    if (smooths) _smoother.Draw(offscreen, stats);

    // A software rasteriser then finishes the picture while this thread sends the buttons and menus laid over it.
    gl::Flush();
}

void SceneDrawer::DrawPasses(const RenderWorld& world, const Camera& camera, DrawStats& stats) {
    const Environment* environment = world.environments.First();
    const Atmosphere atmosphere = environment ? environment->atmosphere : Atmosphere();
    const Daylight daylight = MixDaylight(camera, world.lights.First(), atmosphere);
    const View view(camera);
    const bool rehearses = std::exchange(_rehearses, false);
    _list.Gather(view, world, rehearses ? std::numeric_limits<long>::max() : kPixelsSentPerFrame);

    _painter.BeginFrame(view, daylight);
    if (rehearses) _painter.Rehearse(EverySurface(world));
    gl::Clear(Color(daylight.haze, 1));
    _painter.Paint(_list.opaque, stats);
    _painter.PaintSilhouettes(_list.silhouetted, stats);
    _painter.Paint(_list.silhouetted, stats);
    _painter.Paint(_list.worn, stats);
    DrawBackground(view, atmosphere, daylight.towardsSun, _sprites, stats);
    _shadows.Draw(view, _list.movable, _sprites, stats);
    _painter.Paint(_list.seeThrough, stats);
    DrawParticles(world, view, stats);
}

void SceneDrawer::DrawParticles(const RenderWorld& world, const View& view, DrawStats& stats) {
    if (view.camera.nearClip >= view.camera.farClip) return;
    for (const ParticleEmitter* emitter : world.emitters) {
        const SceneObject& object = emitter->Owner();
        const float scale = object.WorldScale().y;
        for (const ParticleEmitter::Particle& particle : emitter->Particles()) {
            const Quat facing = view.rotation * AngleAxis(glm::degrees(particle.angle), kForward);
            const float radius = emitter->SizeOf(particle) * scale / 2;
            const Color color = emitter->ColorOf(particle);
            _sprites.Add(object.TransformPoint(particle.position), facing * kRight * radius, facing * kUp * radius,
                         Color(Vec3(color), 1 - emitter->style.glow) * color.a);
        }
        const bool isStar = emitter->style.shape == ParticleStyle::Shape::Star;
        _sprites.Flush(isStar ? SpriteBatch::Shape::Star : SpriteBatch::Shape::Puff, view.worldToClip, stats);
    }
}

}  // namespace engine
