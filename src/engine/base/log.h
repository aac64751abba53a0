#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

// The log goes to standard error and, once one is named, to a rotating file.
namespace engine {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// Something is missing or wrong, and a step was skipped. A healthy run logs none.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Also writes to `file` from now on. A file that cannot be opened is reported and done without.
void OpenLogFile(const std::filesystem::path& file);

/// To the log file alone, for what standard error shows already in words of its own.
void WriteLogFile(LogLevel level, std::string_view message);

/// Keeps lines below `level` off standard error.
void SetConsoleLogLevel(LogLevel level);

/// The latest warnings and errors since the previous call, oldest first.
std::vector<std::string> TakeWarnings();

}  // namespace engine
