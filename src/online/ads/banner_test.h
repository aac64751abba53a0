#pragma once

#include "engine/scene/component.h"

/// Loads a new interstitial whenever the app comes back to the foreground, once one has been shown.
class BannerTest : public engine::Script {
protected:
    void OnApplicationPause(bool paused) override;
};
