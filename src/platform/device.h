#pragma once

#include <cstdint>
#include <string>

// Facts about the computer the game runs on.
namespace platform {

/// Such as "Linux 6.1.0".
std::string OperatingSystem();

/// The product's name, or else the kind of processor.
std::string DeviceModel();

/// The user's language by its English name: "Japanese", "English" and so on, or "Unknown".
std::string SystemLanguage();

int SystemMemoryMb();

/// What this process has taken from the heap, and what it holds of the computer's memory in all.
std::int64_t AllocatedMemoryBytes();
std::int64_t ReservedMemoryBytes();

/// The most that it has held at any one time.
std::int64_t PeakReservedMemoryBytes();

/// The computer's clock, for hosts. The game reads the engine's calendar.
std::int64_t SystemUnixMillis();

/// A random GUID in its usual form: 36 characters, lower case.
std::string NewGuid();

/// The game's own folders within the user's, as the XDG convention places them.
std::string DefaultDataDir();
std::string DefaultCacheDir();

}  // namespace platform
