/*
 * Adds a command line option that reads a window size and refuses a malformed or out-of-range one
 * during parsing.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "engine/base/math.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"

/// Adds "--size 1280x720" to a command line.
inline void AddSizeOption(CLI::App& cli, glm::ivec2& size) {
    const auto parse = [&size](const std::string& text) {
        constexpr int kMinPixels = 64;
        constexpr int kMaxPixels = 8192;
        const auto sides = engine::Split(text, 'x');
        // "1280" has one side, which is both front and back and gives 1280x1280, so the count is
        // checked below. An unreadable number becomes 0, which is out of range.
        size = {engine::ParseNumber<int>(sides.front()).value_or(0),
                engine::ParseNumber<int>(sides.back()).value_or(0)};
        if (sides.size() != 2 || size != glm::clamp(size, kMinPixels, kMaxPixels)) {
            throw CLI::ValidationError("--size", "expected a width and a height, such as 1280x720");
        }
    };
    cli.add_option_function<std::string>("--size", parse, "The window's size")->type_name("WIDTHxHEIGHT");
}
