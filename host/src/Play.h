#pragma once

#include <memory>

#include "engine/src/scene/Application.h"
#include "host/src/Options.h"

namespace host {

std::unique_ptr<engine::Application> createGame();
/// The game, or the demonstration scene that `options` ask for.
std::unique_ptr<engine::Application> createApplication(const Options& options);

/// Runs `application` in a window, with sound, until the player leaves. Throws `std::runtime_error` when it cannot.
void play(engine::Application& application, const Options& options);

}  // namespace host
