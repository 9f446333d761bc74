#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/hostile/src/Peer.h"
#include "tools/hostile/src/Runner.h"

namespace hostile {

/// What the data folder holds before the game starts.
enum class Planted {
    Nothing,
    CookieJar,
    CookieFifo,
    LongQueue,
    LargeFaces,
    DamagedFaces,
    FullFaceCache,
    HugeRequest,
    DraftFifos,  ///< FIFOs at the names of the drafts of the save, the queue file and the cookie jar.
    FaceFifos,   ///< FIFOs at the names of the drafts of every friend's face.
};

/// A reply that the peer shapes to reach a reader's edges, each within the bound of its reply.
enum class Shape {
    AsTheService,
    CheckWideArray,   ///< The check's results an array of 4 MiB.
    CheckNested,      ///< An array of 4 MiB at the bottom of 990 levels.
    CheckWideObject,  ///< An object of 4 MiB.
    FriendsDeep,      ///< The friends list nested 2,000,000 deep.
    LoginPadded,      ///< A login reply of 512 KiB.
    PullMissions,     ///< A pulled copy of 4 MiB holding 40,000 missions.
    PullItems,        ///< One holding 200,000 items.
    PullUnknown,      ///< A copy within the bounds, holding 300 missions and 300 items that the game does not have.
    PullDeep,         ///< A copy of 6 KB, three of whose members nest 990 deep.
    PullStampTexts,   ///< A copy within the bounds whose progress stamps are 20,000 empty strings.
    PullStampArrays,  ///< One whose stamps are 30,000 empty arrays.
    CheckErrorPage,   ///< Every check answered 503, with a page of 20 KB.
};

/// How the faces that the peer serves depart from a sound picture.
enum class FaceTrick {
    None,
    HiddenScans,  ///< The padded progressive JPEG, with a stray byte and an FF 01 marker before its scans.
    RunOn,        ///< A sound PNG whose compressed stream runs on with 1.9 MB of compressed zeros after its pixels.
    Cut,          ///< A JPEG cut to its first 140 bytes.
};

/// One size of a case: the short one that the test suite runs, or the full one that the endurance run measures.
struct Form {
    double shortestSeconds = 10;  ///< Of play.
    double longestSeconds = 10;   ///< The play ends between the two once the case has seen what it waits for.
    Misbehaviour misbehaviour;
    int planted = 0;   ///< Cookies in the jar, requests in the queue, or faces in the cache.
    int faceSide = 0;  ///< Pixels, of the pictures served or planted.
    /// When not zero, the pictures served are grey progressive JPEGs padded with this many refinement scans.
    int faceScans = 0;
    bool isFaceNoise = false;  ///< The pictures served are noise, `faceSide` pixels square, which no encoder shrinks.
    int plantedFaceSide = 0;   ///< Pixels, of the noise faces planted in the cache.
    FaceTrick faceTrick = FaceTrick::None;
};

/// A hostile peer, or a hostile file, and what the game must do against it.
struct Case {
    std::string name;
    std::string description;
    Planted planted = Planted::Nothing;
    std::optional<Form> quick;  ///< None for a case that only the endurance run plays.
    Form full;
    Shape shape = Shape::AsTheService;
};

/// What a normal run measured, against which the others are judged.
struct Baseline {
    double peakMebibytes = 0;
    double longestFrameMs = 0;
    /// The main thread's own time in its longest frame, which a busy machine does not lengthen; frames are judged by
    /// it.
    double longestFrameWorkMs = 0;
};

/// The worst that a full form may do beside the normal run.
inline constexpr double kExtraFrameMs = 5;
inline constexpr double kMemoryRatio = 1.5;
inline constexpr double kQuitSeconds = 1;
/// What the short forms allow, on a busy machine and under the sanitizers.
inline constexpr double kQuickMemoryRatio = 2;
inline constexpr double kQuickQuitSeconds = 10;

/// Every case; the first is the normal run.
std::span<const Case> listCases();
const Case* findCase(const std::string& name);

/// What the peer of this form of a case does, its faces drawn.
Misbehaviour arm(const Case& which, const Form& form);

/// What one case gave.
struct Outcome {
    GameRun run;
    Tally tally;
    std::vector<std::string> failures;  ///< Empty when the game held.

    Baseline measure() const;
    /// One line: the figures, then the failures.
    std::string describe(const std::string& name, const std::optional<Baseline>& baseline) const;
};

/// Plays one case against a fresh peer and a fresh data folder, and judges it against `baseline`, if given.
/// `program` is this program; the folders are kept in `keep`, if given.
Outcome playCase(const std::filesystem::path& program, const Case& which, bool isFull,
                 const std::optional<Baseline>& baseline, const std::optional<std::filesystem::path>& keep);

}  // namespace hostile
