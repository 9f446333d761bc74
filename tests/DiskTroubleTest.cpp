#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/src/files/FileWriter.h"
#include "engine/tests/support/SmallDisk.h"
#include "game/src/data/SaveGame.h"
#include "game/src/gameplay/Run.h"
#include "game/tests/support/GameTest.h"

namespace plumeo {
namespace {

enum class Trouble { FullDisk, ReadOnlyFolder };

/// Far more than the game's files take, and little to fill.
constexpr std::size_t kDiskBytes = 1 << 20;
/// Coins that the run picks up.
constexpr int kRunCoins = 250;

/// What the game holds after its run, for the save to be judged by.
struct Figures {
    int lives = 0;
    int coins = 0;
};

class DiskTroubleTest : public GameTest {
protected:
    void setTrouble(Trouble trouble, bool isOn) const {
        if (trouble == Trouble::ReadOnlyFolder) {
            if (!engine::SmallDisk::setReadOnly(m_folder, isOn)) leave(4, "the disk cannot be made read-only");
        } else if (isOn) {
            engine::SmallDisk::fill(m_folder);
        } else {
            engine::SmallDisk::empty(m_folder);
        }
    }

    [[noreturn]] static void leave(int status, const char* why) {
        std::fprintf(stderr, "%s\n", why);
        std::_Exit(status);
    }

    /// A game plays a run while the disk refuses its writes; the trouble ends and the game quits at once. In a process
    /// of its own, on a disk of its own, which is judged once the game has gone: it exits with 0 when the save holds
    /// the run.
    [[noreturn]] void playThrough(Trouble trouble) {
        if (!engine::SmallDisk::mount(m_folder, kDiskBytes)) leave(5, "no disk of its own");
        void* shared = mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) leave(6, "no shared memory");
        Figures& figures = *new (shared) Figures;

        const pid_t player = fork();
        if (player == 0) {
            // What came before the trouble is on the disk.
            game().saveMoney();
            engine::FileWriter::shared().finish();
            setTrouble(trouble, true);
            game().getRun().newGame();
            game().earnMoney(kRunCoins, MONEY_CREDIT);
            game().getRun().endGame();
            engine::FileWriter::shared().finish();
            figures = {.lives = game().getLives(), .coins = game().getMoney(MONEY_CREDIT)};
            if (m_errorLines.empty()) leave(7, "the disk refused nothing");
            setTrouble(trouble, false);
            // The game quits as the host has it quit, and goes: the exit handlers of the services that earlier cases
            // of this process started would wait for threads that this child does not have.
            engine::FileWriter::shared().finish();
            std::_Exit(0);
        }
        int status = 0;
        if (player < 0 || waitpid(player, &status, 0) != player) leave(8, "no game");
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) leave(9, "the game failed");

        const Json::Value saved = readSave();
        if (saved["game_data"]["lives"] != figures.lives || figures.lives != 29)
            leave(1, "the save lacks the run's life");
        if (saved["account_data"][SaveGame::kCoins] != figures.coins || figures.coins < kRunCoins) {
            leave(1, "the save lacks the run's coins");
        }
        std::_Exit(0);
    }
};

TEST_F(DiskTroubleTest, ARunMadeWhileTheDiskRefusedItsWritesIsSavedOnceTheTroubleEndsAndTheGameQuits) {
    if (!engine::SmallDisk::isAvailable()) GTEST_SKIP() << "this machine lets no process mount a disk of its own";
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const Trouble trouble : {Trouble::FullDisk, Trouble::ReadOnlyFolder}) {
        EXPECT_EXIT(playThrough(trouble), testing::ExitedWithCode(0), "")
            << (trouble == Trouble::FullDisk ? "a full disk" : "a read-only folder");
    }
}

}  // namespace
}  // namespace plumeo
