#include "platform/save_store.h"

#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

const std::pair<std::string, SaveValue> kOneOfEach[] = {
    {"coin", -1234567},
    {"lastLogoutSec", std::int64_t{1} << 40},
    {"VolumeBGM", 0.65f},
    {"charaName", std::string("Mia あおい\0end", 17)},
    {"empty", std::string()},
    {"isSetATM", true},
    {"savePos", engine::Vec3(1.5f, -2, 300)},
};

class SaveStoreTest : public testing::Test {
protected:
    void SaveOneOfEach() {
        SaveStore store(_folder.Path());
        for (const auto& [key, value] : kOneOfEach) store.Set(key, value);
    }

    static bool HasOneOfEach(const SaveStore& store) {
        return std::ranges::all_of(kOneOfEach, [&](const auto& row) {
            return store.HasKey(row.first) && *store.Find(row.first) == row.second;
        });
    }

    /// The store must come back whole, or else empty with the damaged file kept as it was.
    bool IsSetAside(const std::string& damaged) {
        std::ofstream(_file, std::ios::binary) << damaged;
        const SaveStore store(_folder.Path());
        if (store.SetAsideFile().empty()) {
            EXPECT_TRUE(HasOneOfEach(store));
            return false;
        }
        EXPECT_FALSE(store.HasKey("coin"));
        EXPECT_TRUE(engine::ReadFile(store.SetAsideFile()) == damaged);
        EXPECT_THAT(engine::TakeWarnings(), ElementsAre(HasSubstr("set aside")));
        fs::remove(store.SetAsideFile());
        return true;
    }

    /// Buys an item every frame for ever, and writes the number of each frame known to be committed to `pipe`.
    [[noreturn]] void ShopUntilKilled(int pipe) {
        SaveStore store(_folder.Path());
        for (int frame = store.GetInt("items") + 1;; ++frame) {
            store.SetInt("coin", -frame);
            store.Flush();
            store.SetString("receipt" + std::to_string(frame % 16), std::string(3000, 'x') + std::to_string(frame));
            store.SetInt("items", frame);
            store.Flush();
            store.EndFrame();
            if (frame % 3 == 0 && store.WaitForDisk() && write(pipe, &frame, sizeof frame) < 0) std::abort();
        }
    }

    TempFolder _folder;
    fs::path _file = _folder.Path() / "save.db";
};

TEST_F(SaveStoreTest, KeepsEveryTypeObscuredAndReadsAWrongTypeAsTheDefault) {
    SaveOneOfEach();
    EXPECT_THAT(engine::ReadFile(_file), testing::Not(HasSubstr("Mia")));
    {
        SaveStore store(_folder.Path());
        EXPECT_TRUE(HasOneOfEach(store));
        EXPECT_EQ(store.GetFloat("coin", 1), 1);
        EXPECT_EQ(store.GetInt("Coin", 7), 7);
        store.DeleteAll();
        store.SetInt("gem", 3);
    }
    const SaveStore store(_folder.Path());
    EXPECT_FALSE(store.HasKey("coin"));
    EXPECT_EQ(store.GetInt("gem"), 3);
}

TEST_F(SaveStoreTest, AKillLeavesEveryCommittedFrameAndNoHalfOfOne) {
    for (int round = 0; round < 25; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) ShopUntilKilled(ends[1]);
        close(ends[1]);

        int committed = 0;
        ASSERT_GT(read(ends[0], &committed, sizeof committed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(round * 370));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &committed, sizeof committed) > 0) continue;
        close(ends[0]);

        const SaveStore store(_folder.Path());
        ASSERT_EQ(store.SetAsideFile(), "");
        EXPECT_GE(store.GetInt("items"), committed);
        EXPECT_EQ(store.GetInt("coin"), -store.GetInt("items"));
    }
}

TEST_F(SaveStoreTest, NeverTrustsATruncatedFileOrAFlippedBit) {
    SaveOneOfEach();
    const std::string sound = engine::ReadFile(_file);

    for (std::size_t size = 0; size < sound.size(); size += 1024)
        EXPECT_TRUE(IsSetAside(sound.substr(0, size))) << size;

    for (std::size_t offset = 0; offset < sound.size(); ++offset) {
        if (sound[offset] == 0) continue;
        SCOPED_TRACE(offset);
        std::string damaged = sound;
        damaged[offset] = static_cast<char>(damaged[offset] ^ 1 << offset % 8);
        IsSetAside(damaged);
    }
}

TEST_F(SaveStoreTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    std::vector<std::string> asides;
    for (const char* rubbish : {"first", "second"}) {
        std::ofstream(_file) << rubbish;
        asides.push_back(SaveStore(_folder.Path()).SetAsideFile());
    }
    EXPECT_EQ(engine::ReadFile(asides[0]), "first");
    EXPECT_EQ(engine::ReadFile(asides[1]), "second");
    engine::TakeWarnings();
}

TEST_F(SaveStoreTest, AFullDiskIsReportedOnceAndTheWriteRetried) {
    SaveOneOfEach();
    {
        SaveStore store(_folder.Path());
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{0, roomy.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);

        setrlimit(RLIMIT_FSIZE, &full);
        store.SetInt("gem", 1);
        store.SetInt("retry", 1);
        const bool wasSaved = store.Commit();
        store.SetInt("gem", 2);
        store.Commit();
        setrlimit(RLIMIT_FSIZE, &roomy);

        EXPECT_FALSE(wasSaved);
        EXPECT_THAT(engine::TakeWarnings(), ElementsAre(HasSubstr("cannot be saved")));
        while (store.IsFailing()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const SaveStore store(_folder.Path());
    EXPECT_TRUE(HasOneOfEach(store));
    EXPECT_EQ(store.GetInt("gem"), 2);
    EXPECT_EQ(store.GetInt("retry"), 1);
}

TEST_F(SaveStoreTest, RefusesASecondCopyOfTheGame) {
    const SaveStore first(_folder.Path());
    EXPECT_THAT([&] { SaveStore second(_folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("Another copy of the game")));
}

}  // namespace
}  // namespace platform
