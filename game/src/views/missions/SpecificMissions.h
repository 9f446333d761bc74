#pragma once

#include <deque>
#include <vector>

#include "engine/src/widgets/Label.h"
#include "game/src/components/AtlasComponent.h"
#include "game/src/views/missions/MissionPieces.h"

namespace plumeo {

class SpecificMission;

/// The end-of-mission panel: the level, its experience bar and a row for each mission. It settles the done missions
/// one step at a time: each star flies into the bar, the row slides out, and it slides back in with the next mission.
class SpecificMissions : public AtlasComponent {
public:
    static constexpr int NUMBER_OF_MISSIONS = 3;

    SpecificMissions();

    engine::Layer* create() override;
    /// Settles at once whatever is left, unless the panel only steps aside for the next-level screen.
    void unloadCache() override;
    /// After a cloud pull, drops the steps under way and starts over from the new level and missions.
    void refresh() override;
    void updateScreen(float dt) override;

    void prepareLevel();
    void prepareStars();
    void prepareMissions();

    /// Queues a row whose mission is done.
    void animate(SpecificMission* row) { m_queue.push_back(row); }
    /// Starts the next step for the oldest row of the queue.
    void playAnimation();
    void EndOfAnimation();

    /// Carries a point from the node's coordinates to its parent's, whatever the node's scale. Null adds nothing.
    static void addParentPosition(const engine::Node* node, engine::Point& point);

private:
    enum class Step {
        None,
        Running,
        /// The star that filled the level is in flight.
        FillingLevel,
        /// The next-level screen takes over, and the player will come back.
        HandingOver,
    };

    void forgetContent();
    void build();
    void flyStar(SpecificMission* row);
    void slideRowOut(SpecificMission* row);
    void slideRowIn(SpecificMission* row);
    /// The place in the bar of the next experience point.
    engine::Point findStarTarget() const;
    void runStep(engine::Node* node, engine::Action* motion);

    engine::Layer* m_panel = nullptr;
    engine::Label* m_levelNumber = nullptr;
    engine::Layer* m_experienceBar = nullptr;
    std::vector<SpecificMission*> m_rows;
    /// The current missions, as the panel last knew them.
    Missions m_missions;

    /// Oldest first; the first is being settled.
    std::deque<SpecificMission*> m_queue;
    /// What the first row of the queue will show when it slides back in.
    engine::Ref<Mission> m_pendingMission;
    Step m_step = Step::None;
};

}  // namespace plumeo
