#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/fwd.h"

namespace engine {

/// Changes the scene between two frames. The old scene keeps running while the new one's files are read.
class SceneLoader {
public:
    /// Progress stops here once everything is read; the switch follows.
    static constexpr float kReadyProgress = 0.9f;

    static bool Exists(const std::string& name);

    /// Switches before the next frame. A request made while another is under way is ignored.
    void Load(std::string name);

    /// Reads one of the scene's templates a frame, then switches.
    void LoadAsync(std::string name);

    bool IsLoading() const { return !_name.empty(); }

    /// 0 to kReadyProgress while loading, 1 otherwise.
    float Progress() const;

    /// Called by the engine at the start of a frame. True when it has switched scenes.
    bool Update(Scene& scene);

private:
    void ListTemplates(const Properties& objects);

    std::string _name;
    std::vector<std::string> _templates;
    std::size_t _readCount = 0;
};

SceneLoader& Scenes();

}  // namespace engine
