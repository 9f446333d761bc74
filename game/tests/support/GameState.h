#pragma once

namespace plumeo {

/// Puts the game's process-wide state back as a new process has it: its singletons, and the cloud connector, go, so
/// that the next test of this process makes them anew. Tests call it as they end, before the framework's and the
/// engine's state are put back.
void resetGameState();

}  // namespace plumeo
