// A seeded offline game is played the same way every time: the same flights, the same pay and the same save. The
// figures below were recorded from the game; a change that alters any of them changes every seeded result, and the
// failure prints what the game now gives, to be recorded once the change is known to be meant.

#include <gmock/gmock.h>
#include <json/json.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/src/files/FileWriter.h"
#include "game/src/data/SaveGame.h"
#include "game/src/gameplay/Player.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/GameManager.h"
#include "game/tests/support/GameState.h"
#include "tools/balance/src/Career.h"
#include "tools/drive/src/GameState.h"
#include "tools/drive/src/TemporaryFolder.h"

namespace balance {
namespace {

/// A Wednesday afternoon in UTC: the same week in every time zone.
constexpr double kStartTime = 1'750'259'200;
constexpr int kRuns = 12;

/// FNV-1a, over the values in the order they are added.
class Digest {
public:
    void add(std::int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            m_hash ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xff;
            m_hash *= 0x100000001b3;
        }
    }
    void add(const std::string& text) {
        for (const char each : text) add(each);
    }
    std::uint64_t get() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325;
};

/// What a career of `kRuns` runs gave: each run's metres, coins, lives and level, a digest of every frame (the
/// screen, the figures, and the bird's state and position to a hundredth of a point) and one of the player's state
/// in the save file.
struct Recording {
    long seed;
    std::vector<std::array<int, 4>> runs;
    std::uint64_t frames;
    std::uint64_t save;
    std::int64_t frameCount;

    bool operator==(const Recording&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Recording& recording) {
    out << "{" << recording.seed << ", {";
    for (const auto& [metres, coins, lives, level] : recording.runs) {
        out << "{" << metres << ", " << coins << ", " << lives << ", " << level << "}, ";
    }
    return out << "}, 0x" << std::hex << recording.frames << ", 0x" << recording.save << std::dec << ", "
               << recording.frameCount << "}";
}

/// The save's "userData", which holds the player's state, but for the visits, which name the local day, and the
/// progress stamps and their record, which are drawn at random so that no two devices share one; the rest names the
/// device, whose id is drawn anew.
std::string readUserData(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Json::Value document;
    // The document follows its tamper-evidence line.
    const std::size_t start = text.find('{');
    if (start == std::string::npos || !Json::Reader().parse(text.substr(start), document)) return "";
    document["userData"].removeMember("cohortvisit_data");
    document["userData"].removeMember("progress");
    document["userData"].removeMember("progress_digest");
    return document["userData"].toStyledString();
}

std::int64_t hundredths(float points) {
    return std::llround(static_cast<double>(points) * 100);
}

class SeededRuns : public testing::TestWithParam<Recording> {
protected:
    Recording play() {
        const long seed = GetParam().seed;
        Pilot pilot({.dataFolder = m_folder.getPath(), .offline = true, .seed = seed, .startTime = kStartTime}, {});
        Recording recording = {.seed = seed};
        Digest frames;
        pilot.getDriver().observeFrames([&frames, &recording] {
            const drive::GameState state = drive::readGameState();
            for (const int figure :
                 {state.screen, state.coins, state.diamonds, state.lives, state.level, state.score, state.best}) {
                frames.add(figure);
            }
            if (const plumeo::Player* bird = plumeo::GameManager::getInstance()->getRun().getPlayer()) {
                frames.add(bird->getState());
                frames.add(hundredths(bird->getPositionX()));
                frames.add(hundredths(bird->getPositionY()));
            }
            ++recording.frameCount;
        });

        Career career(pilot);
        for (int run = 0; run < kRuns; ++run) {
            career.playRun();
            const drive::GameState state = drive::readGameState();
            recording.runs.push_back({career.getRuns().back().flight.metres, state.coins, state.lives, state.level});
        }
        pilot.getDriver().observeFrames({});
        recording.frames = frames.get();
        // The save is written on the file writer's thread.
        engine::FileWriter::shared().finish();
        Digest save;
        const std::string userData = readUserData(m_folder.getPath() / plumeo::SaveGame::kFileName);
        EXPECT_THAT(userData, testing::HasSubstr("mission_data"));
        save.add(userData);
        recording.save = save.get();
        return recording;
    }

    /// The pilot plays the whole game; the next test of this process finds a new one.
    const plumeo::ProcessStateReset m_reset{};
    drive::TemporaryFolder m_folder;
};

TEST_P(SeededRuns, FlyPayAndSaveAsRecorded) {
    EXPECT_EQ(play(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededRuns,
                         testing::Values(Recording{1,
                                                   {{115, 30, 29, 1},
                                                    {143, 10, 28, 2},
                                                    {167, 0, 27, 2},
                                                    {234, 50, 26, 2},
                                                    {117, 0, 25, 3},
                                                    {138, 30, 24, 3},
                                                    {252, 90, 23, 4},
                                                    {161, 10, 22, 4},
                                                    {99, 35, 21, 4},
                                                    {232, 5, 20, 5},
                                                    {416, 15, 19, 5},
                                                    {366, 90, 18, 5}},
                                                   0x1118a89989bdaec,
                                                   0x2d33d13585cf9c57,
                                                   10333},
                                         Recording{2,
                                                   {{111, 30, 29, 1},
                                                    {151, 20, 28, 2},
                                                    {334, 45, 27, 2},
                                                    {215, 15, 26, 3},
                                                    {285, 75, 25, 3},
                                                    {126, 105, 24, 3},
                                                    {227, 35, 23, 4},
                                                    {168, 75, 22, 4},
                                                    {307, 70, 21, 5},
                                                    {387, 65, 20, 5},
                                                    {433, 35, 19, 5},
                                                    {281, 95, 18, 5}},
                                                   0x691fa15fe5376dc9,
                                                   0xf9b521fcfd19330b,
                                                   12026},
                                         Recording{3,
                                                   {{65, 20, 29, 1},
                                                    {105, 0, 28, 2},
                                                    {115, 30, 27, 2},
                                                    {270, 40, 26, 2},
                                                    {176, 0, 25, 3},
                                                    {348, 75, 24, 3},
                                                    {279, 15, 23, 4},
                                                    {353, 10, 22, 4},
                                                    {450, 20, 21, 5},
                                                    {271, 80, 20, 5},
                                                    {850, 130, 19, 5},
                                                    {753, 75, 18, 5}},
                                                   0x5634f23566bd6a12,
                                                   0xf3dbcaddde2f8d91,
                                                   14412}),
                         [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

}  // namespace
}  // namespace balance
