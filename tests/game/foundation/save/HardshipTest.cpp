#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/core/Files.h"
#include "game/foundation/save/SaveManager.h"
#include "playtest/Commands.h"
#include "support/PlayTest.h"

namespace playtest {
namespace {

// The saved game on a machine that misbehaves.
class HardshipTest : public PlayTest {
protected:
    HardshipTest() { setup.game.dataFolder = folder.Path(); }

    // `setTrouble` switches the trouble on and off.
    void ExpectToPlayOnAndSaveLater(const std::function<void(bool)>& setTrouble) {
        EnterLevel(1);
        const std::optional<std::string> before = Files::Read(file);

        setTrouble(true);
        archer->PlayLevel();
        driver->WaitForScene("Balance");
        driver->SetInBackground(true);
        driver->SetInBackground(false);
        SaveData::SetSaveVictoryData(2);
        const bool claimsSuccess = SaveManager::Save();
        setTrouble(false);

        EXPECT_FALSE(claimsSuccess);
        EXPECT_EQ(Files::Read(file), before);
        EXPECT_GE(driver->Logged("Cannot write"), 4);
        EXPECT_EQ(SaveData::SaveVictoryData(), 2);
        setup.prepare = nullptr;
        Launch();
        EXPECT_EQ(Record().NowLevel, 2);
    }

    const std::string file = folder.Path() + "/Data/Save";
};

TEST_F(HardshipTest, AFullDiskKeepsTheOldSaveAndTheGameGoesOn) {
    // A limit on the size of files stands in for a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, SIG_IGN);
    ExpectToPlayOnAndSaveLater([&](bool isFull) {
        const rlimit limit{isFull ? 10 : usual.rlim_cur, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
}

// The superuser writes to any folder, unless it lays that power down.
void ObeyPermissions(bool obeys) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct powers[2]{};
    syscall(SYS_capget, &header, powers);
    powers[0].effective = powers[0].permitted & ~(obeys ? CAP_TO_MASK(CAP_DAC_OVERRIDE) : 0u);
    syscall(SYS_capset, &header, powers);
}

TEST_F(HardshipTest, AFolderGoneReadOnlyKeepsTheOldSaveAndTheGameGoesOn) {
    ExpectToPlayOnAndSaveLater([&](bool isReadOnly) {
        ObeyPermissions(isReadOnly);
        for (const std::string& path : {folder.Path(), folder.Path() + "/Data"})
            chmod(path.c_str(), isReadOnly ? 0500 : 0700);
    });
}

// Gold and diamonds rise together, so a record that is pieced together from two saves shows. A killed game
// cannot remove its temporary folder, so it makes that in `scratch`.
[[noreturn]] void SaveWithoutEnd(const playtest::Setup& setup, const std::string& scratch, int readyPipe) {
    setenv("TMPDIR", scratch.c_str(), 1);
    Driver game(setup);
    for (bool isInBackground = true;; isInBackground = !isInBackground) {
        Record().PlayerDiamond = ++Record().PlayerGold;
        game.SetInBackground(isInBackground);
        if (readyPipe >= 0) close(std::exchange(readyPipe, -1));
    }
}

TEST_F(HardshipTest, KilledAtAnyMomentItStartsAgainWithAWholeRecord) {
    RandomStream random;
    const std::string scratch = folder.Path() + "/Scratch";
    std::filesystem::create_directory(scratch);
    int gold = 0;
    for (int round = 0; round < 30; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0) SaveWithoutEnd(setup, scratch, ready[1]);
        close(ready[1]);
        // Every third game is killed while it starts, the others once they have saved.
        const bool hasSaved = round % 3 != 0;
        char nothing = 0;
        ASSERT_EQ(hasSaved ? read(ready[0], &nothing, 1) : 0, 0);
        usleep(random.Int(0, 15'000));
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
        close(ready[0]);

        // In a process of its own too, since the game's statics last for one run.
        RunInProcesses(
            {0, 0}, 1,
            [&](int) {
                const Driver game(setup);
                return Json::array({{{"gold", Record().PlayerGold},
                                     {"diamonds", Record().PlayerDiamond},
                                     {"troubles", game.Logged("damaged") + Faults::Count()}}});
            },
            [&](const Json& record) {
                EXPECT_EQ(record.at("troubles"), 0);
                EXPECT_EQ(record.at("gold"), record.at("diamonds"));
                EXPECT_GE(record.at("gold").get<int>(), gold + (hasSaved ? 1 : 0)) << "round " << round;
                gold = record.at("gold");
            });
    }
}

}  // namespace
}  // namespace playtest
