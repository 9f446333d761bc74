#pragma once

#include <json/value.h>

#include <string_view>

#include "engine/src/render/Picture.h"

namespace service {

/// The made-up friends of every player, with their best scores, as "getFriends" lists them.
Json::Value listFriends();

/// A bird in the friend's colours; empty for an id that is no friend's.
engine::Picture drawPortrait(std::string_view id);

}  // namespace service
