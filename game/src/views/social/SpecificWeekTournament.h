#pragma once

#include <array>

#include "game/src/components/AtlasComponent.h"
#include "game/src/views/social/SpecificWeekPlayer.h"

namespace plumeo {

/// The podium of the week's three best friends, which rewards a player who stands on it. The game does not register
/// it: whoever shows it must also ask for the friends list, which it waits for after each refresh.
class SpecificWeekTournament : public AtlasComponent {
public:
    SpecificWeekTournament();

    engine::Layer* create() override;
    void unloadCache() override;
    void refresh() override;

private:
    void friendsReceived();

    engine::Label* m_medal = nullptr;
    std::array<engine::Ref<SpecificWeekPlayer>, SpecificWeekPlayer::kPlaces> m_entries;
    engine::Subscription m_friendsObservation;
};

}  // namespace plumeo
