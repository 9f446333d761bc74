#pragma once

#include "engine/src/widgets/Label.h"
#include "game/src/views/missions/MissionRow.h"

namespace plumeo {

/// A row of the missions drawer: what is left to do, and the whole reward.
class SpecificHudMission : public MissionRow {
public:
    explicit SpecificHudMission(engine::Size size);
    static SpecificHudMission* create(float width, float height);

    /// Null leaves an empty white card.
    void prepare(Mission* mission);
    void prepareDescription();
    void prepareSprite();
    void prepareStars();
    void prepareButton();

private:
    void onSkipped() override;

    engine::Ref<engine::Label> m_description;
};

}  // namespace plumeo
