#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/src/network/cloud/QVCloudUserDataDocument.h"
#include "game/src/data/SaveGameInfos.h"
#include "game/src/data/SaveRecords.h"

namespace plumeo {

/// The player's whole saved state. Every saver hands the whole file to the file writer at once, and counts as one
/// change for the cloud.
/// To the loaders, a value of the wrong kind or range is absent.
class SaveGame : public qv::QVCloudUserDataDocument {
public:
    static constexpr const char* kFileName = "PlumeoSave";
    static constexpr const char* CURRENT_BEST_SCORE = "current_best_score";
    static constexpr const char* PREVIOUS_BEST_SCORE = "previous_best_score";
    /// The names of the two accounts.
    static constexpr const char* kCoins = "plumeoCredit";
    static constexpr const char* kDiamonds = "diamond";
    /// The stamp of the gift for connecting, the same on every device: a copy still owes it while its first-connection
    /// flag says so, and pays it at the next login. Below 2^53; a drawn stamp is the same by a chance of one in 2^53.
    static constexpr std::int64_t kFirstConnectionStamp = 4'503'599'627'370'496 + 200;

    /// While one lasts, the savers leave the file alone; the outermost writes it once as it ends. So a crash never
    /// keeps a payment without what it bought.
    class Transaction {
    public:
        /// `save` may be null, and must otherwise outlast the transaction.
        explicit Transaction(SaveGame* save);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

    private:
        SaveGame* m_save;
    };

    /// What a copy of "userData" holds, read by the rules of a load, for the player to recognise it.
    struct Summary {
        int level;
        int coins;
        int diamonds;
        int bestDistance;  ///< Metres, this week's.
        int items;         ///< Owned, bought or put on.
    };
    static Summary summarize(const Json::Value& userData);

    /// Reads the file.
    SaveGame();

    bool load() override;
    /// Inside a transaction the file waits for its end; the answer is then whether the last write of it held.
    bool save() override;
    std::vector<std::int64_t> getSharedStamps() const override { return {kFirstConnectionStamp}; }

    void initStartDevice();
    /// Fills in what the visit statistics lack. Without a visit count, tells `records` that this is a first game.
    void initCohortvisitData(SaveRecords& records);
    void incrementNbVisit();

    /// The first-connection flag, to and from the records.
    void loadMobileData(SaveRecords& records);
    void saveMobileData(const SaveRecords& records);
    /// The two best scores, to and from the records. Loading rolls them over when a new week has begun.
    void loadGameData(SaveRecords& records);
    void saveGameData(const SaveRecords& records);

    /// 0 when absent.
    int loadAccount(const std::string& name) const;
    void saveAccount(const std::string& name, int balance);
    /// An `ItemState`; locked when absent.
    int loadStateItem(const std::string& name) const;
    void saveStateItem(const std::string& name, int state);
    /// 0 when absent.
    int loadConsumableUsable(const std::string& name) const;
    void saveConsumableUsable(const std::string& name, int uses);
    std::optional<SaveGameInfosLevel> loadLevel() const;
    void saveLevel(int level, int experienceNeeded, int experienceEarned);
    std::optional<SaveGameInfosLives> loadLives() const;
    void saveLives(int lives, std::int64_t lifeTime);
    std::optional<SaveGameInfosMission> loadMission(int id) const;
    void saveMission(int id, int state, float progress);
    /// Replaces the mission's record whole.
    void saveMission(int id, const SaveGameInfosMission& mission);

    // The working copy of each section. Setting one changes neither the document nor the file.
    const Json::Value& getAccountData() const { return m_sections[Accounts]; }
    const Json::Value& getGameData() const { return m_sections[Game]; }
    const Json::Value& getItemData() const { return m_sections[Items]; }
    const Json::Value& getConsumableData() const { return m_sections[Consumables]; }
    const Json::Value& getLevelData() const { return m_sections[Levels]; }
    const Json::Value& getMissionData() const { return m_sections[Missions]; }
    const Json::Value& getMobileData() const { return m_sections[Mobile]; }
    const Json::Value& getCohortvisitData() const { return m_sections[Visits]; }
    void setAccountData(const Json::Value& data) { m_sections[Accounts] = data; }
    void setGameData(const Json::Value& data) { m_sections[Game] = data; }
    void setItemData(const Json::Value& data) { m_sections[Items] = data; }
    void setConsumableData(const Json::Value& data) { m_sections[Consumables] = data; }
    void setLevelData(const Json::Value& data) { m_sections[Levels] = data; }
    void setMissionData(const Json::Value& data) { m_sections[Missions] = data; }
    void setMobileData(const Json::Value& data) { m_sections[Mobile] = data; }
    void setCohortvisitData(const Json::Value& data) { m_sections[Visits] = data; }

protected:
    /// The money, the items owned, the uses left and the level with its experience: what only the player's progress
    /// changes. What the game changes by itself, such as lives, visits, the best scores' weeks or what is put on,
    /// is left out, so that a writer that does not stamp shows its progress and not its upkeep.
    Json::Value progressContent(const Json::Value& userData) const override;

private:
    enum Section { Accounts, Game, Items, Consumables, Levels, Missions, Mobile, Visits, SectionCount };
    using Member = std::pair<std::string, Json::Value>;

    /// The section that a copy of the document holds; null when it holds none, or none as an object.
    static const Json::Value& sectionOf(const Json::Value& userData, Section which);

    /// Sets these members of the section, copies it into the document and saves.
    void write(Section section, const std::vector<Member>& members);

    std::array<Json::Value, SectionCount> m_sections;
    int m_openTransactions = 0;
    bool m_isFileStale = false;
};

}  // namespace plumeo
