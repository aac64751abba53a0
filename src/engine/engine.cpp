/*
 * Owns the engine's systems in one struct and drives them through each frame in a fixed order. The
 * constructor publishes that struct through a file-wide pointer, and the free functions at the end
 * hand out its parts, so they need a living Engine. RunFrame goes from scene loading through
 * interface, physics, updates and animation to the end-of-frame cleanup. RunInterfaceOnly moves
 * the clock, tweens, input and interface without updating the scene, and Draw renders separately
 * from both.
 */
#include "engine/engine.h"

#include <cassert>

#include "engine/animation/animation_system.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/render_world.h"
#include "engine/render/texture.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/template.h"
#include "engine/tween/scheduler.h"
#include "engine/tween/sequence.h"
#include "engine/ui/ui_system.h"

namespace engine {

// Members are built from top to bottom and destroyed in reverse, so the scene goes before the
// systems declared above it. Keep that in mind when adding or moving one.
struct Engine::Systems {
    explicit Systems(const EngineConfig& config)
        : screenSize(config.screenSize), clock(config.calendar), random(config.seed), assets(config.shareDir) {}

    glm::ivec2 screenSize;
    Clock clock;
    RandomSource random;
    InputState input;
    AssetLibrary assets;
    AudioSystem audio;
    AnimationSystem animations;
    RenderWorld rendering;
    ComponentRegistry components;
    // Built from `components`, which must therefore be declared earlier.
    ui::UiSystem screens{components};
    Scheduler tweens;
    SequenceRunner sequences;
    PhysicsSystem physics;
    SceneLoader sceneLoader;
    Scene scene;
    double lastReleaseSec = 0;
    bool releasesSoon = false;
};

namespace {

// Set once the systems are built, so their constructors cannot use the accessors below.
Engine::Systems* running = nullptr;

/// A model or picture that nothing shows stays at least this long, in case it is wanted again.
constexpr double kReleaseIntervalSec = 20;

/// What a new scene reads as it starts and then lets go of waits only this long, since it was surely asked for.
constexpr double kSettleSec = 3;

void AddTemplateLoaders(AssetLibrary& assets) {
    // Two asset types share this extension, so the type asked for has to decide which loader runs.
    assets.AddLoader<Properties>(".yaml", [](const std::filesystem::path& file) {
        return std::make_shared<Properties>(Properties::Parse(ReadFile(file)));
    });
    assets.AddLoader<Template>(
        ".yaml", [](const std::filesystem::path& file) { return ParseTemplate(ReadFile(file), file.stem().string()); });
}

void AddAudioLoader(AssetLibrary& assets) {
    assets.AddLoader<AudioClip>(
        ".ogg", [](const std::filesystem::path& file) { return AudioClip::FromOgg(ReadFile(file), file.stem()); });
}

}  // namespace

Engine::Engine(const EngineConfig& config) : _systems(std::make_unique<Systems>(config)) {
    assert(!running && "one engine at a time");
    running = _systems.get();
    AddTemplateLoaders(_systems->assets);
    RegisterPhysicsComponents(_systems->components);
    AddAudioLoader(_systems->assets);
    RegisterGraphics(_systems->components, _systems->assets);
}

Engine::~Engine() {
    // Objects and callbacks go first, while every system they refer to is still there.
    _systems->scene.Clear();
    // Cleared by hand because waiting until the struct is destroyed would be too late: their
    // callbacks could then outlive systems declared after them.
    _systems->sequences.Clear();
    _systems->tweens.Clear();
    // The pointer is cleared only afterwards, so destructors that run here can still go through
    // the accessors.
    _systems.reset();
    running = nullptr;
}

void Engine::RunFrame(double realDeltaSec) {
    Systems& s = *_systems;
    // Comes first, since the release timer below and the later stages read this frame's time.
    s.clock.BeginFrame(realDeltaSec);
    if (s.sceneLoader.Update(s.scene)) {
        s.rendering.BeginScene();
        ReleaseUnused();
        // ReleaseUnused has just set the time to now; moving it back by 20 - 3 = 17 seconds makes
        // the next release due in 3. The order matters, as ReleaseUnused overwrites the value.
        s.lastReleaseSec -= kReleaseIntervalSec - kSettleSec;
    } else if (s.clock.RealSec() > s.lastReleaseSec + kReleaseIntervalSec) {
        ReleaseUnused();
    }
    // Repeated after the interface and after the updates, so that scripts waiting by then start
    // before the next stage.
    s.scene.StartScripts();

    s.input.BeginFrame();
    s.screens.Update();
    s.scene.StartScripts();

    // May run several times in one frame or not at all, so game code must not expect one
    // FixedUpdate per Update.
    while (s.clock.TakePhysicsStep()) {
        s.scene.FixedUpdate();
        s.physics.Step();
    }

    s.scene.Update();
    s.tweens.Update(s.clock);
    s.sequences.Update();
    s.scene.StartScripts();

    s.animations.Advance(s.clock.DeltaSec());
    // Follows updates, tweens and sequences; AudioSource relies on this to pass on what they set
    // within the same frame.
    s.scene.LateUpdate();
    s.rendering.UpdateVisibility();
    s.animations.CatchUp();
    s.scene.EndFrame();
    // Placed after EndFrame because destroyed objects may keep their memory, and the assets it
    // holds, until then. The flag is cleared before the release, so a request made during it
    // counts for the next frame.
    if (std::exchange(s.releasesSoon, false)) ReleaseUnused();
    s.physics.Sync();
}

// Templates go first, as they hold the meshes and textures of models.
void Engine::ReleaseUnused() {
    Systems& s = *_systems;
    s.assets.ReleaseUnused<Template>();
    s.assets.ReleaseUnused<Texture>();
    s.animations.ReleaseUnused();
    // Any release restarts the interval, whether it was requested or due.
    s.lastReleaseSec = s.clock.RealSec();
}

void Engine::RunInterfaceOnly(double realDeltaSec) {
    // Scene updates, physics and sequences are left out here, so the game stands still while menus
    // respond.
    _systems->clock.BeginStillFrame(realDeltaSec);
    _systems->tweens.Age(realDeltaSec);
    _systems->input.BeginFrame();
    _systems->screens.Update();
}

DrawStats Engine::Draw() {
    Systems& s = *_systems;
    // Must be a named variable: it lasts until Draw returns and so spans all the drawing below,
    // whereas a temporary would end at once.
    const InterpolatedPoses poses;
    DrawStats stats;
    s.rendering.DrawScene(stats);
    s.screens.Draw(stats);
    s.rendering.DeliverCaptures();
    return stats;
}

void Engine::Resize(glm::ivec2 screenSize) {
    // Keeps both sides at 1 or more, so a window of size 0 by 0 cannot cause a division by zero in
    // an aspect ratio. Stored before the canvases are fitted, so that they can use the new size.
    _systems->screenSize = glm::max(screenSize, 1);
    _systems->screens.FitCanvases();
}

// None of these accessors checks the pointer, so calling one without an engine is undefined
// behaviour.
glm::ivec2 ScreenSize() { return running->screenSize; }
void ReleaseUnusedSoon() { running->releasesSoon = true; }
Clock& Time() { return running->clock; }
RandomSource& Random() { return running->random; }
InputState& Input() { return running->input; }
AudioSystem& Audio() { return running->audio; }
AssetLibrary& Assets() { return running->assets; }
AnimationSystem& Animations() { return running->animations; }
RenderWorld& Rendering() { return running->rendering; }
ComponentRegistry& Components() { return running->components; }
Scheduler& Tweens() { return running->tweens; }
PhysicsSystem& Physics() { return running->physics; }
SceneLoader& Scenes() { return running->sceneLoader; }
ui::UiSystem& ui::Screens() { return running->screens; }
Scene& CurrentScene() { return running->scene; }

// The owner is passed as a handle, so a running sequence does not keep it alive.
void StartSequence(Handle<Tracked> owner, Sequence sequence) { running->sequences.Start(owner, std::move(sequence)); }

}  // namespace engine
