#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The sun, shining along its object's +z. The one that has been running longest lights the scene; a scene without
/// any gets plain daylight.
class Light final : public Component {
public:
    Color color = kWhite;
    float intensity = 1;

    /// Takes `color` and `intensity`.
    void Load(const Properties& settings) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The air and sky of a scene. The defaults make a sunny day.
struct Atmosphere {
    float ambientIntensity = 0.85f;
    Color ambientColor = Rgb(0xdcdcf0);
    Color zenithColor = Rgb(0x3f97ee);
    Color horizonColor = Rgb(0xd6eefb);  ///< Under the sky, the haze has this colour too.
    Color cloudColor = kWhite;
    Color orbColor{0};  ///< Of a low sun or a moon, which stands on the light's side. Clear for none.
    float orbElevationDeg = 0;
    int starCount = 0;
    float hazeStart = 0.2f;  ///< As a fraction of the camera's far distance, where the haze is complete.
};

/// Gives its scene an atmosphere.
class Environment final : public Component {
public:
    Atmosphere atmosphere;

    /// Takes the fields of Atmosphere by their names.
    void Load(const Properties& settings) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// That of the scene's Environment, which is made when there is none. Changes therefore end with the scene.
Atmosphere& CurrentAtmosphere();

}  // namespace engine
