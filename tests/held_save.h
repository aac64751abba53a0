#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

/// A transaction that reads, and holds the file until it ends: the game may begin to write, but not finish.
inline constexpr const char* kReading = "DEFERRED; SELECT count(*) FROM entries";

/// Holds the file as another program may, in a process of its own, until `millis` have passed: `how` is "EXCLUSIVE",
/// which keeps the game from reading it too, "IMMEDIATE", which keeps it from writing, or kReading.
class LockHolder {
public:
    LockHolder(const std::filesystem::path& file, int millis, const char* how = "EXCLUSIVE") {
        if (millis == 0) return;
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("No pipe");
        _child = fork();
        if (_child == 0) {
            sqlite3* database = nullptr;
            sqlite3_open(file.c_str(), &database);
            const bool isHeld =
                sqlite3_exec(database, (std::string("BEGIN ") + how).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
            if (write(ends[1], &isHeld, 1) != 1) _exit(EXIT_FAILURE);
            std::this_thread::sleep_for(std::chrono::milliseconds(millis));
            _exit(EXIT_SUCCESS);
        }
        close(ends[1]);
        bool isHeld = false;
        if (read(ends[0], &isHeld, 1) != 1 || !isHeld) ADD_FAILURE() << "The file was not locked";
        close(ends[0]);
    }
    ~LockHolder() {
        if (_child > 0) waitpid(_child, nullptr, 0);
    }

    /// False once the time is up and the other program has ended.
    bool IsHolding() {
        if (_child > 0 && waitpid(_child, nullptr, WNOHANG) == _child) _child = -1;
        return _child > 0;
    }

    /// Lets go at once, as the program ends.
    void Release() {
        if (_child > 0) kill(_child, SIGKILL);
        if (_child > 0) waitpid(_child, nullptr, 0);
        _child = -1;
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    pid_t _child = -1;
};
