/*
 * Runs the built quorvel-drive as a process of its own through the shell, and judges it by its
 * exit status, its answers and the files it leaves. Commands are JSON arrays, one to a line, and
 * the output is read once the program has ended. Runs that must not influence each other get a
 * fresh `TempFolder`, while the last test keeps one folder for several starts, as it is about what
 * passes from one to the next.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "held_save.h"
#include "temp_folder.h"

namespace {

using testing::StartsWith;

/// What quorvel-drive answers to `commands` on a fresh install.
std::string Drive(std::string_view commands, int seed = 1) {
    // Lives until the output has been read, and takes the saved data with it, so that no call sees
    // what an earlier one stored.
    const TempFolder folder;
    engine::WriteFile(folder.Path() / "in", commands);
    // After the `cd`, the relative names `in`, `out` and `data` all lie in the temporary folder.
    // The fixed clock and the given seed make a run repeatable.
    const std::string line =
        fmt::format("cd '{}' && '{}/../../bin/quorvel-drive' --data-dir data --now 1712750400 --seed {} <in >out",
                    folder.Path().string(), engine::InstalledShareDir().string(), seed);
    // An ASSERT cannot stand in a function that returns a value. Commands answered with an error
    // still leave the exit status at 0.
    EXPECT_EQ(std::system(line.c_str()), 0);
    return engine::ReadFile(folder.Path() / "out");
}

TEST(DriveProgram, AnswersEveryLineAndGoesOnAfterAnError) {
    // Answers are compared by their start, so this fits whatever the message says.
    constexpr const char* kError = R"({"ok":false,"error":")";
    // The order matters, as all lines go to one run: each `get` looks at what the `set` before it
    // did. 4294967296 is 2 to the power of 32, too large for a 32-bit integer, and the `get` after
    // it shows that nothing was stored in its place.
    const std::pair<const char*, const char*> exchanges[] = {
        {R"(["set","p","vector",[1,0.65,3]])", R"({"ok":true,"value":null})"},
        {R"(["get","p"])", R"({"ok":true,"value":[1.0,0.65,3.0]})"},
        {R"(["set","n","int",4294967296])", kError},
        {R"(["get","n"])", R"({"ok":true,"value":null})"},
        {"rubbish", kError},
        {R"(["wait"])", kError},
        {R"(["wait",-1])", kError},
        {R"(["wait",1])", R"({"ok":true)"},
        {R"(["tap","NoSuchButton"])", kError},
        {R"(["asset","template","Prefab/Btn > Lock"])", R"({"ok":true,"value":true})"},
        {R"(["asset","template","Prefab/Btn > Key"])", R"({"ok":true,"value":false})"},
        {R"(["scene"])", R"({"ok":true,"value":"Boot"})"},
    };
    std::string commands;
    for (const auto& [command, answer] : exchanges) commands += fmt::format("{}\n", command);

    const std::string output = Drive(commands);
    const auto answers = engine::Split(output, '\n');
    // The last answer ends in a line break too, so the split yields an empty piece after it: 12
    // exchanges give 13 pieces.
    ASSERT_EQ(answers.size(), std::size(exchanges) + 1);
    for (std::size_t i = 0; i < std::size(exchanges); ++i) {
        EXPECT_THAT(std::string(answers[i]), StartsWith(exchanges[i].second)) << exchanges[i].first;
    }
}

TEST(DriveProgram, TheSameSeedAndInputGiveTheSameRun) {
    constexpr std::string_view kFirstLaunch = R"(["wait",2]
["tap-text","English"]
["wait",3]
["texts"]
["sounds"]
)";
    const std::string first = Drive(kFirstLaunch);
    // Two runs that fail in the same way would also be equal, so errors are ruled out first.
    EXPECT_THAT(first, testing::Not(testing::HasSubstr("\"error\"")));
    EXPECT_EQ(Drive(kFirstLaunch), first);
    // If another seed changed nothing, the equality above would say nothing about the seed.
    EXPECT_NE(Drive(kFirstLaunch, 2), first);
}

TEST(DriveProgram, ASaveThatCannotBeOpenedEndsTheGameWithTheReasonAndIsLeftAsItIs) {
    const TempFolder folder;
    const std::filesystem::path save = folder.Path() / "data/save.db";
    // Puts a folder where the save file belongs. The folder inside it shows afterwards whether the
    // obstacle was left alone.
    std::filesystem::create_directories(save / "kept");
    const std::string line = fmt::format("cd '{}' && '{}/../../bin/quorvel-drive' --data-dir data </dev/null 2>err",
                                         folder.Path().string(), engine::InstalledShareDir().string());
    EXPECT_NE(std::system(line.c_str()), 0);

    const std::string sentence = "The saved game data/save.db is not a file but a folder";
    EXPECT_THAT(engine::ReadFile(folder.Path() / "err"), StartsWith(sentence));
    EXPECT_THAT(engine::ReadFile(folder.Path() / "data/quorvel.log"), testing::HasSubstr(sentence));
    EXPECT_TRUE(std::filesystem::exists(save / "kept"));
    // The folder `save.db` and the log are the two entries, so no substitute save has been written
    // beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "data"), {}), 2);
}

TEST(DriveProgram, APurchaseMadeWhileAnotherProgramHoldsTheSaveIsThereAtTheNextStart) {
    const TempFolder folder;
    const auto drive = [&](std::string_view commands) {
        engine::WriteFile(folder.Path() / "in", commands);
        const std::string line =
            fmt::format("cd '{}' && '{}/../../bin/quorvel-drive' --data-dir data --now 1712750400 <in >out 2>err",
                        folder.Path().string(), engine::InstalledShareDir().string());
        return std::system(line.c_str());
    };
    // Creates the save file, which has to exist before it can be locked, with a known number of
    // coins in it.
    ASSERT_EQ(drive("[\"set\",\"coin\",\"int\",4321]\n[\"wait\",1]\n"), 0);
    // The game may read the file, but not write it, for longer than it waits at each answer and at the end.
    LockHolder holder(folder.Path() / "data/save.db", 60000, "IMMEDIATE");
    // The program still ends with 0: changes that cannot be written go to a file beside the save,
    // and a message says so.
    EXPECT_EQ(drive("[\"set\",\"coin\",\"int\",4221]\n[\"set\",\"purchasedCharaPenguin\",\"bool\",true]\n"), 0);
    EXPECT_THAT(engine::ReadFile(folder.Path() / "err"), testing::HasSubstr("They are kept in data/save.db.unsaved"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data/save.db.unsaved"));
    // The next start can write to the save again, so it can take over the kept changes.
    holder.Release();

    ASSERT_EQ(drive("[\"get\",\"coin\"]\n[\"get\",\"purchasedCharaPenguin\"]\n"), 0);
    EXPECT_EQ(engine::ReadFile(folder.Path() / "out"), "{\"ok\":true,\"value\":4221}\n{\"ok\":true,\"value\":true}\n");
    // Once taken over, the side file is gone, so a later start cannot put these old values over
    // newer ones.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data/save.db.unsaved"));
}

}  // namespace
