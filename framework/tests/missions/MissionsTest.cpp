/*
 * Checks how mission objectives compare progress with their target, and how the manager takes
 * missions from available to current, successful and paid. The fixture feeds the manager five
 * small missions, a selector that takes the first one available and a purse that adds up the
 * stars. A test calls load first, then complete to report progress, then validate to collect the
 * reward and receive a replacement.
 */
#include <gmock/gmock.h>

#include "framework/src/missions/QVMissionManager.h"

namespace qv {
namespace {

using testing::ElementsAre;
using Missions = QVImmutableBag<QVMission*>;

struct Counter : QVMissionObjective {
    using QVMissionObjective::QVMissionObjective;
    // Each report is worth one, so an objective with a target of 2 needs two of them.
    void update() override { addProgress(1); }
};

std::vector<int> idsOf(const Missions& missions) {
    std::vector<int> ids;
    for (const QVMission* mission : missions) ids.push_back(mission->getId());
    return ids;
}

TEST(Comparator, EachRelationDecidesCompletionAndWhatIsLeft) {
    struct Case {
        const char* name;
        std::array<bool, 3> completeAt9And10And11;
        int needAt7AndAHalf;
    };
    // The target is 10. "GTE" in capitals is not recognised and behaves as "neq" does. What is
    // left at 7.5 drops its fraction: 2.5 becomes 2 and -2.5 becomes -2, while "eq" reports the
    // whole target.
    const Case cases[] = {{"eq", {0, 1, 0}, 10},  {"neq", {1, 0, 1}, 2}, {"GTE", {1, 0, 1}, 2}, {"lt", {1, 0, 0}, -2},
                          {"lte", {1, 1, 0}, -2}, {"gt", {0, 0, 1}, 2},  {"gte", {0, 1, 1}, 2}};
    for (const auto& [name, complete, need] : cases) {
        Counter objective(10, QVComparator::convertStringToQVComparatorType(name), "jumps");
        for (int i = 0; i < 3; ++i) {
            objective.setProgress(9.f + i);
            EXPECT_EQ(objective.isComplete(), complete[i]) << name;
        }
        // The progress stands at 11 here. Better means higher for every relation, even "lt", so
        // 7.5 is refused as better and taken as worse.
        EXPECT_FALSE(objective.setProgressIfBetter(7.5f));
        EXPECT_TRUE(objective.setProgressIfWorse(7.5f));
        EXPECT_EQ(objective.getProgressNeed(), need) << name;
    }
}

/// Mission N needs its own statistic "N" reported twice, and pays N stars.
class MissionManager : public testing::Test {
protected:
    struct Data : QVMissionData {
        // Builds new missions on each call, so a reload replaces the objects and their progress,
        // not just their states.
        QVBag<QVMission*> getMissions() override {
            QVBag<QVMission*> missions;
            for (int id = 1; id <= 5; ++id) {
                auto* mission = engine::make<QVMission>(id, QVMission::MISSION_TODO);
                mission->addObjective(engine::make<Counter>(2, kComparatorGreaterOrEqual, std::to_string(id)));
                mission->addReward(engine::make<QVMissionReward>("star", id));
                missions.add(mission);
            }
            return missions;
        }
        void save(const Missions&, const Missions& done) override { savedAsDone = idsOf(done); }
        int getNumberOfMissionsNeeded() override { return 3; }

        std::vector<int> savedAsDone;
    };

    struct FirstAvailable : QVMissionSelector {
        QVMission* getNextAvailableMission(const Missions&, const Missions& available) override {
            return available.get(0);
        }
    };

    struct Purse : QVMissionRewarder {
        void giveRewards(const QVImmutableBag<QVMissionReward*>& rewards) override {
            stars += rewards.get(0)->getReward();
        }

        float stars = 0;
    };

    // The result of the search is dereferenced unchecked, so the id must be one from 1 to 5.
    QVMission* findMission(int id) const {
        return *std::ranges::find(m_manager.getAllMissions(), id, &QVMission::getId);
    }

