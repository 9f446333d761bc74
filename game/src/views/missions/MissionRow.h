#pragma once

#include "engine/src/scene/ColorLayer.h"
#include "engine/src/widgets/Menu.h"
#include "game/src/components/widgets/TextBox.h"
#include "game/src/data/missions/Mission.h"

namespace plumeo {

/// One mission on a card, with a button that skips it for diamonds or, once it is done, a check mark.
/// A subclass lays the pieces out.
class MissionRow : public engine::Layer {
public:
    /// Null while the card is empty.
    Mission* getMission() const { return m_mission; }

    /// The skip button's action: the button dips, then `finishSkipMission` runs. Ignored while it dips.
    void skipMission(engine::Node* sender);
    /// Pays for the mission; a player who is short is sent to get diamonds.
    void finishSkipMission();

protected:
    static constexpr engine::Color kDescriptionColor = {96, 96, 96};

    MissionRow(engine::Size cardSize, const char* skipButtonFrame);

    /// A box in the game's font; `designSize` is in design pixels.
    static TextBox* makeTextBox(engine::Point position, engine::Size size, float designSize);

    /// Empties the card and takes the mission, which may be null, and its price.
    void setMission(Mission* mission);
    /// The point at these fractions of the card's width and height.
    engine::Point inCard(float fractionX, float fractionY) const;
    void addIcon(engine::Point position);
    /// Turns the card yellow and checks it when the mission is done, or else gives it `openColor` and the skip button.
    void showState(engine::Color openColor, engine::Point checkPosition);
    /// The mission has just been paid for.
    virtual void onSkipped() = 0;

    /// Centred on its position.
    engine::ColorLayer* m_card;
    /// Holds the menu and the texts of the skip button.
    engine::Ref<engine::Layer> m_skipGroup;
    engine::MenuItem* m_skipButton;
    engine::Menu* m_skipMenu;
    /// The subclass makes it, in the skip group.
    TextBox* m_priceBox = nullptr;

private:
    engine::Ref<Mission> m_mission;
};

}  // namespace plumeo
