/*
 * Checks that the game can take up an arbitrary save and still write one that agrees with its
 * memory. One game serves the whole run, so a posted notification stands in for a restart. After
 * some progress, newly made `SaveGame` objects are compared with the manager.
 */
#include "engine/src/core/NotificationCenter.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/src/utils/Log.h"
#include "game/src/data/SaveGame.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "game/tests/support/GameTest.h"
#include "tests/fuzz/Fuzzer.h"

namespace plumeo {
namespace {

/// An input is a save file. Every manager loads it, the player makes progress, and that must load again.
class SaveFuzzer : public Fuzzer<GameTest> {
public:
    void take(const std::string& bytes) {
        writeFile(SaveGame::kFileName, bytes);
        engine::NotificationCenter::shared().post(qv::QVCloudConnector::kUserDataDidPullNotification);
        runFrames();

        game().finishValidMissions();
        game().earnExperience(1);
        game().buyLives();
        game().earnMoney(1, MONEY_CREDIT);
        qv::require(!SaveGame().getIsSuspect(), "the game wrote a save that it does not trust");
        qv::require(SaveGame().loadAccount("plumeoCredit") == game().getMoney(MONEY_CREDIT), "coins were lost");
        // The queue outlives the input, so its waiting requests would otherwise pile up through
        // the run.
        PlumeoCloudConnector::sharedConnector()->getqueue()->removeWaitingRequests([](const auto&) { return true; });
    }
};

}  // namespace
}  // namespace plumeo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return feed<plumeo::SaveFuzzer>(data, size);
}
