#pragma once

#include <string_view>

namespace plumeo {

/// Plays the effect of that name once, such as "achat_item".
void playSound(std::string_view name);

}  // namespace plumeo
