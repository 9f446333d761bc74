#pragma once

#include <memory>

#include "engine/src/scene/Application.h"
#include "host/src/Options.h"

namespace host {

std::unique_ptr<engine::Application> createGame();

/// Runs `application` in a window, with sound, until the player leaves. Throws `std::runtime_error` when it cannot.
void play(engine::Application& application, const Options& options);

}  // namespace host
