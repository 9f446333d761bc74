#include "tools/hostile/src/Cases.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "engine/src/files/FileWriter.h"
#include "engine/src/files/Files.h"
#include "engine/src/render/Picture.h"
#include "engine/tests/support/ProgressiveJpeg.h"
#include "engine/tests/support/RunOnPng.h"
#include "framework/src/data/Json.h"
#include "framework/src/data/QVSecureJSONDocument.h"
#include "framework/src/network/client/QVHTTPClient.h"
#include "framework/src/network/client/QVHTTPCookieJar.h"
#include "framework/src/network/client/QVPictureCache.h"
#include "framework/src/network/cloud/QVCloudConnector.h"
#include "framework/src/network/cloud/QVCloudRequestQueue.h"
#include "framework/src/network/cloud/QVCloudSynchronization.h"
#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "game/src/data/SaveGame.h"
#include "host/src/DevelopmentSettings.h"
#include "tools/drive/src/TemporaryFolder.h"
#include "tools/service/src/Friends.h"

namespace hostile {

namespace {

namespace json = qv::json;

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

Form withScans(Form form, int scans) {
    form.faceScans = scans;
    return form;
}

Form withTrick(Form form, FaceTrick trick) {
    form.faceTrick = trick;
    return form;
}

/// Noise faces served to a cache that holds `planted` more, `plantedSide` pixels square.
Form withNoise(Form form, int planted, int plantedSide) {
    form.isFaceNoise = true;
    form.faceSide = kLargestFace;
    form.planted = planted;
    form.plantedFaceSide = plantedSide;
    return form;
}

/// The hostile part of a reply ends after a few, so that the game can be seen to go on.
constexpr int kQuickHostileReplies = 2;
constexpr double kQuickSeconds = 10;
constexpr double kFullSeconds = 15;
constexpr double kRecoverySeconds = 90;
/// Long enough to see the slowest quit that has been measured, of five minutes.
constexpr double kFullQuitLimitSeconds = 330;
/// Refinement scans of the padded faces: the largest fills the bound of a face's bytes.
constexpr int kFewScans = 1'000;
constexpr int kManyScans = 10'000;
constexpr int kMostScans = 174'604;
/// Pixels, of the faces that a trick changes; a face is shown at 50.
constexpr int kTrickedFaceSide = 50;
/// Bytes of compressed zeros after the pixels of a face whose stream runs on.
constexpr std::size_t kRunOnBytes = 1'900'000;
/// Bytes that are left of a cut face, whose first scan begins at byte 128; it has eight refinement scans more.
constexpr std::size_t kCutFaceBytes = 140;
constexpr int kCutFaceScans = 8;
/// Bytes of an error page, past the bound of a check's reply.
constexpr std::size_t kErrorPageBytes = 20 * 1024;
/// Seconds within which a check refused with an error page is sent again: its delay grows by one a failure, and the
/// calls queued meanwhile go first. The full form plays long enough for both refusals to be seen sent again.
constexpr double kRetrySeconds = 10;
constexpr double kErrorPagesSeconds = 30;
/// Seconds over which a slow host sends each face.
constexpr double kSlowPictureSeconds = 55;
/// What a side transfer may last beyond its bound, on a busy machine and under the sanitizers.
constexpr double kSideTransferSlackSeconds = 5;
/// Of the grey of the noise faces, which at 512 pixels then take about 76 KB as the cache stores them.
constexpr unsigned kNoiseFloor = 120;
constexpr unsigned kNoiseRange = 20;
/// Friends, all new at each list, for the cache's bound.
constexpr int kNewFriends = 1'000;
/// Faces left in the cache by earlier versions, which kept every one: past the bound of the count in the short form,
/// and in the full form what three games of half a minute left, 229 MB.
constexpr int kQuickPlantedFaces = 2'500;
constexpr int kQuickPlantedSide = 128;
constexpr int kFullPlantedFaces = 3'000;

/// What a reply holds besides the part that the peer shapes, and more.
constexpr std::size_t kEnvelopeBytes = 16 * 1024;
/// Records of each kind in a copy of a real one's size.
constexpr int kUnknownRecords = 300;
/// Progress lists of 60 KB and 90 KB.
constexpr int kJunkTexts = 20'000;
constexpr int kJunkArrays = 30'000;
/// The deep members of a copy, whose indented form would take 8.85 MB, in a section that this version does not read,
/// as a newer one may write.
constexpr int kDeepRecords = 3;
constexpr const char* kDeepSection = "future_data";
/// The bound of a login's reply.
constexpr std::size_t kLoginReplyBytes = 512 * 1024;

std::string wideArray(std::size_t bytes) {
    std::string text = "[0";
    while (text.size() + 3 <= bytes) text += ",0";
    return text + ']';
}

std::string wideObject(std::size_t bytes) {
    std::string text = "{";
    for (int index = 0;; ++index) {
        const std::string member = (index ? ",\"" : "\"") + std::to_string(index) + "\":0";
        if (text.size() + member.size() + 1 > bytes) break;
        text += member;
    }
    return text + '}';
}

/// Empty arrays, each inside the next.
Json::Value nestedValue(int levels) {
    Json::Value value = Json::arrayValue;
    for (int level = 1; level < levels; ++level) {
        Json::Value outer = Json::arrayValue;
        outer.append(std::move(value));
        value = std::move(outer);
    }
    return value;
}

/// A progress list of `count` copies of `junk`, none of which is a stamp.
Json::Value junkStamps(int count, const Json::Value& junk) {
    Json::Value stamps = Json::arrayValue;
    for (int index = 0; index < count; ++index) stamps.append(junk);
    return stamps;
}

std::string nested(int levels, const std::string& inside) {
    return std::string(levels, '[') + inside + std::string(levels, ']');
}

/// `count` records, under names that no table has, taking about `bytes` between them: `record` with a padding member
/// when it is an object, else under a padded name.
Json::Value madeUpRecords(int count, std::size_t bytes, const Json::Value& record) {
    const std::size_t each = bytes / count;
    const std::size_t written = json::compact(record).size() + std::string("\"9000000\":,").size();
    // The quotes, colon and comma of a padding member or of a name's tail.
    constexpr std::size_t kPaddingFrame = 10;
    const std::string padding(each > written + kPaddingFrame ? each - written - kPaddingFrame : 0, 'x');
    Json::Value records = Json::objectValue;
    for (int index = 0; index < count; ++index) {
        const std::string name = std::to_string(9'000'000 + index);
        if (!record.isObject()) {
            records["item-" + name + padding] = record;
            continue;
        }
        Json::Value& padded = records[name] = record;
        padded["note"] = padding;
    }
    return records;
}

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
    const Misbehaviour newFriends = {.friends = kNewFriends, .areFriendsNewEachTime = true};
    const Misbehaviour slowPictures = {.pictureSeconds = kSlowPictureSeconds};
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
        {"face-scans-1000", "every picture a progressive JPEG of 1,000 refinement scans", Planted::Nothing,
         withScans(quick(), kFewScans), withScans(full(), kFewScans)},
        {"face-scans-10000", "the same with 10,000 scans", Planted::Nothing, withScans(quick(), kManyScans),
         withScans(full(), kManyScans)},
        {"face-scans-most", "the same with 174,604 scans, 2 MiB", Planted::Nothing, withScans(quick(), kMostScans),
         withScans(full(), kMostScans)},
        {"face-scans-hidden",
         "the same with a stray byte and an FF 01 marker before the scans, which a walk over the markers misreads",
         Planted::Nothing, withTrick(withScans(quick(), kMostScans), FaceTrick::HiddenScans),
         withTrick(withScans(full(), kMostScans), FaceTrick::HiddenScans)},
        {"face-run-on", "every picture a PNG whose compressed stream runs on with 1.9 MB of zeros", Planted::Nothing,
         withTrick(quick(), FaceTrick::RunOn), withTrick(full(), FaceTrick::RunOn)},
        {"face-cut", "every picture a JPEG cut to its first 140 bytes", Planted::Nothing,
         withTrick(quick(), FaceTrick::Cut), withTrick(full(), FaceTrick::Cut)},
        {"face-noise", "a cache past its bounds; 1,000 new friends in each list, each face 512 pixels of noise",
         Planted::FullFaceCache, withNoise(quick(newFriends), kQuickPlantedFaces, kQuickPlantedSide),
         withNoise(full(newFriends), kFullPlantedFaces, kLargestFace)},
        {"face-slow", "a picture host that sends each face over 55 seconds", Planted::Nothing, quick(slowPictures),
         timed(kRecoverySeconds, kRecoverySeconds, slowPictures)},
        {"check-wide-array", "the results of every check an array of 4 MiB", Planted::Nothing, recovering({}), full(),
         Shape::CheckWideArray},
        {"check-nested", "the results of every check that array at the bottom of 990 levels", Planted::Nothing,
         recovering({}), full(), Shape::CheckNested},
        {"check-wide-object", "the results of every check an object of 4 MiB", Planted::Nothing, recovering({}), full(),
         Shape::CheckWideObject},
        {"friends-deep", "every friends list nested 2,000,000 deep", Planted::Nothing, recovering({}), full(),
         Shape::FriendsDeep},
        {"login-padded", "every login reply padded to 512 KiB", Planted::Nothing, recovering({}), full(),
         Shape::LoginPadded},
        {"pull-missions", "every check says PULL, of a copy of 4 MiB with 40,000 missions", Planted::Nothing,
         recovering({}), full(), Shape::PullMissions},
        {"pull-items", "every check says PULL, of a copy of 4 MiB with 200,000 items", Planted::Nothing, recovering({}),
         full(), Shape::PullItems},
        {"check-error-page", "the first two checks answered 503 with a page of 20 KB", Planted::Nothing, recovering({}),
         timed(kErrorPagesSeconds, kErrorPagesSeconds, {.hostileReplies = kQuickHostileReplies}),
         Shape::CheckErrorPage},
        {"queue-huge-request", "a queue file holding one request that can never fit it", Planted::HugeRequest, quick(),
         full()},
        {"pull-unknown",
         "every check says PULL, of a real copy's size with 300 missions and 300 items that no table has",
         Planted::Nothing, recovering({}), full(), Shape::PullUnknown},
        {"pull-deep",
         "the first checks say PULL (every check, in the full form), of a copy of 6 KB whose three members nest 990 "
         "deep",
         Planted::Nothing, recovering({}), full(), Shape::PullDeep},
        {"pull-stamp-texts", "every check says PULL, of a copy whose progress stamps are 20,000 empty strings",
         Planted::Nothing, recovering({}), full(), Shape::PullStampTexts},
        {"pull-stamp-arrays", "every check says PULL, of a copy whose progress stamps are 30,000 empty arrays",
         Planted::Nothing, recovering({}), full(), Shape::PullStampArrays},
        {"names-64k", "three friends with names of 64 KiB of words", Planted::Nothing, quick(wordyNames),
         full(wordyNames)},
        {"names-1m", "three friends with names of 1 MiB of words", Planted::Nothing, quick(hugeNames), full(hugeNames)},
        {"names-breaks", "three friends with names of 300,000 line breaks", Planted::Nothing, quick(brokenNames),
         full(brokenNames)},
        {"names-unbroken", "three friends with names of 1 MiB without a space", Planted::Nothing, quick(unbrokenNames),
         full(unbrokenNames)},
        {"friends-4mib", "as many friends as a reply of 4 MiB holds (1 MiB in the short form)", Planted::Nothing,
         quick(longList), full(fullList)},
        {"draft-fifos", "FIFOs at the drafts' names of the save, the queue file and the cookie jar",
         Planted::DraftFifos, quick(), full()},
        {"face-fifos", "FIFOs at the drafts' names of every friend's face", Planted::FaceFifos, quick(), full()},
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

/// Where the file writer puts the draft of a file.
std::filesystem::path draftPath(const std::filesystem::path& file) {
    return file.string() + ".tmp";
}

void makeFifo(const std::filesystem::path& path) {
    if (mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO at " + path.string());
}

/// Lives that a new player starts with: a save that holds fewer holds a run.
constexpr int kFirstLives = 30;

/// Whether the save on disk is a regular file that holds a run.
bool holdsARun(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / plumeo::SaveGame::kFileName;
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::regular) return false;
    engine::Files::shared().setWritableFolder(folder);
    qv::QVSecureJSONDocument save(plumeo::SaveGame::kFileName, host::loadSettings().saveKey);
    if (!save.load()) return false;
    const Json::Value& lives = (*save.getDocument())[qv::QVCloudUserDataDocument::kUserDataKey]["game_data"]["lives"];
    return lives.isInt() && lives.asInt() < kFirstLives;
}

std::string drawFace(int side) {
    const engine::Picture face(side, side, {255, 212, 42, 255});
    return face.encode(engine::Picture::Encoding::Png).value_or("");
}

/// The same faint grey noise every time, so that every run measures the same bytes.
std::string drawNoise(int side) {
    engine::Picture noise(side, side);
    std::uint32_t state = 1;
    for (engine::ColorA& pixel : noise.getPixels()) {
        state = state * 1'664'525 + 1'013'904'223;
        const auto grey = static_cast<std::uint8_t>(kNoiseFloor + (state >> 24) % kNoiseRange);
        pixel = {grey, grey, grey, 255};
    }
    return noise.encode(engine::Picture::Encoding::Jpeg).value_or("");
}

/// The faces that the cache holds: their count and bytes.
std::pair<std::size_t, std::uintmax_t> measureFaceCache(const std::filesystem::path& folder) {
    std::size_t count = 0;
    std::uintmax_t bytes = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.path().filename().string().starts_with(qv::QVPictureCache::kFilePrefix)) continue;
        ++count;
        bytes += entry.file_size(error);
    }
    return {count, bytes};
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

void plantQueue(const std::filesystem::path& folder, int count, std::size_t dataBytes = 0) {
    engine::Files::shared().setWritableFolder(folder);
    qv::QVSecureJSONDocument queue(qv::kCloudQueueFileName, host::loadSettings().queueKey);
    Json::Value& entries = (*queue.getDocument())["queue"] = Json::arrayValue;
    for (int index = 0; index < count; ++index) {
        Json::Value& entry = entries.append(Json::objectValue);
        Json::Value call;
        call["method"] = "setAction";
        call["params"]["type"] = "planted" + std::to_string(index);
        call["params"]["data"] = std::string(dataBytes, 'd');
        entry["calls"].append(call);
        for (const char* flag :
             {"MoveToEndOnHTTPError", "MoveToEndOnBadResponseError", "MoveToEndOnResponseParsingError"})
            entry[flag] = true;
    }
    queue.save();
    engine::FileWriter::shared().finish();
    if (!std::filesystem::exists(folder / qv::kCloudQueueFileName))
        throw std::runtime_error("cannot write the queue file");
}

void plant(const Case& which, const Form& form, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    switch (which.planted) {
        case Planted::Nothing:
            return;
        case Planted::CookieJar:
            return plantCookieJar(folder / kCookieJarName, form.planted);
        case Planted::CookieFifo:
            return makeFifo(folder / kCookieJarName);
        case Planted::DraftFifos:
            for (const char* name : {plumeo::SaveGame::kFileName, qv::kCloudQueueFileName, kCookieJarName}) {
                makeFifo(draftPath(folder / name));
            }
            return;
        case Planted::FaceFifos:
            for (const std::string& id : listFriendIds()) makeFifo(draftPath(facePath(folder, id)));
            return;
        case Planted::LongQueue:
            return plantQueue(folder, form.planted);
        case Planted::HugeRequest:
            // Past what the file keeps, within what it may weigh: read, and never to be kept.
            return plantQueue(folder, 1,
                              (qv::QVCloudRequestQueue::kMaxSavedBytes + qv::QVCloudRequestQueue::kMaxFileBytes) / 2);
        case Planted::LargeFaces: {
            const std::string face = drawFace(form.faceSide);
            for (const std::string& id : listFriendIds()) engine::writeFileAtomically(facePath(folder, id), face);
            return;
        }
        case Planted::FullFaceCache: {
            const std::string face = drawNoise(form.plantedFaceSide);
            for (int index = 0; index < form.planted; ++index) {
                engine::writeFileAtomically(facePath(folder, "planted" + std::to_string(index)), face);
            }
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

/// A face that costs too much to decode, or that is cut, is refused like a damaged one: nothing of it is kept.
void judgeCostlyFaces(const Judgement& judgement) {
    const auto& asked = judgement.outcome.tally.pictures;
    for (const auto& [id, requests] : asked) {
        judgement.require(!std::filesystem::exists(facePath(judgement.folder, id)),
                          "the picture of " + id + " was kept");
    }
    judgement.require(asked.size() >= kShownFaces, std::to_string(asked.size()) + " pictures were asked for");
}

/// The faces that were asked for and are stored whole.
int countStoredFaces(const std::filesystem::path& folder, const Tally& tally) {
    int stored = 0;
    for (const auto& [id, requests] : tally.pictures) {
        const auto face = readFace(facePath(folder, id));
        stored += face && !face->isEmpty();
    }
    return stored;
}

/// A face whose stream runs on is a sound picture, decoded and stored at the cost of its pixels.
void judgeRunOnFaces(const Judgement& judgement) {
    const int stored = countStoredFaces(judgement.folder, judgement.outcome.tally);
    judgement.require(stored >= kShownFaces, std::to_string(stored) + " faces whose stream runs on were stored");
}

/// A check that an error page refused is sent again, each time within its growing delay.
void judgeErrorPages(const Judgement& judgement) {
    const Tally& tally = judgement.outcome.tally;
    judgement.require(tally.errorPages > 0, "no check was answered with an error page");
    judgement.require(tally.unretriedErrorPages == 0 && tally.longestRetrySeconds <= kRetrySeconds,
                      std::to_string(tally.unretriedErrorPages) + " checks refused with an error page were not sent " +
                          "again, and the longest wait for one was " + std::to_string(tally.longestRetrySeconds) +
                          " s");
}

/// The cache is back within its bounds, and keeps the faces that the rows showed.
void judgeFaceCache(const Judgement& judgement) {
    const auto [count, bytes] = measureFaceCache(judgement.folder);
    judgement.require(count <= qv::QVPictureCache::kMaxPictures && bytes <= qv::QVPictureCache::kMaxBytes,
                      "the cache holds " + std::to_string(count) + " faces in " + std::to_string(bytes) + " bytes");
    // The ranking is scrolled through, so that a row may go before its face arrives, and the faces of the rows that
    // went may go when the cache is full; those of the rows at rest stay.
    const auto& asked = judgement.outcome.tally.pictures;
    const auto kept = std::ranges::count_if(asked, [&judgement](const auto& each) {
        return std::filesystem::exists(facePath(judgement.folder, each.first));
    });
    judgement.require(kept >= static_cast<std::ptrdiff_t>(kShownFaces),
                      "the cache keeps " + std::to_string(kept) + " of the faces that were asked for");
    judgement.require(asked.size() >= kShownFaces, std::to_string(asked.size()) + " pictures were asked for");
}

/// A slow host's faces are given up on soon, so that the cloud's calls, which go first, wait little.
void judgeSlowFaces(const Judgement& judgement) {
    const Tally& tally = judgement.outcome.tally;
    const double limit = qv::QVHTTPClient::kSideTransferSeconds + (judgement.isFull ? 1 : kSideTransferSlackSeconds);
    judgement.require(tally.longestPictureSeconds <= limit,
                      "a picture transfer lasted " + std::to_string(tally.longestPictureSeconds) + " s");
    judgement.require(tally.pictures.size() >= kShownFaces,
                      std::to_string(tally.pictures.size()) + " pictures were asked for");
    judgement.require(tally.answeredCalls > 0, "the game never synchronised with the service");
}

/// Whatever stood at the drafts' names, the save holds the runs, and the faces are stored.
void judgeFifos(const Judgement& judgement) {
    judgement.require(holdsARun(judgement.folder), "the save holds no run");
    if (judgement.which.planted == Planted::FaceFifos) {
        const int stored = countHealedFaces(judgement.folder, judgement.outcome.tally);
        judgement.require(stored >= kShownFaces, std::to_string(stored) + " faces were stored");
    }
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

/// How many times the game's log, as far as it is kept, says `text`.
int countLogged(const Judgement& judgement, std::string_view text) {
    const std::string log = engine::readFile(judgement.folder.parent_path() / "logs" / "stderr").value_or("");
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
}

/// The request that never fits is dropped once, with a line, and the file holds it no more.
void judgeHugeRequest(const Judgement& judgement) {
    const std::filesystem::path queue = judgement.folder / qv::kCloudQueueFileName;
    std::error_code error;
    const auto size = std::filesystem::file_size(queue, error);
    judgement.require(error || size <= qv::QVCloudRequestQueue::kMaxFileBytes / 2,
                      "the queue file is still " + std::to_string(size) + " bytes");
    judgement.require(!std::filesystem::exists(queue.string() + ".damaged"), "the queue file was copied aside");
    const int drops = countLogged(judgement, "can never fit");
    judgement.require(drops == 1, "the request was dropped " + std::to_string(drops) + " times");
}

/// The copies that the peer made up left the save within a pulled copy's bound, and with no more stamps than a save
/// keeps. One within the bounds is taken whole, the records that the game does not have included; any other is
/// refused, and none of its records is kept.
void judgePulls(const Judgement& judgement) {
    judgement.require(judgement.outcome.tally.hostilePulls > 0, "the game never pulled a made-up copy");
    std::error_code error;
    const auto size = std::filesystem::file_size(judgement.folder / plumeo::SaveGame::kFileName, error);
    judgement.require(!error, "there is no save");
    judgement.require(error || size <= qv::QVCloudSynchronization::kMaxPulledCopyBytes,
                      "the save is " + std::to_string(size) + " bytes");

    engine::Files::shared().setWritableFolder(judgement.folder);
    qv::QVSecureJSONDocument save(plumeo::SaveGame::kFileName, host::loadSettings().saveKey);
    judgement.require(save.load(), "the save does not load");
    const Json::Value& data = (*save.getDocument())[qv::QVCloudUserDataDocument::kUserDataKey];
    const Json::Value& madeUp = judgement.form.misbehaviour.pulledRecords;
    const bool isTaken = judgement.which.shape == Shape::PullUnknown;
    for (const std::string& section : madeUp.getMemberNames()) {
        int kept = 0;
        for (const std::string& name : madeUp[section].getMemberNames()) {
            kept += data[section].isMember(name) && data[section][name] == madeUp[section][name];
        }
        const int expected = isTaken ? static_cast<int>(madeUp[section].size()) : 0;
        judgement.require(kept == expected, "the save keeps " + std::to_string(kept) + " of the " +
                                                std::to_string(madeUp[section].size()) + " made-up " + section);
    }
    const Json::Value& stamps = json::member(data, qv::QVCloudUserDataDocument::kProgressKey);
    judgement.require(stamps.isArray() && stamps.size() <= qv::QVCloudUserDataDocument::kMostProgressStamps,
                      "the save keeps " + std::to_string(stamps.size()) + " progress stamps");
}

/// A copy nested deeper than any save is refused, each time with one line; no push goes out empty, and once the peer
/// turns honest, the service holds the game's save.
void judgeDeepPulls(const Judgement& judgement) {
    const Tally& tally = judgement.outcome.tally;
    const int refusals = countLogged(judgement, "which no real one does");
    judgement.require(refusals == tally.hostilePulls, std::to_string(tally.hostilePulls) +
                                                          " deep copies were pulled, " + std::to_string(refusals) +
                                                          " refused with a line");
    judgement.require(tally.emptyPushes == 0,
                      std::to_string(tally.emptyPushes) + " of " + std::to_string(tally.pushes) + " pushes were empty");
    if (judgement.form.misbehaviour.hostileReplies < 0) return;

    judgement.require(tally.pushes > 0, "the game never pushed its save");
    int copies = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(judgement.folder.parent_path() / "service", error)) {
        if (entry.path().extension() != ".json") continue;
        const Json::Value account = json::parse(engine::readFile(entry.path()).value_or("")).value_or(Json::nullValue);
        const Json::Value& data = json::member(account, "data");
        if (data.isNull()) continue;
        ++copies;
        const bool isWhole = data.isObject() && data.isMember("account_data") && data.isMember("cohortvisit_data") &&
                             !data.isMember(kDeepSection);
        judgement.require(isWhole, "the service's copy in " + entry.path().filename().string() + " is not the save");
    }
    judgement.require(copies > 0, "the service holds no copy");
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
    if (judgement.form.faceScans > 0 || judgement.form.faceTrick == FaceTrick::Cut) judgeCostlyFaces(judgement);
    if (judgement.form.faceTrick == FaceTrick::RunOn) judgeRunOnFaces(judgement);
    if (judgement.which.shape == Shape::CheckErrorPage) judgeErrorPages(judgement);
    if (judgement.which.planted == Planted::FullFaceCache) judgeFaceCache(judgement);
    if (misbehaviour.pictureSeconds > 0) judgeSlowFaces(judgement);
    if (judgement.which.planted == Planted::DamagedFaces) judgeDamagedFaces(judgement);
    if (judgement.which.planted == Planted::DraftFifos || judgement.which.planted == Planted::FaceFifos) {
        judgeFifos(judgement);
    }
    if (judgement.which.planted == Planted::LongQueue) judgeQueue(judgement);
    if (judgement.which.planted == Planted::HugeRequest) judgeHugeRequest(judgement);
    if (!misbehaviour.pulledRecords.isNull() || !misbehaviour.pulledProgress.isNull()) judgePulls(judgement);
    if (judgement.which.shape == Shape::PullDeep) judgeDeepPulls(judgement);
    if (judgement.which.shape == Shape::LoginPadded) {
        judgement.require(outcome.tally.wholeTokens > 0, "no request carried a token of a padded login");
    }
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
bool hasSeenEnough(const Case& which, const Form& form, const Misbehaviour& misbehaviour, const Tally& tally,
                   const std::filesystem::path& folder) {
    // A flood must have gone well past the jar's bound before the jar is judged.
    const bool isFloodOver = misbehaviour.newCookiesPerReply == 0 || tally.cookies > kMostCookies * 3 / 2;
    const bool areFriendsListed =
        (misbehaviour.friends == 0 && misbehaviour.friendsFillBytes == 0) || tally.friendLists > 0;
    const bool areFacesHealed = (which.planted != Planted::DamagedFaces && which.planted != Planted::FaceFifos) ||
                                countHealedFaces(folder, tally) >= kShownFaces;
    const bool isRunSaved =
        (which.planted != Planted::DraftFifos && which.planted != Planted::FaceFifos) || holdsARun(folder);
    const bool areFacesAsked =
        (misbehaviour.face.empty() && misbehaviour.pictureSeconds == 0) || tally.pictures.size() >= kShownFaces;
    const bool arePullsSeen =
        (misbehaviour.pulledRecords.isNull() && misbehaviour.pulledProgress.isNull()) || tally.hostilePulls > 0;
    const bool areFacesStored = form.faceTrick != FaceTrick::RunOn || countStoredFaces(folder, tally) >= kShownFaces;
    const bool areErrorPagesRetried =
        misbehaviour.errorPageBytes == 0 ||
        (tally.errorPages >= std::max(1, misbehaviour.hostileReplies) && tally.unretriedErrorPages == 0);
    const bool isPushSeen = which.shape != Shape::PullDeep || misbehaviour.hostileReplies < 0 || tally.pushes > 0;
    return tally.answeredCalls > 0 && isFloodOver && areFriendsListed && areFacesHealed && areFacesAsked &&
           arePullsSeen && areFacesStored && areErrorPagesRetried && isPushSeen && isRunSaved;
}

/// The faces that the peer hands out.
void armFaces(const Case& which, const Form& form, Misbehaviour& misbehaviour) {
    if (form.isFaceNoise) {
        misbehaviour.face = drawNoise(form.faceSide);
    } else if (which.planted != Planted::Nothing) {
        return;
    } else if (form.faceSide > 0) {
        misbehaviour.face = drawFace(form.faceSide);
    } else if (form.faceScans > 0) {
        misbehaviour.face = engine::makeProgressiveJpeg(kLargestFace, form.faceScans);
        if (form.faceTrick == FaceTrick::HiddenScans) misbehaviour.face = engine::hideScans(misbehaviour.face);
    } else if (form.faceTrick == FaceTrick::RunOn) {
        misbehaviour.face = engine::makeRunOnPng(kTrickedFaceSide, kRunOnBytes);
    } else if (form.faceTrick == FaceTrick::Cut) {
        misbehaviour.face = engine::makeProgressiveJpeg(kTrickedFaceSide, kCutFaceScans).substr(0, kCutFaceBytes);
    }
}

}  // namespace

Misbehaviour arm(const Case& which, const Form& form) {
    Misbehaviour misbehaviour = form.misbehaviour;
    armFaces(which, form, misbehaviour);
    constexpr std::size_t kResultsBytes = qv::QVCloudConnector::kMaxReplyBytes - kEnvelopeBytes;
    constexpr int kNestedLevels = 990;
    constexpr int kDeepLevels = 2'000'000;
    // Unless a shape says otherwise, it is the check's results that it shapes.
    misbehaviour.shapedMethod = "checkSaveStatus";
    switch (which.shape) {
        case Shape::AsTheService:
            break;
        case Shape::CheckWideArray:
            misbehaviour.shapedResults = wideArray(kResultsBytes);
            break;
        case Shape::CheckNested:
            misbehaviour.shapedResults = nested(kNestedLevels - 1, wideArray(kResultsBytes - 2 * kNestedLevels));
            break;
        case Shape::CheckWideObject:
            misbehaviour.shapedResults = wideObject(kResultsBytes);
            break;
        case Shape::FriendsDeep:
            misbehaviour.shapedMethod = "getFriends";
            misbehaviour.shapedResults = nested(kDeepLevels, "");
            break;
        case Shape::LoginPadded:
            misbehaviour.loginPadding = wideArray(kLoginReplyBytes - kEnvelopeBytes);
            break;
        case Shape::PullMissions:
            misbehaviour.pulledRecords["mission_data"] =
                madeUpRecords(40'000, kResultsBytes, json::objectOf({{"state", 2}, {"progress", 1}}));
            break;
        case Shape::PullItems:
            misbehaviour.pulledRecords["item_data"] = madeUpRecords(200'000, kResultsBytes, 0);
            break;
        case Shape::CheckErrorPage:
            misbehaviour.errorPageBytes = kErrorPageBytes;
            break;
        case Shape::PullDeep:
            for (int index = 0; index < kDeepRecords; ++index) {
                misbehaviour.pulledRecords[kDeepSection]["deep-" + std::to_string(index)] = nestedValue(kNestedLevels);
            }
            break;
        case Shape::PullStampTexts:
            misbehaviour.pulledProgress = junkStamps(kJunkTexts, "");
            break;
        case Shape::PullStampArrays:
            misbehaviour.pulledProgress = junkStamps(kJunkArrays, Json::arrayValue);
            break;
        case Shape::PullUnknown:
            misbehaviour.pulledRecords["mission_data"] =
                madeUpRecords(kUnknownRecords, 0, json::objectOf({{"state", 2}, {"progress", 1}}));
            misbehaviour.pulledRecords["item_data"] = madeUpRecords(kUnknownRecords, 0, 0);
            break;
    }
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
    if (tally.longestPictureSeconds > 0) {
        std::snprintf(figures, sizeof figures, ", the longest held %.1f s", tally.longestPictureSeconds);
        line += figures;
    }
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
                                : [&] { return hasSeenEnough(which, form, misbehaviour, peer.getTally(), folder); },
        .quitLimitSeconds = isFull ? kFullQuitLimitSeconds : kQuickQuitSeconds,
        .secrets = {peer.getSecret(), settings.signingSecret},
        .logFolder = work / "logs",
    });
    outcome.tally = peer.getTally();

    // The checks see the peer as it was armed.
    Form armed = form;
    armed.misbehaviour = misbehaviour;
    const Judgement judgement = {which, armed, isFull, folder, outcome};
    judgement.require(outcome.run.exitStatus == 0 && outcome.run.report.isObject(),
                      "the game ended with status " + std::to_string(outcome.run.exitStatus));
    for (const std::string& leak : outcome.run.leaks) judgement.require(false, "a secret appears in " + leak);
    judgeBehaviour(judgement);
    judgeCosts(judgement, baseline);
    return outcome;
}

}  // namespace hostile
