#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "engine/src/files/FileWriter.h"
#include "game/src/data/SaveGame.h"
#include "game/tests/support/GameTest.h"

namespace plumeo {
namespace {

using KillTest = GameTest;

// A purchase of lives changes two sections of the save, so half of one would show. In every other round the game buys
// without waiting for the disk, so that saves queue and give way to later ones.
TEST_F(KillTest, AGameKilledWhileItSavesLeavesTheOldSaveOrTheNew) {
    constexpr int kKills = 200;
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    std::atomic<int>& finishedPurchases = *new (shared) std::atomic<int>;
    std::mt19937 chance(1);
    game().earnMoney(100'000'000, MONEY_DIAMOND);

    int draftsLeft = 0;
    for (int round = 0; round < kKills; ++round) {
        const int diamonds = game().getMoney(MONEY_DIAMOND);
        const int lives = game().getLives();
        const bool waitsForEachWrite = round % 2 == 0;
        finishedPurchases = 0;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(60);
            for (;; ++finishedPurchases) {
                game().buyLives();
                // A purchase is finished once its save is on disk.
                if (waitsForEachWrite) engine::FileWriter::shared().finish();
            }
        }

        int status = 0;
        while (finishedPurchases == 0) {
            ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game died by itself";
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 10'000));
        kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        draftsLeft += std::filesystem::exists(m_folder / (std::string(SaveGame::kFileName) + ".tmp"));
        ASSERT_FALSE(SaveGame().getIsSuspect());
        game().loadWithSaveGame();
        const int savedPurchases = (game().getLives() - lives) / 5;
        ASSERT_EQ(game().getMoney(MONEY_DIAMOND), diamonds - 2 * savedPurchases);
        if (waitsForEachWrite) {
            ASSERT_GE(savedPurchases, finishedPurchases);
        }
        ASSERT_LE(savedPurchases, finishedPurchases + 1);
    }
    EXPECT_EQ(m_errorLines, std::vector<std::string>());
    std::cout << kKills << " kills, " << draftsLeft << " of them with the new file still a draft\n";
}

}  // namespace
}  // namespace plumeo
