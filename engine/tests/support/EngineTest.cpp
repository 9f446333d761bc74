/*
 * Sets up the engine's shared objects for one test, drives them frame by frame and puts them back
 * afterwards. The constructor installs a manual clock, a log sink and a temporary folder and puts
 * an empty scene on stage; the destructor undoes this in an order that matters. Time passes only
 * through runFrames, on which the waiting and touch helpers are built, so a test's timing depends
 * on frames and not on the machine's speed.
 */
#include "engine/tests/support/EngineTest.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/src/audio/Audio.h"
#include "engine/src/bridge/InterstitialBridge.h"
#include "engine/src/core/Log.h"
#include "engine/src/core/Random.h"
#include "engine/src/files/Catalogue.h"
#include "engine/src/files/FileWriter.h"
#include "engine/src/files/Files.h"
#include "engine/src/files/Language.h"
#include "engine/src/input/TouchDispatcher.h"
#include "engine/src/layout/LayoutReader.h"
#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/render/TextureCache.h"
#include "engine/src/scene/Stage.h"
#include "engine/src/widgets/Inspection.h"

namespace engine {

void resetEngineState() {
    // Before the folder that they go to is reset or removed.
    FileWriter::shared().resetForTests();
    Stage::shared().resetForTests();
    // Follows the stage's reset, so that objects it has just let go are released here too, before
    // the caches are reset.
    Object::releasePending();
    Bridge::shared().dropAnswersForTests();
    InterstitialBridge::shared().setDelegate(nullptr);
    Files::shared().resetForTests();
    Catalogue::shared().resetForTests();
    Audio::install(nullptr);
    TextureCache::shared().resetForTests();
    SpriteFrameCache::shared().resetForTests();
    LayoutReader::setPixelScale(1);
    LayoutReader::setResolutionScale(1);
}

EngineTest::EngineTest() {
    std::string folder = std::filesystem::temp_directory_path() / "plumeo-test-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, which is why it gets the string's own
    // buffer.
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
    m_folder = folder;
    Files::shared().setWritableFolder(m_folder);

    Clock::install(&m_clock);
    seedRandom(1);
    setDeviceLanguage(Language::English);
    // The sink holds `this`, and the clock above is a member, so the destructor must take both out
    // before the members go.
    setLogSink([this](LogLevel level, std::string_view, std::string_view line) {
        m_logLines.emplace_back(line);
        if (level == LogLevel::Error) m_errorLines.emplace_back(line);
    });

    Stage::shared().setViewSize({960, 640});
    Stage::shared().showScene(make<Scene>());
    // A step of no time: the stage takes its first step while the clock still reads kStartTime.
    Stage::shared().step(0);
}

EngineTest::~EngineTest() {
    for (const std::string& group : m_callbackGroups) Bridge::shared().removeCallbacks(group);
    // The reset makes the writes that wait and may log, so the folder, the sink and the clock must
    // still be there; they go after it.
    resetEngineState();
    setLogSink({});
    Clock::install(nullptr);
    if (HasFailure()) {
        for (const std::string& line : m_errorLines) std::cerr << "logged: " << line << '\n';
    }
    // With an error code remove_all reports a failed removal instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

Scene& EngineTest::scene() const {
    return *Stage::shared().getRunningScene();
}

void EngineTest::runFrames(int count, float dt) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so that code run by the step already reads the new time.
        m_clock.advance(dt);
        Stage::shared().step(dt);
    }
}

void EngineTest::runSeconds(float seconds) {
    // Rounds to the nearest frame, so that 0.1 s is 6 frames even if the division falls just
    // short; less than half a frame runs none.
    runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::runUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is tried before the first frame and once more after the last, so maxFrames of
    // 0 still tests it once.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == maxFrames) return false;
        runFrames();
    }
    return true;
}

void EngineTest::tap(Point point) {
    drag(point, point, kFrame);
}

void EngineTest::drag(Point from, Point to, float seconds) {
    auto& dispatcher = TouchDispatcher::shared();
    // At least one frame passes between touching and lifting, even for a drag of 0 seconds.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    dispatcher.dispatch(TouchPhase::Began, Touch{0, from});
    for (int frame = 1; frame <= frames; ++frame) {
        runFrames();
        // Equal steps that end on `to`: from 0 to 90 in three frames moves to 30, 60 and 90. A
        // tap, whose ends are equal, sends no move.
        if (from != to) dispatcher.dispatch(TouchPhase::Moved, Touch{0, from + (to - from) * frame / frames});
    }
    dispatcher.dispatch(TouchPhase::Ended, Touch{0, to});
    runFrames();
}

void EngineTest::press(const std::string& name) {
    const Node* button = findVisibleButton(name);
    // A failed ASSERT returns from press alone; the calling test is marked as failed but goes on.
    ASSERT_TRUE(button) << "no visible button is named " << name;
    tap(*button);
}

bool EngineTest::showsText(const std::string& text) {
    return std::ranges::count(getVisibleTexts(), text) > 0;
}

std::string EngineTest::writeFile(const std::string& name, const std::string& content) const {
    // A write that the game asked for earlier would otherwise land on top of this one.
    FileWriter::shared().finish();
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the path is returned.
    std::ofstream(m_folder / name, std::ios::binary) << content;
    return m_folder / name;
}

int EngineTest::countLogLines(const std::string& text) const {
    // Counts lines and not occurrences: a line holding the text twice counts once.
    const auto holdsText = [&](const std::string& line) { return line.find(text) != line.npos; };
    return static_cast<int>(std::ranges::count_if(m_logLines, holdsText));
}

void EngineTest::addBridgeCallback(const std::string& group, const std::string& name, Bridge::Callback callback) {
    // The set keeps a group once however many callbacks it gets, and the destructor removes the
    // group as a whole.
    m_callbackGroups.insert(group);
    Bridge::shared().addCallback(group, name, std::move(callback));
}

}  // namespace engine
