#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/src/bridge/Bridge.h"
#include "engine/src/core/Clock.h"
#include "engine/src/scene/Scene.h"

namespace engine {

/// Puts the engine's process-wide state back as a new process has it, for the next test of this process: the stage,
/// the files (the writes that wait included, which it makes), the caches, the catalogue, the audio, the layout scales
/// and the host's undelivered answers.
void resetEngineState();

/// The real engine with no window and no waiting: a 960 by 640 view with an empty scene on stage, clocks that move
/// with the frames, a temporary writable folder, the built assets, and the log captured.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;
    /// Wednesday 14 January 2026, noon UTC.
    static constexpr double kStartTime = 1768392000;

    EngineTest();
    ~EngineTest() override;

    /// The running scene.
    Scene& scene() const;
    void runFrames(int count = 1, float dt = kFrame);
    void runSeconds(float seconds);
    /// Runs frames until `condition` holds, and answers whether it came to.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 3600);

    /// Real touches, in view points; frames run while the finger is down, and one after it lifts.
    void tap(Point point);
    void tap(const Node& node) { tap(node.getBoundsInView().center()); }
    void drag(Point from, Point to, float seconds);
    /// Taps the topmost visible button of this selector name or picture name; the test fails without one.
    void press(const std::string& name);
    /// Whether a visible label reads exactly so.
    static bool showsText(const std::string& text);

    /// Writes a file into the writable folder and answers its full path.
    std::string writeFile(const std::string& name, const std::string& content) const;
    /// How many logged lines hold `text`.
    int countLogLines(const std::string& text) const;
    /// Adds a callback to the bridge for the length of the test.
    void addBridgeCallback(const std::string& group, const std::string& name, Bridge::Callback callback);

    ManualClock m_clock{kStartTime};
    std::filesystem::path m_folder;
    std::vector<std::string> m_logLines;
    std::vector<std::string> m_errorLines;

private:
    std::set<std::string> m_callbackGroups;
};

}  // namespace engine
