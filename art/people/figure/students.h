#pragma once

#include <span>

#include "people/figure/face.h"
#include "people/figure/hair.h"

namespace art::people {

struct Student {
    std::string_view name;
    std::string_view code;  ///< Starts the name of each of their files.
    Features features;
    Hairstyle hairstyle;
    float hairGrey;  ///< The texture is neutral, so that any colour from the shop can multiply it.
    Color hairTint;
    Color ribbon;
    Color favourite;  ///< The colour of their casual clothes. It is pale, for the same reason.
};

std::span<const Student> Students();

/// A student in an outfit. `file` is their code and the outfit's name, such as "f02_blazer_000_l".
Model MakeStudent(std::string_view file);

/// Dresses `figure` in the outfit of that file. Throws when there is no such outfit.
void Dress(Figure& figure, const Student& student, std::string_view file);

}  // namespace art::people
