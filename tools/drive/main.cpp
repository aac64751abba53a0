/*
 * Answers commands from standard input one line at a time, flushing each answer so that a program
 * at the other end of a pipe can wait for it. Empty lines get no answer. What the driver's
 * construction or Close throws is logged, printed and turned into a failing exit code.
 */
#include <csignal>
#include <iostream>

#include "app/size_option.h"
#include "commands.h"
#include "driver/driver.h"
#include "engine/base/log.h"
#include "platform/device.h"

int main(int argc, char** argv) {
    // Set before parsing, since CLI11 overwrites it only when the option is given.
    DriverOptions options{.nowUnixSec = platform::SystemUnixMillis() / 1000};
    CLI::App cli("Plays Quorvel without a window: one JSON command a line in, one JSON answer a line out.");
    cli.add_option("--data-dir", options.dataDir, "The saved game's folder")->type_name("DIR")->required();
    cli.add_option("--scene", options.scene, "The first scene")->type_name("NAME")->capture_default_str();
    cli.add_option("--seed", options.seed, "Of the game's chance")->type_name("N")->capture_default_str();
    cli.add_option("--now", options.nowUnixSec, "Where the calendar starts; by default, now")->type_name("UNIX");
    AddSizeOption(cli, options.size);
    cli.add_option("--setting", options.settings, "Overrides a build setting")->type_name("NAME=VALUE");
    CLI11_PARSE(cli, argc, argv);

    // With the signal ignored, a write beyond the file size limit fails with an error instead of
    // ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            if (!line.empty()) std::cout << Answer(driver, line) << std::endl;
        }
        driver.Close();
    } catch (const std::exception& error) {
        engine::WriteLogFile(engine::LogLevel::Error, error.what());
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
