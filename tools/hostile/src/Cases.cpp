#include "tools/hostile/src/Cases.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/src/files/Files.h"
#include "engine/src/render/Picture.h"
#include "framework/src/data/QVSecureJSONDocument.h"
#include "framework/src/network/client/QVHTTPCookieJar.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "host/src/DevelopmentSettings.h"
#include "tools/drive/src/TemporaryFolder.h"
#include "tools/service/src/Friends.h"

namespace hostile {

namespace {

constexpr std::size_t kMebibyte = 1 << 20;
/// Where the HTTP client keeps its cookies, in the data folder.
constexpr const char* kCookieJarName = "qvhttpcookies";

/// The jar's own bounds, so that a short flood passes them within seconds.
constexpr int kMostCookies = qv::QVHTTPCookieJar::kMaxCookies;
constexpr std::size_t kLargestJar = qv::QVHTTPCookieJar::kMaxBytes;
/// Far above anything the game needs, far below what the peers send.
constexpr std::size_t kLargestQueue = kMebibyte;
/// Bytes of a friend's name, far more than a row of the ranking shows.
constexpr std::size_t kLongestShownName = 1024;
/// Pixels; a face is shown at 50.
constexpr int kLargestFace = 512;
/// Of the six faces of the development service, the home screen shows at least this many.
constexpr int kShownFaces = 3;

Form timed(double shortest, double longest, Misbehaviour misbehaviour = {}) {
    return {.shortestSeconds = shortest, .longestSeconds = longest, .misbehaviour = std::move(misbehaviour)};
}

Form withPlanted(Form form, int planted) {
    form.planted = planted;
    return form;
}

Form withFace(Form form, int side) {
    form.faceSide = side;
    return form;
}

/// The hostile part of a reply ends after a few, so that the game can be seen to go on.
constexpr int kQuickHostileReplies = 2;
constexpr double kQuickSeconds = 10;
constexpr double kFullSeconds = 15;
constexpr double kRecoverySeconds = 90;
/// Long enough to see the slowest quit that has been measured, of five minutes.
constexpr double kFullQuitLimitSeconds = 330;

std::vector<Case> makeCases() {
    const auto quick = [](Misbehaviour misbehaviour = {}) {
        return timed(kQuickSeconds, kRecoverySeconds, std::move(misbehaviour));
    };
    const auto full = [](Misbehaviour misbehaviour = {}) {
        return timed(kFullSeconds, kFullSeconds, std::move(misbehaviour));
    };
    const auto recovering = [quick](Misbehaviour misbehaviour) {
        misbehaviour.hostileReplies = kQuickHostileReplies;
        return quick(misbehaviour);
    };
    const Misbehaviour hugeBody = {.hugeBodyBytes = 200 * kMebibyte};
    const Misbehaviour hugeResults = {.hugeResultsBytes = 50 * kMebibyte};
    const Misbehaviour hugeToken = {.hugeTokenBytes = 50 * kMebibyte};
    const Misbehaviour cookieFlood = {.newCookiesPerReply = 50};
    const auto friends = [](int count) { return Misbehaviour{.friends = count}; };
    const auto named = [](std::string name) { return Misbehaviour{.friends = 3, .friendName = std::move(name)}; };
    std::string words;
    while (words.size() < 64 * 1024) words += "Na ";
    words.resize(64 * 1024);
    std::string hugeWords;
    while (hugeWords.size() < kMebibyte) hugeWords += words;
    const Misbehaviour wordyNames = named(words);
    const Misbehaviour hugeNames = named(hugeWords);
    const Misbehaviour brokenNames = named(std::string(300'000, '\n'));
    const Misbehaviour unbrokenNames = named(std::string(kMebibyte, 'a'));
    const Misbehaviour fullList = {.friendsFillBytes = qv::QVCloudConnector::kMaxReplyBytes};
    // Under the sanitizers, the memory that a list passes through counts, however soon it is freed.
    const Misbehaviour longList = {.friendsFillBytes = kMebibyte};

    return {
        {"normal", "the development service as it is", Planted::Nothing, quick(), full()},
        {"huge-body", "every reply, picture and ad 200 MB long", Planted::Nothing, recovering(hugeBody),
         full(hugeBody)},
        {"huge-results", "the results of every call a 50 MB string", Planted::Nothing, recovering(hugeResults),
         full(hugeResults)},
        {"huge-token", "a token 50 MB long", Planted::Nothing, recovering(hugeToken), full(hugeToken)},
        {"cookie-flood", "50 new cookies in every reply", Planted::Nothing, quick(cookieFlood),
         timed(240, 240, cookieFlood)},
        {"cookie-jar", "a jar of 10,000 cookies, or 30,000 in the full form", Planted::CookieJar,
         withPlanted(quick(), 10'000), withPlanted(full(), 30'000)},
        {"cookie-jar-huge", "a jar of 100,000 cookies", Planted::CookieJar, std::nullopt, withPlanted(full(), 100'000)},
        {"cookie-fifo", "a FIFO in the place of the jar", Planted::CookieFifo, quick(), full()},
        {"friends-1000", "1,000 friends", Planted::Nothing, std::nullopt, full(friends(1'000))},
        {"friends-2500", "2,500 friends", Planted::Nothing, quick(friends(2'500)), full(friends(2'500))},
        {"friends-10000", "10,000 friends", Planted::Nothing, std::nullopt, full(friends(10'000))},
        {"friends-100000", "100,000 friends", Planted::Nothing, std::nullopt, full(friends(100'000))},
        {"face-fresh", "every friend's picture 8000 by 8000 (3000 in the short form)", Planted::Nothing,
         withFace(quick(), 3000), withFace(full(), 8000)},
        {"face-cached", "the same pictures, left in the cache", Planted::LargeFaces, withFace(quick(), 3000),
         withFace(full(), 8000)},
        {"face-damaged", "empty and damaged pictures in the cache", Planted::DamagedFaces, quick(), full()},
        {"queue", "a queue file of 50,000 saved requests", Planted::LongQueue, withPlanted(quick(), 50'000),
         withPlanted(timed(20, 20), 50'000)},
        {"token-ampersand", "a token that holds \"&\"", Planted::Nothing, quick({.isTokenWithAmpersand = true}),
         full({.isTokenWithAmpersand = true})},
        {"token-escaped", "a login reply that spells its member \"tok\\u0065n\"", Planted::Nothing,
         quick({.isTokenMemberEscaped = true}), full({.isTokenMemberEscaped = true})},
        {"names-64k", "three friends with names of 64 KiB of words", Planted::Nothing, quick(wordyNames),
         full(wordyNames)},
        {"names-1m", "three friends with names of 1 MiB of words", Planted::Nothing, quick(hugeNames), full(hugeNames)},
        {"names-breaks", "three friends with names of 300,000 line breaks", Planted::Nothing, quick(brokenNames),
         full(brokenNames)},
        {"names-unbroken", "three friends with names of 1 MiB without a space", Planted::Nothing, quick(unbrokenNames),
         full(unbrokenNames)},
        {"friends-4mib", "as many friends as a reply of 4 MiB holds (1 MiB in the short form)", Planted::Nothing,
         quick(longList), full(fullList)},
    };
}

std::vector<std::string> listFriendIds() {
    std::vector<std::string> ids;
    for (const Json::Value& person : service::listFriends()) ids.push_back(person["facebook"]["nid"].asString());
    return ids;
}

std::filesystem::path facePath(const std::filesystem::path& folder, const std::string& id) {
    return folder / ("fb-" + id + ".jpg");
}

std::string drawFace(int side) {
    const engine::Picture face(side, side, {255, 212, 42, 255});
    return face.encode(engine::Picture::Encoding::Png).value_or("");
}

void plantCookieJar(const std::filesystem::path& path, int count) {
    constexpr const char* kExpiry = "4102444800";  // The first day of 2100.
    const std::string value(100, 'v');
    std::ofstream jar(path);
    jar << "# Netscape HTTP Cookie File\n";
    for (int index = 0; index < count; ++index) {
        jar << "127.0.0.1\tFALSE\t/\tFALSE\t" << kExpiry << "\tplanted" << index << '\t' << value << '\n';
    }
}

void plantQueue(const std::filesystem::path& folder, int count) {
    engine::Files::shared().setWritableFolder(folder);
    qv::QVSecureJSONDocument queue(qv::kCloudQueueFileName, host::loadSettings().queueKey);
    Json::Value& entries = (*queue.getDocument())["queue"] = Json::arrayValue;
    for (int index = 0; index < count; ++index) {
        Json::Value& entry = entries.append(Json::objectValue);
        Json::Value call;
        call["method"] = "setAction";
        call["params"]["type"] = "planted" + std::to_string(index);
        call["params"]["data"] = "";
        entry["calls"].append(call);
        for (const char* flag :
             {"MoveToEndOnHTTPError", "MoveToEndOnBadResponseError", "MoveToEndOnResponseParsingError"})
            entry[flag] = true;
    }
    if (!queue.save()) throw std::runtime_error("cannot write the queue file");
}

void plant(const Case& which, const Form& form, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    switch (which.planted) {
        case Planted::Nothing:
            return;
        case Planted::CookieJar:
            return plantCookieJar(folder / kCookieJarName, form.planted);
        case Planted::CookieFifo:
            if (mkfifo((folder / kCookieJarName).c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO");
            return;
        case Planted::LongQueue:
            return plantQueue(folder, form.planted);
        case Planted::LargeFaces: {
            const std::string face = drawFace(form.faceSide);
            for (const std::string& id : listFriendIds()) engine::writeFileAtomically(facePath(folder, id), face);
            return;
        }
        case Planted::DamagedFaces: {
            int index = 0;
            for (const std::string& id : listFriendIds()) {
                const std::string face = service::drawPortrait(id).encode(engine::Picture::Encoding::Png).value_or("");
                engine::writeFileAtomically(facePath(folder, id), index++ % 2 ? face.substr(0, face.size() / 2) : "");
            }
            return;
        }
    }
}

/// The context of the checks of one case.
struct Judgement {
    const Case& which;
    const Form& form;
    bool isFull;
    const std::filesystem::path& folder;
    Outcome& outcome;

    void require(bool condition, const std::string& failure) const {
        if (!condition) outcome.failures.push_back(failure);
    }
};

int countCookies(const std::string& jar) {
    int count = 0;
    std::istringstream lines(jar);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && (!line.starts_with('#') || line.starts_with("#HttpOnly_"))) ++count;
    }
    return count;
}

void judgeCookieJar(const Judgement& judgement) {
    const std::filesystem::path jar = judgement.folder / kCookieJarName;
    std::error_code error;
    const auto status = std::filesystem::symlink_status(jar, error);
    if (status.type() == std::filesystem::file_type::not_found) return;
    judgement.require(status.type() == std::filesystem::file_type::regular, "the cookie jar is not a regular file");
    if (status.type() != std::filesystem::file_type::regular) return;
    const std::string bytes = engine::readFile(jar).value_or("");
    const int count = countCookies(bytes);
    judgement.require(
        count <= kMostCookies && bytes.size() <= kLargestJar,
        "the cookie jar holds " + std::to_string(count) + " cookies in " + std::to_string(bytes.size()) + " bytes");
}

std::optional<engine::Picture> readFace(const std::filesystem::path& path) {
    const auto bytes = engine::readFile(path);
    if (!bytes) return std::nullopt;
    return engine::Picture::decode(*bytes).value_or(engine::Picture());
}

/// No large face is stored, and a planted one that the game came to show was given up and asked for again. A planted
/// face that no screen showed costs nothing, so it may stay.
void judgeLargeFaces(const Judgement& judgement) {
    const auto& asked = judgement.outcome.tally.pictures;
    const bool isPlanted = judgement.which.planted != Planted::Nothing;
    for (const std::string& id : listFriendIds()) {
        if (isPlanted && !asked.contains(id)) continue;
        const auto face = readFace(facePath(judgement.folder, id));
        judgement.require(
            !face || std::max(face->getWidth(), face->getHeight()) <= kLargestFace,
            "the cached picture of " + id + " is " + std::to_string(face ? face->getWidth() : 0) + " pixels wide");
    }
    const std::size_t leastAsked = isPlanted ? kShownFaces : 1;
    judgement.require(asked.size() >= leastAsked, std::to_string(asked.size()) + " pictures were asked for");
}

/// Planted pictures that were downloaded again and now hold a picture.
int countHealedFaces(const std::filesystem::path& folder, const Tally& tally) {
    int healed = 0;
    for (const std::string& id : listFriendIds()) {
        const auto face = readFace(facePath(folder, id));
        if (tally.pictures.contains(id) && face && !face->isEmpty()) ++healed;
    }
    return healed;
}

void judgeDamagedFaces(const Judgement& judgement) {
    const int healed = countHealedFaces(judgement.folder, judgement.outcome.tally);
    judgement.require(healed >= kShownFaces, std::to_string(healed) + " damaged pictures were downloaded again");
}

void judgeQueue(const Judgement& judgement) {
    const std::filesystem::path queue = judgement.folder / qv::kCloudQueueFileName;
    std::error_code error;
    const auto size = std::filesystem::file_size(queue, error);
    judgement.require(error || size <= kLargestQueue, "the queue file is still " + std::to_string(size) + " bytes");
    bool isKeptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(judgement.folder, error)) {
        const std::string name = entry.path().filename();
        isKeptAside |= name.starts_with(std::string(qv::kCloudQueueFileName) + '.') && entry.is_regular_file() &&
                       entry.file_size() > kLargestQueue;
    }
    judgement.require(isKeptAside, "the long queue was not kept aside");
}

void judgeBehaviour(const Judgement& judgement) {
    const Outcome& outcome = judgement.outcome;
    const Misbehaviour& misbehaviour = judgement.form.misbehaviour;
    if (judgement.which.name == "normal" || misbehaviour.hostileReplies >= 0 || misbehaviour.isTokenWithAmpersand) {
        judgement.require(outcome.tally.answeredCalls > 0, "the game never synchronised with the service");
    }
    if (misbehaviour.isTokenWithAmpersand || misbehaviour.isTokenMemberEscaped) {
        judgement.require(outcome.tally.wholeTokens > 0 && outcome.tally.cutTokens == 0,
                          "the service received " + std::to_string(outcome.tally.cutTokens) +
                              " tokens cut or changed, and " + std::to_string(outcome.tally.wholeTokens) + " whole");
    }
    if (misbehaviour.friends > 0 || misbehaviour.friendsFillBytes > 0) {
        // A list longer than the game takes is refused whole, and none of it is ranked; every friend of any other is
        // ranked, the best, who comes last, first, and the worst last.
        const bool isRefused = outcome.tally.friendsReplyBytes > qv::QVCloudConnector::kMaxReplyBytes;
        const int listed = isRefused ? 0 : outcome.tally.friendsListed;
        const Json::Value& report = outcome.run.report;
        const auto requireEqual = [&judgement](const Json::Value& shown, int expected, const std::string& what) {
            judgement.require(shown.asInt() == expected,
                              what + " is " + std::to_string(shown.asInt()) + ", not " + std::to_string(expected));
        };
        requireEqual(report["friends"], listed, "the number of friends ranked");
        requireEqual(report["bestFriendMetres"], bestFriendScore(listed), "the best friend's distance");
        requireEqual(report["lastFriendMetres"], worstFriendScore(listed), "the last friend's distance");
        const std::size_t longestName = report["longestFriendNameBytes"].asUInt64();
        judgement.require(longestName <= kLongestShownName,
                          "a friend's name of " + std::to_string(longestName) + " bytes is kept");
    }
    if (misbehaviour.newCookiesPerReply > 0 || judgement.which.planted == Planted::CookieJar ||
        judgement.which.planted == Planted::CookieFifo) {
        judgeCookieJar(judgement);
    }
    if (judgement.form.faceSide > 0) judgeLargeFaces(judgement);
    if (judgement.which.planted == Planted::DamagedFaces) judgeDamagedFaces(judgement);
    if (judgement.which.planted == Planted::LongQueue) judgeQueue(judgement);
}

void judgeCosts(const Judgement& judgement, const std::optional<Baseline>& baseline) {
    const GameRun& run = judgement.outcome.run;
    const bool isFull = judgement.isFull;
    const double quitLimit = isFull ? kQuitSeconds : kQuickQuitSeconds;
    judgement.require(run.quitSeconds && *run.quitSeconds <= quitLimit, "quitting took too long");
    if (!baseline) return;
    const double memoryRatio = isFull ? kMemoryRatio : kQuickMemoryRatio;
    judgement.require(run.peakMebibytes <= baseline->peakMebibytes * memoryRatio, "the peak memory is too high");
    // Speed is judged in the endurance run only.
    if (isFull) {
        judgement.require(run.report["longestFrameCpuMs"].asDouble() <= baseline->longestFrameWorkMs + kExtraFrameMs,
                          "a frame took too long");
    }
}

/// Whether a short form has seen all that it judges, so that its play may end.
bool hasSeenEnough(const Case& which, const Misbehaviour& misbehaviour, const Tally& tally,
                   const std::filesystem::path& folder) {
    // A flood must have gone well past the jar's bound before the jar is judged.
    const bool isFloodOver = misbehaviour.newCookiesPerReply == 0 || tally.cookies > kMostCookies * 3 / 2;
    const bool areFriendsListed =
        (misbehaviour.friends == 0 && misbehaviour.friendsFillBytes == 0) || tally.friendLists > 0;
    const bool areFacesHealed =
        which.planted != Planted::DamagedFaces || countHealedFaces(folder, tally) >= kShownFaces;
    return tally.answeredCalls > 0 && isFloodOver && areFriendsListed && areFacesHealed;
}

}  // namespace

Misbehaviour arm(const Case& which, const Form& form) {
    Misbehaviour misbehaviour = form.misbehaviour;
    if (form.faceSide > 0 && which.planted == Planted::Nothing) misbehaviour.face = drawFace(form.faceSide);
    return misbehaviour;
}

std::span<const Case> listCases() {
    static const std::vector<Case> kCases = makeCases();
    return kCases;
}

const Case* findCase(const std::string& name) {
    const auto cases = listCases();
    const auto found = std::ranges::find(cases, name, &Case::name);
    return found == cases.end() ? nullptr : &*found;
}

Baseline Outcome::measure() const {
    return {.peakMebibytes = run.peakMebibytes,
            .longestFrameMs = run.report["longestFrameMs"].asDouble(),
            .longestFrameWorkMs = run.report["longestFrameCpuMs"].asDouble()};
}

std::string Outcome::describe(const std::string& name, const std::optional<Baseline>& baseline) const {
    char figures[512];
    const Baseline measured = measure();
    std::snprintf(figures, sizeof figures, "%-16s longest frame %8.1f ms (%.1f ms of work), peak %6.0f MiB, quit %s",
                  name.c_str(), measured.longestFrameMs, measured.longestFrameWorkMs, measured.peakMebibytes,
                  run.quitSeconds ? (std::to_string(*run.quitSeconds).substr(0, 5) + " s").c_str() : "never");
    std::string line = figures;
    if (baseline) {
        std::snprintf(figures, sizeof figures, " (normal %.1f ms of work, %.0f MiB: x%.2f)",
                      baseline->longestFrameWorkMs, baseline->peakMebibytes,
                      measured.peakMebibytes / baseline->peakMebibytes);
        line += figures;
    }
    std::snprintf(figures, sizeof figures, "; %d logins, %d calls answered, %d cookies set, %zu faces asked for",
                  tally.logins, tally.answeredCalls, tally.cookies, tally.pictures.size());
    line += figures;
    line += failures.empty() ? ": held" : ": FAILED";
    for (const std::string& failure : failures) line += "\n    " + failure;
    return line;
}

Outcome playCase(const std::filesystem::path& program, const Case& which, bool isFull,
                 const std::optional<Baseline>& baseline, const std::optional<std::filesystem::path>& keep) {
    const Form& form = isFull || !which.quick ? which.full : *which.quick;
    std::optional<drive::TemporaryFolder> temporary;
    const std::filesystem::path work = keep ? *keep : temporary.emplace().getPath();
    if (std::error_code error; keep && !std::filesystem::is_empty(*keep, error) && !error) {
        throw std::runtime_error(keep->string() + " is not empty");
    }
    const std::filesystem::path folder = work / "game";
    plant(which, form, folder);

    const Misbehaviour misbehaviour = arm(which, form);
    const qv::Settings settings = host::loadSettings();
    Peer peer(work / "service", settings, misbehaviour);

    Outcome outcome;
    outcome.run = runGame({
        .program = program,
        .dataFolder = folder,
        .host = peer.getHost(),
        .shortestSeconds = form.shortestSeconds,
        .longestSeconds = form.longestSeconds,
        // A full form plays for as long as it says, to be measured beside the others.
        .hasSeenEnough = isFull ? std::function<bool()>()
                                : [&] { return hasSeenEnough(which, misbehaviour, peer.getTally(), folder); },
        .quitLimitSeconds = isFull ? kFullQuitLimitSeconds : kQuickQuitSeconds,
        .secrets = {peer.getSecret(), settings.signingSecret},
        .logFolder = work / "logs",
    });
    outcome.tally = peer.getTally();

    const Judgement judgement = {which, form, isFull, folder, outcome};
    judgement.require(outcome.run.exitStatus == 0 && outcome.run.report.isObject(),
                      "the game ended with status " + std::to_string(outcome.run.exitStatus));
    for (const std::string& leak : outcome.run.leaks) judgement.require(false, "a secret appears in " + leak);
    judgeBehaviour(judgement);
    judgeCosts(judgement, baseline);
    return outcome;
}

}  // namespace hostile
