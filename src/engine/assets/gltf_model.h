#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/fwd.h"

namespace engine {

/// Makes a template of a glTF binary, as docs/assets.md describes. Throws std::exception when it is damaged.
std::shared_ptr<const Template> ParseModel(std::string_view glbBytes);

}  // namespace engine
