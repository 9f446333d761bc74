/*
 * Keeps a working copy of each section of the player's document and moves values between those
 * copies and the game's records. load() fills the copies from the document; the loaders then read
 * only the copies, through checks of type and range. The savers here go through write(), which
 * changes the copy, puts it back into the document and calls save(); initStartDevice() sets a
 * top-level member instead. save() writes at once, or, while a transaction is open, leaves the
 * file to the end of the outermost one.
 */
#include "game/src/data/SaveGame.h"

#include <algorithm>
#include <limits>

#include "engine/src/core/Clock.h"
#include "engine/src/core/Log.h"
#include "framework/src/data/Json.h"
#include "framework/src/platform/Settings.h"
#include "game/src/data/items/Item.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/utils/JSONUtils.h"
#include "game/src/utils/LocalTime.h"
#include "game/src/utils/Saturating.h"

namespace plumeo {

namespace {

namespace json = qv::json;

/// In the order of `SaveGame::Section`.
constexpr const char* kSectionKeys[] = {"account_data", "game_data",    "item_data",   "consumable_data",
                                        "level_data",   "mission_data", "mobile_data", "cohortvisit_data"};

constexpr const char* kStartDevice = "start_device";
constexpr const char* kCohort = "identifiant";
constexpr const char* kRegistrationDate = "date_register";
constexpr const char* kVisits = "nbVisites";
constexpr const char* kFirstConnection = "first_connection";
constexpr const char* kFreeVersion = "version_free";
constexpr const char* kBestScore = "best_score";
constexpr const char* kWeek = "week";
constexpr const char* kLives = "lives";
constexpr const char* kLifeTime = "life_time";
constexpr const char* kState = "state";
constexpr const char* kProgress = "progress";
constexpr const char* kStarsPaid = "stars_paid";

// A stored week above this counts as absent, so the caller's default week takes its place.
constexpr int kHighestWeek = 54;
constexpr int kMostStarsPaid = 1000;
/// Earlier saves marked a mission that had succeeded and was still to be validated as done, with this progress less
/// one for each star paid.
constexpr int kOldUnsettledProgress = -1;

/// The member, if it is a number of that type between the bounds.
template <class T = int>
std::optional<T> readNumber(const Json::Value& parent, std::string_view key, T min = 0,
                            T max = std::numeric_limits<T>::max()) {
    // Both bounds are accepted values. The default lower bound is 0, so a caller that wants
    // negative numbers, such as the old mission marks, must pass its own.
    const std::optional<T> number = json::get<T>(parent, key);
    return number && *number >= min && *number <= max ? number : std::nullopt;
}

/// A mission's record in "mission_data". "state" and "progress" keep their meaning for every reader: a mission that has
/// succeeded and is still to be validated is written as current, with a progress that meets its objective, so that a
/// reader of those two alone pays it at the next check. "stars_paid", which such a reader ignores, tells this one that
/// the mission has succeeded already and how many of its stars have been paid.
struct MissionRecord {
    static Json::Value encode(const SaveGameInfosMission& mission) {
        Json::Value stored;
        stored[kState] = mission.getState();
        // A negative progress must not be stored: decode() would take a done mission with -1 for
        // an old mark and make it current again.
        stored[kProgress] = std::max(mission.getProgress(), 0.f);
        if (mission.getStarsPaid()) stored[kStarsPaid] = *mission.getStarsPaid();
        return stored;
    }

    // Without a usable state there is no record at all, while a missing or negative progress
    // merely becomes 0.
    static std::optional<SaveGameInfosMission> decode(const Json::Value& stored) {
        const std::optional<int> state = readNumber(stored, kState);
        if (!state) return std::nullopt;
        const float progress = readNumber<float>(stored, kProgress).value_or(0);
        if (*state == Mission::MISSION_CURRENT) {
            return SaveGameInfosMission(*state, progress, readNumber(stored, kStarsPaid, 0, kMostStarsPaid));
        }
        // The accepted marks run from -1001 to -1. A mark of -3 gives -1 - (-3) = 2 stars paid,
        // and the mission comes back as current. The mark took the place of the progress, so that
        // restarts at 0.
        const auto oldMark =
            readNumber(stored, kProgress, kOldUnsettledProgress - kMostStarsPaid, kOldUnsettledProgress);
        if (*state == Mission::MISSION_DONE && oldMark) {
            return SaveGameInfosMission(Mission::MISSION_CURRENT, 0, kOldUnsettledProgress - *oldMark);
        }
        return SaveGameInfosMission(*state, progress);
    }
};

/// The names of the items that a copy's "item_data" holds bought or put on, in the order of their names.
std::vector<std::string> ownedItems(const Json::Value& items) {
    std::vector<std::string> owned;
    for (const std::string& name : items.getMemberNames()) {
        // Locked is -1 and falls below the range, so a locked item is not counted as owned.
        if (readNumber<int>(items, name, ITEM_BOUGHT, ITEM_EQUIPPED)) owned.push_back(name);
    }
    return owned;
}

struct WeeklyBest {
    int score;
    int week;

