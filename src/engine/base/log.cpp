/*
 * Sends messages to standard error and an optional rotating file, and keeps recent warnings and
 * errors in memory until TakeWarnings collects them. One lazily made Log holds all of this behind
 * a mutex. WriteLog reaches every sink, while WriteLogFile bypasses both the console and the kept
 * warnings.
 */
#include "engine/base/log.h"

#include <deque>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine {
namespace {

// With two old files kept, the log takes about 3 MiB at most.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOldFilesKept = 2;
constexpr std::size_t kWarningsKept = 256;

// The sinks are spdlog's single-threaded kind, so logging through them requires the mutex.
struct Log {
    std::mutex mutex;
    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_sink_st>();
    spdlog::sink_ptr file;
    spdlog::logger logger{"", console};
    std::deque<std::string> warnings;
};

Log& TheLog() {
    static Log log;
    return log;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    log.logger.log(ToSpdlog(level), message);
    if (level == LogLevel::Info) return;

    // Warnings and errors are flushed at once so that they survive a crash; info lines may wait in
    // a buffer.
    log.logger.flush();
    // When full, the oldest entry makes room for the newest.
    if (log.warnings.size() == kWarningsKept) log.warnings.pop_front();
    log.warnings.emplace_back(message);
}

void OpenLogFile(const std::filesystem::path& file) {
    try {
        // Built before the log is touched, so a failure leaves the console logging as before. The
        // lock's scope ends inside the try block, because LogWarning below takes the same mutex,
        // which is not recursive.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxFileBytes, kOldFilesKept);
        Log& log = TheLog();
        const std::lock_guard lock(log.mutex);
        log.file = std::move(sink);
        log.logger.sinks() = {log.console, log.file};
    } catch (const spdlog::spdlog_ex& error) {
        LogWarning("The log file cannot be opened: {}", error.what());
    }
}

void WriteLogFile(LogLevel level, std::string_view message) {
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    if (!log.file) return;
    // On a full disk the file takes nothing more, and the console has it all the same.
    try {
        // Calling the sink directly skips the logger's own exception handling, hence the catch.
        log.file->log(spdlog::details::log_msg(log.logger.name(), ToSpdlog(level), message));
        log.file->flush();
    } catch (const spdlog::spdlog_ex&) {
    }
}

// Set on the console sink and not on the logger, so the file still receives the quieter lines.
void SetConsoleLogLevel(LogLevel level) { TheLog().console->set_level(ToSpdlog(level)); }

std::vector<std::string> TakeWarnings() {
    Log& log = TheLog();
    const std::lock_guard lock(log.mutex);
    std::vector<std::string> taken(log.warnings.begin(), log.warnings.end());
    log.warnings.clear();
    return taken;
}

}  // namespace engine
