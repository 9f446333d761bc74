#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/src/core/Geometry.h"
#include "engine/src/core/Ref.h"
#include "game/src/data/ColliderType.h"
#include "game/src/data/SaveRecords.h"
#include "game/src/data/items/DataPushItem.h"
#include "game/src/data/items/ItemHolder.h"
#include "game/src/data/missions/MissionContext.h"
#include "game/src/data/money/MoneyType.h"
#include "game/src/gameplay/RunContext.h"
#include "game/src/utils/Bag.h"
#include "game/src/utils/Singleton.h"

namespace engine {
class Node;
}

namespace plumeo {

class BankManager;
class ChartboostManager;
class Collider;
class Consumable;
class Decor;
class FacebookManager;
class InAppManager;
class InAppProduct;
class ItemManager;
class ItemPlumeo;
class LevelManager;
class LifeManager;
class Mission;
class MissionManager;
class Player;
class PlumeoUserData;
class Run;
class SaveGame;
class Scenery;
class ShareManager;
class Vara;

/// The game's one facade: it owns every manager and the run, and all game state is read and changed through it.
/// A change is saved as it happens. Screens, components and views reach it as the singleton, and the run through it;
/// the run's objects talk to the run, and reach the game, like the missions and the save, only through the small
/// interfaces below, which it hands them when it makes them. GameManagerRun.cpp holds what the run tells the game and
/// the facade's names for the run's operations, which forward to it; what a finished run means for the rest of the
/// game, its pay, its result screens and the services told of it (`settleRun`, `closeRun`), is in GameManager.cpp.
class GameManager : public Singleton<GameManager>,
                    public ItemHolder,
                    public MissionReporter,
                    public Wardrobe,
                    public RunReport,
                    public MissionContext,
                    public PromotionContext,
                    public SaveRecords {
public:
    GameManager();
    ~GameManager() override;

    // Loading and saving. Before the first load the save operations do nothing.

    /// The start-up load, once, before any screen component exists.
    void load();
    /// Reads the save file into every manager: at start-up and after each cloud pull.
    void loadWithSaveGame();
    /// Tells the manager that the save being read has never been played.
    void isFirstGame() override { m_isFirstGame = true; }
    void saveMoney();
    void saveItem(ItemShop* item);
    void saveLevel();
    void saveLife();
    void saveMissions();
    void saveFirstConnection();

    // The run.

    /// The run under way, or the next one; its bird exists from the first load. The game's code reaches the run here
    /// only; the facade's names for the run's operations, below, forward to it.
    Run& getRun() { return *m_run; }
    const Run& getRun() const { return *m_run; }
    /// Puts the bird on the launcher.
    void newGame();
    /// Velocities in points a second. Refused without a life, and while the ghost item is in force.
    bool launch(float velocityX, float velocityY);
    /// The run's frame, then the missions'.
    void update(float dt);
    /// Pays the coins, settles the missions, takes a life and shows the results. A run ends once.
    void endGame();
    /// Whether the game screen is displayed.
    bool isInGame() const;
    void setIsInGame(bool isInGame);
    /// The two ends of the launch drag.
    void setStartPoint(engine::Point point);
    void setEndPoint(engine::Point point);
    /// Shows an advertisement when one is due, then the next queued screen.
    void intertitial();

    /// The distance of the present or last run, in metres.
    int getScore() const override;
    int getHeight() const override;
    int getSpeed() const override;
    /// The ground line, in points.
    float getGroundPosition() const;
    bool isBelowGround() const;
    bool isLaunched() const;
    /// True before the first run and from the end of each until the next `newGame`.
    bool isGameOver() const;
    /// The obstacle hit in this frame, or null.
    Collider* getCollider() const;
    void destroyCollider();
    const Bag<Collider*>& getColliders() const;
    const Bag<Scenery*>& getSceneries() const;
    Player* getPlayer() const;
    Player* getTarget() const { return getPlayer(); }

    void addPlanToCamera(engine::Node* node, float depth, bool isForeground);
    void addFixedPlanXToCamera(engine::Node* node, float depth);
    void resetCamera();
    void clearCamera();
    void repositionDecors(const Bag<Decor*>& decors);

    /// What killed the bird in the last run.
    ColliderType getLastCollider() const override;
    void setLastCollider(ColliderType type);
    /// The best scores of this week and of the week before.
    int getBestScore() const override { return m_bestScore; }
    int getPreviousBestScore() const override { return m_previousBestScore; }
    /// Also posts the best-score story.
    void setBestScore(int score) override;
    void setPreviousBestScore(int score) override { m_previousBestScore = score; }
    /// Since the process started.
    int getNumberOfLaunch() const { return m_numberOfLaunch; }

    // What is equipped.

    /// Hands the item to whatever makes its type act; during a flight, once the flight is over.
    void addItem(ItemShop* item) override;
    void removeItem(ItemShop* item) override;
    void equipVara(ItemShop* item);
    /// Goes back to the default launcher character.
    void removeVara();
    Vara* getVaraEquiped() const;
    /// "mars", "1900", or any other name for Earth.
    std::string getWorldEquiped() const;
    /// What the bird wears; null past the end. Unequipping and a cloud pull discard these, so look them up each time.
    ItemPlumeo* getPlumeoItemEquiped(int index) const;
    int getNumberPlumeoItemEquiped() const;
    int getNumberPlumeoItemEquipable() const { return kBodySlots; }
    void applyItemsEffects(float dt);
    void resetAllItemEquiped();
    void destroyAllItemEquiped();
    /// The flags by which the in-run buttons fire their items. Adding one lowers it.
    void addCondition(const std::string& name);
    void switchConditionState(const std::string& name);
    bool getCondition(const std::string& name);

    // Money.

    int getMoney(MoneyType type) const;
    bool canBuy(int amount, MoneyType type) const;
    void earnMoney(int amount, MoneyType type);
    /// Takes nothing when the player cannot pay, so ask `canBuy` first.
    void buy(int amount, MoneyType type);
    /// The last credit of coins; after a run, what the run paid, until a gift or a pack pays more.
    int getMoneyEarned() const override { return m_moneyEarned; }
    /// The coins that the last finished run paid, whatever was credited since.
    int getRunPay() const { return m_runPay; }

    /// In the order of their ids. Until the store has answered they are empty, and asking wakes the store.
    Bag<InAppProduct*> getCoinPacks();
    Bag<InAppProduct*> getDiamondPacks();
    bool isInitializedInApp() const;
    /// Starts a purchase; the store's answer leads to `finishPurchasePack`.
    void purchasePack(InAppProduct* product);
    void finishPurchasePack(InAppProduct* product, MoneyType type);
    /// Asks the store for what the account bought before.
    void restorePurchases();

    // Items. They last as long as the process, and a null one is ignored.

    /// Null for an unknown id.
    ItemShop* getItem(int id) const override;
    std::map<int, ItemShop*> getItems() const;
    /// In the order of their ids.
    Bag<ItemShop*> getItemsByLevel(int level) const;
    int getNumberOfItemsBought() const;
    /// Coins once the player has the item's level, diamonds before.
    MoneyType getMoneyTypeFor(const ItemShop& item) const;
    /// Pays for the item and equips it; false when the player cannot pay.
    bool buyItem(ItemShop* item);
    /// Neither paid nor saved.
    void giveItem(int id, int count);
    void equipItem(ItemShop* item);
    void equipItem(int id) override { equipItem(getItem(id)); }
    void unequipItem(ItemShop* item) override;
    void unequipItem(int id) override { unequipItem(getItem(id)); }
    bool useConsumable(Consumable* item);
    /// Opens the item's popup.
    void selectItem(ItemShop* item);
    ItemShop* getItemSelected() const;

    // Levels and lives.

    /// Gains one level at most.
    void earnExperience(int points) override;
    int getLevel() const override;
    int getLevelMax() const override;
    /// Within the present level.
    int getExperienceEarned() const;
    int getExperienceNeeded() const;

    bool hasLife() const override;
    int getLives() const;
    /// Seconds until the lives are refilled.
    double getTimeLeft() const;
    void decreaseNumberOfLives();
    void giveLives(int count);
    /// Five lives for two diamonds; a player who is short is sent to get more.
    void buyLives();

    // Missions. A cloud pull replaces them all: one held in a `Ref` stays readable but is no longer current.

    /// Three at most.
    std::vector<engine::Ref<Mission>> getCurrentMissions() const;
    bool isCurrentMission(const Mission* mission) const;
    int getNbMissionDone() const;
    /// Reports a `MissionType` to the objectives that follow it.
    void updateMission(const std::string& key) override;
    /// A success is saved at once.
    void checkMissions();
    void updateMissionsLaunch();
    void updateMissionGame();
    void updateMissionsEndGame();
    /// Counts a visit to the shop.
    void goToShop();
    /// Skips a current mission for its price in diamonds; false when nothing was paid.
    bool buyMission(Mission* mission);
    /// Pays one of the stars that a successful current mission has left.
    void payMissionStar(Mission* mission);
    /// Pays the stars that a successful current mission has left, and answers the one that takes its place, or null.
    Mission* validateMission(Mission* mission);
    /// Validates every successful mission, resets the one-game objectives and saves the missions.
    void finishValidMissions();

    // The social network.

    /// The silent login of the start-up.
    void login();
    bool isConnectedToFacebook() const;
    void switchFacebookConnection();
    /// Whether the gift for connecting is still to be paid.
    bool getIsFirstConnection() const override;
    void setIsFirstConnection(bool isFirstConnection) override;
    /// Pays that gift if it is still due, and saves that it was.
    void payFirstConnectionGift();
    /// Shares the result that the current screen shows.
    void share();
    void loadFriends();
    bool hasFriend() const;
    int getNbFriends() const;
    /// Best first; null out of range.
    PlumeoUserData* getFriendAtIndex(int index) const;
    /// Waits until the friends replies received so far are read; the next frame ranks them.
    void waitForFriends();
    /// 1, 2 or 3; -1 off the podium.
    int getPlaceInTournament() const;
    /// The player's id on the social network.
    std::string getNID() const;
    std::string getUserName() const;
    /// The same name, as the cloud connector's document has it.
    std::string getUsername() const;

    bool isVersionFee() const { return true; }
    bool showTournamentResult() const override { return false; }
    int getNbPayements() const { return 0; }
    /// Ends the frame loop.
    void exit();

private:
    void runLaunched() override;
    void runCalledOff() override;
    void runEnded(const RunFigures& figures) override;
    void runChanged() override;
    /// Pays a finished run and queues its result screens.
    void settleRun(int score);
    /// Tells the services and shows the first result screen.
    void closeRun(int score);
    void countLaunch();
    /// Reports each `MissionType`, then checks the missions.
    void reportToMissions(std::initializer_list<const char*> keys);

    int m_moneyEarned = 0;
    int m_runPay = 0;
    bool m_isFirstGame = false;
    int m_bestScore = 0;
    int m_previousBestScore = 0;
    int m_numberOfLaunch = 0;

    std::unique_ptr<BankManager> m_bank;
    std::unique_ptr<ChartboostManager> m_ads;
    std::unique_ptr<FacebookManager> m_social;
    std::unique_ptr<InAppManager> m_store;
    std::unique_ptr<ItemManager> m_items;
    std::unique_ptr<LevelManager> m_levels;
    std::unique_ptr<LifeManager> m_lives;
    std::unique_ptr<MissionManager> m_missions;
    std::unique_ptr<ShareManager> m_sharing;
    /// Borrows the manager, which outlives it.
    std::unique_ptr<Run> m_run;
    /// The cloud connector owns it. Null until the first load.
    SaveGame* m_saveGame = nullptr;
};

}  // namespace plumeo
