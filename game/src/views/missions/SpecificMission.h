#pragma once

#include <deque>

#include "engine/src/scene/Sprite.h"
#include "game/src/views/missions/MissionRow.h"

namespace plumeo {

class SpecificMissions;

/// A row of the end-of-mission panel. It is as large as the view, and slides with its card on it.
class SpecificMission : public MissionRow {
public:
    /// The size of a reward star against a star of the experience bar.
    static constexpr float kStarFactor = 0.5f;

    SpecificMission();
    ~SpecificMission() override;
    static SpecificMission* create() { return engine::make<SpecificMission>(); }

    void setBackgroundPositionY(float y) { m_card->setPositionY(y); }
    void setContainer(SpecificMissions* container) { m_container = container; }

    /// Shows the mission and, when it is done, has the panel settle it.
    void prepare(Mission* mission);
    void addDesciption();
    void addCurrentSprite();
    void addSprite();
    void addStars();
    /// Joins the panel's queue.
    void launchAnimation();

    /// The reward stars not credited yet, from the left; null past the last.
    engine::Sprite* getStar(int index) const;
    int getStarCount() const { return static_cast<int>(m_stars.size()); }
    /// Stops counting the first stars, which stay on the card as they are.
    void removeStars(int count);

private:
    void onSkipped() override;

    SpecificMissions* m_container = nullptr;
    engine::Ref<TextBox> m_descriptionBox;
    std::deque<engine::Sprite*> m_stars;
};

}  // namespace plumeo
