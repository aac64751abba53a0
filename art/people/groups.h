#pragma once

#include "kit/output.h"
#include "kit/preview.h"

namespace art::people {

/// Models, faces and shop pictures.
void BakeStudents(const Output& output);
void BakeTownsfolk(const Output& output);

Model MakeFrogman();

/// Wings and the armband, with their shop pictures.
void BakeWearables(const Output& output);
void BakeHandProps(const Output& output);
void BakeFood(const Output& output);

/// The tiles that the motion panel puts on clothes.
void BakePatterns(const Output& output);

/// Standing at ease, as the shop shows a figure.
Exhibit Standing(const Model& figure);

/// Head and shoulders.
Picture Bust(const Exhibit& figure, const Shot& shot = {});

/// Each figure from the front and from behind, with its triangles at both levels.
Picture LineUp(std::span<const Model> figures);

}  // namespace art::people
