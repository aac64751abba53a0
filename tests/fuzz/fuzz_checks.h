#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include <fmt/core.h>
#include <sanitizer/allocator_interface.h>

#include "platform/save_store.h"

// What every fuzzing program checks of an input besides the sanitizers: how much of the heap reading it took.
namespace fuzz {

/// Stops the run, as a crash that the fuzzer keeps, with what did not hold. Standard error is the game's log, and
/// closed while fuzzing, so this goes to standard output.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> format, Args&&... args) {
    if (holds) return;
    fmt::print("What must hold did not: {}\n", fmt::format(format, std::forward<Args>(args)...));
    std::fflush(stdout);
    std::abort();
}

/// The bytes that the heap holds now and the most it has held, from the sanitizer's hooks. Frees of what was had
/// before the hooks came may take them below zero, which only differences see.
class HeapWatch {
public:
    HeapWatch() : _start(held) { most = _start; }

    std::int64_t Held() const { return held - _start; }
    std::int64_t Most() const { return most - _start; }

    /// What was held, at most and now, as read at one moment.
    struct Use {
        std::int64_t most;
        std::int64_t held;

        /// Reading `inputSize` bytes may take twice as much again, and a fixed `slack`, besides what it gives back,
        /// which its containers may hold twice over as they grow.
        std::int64_t Bound(std::size_t inputSize, std::int64_t slack) const {
            return 2 * static_cast<std::int64_t>(inputSize) + 2 * std::max<std::int64_t>(held, 0) + slack;
        }
        bool IsWithin(std::size_t inputSize, std::int64_t slack) const { return most <= Bound(inputSize, slack); }
        void RequireWithin(std::size_t inputSize, std::int64_t slack) const {
            Require(IsWithin(inputSize, slack),
                    "reading {} bytes held {} bytes of the heap at most, and {} after; the bound is {}", inputSize,
                    most, held, Bound(inputSize, slack));
        }
    };

    Use Now() const { return {Most(), Held()}; }

    void RequireBound(std::size_t inputSize, std::int64_t slack) const { Now().RequireWithin(inputSize, slack); }

    static inline std::atomic<std::int64_t> held = 0;
    static inline std::atomic<std::int64_t> most = 0;

private:
    std::int64_t _start;
};

inline void OnMalloc(const volatile void*, std::size_t size) {
    const std::int64_t now = HeapWatch::held += static_cast<std::int64_t>(size);
    for (std::int64_t most = HeapWatch::most; now > most && !HeapWatch::most.compare_exchange_weak(most, now);) {
    }
}

inline void OnFree(const volatile void* pointer) {
    HeapWatch::held -= static_cast<std::int64_t>(__sanitizer_get_allocated_size(const_cast<const void*>(pointer)));
}

inline const int kHooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);

inline std::size_t TextBytes(const platform::SaveValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? text->size() : 0;
}

inline std::size_t TextBytes(const std::optional<platform::SaveValue>& value) { return value ? TextBytes(*value) : 0; }

/// The bytes of the keys and of the texts among `values`, each of which lies in bytes of its own in the file read.
template <class Values>
std::size_t ValueBytes(const Values& values) {
    std::size_t bytes = 0;
    for (const auto& [key, value] : values) bytes += key.size() + TextBytes(value);
    return bytes;
}

/// Leaves `folder` as empty as it was made, for the next input.
inline void Empty(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
}

}  // namespace fuzz