    /// As from a save in which mission 1 is done and mission 4 is current.
    void load() {
        m_manager.load();
        // The states are set after the manager has its missions and before the sort, which files
        // them by state and fills the current ones up to three.
        findMission(1)->skipMission();
        findMission(4)->select();
        m_manager.sort();
        engine::Object::releasePending();
    }

    // Two reports reach the target of 2, and checkMissions then turns a finished current mission
    // into a successful one. A mission that is not current stays as it was.
    QVMission* complete(int id) {
        for (int i = 0; i < 2; ++i) m_manager.updateObjectives(std::to_string(id));
        m_manager.checkMissions();
        return findMission(id);
    }

    // The manager owns both objects; these pointers only let a test look inside. They must be
    // declared before the manager, whose initialiser uses them.
    Data* m_data = new Data;
    Purse* m_purse = new Purse;
    QVMissionManager m_manager{std::unique_ptr<Data>(m_data), std::make_unique<FirstAvailable>(),
                               std::unique_ptr<Purse>(m_purse)};
};

TEST_F(MissionManager, SavedMissionsStayCurrentAndOnlyCurrentOnesProgress) {
    load();
    // Mission 4 was current already and comes first; the selector adds 2 and 3.
    EXPECT_THAT(idsOf(m_manager.getCurrentMissions()), ElementsAre(4, 2, 3));
    EXPECT_EQ(m_manager.getNbMissionDone(), 1);

    complete(5);
    EXPECT_FALSE(m_manager.hasSuccessfulMissions());
    EXPECT_TRUE(complete(2)->isSuccessful());
    EXPECT_TRUE(m_manager.hasSuccessfulMissions());

    m_manager.updateAllObjectives();
    const auto progressOf = [&](int id) { return findMission(id)->getObjectives().get(0)->getProgress(); };
    // Mission 2 is successful and stays at 2, mission 3 gains one, and mission 5 is not current
    // and gains nothing.
    EXPECT_THAT((std::array{progressOf(2), progressOf(3), progressOf(5)}), ElementsAre(2, 1, 0));
}

TEST_F(MissionManager, AMissionIsPaidOnceAndReplacedWhileThereAreOthers) {
    load();
    // An unfinished mission is neither paid nor replaced.
    EXPECT_EQ(m_manager.validate(findMission(2)), nullptr);
    EXPECT_EQ(m_purse->stars, 0);

    const QVMission* replacement = m_manager.validate(complete(2));
    ASSERT_EQ(replacement, findMission(5));
    EXPECT_EQ(replacement->getState(), QVMission::MISSION_CURRENT);
    EXPECT_EQ(m_manager.validate(findMission(2)), nullptr);
    // Null here means that no mission is left to replace it. The reward is paid all the same, as
    // the sum of stars shows.
    EXPECT_EQ(m_manager.validate(complete(4)), nullptr);

    m_manager.save();
    EXPECT_EQ(m_purse->stars, 2 + 4);
    EXPECT_EQ(m_manager.getNbMissionDone(), 2);
    EXPECT_THAT(idsOf(m_manager.getCurrentMissions()), ElementsAre(3, 5));
    EXPECT_THAT(m_data->savedAsDone, ElementsAre(2, 4));
}

TEST_F(MissionManager, AMissionHeldAcrossAReloadIsReadableButPaysNothing) {
    load();
    // Counted after a load, so it stands for one full set of missions. The second load builds a
    // set of the same size, and the count returns to this number only if the first set is freed.
    const int liveObjects = engine::Object::getLiveCount();
    m_manager.validate(complete(3));
    // The reference keeps this mission alive when the reload lets go of the others.
    engine::Ref<QVMission> held = complete(2);

    load();
    EXPECT_EQ(held->getReward("star")->getReward(), 2);
    EXPECT_EQ(m_manager.validate(held), nullptr);
    EXPECT_EQ(m_purse->stars, 3);
    m_manager.save();
    // The reload also forgets mission 3, which was paid before it, so nothing is saved as done.
    EXPECT_THAT(m_data->savedAsDone, ElementsAre());

    held = nullptr;
    EXPECT_EQ(engine::Object::getLiveCount(), liveObjects);
}

}  // namespace
}  // namespace qv
