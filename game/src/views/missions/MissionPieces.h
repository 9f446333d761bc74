#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/src/core/Ref.h"
#include "engine/src/scene/Layer.h"
#include "game/src/data/missions/Mission.h"

// What the end-of-mission panel and the missions drawer have in common, besides `MissionRow`.

namespace plumeo {

using Missions = std::vector<engine::Ref<Mission>>;

/// Whether a view built from these missions must be filled anew, as it must after a cloud pull.
bool areOutdated(const Missions& shown);

/// The player's level, in two digits at least.
std::string formatLevel();

/// The size of an atlas frame at the screen's scale times `factor`.
engine::Size measureFrame(const char* frameName, float factor = 1);

/// Stars side by side, tagged 0, 1, 2... and centred on the layer's lower edge. The layer reaches from the centre of
/// the first to the centre of the last, and is placed by its anchor.
engine::Layer* makeStarLine(int count, float factor, const std::function<const char*(int index)>& frameAt);

}  // namespace plumeo
