/*
 * Reads the settings of lights and atmospheres, and keeps enabled components listed in
 * Rendering(). CurrentAtmosphere takes the first Environment listed there, or creates one.
 */
#include "engine/render/lighting.h"

#include "engine/render/render_world.h"
#include "engine/scene/properties.h"
#include "engine/scene/scene.h"

namespace engine {

// The present value is passed along as the fallback, so a setting that is left out changes
// nothing.
void Light::Load(const Properties& settings) {
    color = settings.Get("color", color);
    intensity = settings.Get("intensity", intensity);
}

void Light::OnEnable() { Rendering().lights.Add(*this); }

// Must mirror OnEnable, since the list refers to the component itself.
void Light::OnDisable() { Rendering().lights.Remove(*this); }

void Environment::Load(const Properties& settings) {
    atmosphere.ambientIntensity = settings.Get("ambientIntensity", atmosphere.ambientIntensity);
    atmosphere.ambientColor = settings.Get("ambientColor", atmosphere.ambientColor);
    atmosphere.zenithColor = settings.Get("zenithColor", atmosphere.zenithColor);
    atmosphere.horizonColor = settings.Get("horizonColor", atmosphere.horizonColor);
    atmosphere.cloudColor = settings.Get("cloudColor", atmosphere.cloudColor);
    atmosphere.orbColor = settings.Get("orbColor", atmosphere.orbColor);
    atmosphere.orbElevationDeg = settings.Get("orbElevationDeg", atmosphere.orbElevationDeg);
    atmosphere.starCount = settings.Get("starCount", atmosphere.starCount);
    atmosphere.hazeStart = settings.Get("hazeStart", atmosphere.hazeStart);
}

void Environment::OnEnable() { Rendering().environments.Add(*this); }

void Environment::OnDisable() { Rendering().environments.Remove(*this); }

// The reference points into the component, so don't keep it for longer than that Environment
// lives. Later calls find a newly made one through the list, once its OnEnable has run.
Atmosphere& CurrentAtmosphere() {
    if (Environment* present = Rendering().environments.First()) return present->atmosphere;
    return CreateObject("Environment")->AddComponent<Environment>()->atmosphere;
}

}  // namespace engine
