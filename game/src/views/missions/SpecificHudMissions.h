#pragma once

#include "engine/src/widgets/Label.h"
#include "game/src/components/AtlasComponent.h"
#include "game/src/views/missions/MissionPieces.h"

namespace plumeo {

class SpecificHudMovingMissions;

/// The upper left corner of the game screen: the level and its experience on a header that opens the missions drawer.
class SpecificHudMissions : public AtlasComponent {
public:
    SpecificHudMissions();

    engine::Layer* create() override;
    void loadCache() override;
    /// Hides the HUD while the bird is launched, and fills it anew after a cloud pull.
    void refresh() override;
    void animationEnter() override;
    void animationLeave(std::function<void()> onLeft) override;

    void createBackground();
    void createLabel();
    void prepare();
    void prepareLabel();
    void prepareStars();

    void clickMissions(engine::Node* sender);

private:
    engine::Layer* m_layer = nullptr;
    /// What slides in and out. It is a layer so that a popup switches off the touches of the menus in it.
    engine::Layer* m_container = nullptr;
    SpecificHudMovingMissions* m_drawer = nullptr;
    engine::Layer* m_experienceBar = nullptr;
    engine::Label* m_levelNumber = nullptr;
    /// Those that the HUD was filled from.
    Missions m_missions;
};

}  // namespace plumeo
