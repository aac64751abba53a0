#pragma once

#include "kit/output.h"
#include "kit/preview.h"
#include "kit/shapes.h"

namespace art::people {

struct Prop {
    std::string_view path;
    Shape shape;
    bool solid = true;  ///< Has a box collider and a rigid body.
};

/// Writes each as a model of one object, and all as the contact sheet `sheet`.
void WriteProps(const Output& output, std::string_view sheet, const std::vector<Prop>& props);

}  // namespace art::people
