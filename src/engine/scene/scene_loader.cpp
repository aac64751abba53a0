/*
 * Holds one pending scene name and makes the change from Update, outside the frame's hooks.
 * LoadAsync also lists the templates that the scene's objects name, and Update loads one of them
 * per call before it switches.
 */
#include "engine/scene/scene_loader.h"

#include <utility>

#include "engine/assets/asset_library.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

std::string ScenePath(const std::string& name) { return "Scenes/" + name; }

}  // namespace

bool SceneLoader::Exists(const std::string& name) { return Assets().Has<Template>(ScenePath(name)); }

void SceneLoader::Load(std::string name) {
    if (IsLoading()) return;
    _name = std::move(name);
    Assets().ForgetAsks();
}

void SceneLoader::LoadAsync(std::string name) {
    if (IsLoading()) return;
    _name = std::move(name);
    Assets().ForgetAsks();
    // If the file does not load, the list stays empty and the next Update goes straight to the
    // switch.
    if (const auto file = Assets().Load<Properties>(ScenePath(_name))) ListTemplates((*file)["objects"]);
}

float SceneLoader::Progress() const {
    if (!IsLoading()) return 1;
    // Also covers an empty list, which would divide zero by zero below. With one of four templates
    // read, the result is 0.9 * 1 / 4 = 0.225.
    if (_readCount == _templates.size()) return kReadyProgress;
    return kReadyProgress * static_cast<float>(_readCount) / static_cast<float>(_templates.size());
}

bool SceneLoader::Update(Scene& scene) {
    if (_readCount < _templates.size()) {
        Assets().Load<Template>(_templates[_readCount++]);
        return false;
    }
    if (!IsLoading()) return false;

    // Resets the loader before the switch, so a hook run by Replace can already request another
    // scene, and a scene that fails to load does not leave the loader busy.
    const std::string name = std::exchange(*this, {})._name;
    const auto content = Assets().Load<Template>(ScenePath(name));
    if (content) scene.Replace(name, *content);
    return content != nullptr;
}

void SceneLoader::ListTemplates(const Properties& objects) {
    for (const Properties& object : objects.Items()) {
        for (const char* key : {"from", "model"}) {
            if (object[key].IsValue()) _templates.push_back(object[key].As<std::string>());
        }
        ListTemplates(object["children"]);
    }
}

}  // namespace engine
