#pragma once

#include "core/types.h"

/// Where a worn item sits on a model.
struct Mount {
    std::string bonePath;
    Vec3 position;
    Vec3 degrees;
    Vec3 scale;
};

/// By the model's file name, in any case. An unknown model is taken for a student.
const Mount& WingMount(std::string_view modelName);
const Mount& ArmbandMount(std::string_view modelName);