    // Score and week fall back separately: a null or empty record gives a score of 0 in the
    // default week.
    static WeeklyBest read(const Json::Value& stored, int defaultWeek) {
        return {readNumber(stored, kBestScore).value_or(0),
                readNumber(stored, kWeek, 0, kHighestWeek).value_or(defaultWeek)};
    }

    Json::Value toJson() const {
        Json::Value stored;
        stored[kBestScore] = score;
        stored[kWeek] = week;
        return stored;
    }
};

}  // namespace

SaveGame::Transaction::Transaction(SaveGame* save) : m_save(save) {
    if (m_save) ++m_save->m_openTransactions;
}

SaveGame::Transaction::~Transaction() {
    // The flag is looked at only when the count reaches 0, so an inner transaction leaves it set
    // for the outermost. If nothing was saved meanwhile, no file is written.
    if (m_save && --m_save->m_openTransactions == 0 && std::exchange(m_save->m_isFileStale, false)) {
        // save() has already raised the cloud version for each change, so this write must not
        // raise it again.
        m_save->QVCloudUserDataDocument::save(/*bump=*/false);
    }
}

const Json::Value& SaveGame::sectionOf(const Json::Value& userData, Section which) {
    return json::object(userData, kSectionKeys[which]);
}

SaveGame::Summary SaveGame::summarize(const Json::Value& userData) {
    // Only the score is taken from the weekly record, so the default week of 0 has no effect.
    return {.level = readNumber(sectionOf(userData, Levels), SaveGameInfosLevel::KEY_LEVEL, 1).value_or(1),
            .coins = readNumber(sectionOf(userData, Accounts), kCoins).value_or(0),
            .diamonds = readNumber(sectionOf(userData, Accounts), kDiamonds).value_or(0),
            .bestDistance = WeeklyBest::read(json::object(sectionOf(userData, Game), CURRENT_BEST_SCORE), 0).score,
            .items = static_cast<int>(ownedItems(sectionOf(userData, Items)).size())};
}

Json::Value SaveGame::progressContent(const Json::Value& userData) const {
    Json::Value content = Json::objectValue;
    content[kSectionKeys[Accounts]] = sectionOf(userData, Accounts);
    content[kSectionKeys[Consumables]] = sectionOf(userData, Consumables);
    // Set to an array before the names are added, so that owning nothing gives an empty list and
    // not null. The list holds names without states, so putting on an owned item leaves the
    // content equal.
    Json::Value& owned = content[kSectionKeys[Items]] = Json::arrayValue;
    for (const std::string& name : ownedItems(sectionOf(userData, Items))) owned.append(name);
    for (const char* key : {SaveGameInfosLevel::KEY_LEVEL, SaveGameInfosLevel::KEY_EXPERIENCE_EARNED}) {
        content[kSectionKeys[Levels]][key] = json::member(sectionOf(userData, Levels), key);
    }
    return content;
}

SaveGame::SaveGame() : QVCloudUserDataDocument(kFileName, qv::settings().saveKey) {
    setIsDataSavedAsBinary(true);
    // Runs in the body because m_sections is built only after the base class. The result can be
    // dropped: load() empties the sections before it reads, so a failed read leaves a blank save.
    SaveGame::load();
}

bool SaveGame::load() {
    engine::logDebug("SaveGame::load() begin");
    // Done before the read, so that nothing of an earlier load survives a failure.
    m_sections.fill(Json::objectValue);
    if (!QVCloudUserDataDocument::load()) {
        engine::logDebug("SaveGame::load() bad end = !QVCloudUserDataDocument::load()");
        return false;
    }
    for (int section = 0; section < SectionCount; ++section) {
        const Json::Value& stored = json::object(getUserData(), kSectionKeys[section]);
        // A section that is absent or not an object keeps the empty object set above.
        if (stored) m_sections[section] = stored;
    }
    return !getUserData().empty();
}

bool SaveGame::save() {
    if (m_openTransactions == 0) return QVCloudUserDataDocument::save();
    // Three savers in one transaction raise the version by 3, though the file is written once.
    setCloudVersion(saturatingAdd(getCloudVersion(), 1));
    m_isFileStale = true;
    return !hasWriteFailed();
}

void SaveGame::write(Section section, const std::vector<Member>& members) {
    Json::Value& copy = json::makeObject(m_sections[section]);
    for (const auto& [key, value] : members) copy[key] = value;
    // The whole copy goes into the document, so whatever a setter such as setGameData() put there
    // is stored too, at the next write of that section.
    getUserData()[kSectionKeys[section]] = copy;
    save();
}

void SaveGame::initStartDevice() {
    // A device already recorded is never replaced.
    if (json::get<std::string>(getUserData(), kStartDevice)) return;
    getUserData()[kStartDevice] = "Android";
    save();
}

void SaveGame::initCohortvisitData(SaveRecords& records) {
    const Json::Value& visits = m_sections[Visits];
    std::vector<Member> missing;
    if (!json::get<std::string>(visits, kCohort)) {
        // In strftime's codes: the ISO year, the month, the week counted from Mondays and the day
        // of the year, padded with zeros, so that the 65th day ends in D065.
        const std::string cohort = formatTime("%G-M%m-W%W-D%j");
        engine::logDebug("SaveGame::initCohortvisitData identifiant = %s", cohort.c_str());
        missing.emplace_back(kCohort, cohort);
    }
    if (!readNumber<std::int64_t>(visits, kRegistrationDate)) {
        missing.emplace_back(kRegistrationDate, static_cast<Json::Int64>(engine::wallTime()));
    }
    // The missing count is what marks a first game. It is stored as 0 below, so the next start
    // finds it and does not report a first game again.
    if (!readNumber(visits, kVisits)) {
        missing.emplace_back(kVisits, 0);
        records.isFirstGame();
    }
    write(Visits, missing);
}

// Call it after initCohortvisitData(): an absent count is taken as 0 and stored as 1, after which
// a first game would no longer be recognised.
void SaveGame::incrementNbVisit() {
    write(Visits, {{kVisits, saturatingAdd(readNumber(m_sections[Visits], kVisits).value_or(0), 1)}});
}

void SaveGame::loadMobileData(SaveRecords& records) {
    records.setIsFirstConnection(json::get<bool>(m_sections[Mobile], kFirstConnection).value_or(true));
}

void SaveGame::saveMobileData(const SaveRecords& records) {
    std::vector<Member> members = {{kFirstConnection, records.getIsFirstConnection()}};
    // The flag is only filled in when missing; a value already stored stays as it is.
    if (!JSONUtils::memberExists(m_sections[Mobile], kFreeVersion)) members.emplace_back(kFreeVersion, true);
    write(Mobile, members);
}

void SaveGame::loadGameData(SaveRecords& records) {
    const int thisWeek = getWeek();
    const int lastWeek = thisWeek - 1;
    // An absent week reads as the one expected here, so a save without weeks does not roll over.
    WeeklyBest current = WeeklyBest::read(json::object(m_sections[Game], CURRENT_BEST_SCORE), thisWeek);
    WeeklyBest previous = WeeklyBest::read(json::object(m_sections[Game], PREVIOUS_BEST_SCORE), lastWeek);

    // No year is stored. One week ahead may be another time zone; further ahead is last year, whose weeks are
    // renumbered to lead up to this year's. The previous week is never of a later year than the current one.
    const int weeksOfLastYear = getLastWeekOfLastYear() - 1;
    const bool isCurrentOfLastYear = current.week > thisWeek + 1;
    // With 52 weeks to subtract, in week 1 a current best of week 52 becomes week 0. That equals
    // lastWeek, so the change of year rolls over like any other week.
    if (isCurrentOfLastYear) current.week -= weeksOfLastYear;
    // The previous week may be last year's alone: in week 3, with a current best of week 1, a
    // previous one of week 52 becomes 0 and is found out of date below.
    if (isCurrentOfLastYear || previous.week > thisWeek + 1) previous.week -= weeksOfLastYear;

    // Exactly one week has passed: in week 10, a best of 500 from week 9 becomes the previous best
    // and the current one restarts at 0.
    const bool isNewWeek = current.week == lastWeek;
    if (isNewWeek) {
        previous = current;
        current.score = 0;
        records.showTournamentResult();
    }
    // Tested after the rollover, which has just given the previous best last week's number. After
    // a longer gap, say from week 7 to week 10, both scores are cleared and no result is shown.
    const bool isOutOfDate = previous.week < lastWeek;
    if (isOutOfDate) {
        previous.score = 0;
        if (current.week < lastWeek) current.score = 0;
    }

    records.setPreviousBestScore(previous.score);
    records.setBestScore(current.score);
    // Must follow the setters, since saveGameData() reads the scores back from the records. It
    // also stores the new week numbers, so a second load in the same week does not roll over
    // again.
    if (isNewWeek || isOutOfDate) saveGameData(records);
}

void SaveGame::saveGameData(const SaveRecords& records) {
    const int thisWeek = getWeek();
    // The records carry no weeks, so both scores are stamped afresh. The lives share this section
    // and are left untouched.
    write(Game, {{CURRENT_BEST_SCORE, WeeklyBest{records.getBestScore(), thisWeek}.toJson()},
                 {PREVIOUS_BEST_SCORE, WeeklyBest{records.getPreviousBestScore(), thisWeek - 1}.toJson()}});
}

int SaveGame::loadAccount(const std::string& name) const {
    engine::logDebug("SaveGame::loadAccount >> %s", name.c_str());
    const std::optional<int> balance = readNumber(m_sections[Accounts], name);
    if (balance) engine::logDebug("SaveGame::loadAccount >> %i de %s", *balance, name.c_str());
    return balance.value_or(0);
}

void SaveGame::saveAccount(const std::string& name, int balance) {
    engine::logDebug("SaveGame::saveAccount >> %i de %s", balance, name.c_str());
    write(Accounts, {{name, balance}});
}

int SaveGame::loadStateItem(const std::string& name) const {
    return readNumber<int>(m_sections[Items], name, ITEM_LOCKED, ITEM_EQUIPPED).value_or(ITEM_LOCKED);
}

void SaveGame::saveStateItem(const std::string& name, int state) {
    write(Items, {{name, state}});
}

int SaveGame::loadConsumableUsable(const std::string& name) const {
    return readNumber(m_sections[Consumables], name).value_or(0);
}

void SaveGame::saveConsumableUsable(const std::string& name, int uses) {
    write(Consumables, {{name, uses}});
}

std::optional<SaveGameInfosLevel> SaveGame::loadLevel() const {
    // A level below 1 gives no record, whatever experience is stored. The experience needed is
    // saved but not read back.
    const std::optional<int> level = readNumber(m_sections[Levels], SaveGameInfosLevel::KEY_LEVEL, 1);
    if (!level) return std::nullopt;
    return SaveGameInfosLevel(*level,
                              readNumber(m_sections[Levels], SaveGameInfosLevel::KEY_EXPERIENCE_EARNED).value_or(0));
}

void SaveGame::saveLevel(int level, int experienceNeeded, int experienceEarned) {
    write(Levels, {{SaveGameInfosLevel::KEY_LEVEL, level},
                   {SaveGameInfosLevel::KEY_EXPERIENCE_NEEDED, experienceNeeded},
                   {SaveGameInfosLevel::KEY_EXPERIENCE_EARNED, experienceEarned}});
}

std::optional<SaveGameInfosLives> SaveGame::loadLives() const {
    const std::optional<int> lives = readNumber(m_sections[Game], kLives);
    const std::optional<std::int64_t> lifeTime = readNumber<std::int64_t>(m_sections[Game], kLifeTime);
    engine::logDebug("SaveGame::loadLives hasLives = %i", lives.has_value());
    engine::logDebug("SaveGame::loadLives hasLifeTime = %i", lifeTime.has_value());
    // The count decides: 0 lives is a valid record, and a missing time becomes 0, which means no
    // countdown.
    if (!lives) return std::nullopt;
    engine::logDebug("SaveGame::loadLives lives = %i", *lives);
    engine::logDebug("SaveGame::loadLives lifeTime = %lld", static_cast<long long>(lifeTime.value_or(0)));
    return SaveGameInfosLives(*lives, lifeTime.value_or(0));
}

void SaveGame::saveLives(int lives, std::int64_t lifeTime) {
    write(Game, {{kLives, lives}, {kLifeTime, lifeTime}});
}

std::optional<SaveGameInfosMission> SaveGame::loadMission(int id) const {
    return MissionRecord::decode(json::object(m_sections[Missions], std::to_string(id)));
}

void SaveGame::saveMission(int id, int state, float progress) {
    // This form carries no count of stars paid, so it erases one stored earlier. For a mission
    // still to be validated, use the other overload.
    saveMission(id, SaveGameInfosMission(state, progress));
}

void SaveGame::saveMission(int id, const SaveGameInfosMission& mission) {
    write(Missions, {{std::to_string(id), MissionRecord::encode(mission)}});
}

}  // namespace plumeo
