#pragma once

namespace plumeo {

/// Puts the game's process-wide state back as a new process has it: its singletons, and the cloud connector, go, so
/// that the next test of this process makes them anew. Tests call it as they end, before the framework's and the
/// engine's state are put back.
void resetGameState();

/// For a test that runs the whole game without the fixtures' help: as its first member, it puts back the game's, the
/// framework's and the engine's process-wide state once the members after it are gone.
struct ProcessStateReset {
    ProcessStateReset() = default;
    ProcessStateReset(const ProcessStateReset&) = delete;
    ProcessStateReset& operator=(const ProcessStateReset&) = delete;
    ~ProcessStateReset();
};

}  // namespace plumeo
