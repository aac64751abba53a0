/*
 * Turns a setting into a pair of fractions: a list gives its own numbers, a name is looked up in a
 * fixed table whose y grows upwards, and an absent setting gives the fallback.
 */
#include "engine/ui/settings.h"

#include <stdexcept>
#include <utility>

namespace engine::ui {
namespace {

// clang-format off
constexpr std::pair<std::string_view, Vec2> kPlaces[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};
// clang-format on

}  // namespace

Vec2 ReadPlace(const Properties& value, Vec2 fallback) {
    if (!value) return fallback;
    if (value.IsList()) return value.As<Vec2>();

    const std::string wanted = value.As<std::string>();
    for (const auto& [name, place] : kPlaces) {
        if (name == wanted) return place;
    }
    // Throws rather than falling back, so a misspelt name shows up on loading.
    throw std::runtime_error("\"" + wanted + "\" is no place for " + value.Key());
}

}  // namespace engine::ui
