/*
 * Ties the managers together: an action from a screen or a run changes one manager, and is then
 * saved, reported to the statistics and, where needed, answered with another screen. The current
 * save is shared by nearly all of this. The cloud connector owns it, and `m_saveGame` merely
 * points to it, being null until the first load and while a save is being replaced. `load` has to
 * come first; a finished run goes through `settleRun`, which pays and queues the screens, and then
 * `closeRun`, which shows them. Gains and payments are marked as progress before they are made.
 */
#include "game/src/managers/GameManager.h"

#include <algorithm>
#include <string>

#include "engine/src/core/Log.h"
#include "engine/src/scene/Stage.h"
#include "framework/src/platform/QVNetworkManager.h"
#include "game/src/data/SaveGame.h"
#include "game/src/data/ScreenId.h"
#include "game/src/data/items/Consumable.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/data/missions/MissionType.h"
#include "game/src/data/money/GainParserCredits.h"
#include "game/src/data/money/InAppProduct.h"
#include "game/src/gameplay/Run.h"
#include "game/src/managers/BankManager.h"
#include "game/src/managers/ItemManager.h"
#include "game/src/managers/LevelManager.h"
#include "game/src/managers/LifeManager.h"
#include "game/src/managers/MissionManager.h"
#include "game/src/managers/ScreenRequests.h"
#include "game/src/managers/ShareManager.h"
#include "game/src/managers/online/ChartboostManager.h"
#include "game/src/managers/online/FacebookManager.h"
#include "game/src/managers/online/GoogleAnalytics.h"
#include "game/src/managers/online/InAppManager.h"
#include "game/src/managers/online/OpenGraphs.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "game/src/utils/Sounds.h"

namespace plumeo {

namespace {

// Given on top of the lives that the save holds.
constexpr int kFirstGameLives = 25;
constexpr int kFirstConnectionCoins = 200;
constexpr int kLivesPerPurchase = 5;
constexpr int kDiamondsPerLivesPurchase = 2;
constexpr int kPodiumPlaces = 3;

// The connector holds the save's document, so `m_saveGame` is valid only as long as it keeps that
// document.
PlumeoCloudConnector& cloud() {
    return *PlumeoCloudConnector::sharedConnector();
}

/// For what the player has earned or paid for, which a copy pulled from the cloud must not overwrite unasked. The
/// rest, such as the start-up's bookkeeping, a default item put on or lives refilled, the game does again after a pull.
void markProgress(SaveGame* save) {
    if (save) save->markProgress();
}

}  // namespace

GameManager::GameManager() {
    engine::logDebug("GameManager::GameManager > Begin");
    m_bank = std::make_unique<BankManager>();
    m_ads = std::make_unique<ChartboostManager>();
    m_social = std::make_unique<FacebookManager>();
    m_store = std::make_unique<InAppManager>();
    m_items = std::make_unique<ItemManager>();
    m_levels = std::make_unique<LevelManager>();
    m_lives = std::make_unique<LifeManager>();
    // The missions and the run receive this object while it is still being built, so they must not
    // call back into it from their constructors in ways that need members not yet set. The run
    // comes last, when all the managers exist.
    m_missions = std::make_unique<MissionManager>(*this);
    m_sharing = std::make_unique<ShareManager>();
    m_run = std::make_unique<Run>(*this, *this, *this);
}

GameManager::~GameManager() = default;

void GameManager::exit() {
    engine::Stage::shared().stopLoop();
}

// Loading and saving.

void GameManager::load() {
    cloud().setCanShowConflictPopup(true);
    m_run->load();
    GainParserCredits::getInstance()->load();
    m_ads->load();
    loadWithSaveGame();
    m_run->park();
    GoogleAnalytics::sendAnalyticsAtBeginning();
    // Comes last, so that synchronizing starts from a save that is fully loaded.
    cloud().synchronize();
}

void GameManager::loadWithSaveGame() {
    // Taking off what the old save had equipped must leave no trace in the new one.
    m_saveGame = nullptr;
    // Taking an item off normally ends in `saveItem`, which writes nothing while `m_saveGame` is
    // null.
    m_items->unequipAllItems();

    auto saveGame = std::make_unique<SaveGame>();
    // The pointer is taken before ownership moves to the connector; after the move, `saveGame` is
    // empty.
    m_saveGame = saveGame.get();
    cloud().setUserDataDocument(std::move(saveGame));
    // Opened once the new save exists, and held to the end of the method, so it spans all the
    // loading and the gift of lives.
    const SaveGame::Transaction transaction(m_saveGame);

    // Cleared here because the loading below receives this object and may set it again; the test
    // at the end reads the result.
    m_isFirstGame = false;
    m_saveGame->initStartDevice();
    m_saveGame->initCohortvisitData(*this);
    m_saveGame->incrementNbVisit();

    m_bank->load(m_saveGame);
    m_items->load(m_saveGame, this);
    m_levels->load(m_saveGame);
    m_lives->load(m_saveGame);
    m_missions->load(m_saveGame);
    m_saveGame->loadMobileData(*this);
    m_saveGame->loadGameData(*this);

    // Has to follow the loading of the lives, which would otherwise replace the gift by the saved
    // number.
    if (m_isFirstGame) giveLives(kFirstGameLives);
}

// The transaction accepts a null save, as the other methods here rely on too. It can also lie
// inside a wider one: `buyItem` opens its own and gets here through `buy`.
void GameManager::saveMoney() {
    const SaveGame::Transaction transaction(m_saveGame);
    if (m_saveGame) m_bank->save(m_saveGame);
}

void GameManager::saveItem(ItemShop* item) {
    const SaveGame::Transaction transaction(m_saveGame);
    if (m_saveGame && item) m_items->save(m_saveGame, item);
}

void GameManager::saveLevel() {
    if (m_saveGame) m_levels->save(m_saveGame);
}

void GameManager::saveLife() {
    if (m_saveGame) m_lives->save(m_saveGame);
}

void GameManager::saveMissions() {
    if (m_saveGame) m_missions->save(m_saveGame);
}

void GameManager::saveFirstConnection() {
    if (m_saveGame) m_saveGame->saveMobileData(*this);
}

// What a run means for the rest of the game.

void GameManager::intertitial() {
    m_ads->interstitial();
}

void GameManager::countLaunch() {
    ++m_numberOfLaunch;
    m_ads->setHasAlreadyShowInterstitial(false);
}

// Does all that must be saved at the end of a run, and lines up the screens without showing them.
// The queue is in the order of display: the new record, then the missions, then the score.
void GameManager::settleRun(int score) {
    markProgress(m_saveGame);
    m_runPay = GainParserCredits::getInstance()->getCredits(static_cast<float>(score));
    // The pay is credited before the missions are checked, so a mission that looks at the money
    // finds this run's pay in it.
    earnMoney(m_runPay, MONEY_CREDIT);
    updateMissionsEndGame();

    // Empties what is left from before the run, so that the screens queued below are the next to
    // come.
    screenRequests().clearHistory();
    screenRequests().clearQueue();
    // Equalling the best score is not a record.
    if (score > getBestScore()) {
        screenRequests().queueScreenById(ScreenId::NewRecord);
        // `saveGameData` reads the score from this object, so it has to be set first.
        setBestScore(score);
        m_saveGame->saveGameData(*this);
    }
    if (m_missions->hasSuccessfulMissions()) {
        // That screen hands out the stars, and finishes the missions when it is left.
        screenRequests().queueScreenById(ScreenId::EndMission);
        saveMissions();
    } else {
        // With no success to show, the missions are closed here, since no screen will do it.
        finishValidMissions();
    }
    screenRequests().queueScreenById(ScreenId::HomeScore);
}

// Comes after `settleRun`, whose queue `next` draws from and whose changes the synchronization
// sends.
void GameManager::closeRun(int score) {
    GoogleAnalytics::sendAnalyticsResults();
    OpenGraphs::sendOpenGraphScore(score);
    screenRequests().next(false);
    cloud().synchronize();
}

// Does not save; `settleRun` does so right after.
void GameManager::setBestScore(int score) {
    OpenGraphs::sendOpenGraphBestScore(score);
    m_bestScore = score;
}

// Money.

int GameManager::getMoney(MoneyType type) const {
    return m_bank->getMoney(type);
}

bool GameManager::canBuy(int amount, MoneyType type) const {
    return m_bank->canBuy(amount, type);
}

// Does not mark progress: the callers that pay out a reward do that before they call.
void GameManager::earnMoney(int amount, MoneyType type) {
    m_bank->earnMoney(amount, type);
    // The last gain in coins, not a sum: earning 50 and then 20 leaves 20 here. Diamonds do not
    // touch it.
    if (type == MONEY_CREDIT) m_moneyEarned = amount;
    GoogleAnalytics::sendAnalyticsEarnMoney(type, amount);
    saveMoney();
}

// Callers ask `canBuy` first. The bank ignores an amount that it cannot cover, but the statistics
// are sent in either case.
void GameManager::buy(int amount, MoneyType type) {
    markProgress(m_saveGame);
    m_bank->buy(amount, type);
    GoogleAnalytics::sendAnalyticsUseMoney(type, amount);
    saveMoney();
}

Bag<InAppProduct*> GameManager::getCoinPacks() {
    return m_store->getCoinPacks();
}

Bag<InAppProduct*> GameManager::getDiamondPacks() {
    return m_store->getDiamondPacks();
}

bool GameManager::isInitializedInApp() const {
    return m_store->isInitialized();
}

// Credits nothing itself; the reward is paid in `finishPurchasePack`.
void GameManager::purchasePack(InAppProduct* product) {
    m_store->purchasePack(product);
}

void GameManager::restorePurchases() {
    m_store->restorePurchases();
}

// The reward goes to the account of `type`, which the caller has to match to the pack.
void GameManager::finishPurchasePack(InAppProduct* product, MoneyType type) {
    markProgress(m_saveGame);
    earnMoney(product->getReward(), type);
    GoogleAnalytics::sendAnalyticsInApp(type, product->getPrice(), product->getId());
}

// Items.

ItemShop* GameManager::getItem(int id) const {
    return m_items->getItem(id);
}

std::map<int, ItemShop*> GameManager::getItems() const {
    return m_items->getItems();
}

// The map is sorted by id, so the items come out in that order.
Bag<ItemShop*> GameManager::getItemsByLevel(int level) const {
    Bag<ItemShop*> items;
    for (const auto& [id, item] : getItems()) {
        if (item->getLevel() == level) items.add(item);
    }
    return items;
}

int GameManager::getNumberOfItemsBought() const {
    return m_items->getNumberOfItemsBought();
}

// Items up to the player's level cost coins, and those above it diamonds: at level 3 an item of
// level 5 costs diamonds, and from level 5 on it costs coins.
MoneyType GameManager::getMoneyTypeFor(const ItemShop& item) const {
    return getLevel() >= item.getLevel() ? MONEY_CREDIT : MONEY_DIAMOND;
}

// A false result means that nothing was changed. One transaction spans the payment and the item.
bool GameManager::buyItem(ItemShop* item) {
    const SaveGame::Transaction transaction(m_saveGame);
    if (!item) return false;
    const MoneyType type = getMoneyTypeFor(*item);
    // The price depends on the currency, so the currency has to be settled first.
    const int price = item->getPrice(type);
    if (!canBuy(price, type)) return false;

    buy(price, type);
    m_items->buyItem(item);
    // Also saves the item, which `m_items->buyItem` is not followed by here. Without this call the
    // purchase would need a `saveItem` of its own.
    equipItem(item);
    OpenGraphs::sendOpenGraphBuyItem(item);
    GoogleAnalytics::sendAnalyticsBuyItem(type, item->getName(), price);
    return true;
}

void GameManager::giveItem(int id, int count) {
    m_items->give(id, count);
}

void GameManager::equipItem(ItemShop* item) {
    const SaveGame::Transaction transaction(m_saveGame);
    if (!item) return;
    m_items->equipItem(item);
    playSound("achat_item");
    saveItem(item);
}

// Null is ignored, so an empty slot can be passed as it is.
void GameManager::unequipItem(ItemShop* item) {
    if (!item) return;
    m_items->unequipItem(item);
    saveItem(item);
}

bool GameManager::useConsumable(Consumable* item) {
    // Nothing is saved when the item could not be used.
    if (!item || !m_items->useConsumable(item)) return false;
    saveItem(item);
    return true;
}

void GameManager::selectItem(ItemShop* item) {
    if (!item) return;
    // Selected before the switch, so that the shop screen finds it through `getItemSelected`.
    m_items->selectItem(item);
    screenRequests().switchScreenById(ScreenId::ShopItem, true);
}

ItemShop* GameManager::getItemSelected() const {
    return m_items->getItemSelected();
}

// Levels and lives.

void GameManager::earnExperience(int points) {
    const SaveGame::Transaction transaction(m_saveGame);
    m_levels->earnExperience(points);
    saveLevel();
}

int GameManager::getLevel() const {
    return m_levels->getLevel();
}

int GameManager::getLevelMax() const {
    return m_levels->getLevelMax();
}

int GameManager::getExperienceEarned() const {
    return m_levels->getExperienceEarned();
}

int GameManager::getExperienceNeeded() const {
    return m_levels->getExperienceNeeded();
}

bool GameManager::hasLife() const {
    return m_lives->hasLife();
}

int GameManager::getLives() const {
    return m_lives->getLives();
}

double GameManager::getTimeLeft() const {
    return m_lives->getTimeLeft();
}

void GameManager::decreaseNumberOfLives() {
    m_lives->decreaseNumberOfLives();
    saveLife();
}

void GameManager::giveLives(int count) {
    m_lives->giveLives(count);
    saveLife();
}

// With 2 diamonds or more, the player pays 2 and gets 5 lives. With fewer, the player is sent to
// the diamond shop, or told that there is no connection, as buying diamonds needs one.
void GameManager::buyLives() {
    const SaveGame::Transaction transaction(m_saveGame);
    if (canBuy(kDiamondsPerLivesPurchase, MONEY_DIAMOND)) {
        buy(kDiamondsPerLivesPurchase, MONEY_DIAMOND);
        giveLives(kLivesPerPurchase);
    } else if (qv::QVNetworkManager::getIsConnectedToNetwork()) {
        screenRequests().switchScreenById(ScreenId::GetDiamonds, true);
    } else {
        screenRequests().switchScreenById(ScreenId::NoInternet, true);
    }
}

// Missions.

std::vector<engine::Ref<Mission>> GameManager::getCurrentMissions() const {
    // Returns a new list of references, so a caller can go through it while missions are validated
    // and replaced in the manager.
    std::vector<engine::Ref<Mission>> missions;
    // The manager's list is typed by the base class; the cast below holds because this game's
    // missions are `Mission` objects.
    for (qv::QVMission* mission : m_missions->getCurrentMissions())
        missions.emplace_back(static_cast<Mission*>(mission));
    return missions;
}

// Compares addresses and does not read the mission, so the callers below test this before they ask
// the mission anything.
bool GameManager::isCurrentMission(const Mission* mission) const {
    const auto& current = m_missions->getCurrentMissions();
    return std::find(current.begin(), current.end(), mission) != current.end();
}

int GameManager::getNbMissionDone() const {
    return m_missions->getNbMissionDone();
}

// Passes the key on without checking for success; that waits for the next `checkMissions`.
void GameManager::updateMission(const std::string& key) {
    m_missions->updateObjectives(key);
}

void GameManager::checkMissions() {
    // Counted before and after the check, so that a save is made only when a mission has newly
    // succeeded: going from 1 to 2 saves, staying at 2 does not. This keeps the repeated checks
    // during a run cheap.
    const int successes = m_missions->countSuccessfulMissions();
    m_missions->checkMissions();
    if (m_missions->countSuccessfulMissions() > successes) {
        markProgress(m_saveGame);
        saveMissions();
    }
}

// All the keys are reported before the single check, so the missions are judged on the complete
// set of values.
void GameManager::reportToMissions(std::initializer_list<const char*> keys) {
    for (const char* key : keys) m_missions->updateObjectives(key);
    checkMissions();
}

void GameManager::updateMissionGame() {
    reportToMissions({MissionType::DISTANCE, MissionType::HEIGHT, MissionType::SPEED});
}

void GameManager::updateMissionsEndGame() {
    reportToMissions({MissionType::GETCREDITSPLAYING, MissionType::DISTANCE_EXACT, MissionType::DISTANCE_CUMULATED});
}

void GameManager::goToShop() {
    reportToMissions({MissionType::DISPLAYSHOP});
}

// Refuses a mission that is no longer current or that the player cannot afford, before anything is
// paid. The payment and the skipped mission share one transaction.
bool GameManager::buyMission(Mission* mission) {
    const SaveGame::Transaction transaction(m_saveGame);
    if (!isCurrentMission(mission) || !canBuy(mission->getPrice(), MONEY_DIAMOND)) return false;
    buy(mission->getPrice(), MONEY_DIAMOND);
    mission->skipMission();
    saveMissions();
    GoogleAnalytics::sendAnalyticsBuyMission(mission->getType(), mission->getId(), mission->getPrice());
    return true;
}

// Pays a single star as one point of experience, and takes it off the reward. A reward of 3 thus
// needs three calls, and a fourth does nothing. Experience and reward are saved in one
// transaction, so a star is neither lost nor paid twice if the player leaves halfway.
void GameManager::payMissionStar(Mission* mission) {
    if (!isCurrentMission(mission) || !mission->isSuccessful() || mission->getStars()->getRealReward() <= 0) return;
    const SaveGame::Transaction transaction(m_saveGame);
    markProgress(m_saveGame);
    earnExperience(1);
    mission->removeReward(1);
    saveMissions();
}

// Returns the mission that takes the place of this one, or null if it was not current or has not
// succeeded.
Mission* GameManager::validateMission(Mission* mission) {
    const SaveGame::Transaction transaction(m_saveGame);
    if (!isCurrentMission(mission) || !mission->isSuccessful()) return nullptr;
    markProgress(m_saveGame);
    // The reports read the mission, so they go out before `validate` replaces it.
    GoogleAnalytics::sendAnalyticsMissionDone(mission->getType(), mission->getId());
    OpenGraphs::sendOpenGraphMissionDone(mission);
    auto* replacement = static_cast<Mission*>(m_missions->validate(mission));
    saveMissions();
    return replacement;
}

void GameManager::finishValidMissions() {
    const SaveGame::Transaction transaction(m_saveGame);
    markProgress(m_saveGame);
    const auto& current = m_missions->getCurrentMissions();
    // `current` refers to the manager's own list, which `validate` may change. Going from the end,
    // 2, 1, 0 for three missions, keeps the places still to be visited from shifting.
    for (int i = current.size() - 1; i >= 0; --i) m_missions->validate(current.get(i));
    // Comes after the validation, which still needs what the missions gathered during the run.
    m_missions->resetMissionsOneGame();
    saveMissions();
}

// The social network.

void GameManager::login() {
    m_social->load();
}

bool GameManager::isConnectedToFacebook() const {
    return m_social->isSessionOpen();
}

// Logs out when a session is open, and logs in otherwise.
void GameManager::switchFacebookConnection() {
    if (isConnectedToFacebook()) {
        m_social->logout();
    } else {
        m_social->login();
    }
}

bool GameManager::getIsFirstConnection() const {
    return m_social->getIsFirstConnection();
}

void GameManager::setIsFirstConnection(bool isFirstConnection) {
    m_social->setIsFirstConnection(isFirstConnection);
}

// Does nothing once the gift has been paid. One transaction spans the coins and the flag, so the
// save does not hold one without the other.
void GameManager::payFirstConnectionGift() {
    const SaveGame::Transaction transaction(m_saveGame);
    if (!getIsFirstConnection()) return;
    // Credited like any other, so that a copy pulled without it, such as the one of the account left on logging out,
    // cannot take it away, nor leave it to be paid again. Its stamp is the same on every device, and a copy taken in
    // place of one that holds only the gift pays it again if it still owes it: so a new device that logs in takes
    // the account's copy without a question.
    if (m_saveGame) m_saveGame->markSharedProgress(SaveGame::kFirstConnectionStamp);
    earnMoney(kFirstConnectionCoins, MONEY_CREDIT);
    // Has to be cleared before the save below, which reads the flag from this object; otherwise
    // the gift would still be owed after a restart.
    setIsFirstConnection(false);
    saveFirstConnection();
}

void GameManager::share() {
    // Starts a login if there is no session, and goes on to share without waiting for its result.
    if (!isConnectedToFacebook()) switchFacebookConnection();
    m_sharing->share(screenRequests().getCurrentScreenId());
}

void GameManager::loadFriends() {
    m_social->loadFriends();
}

bool GameManager::hasFriend() const {
    return m_social->hasFriend();
}

int GameManager::getNbFriends() const {
    return m_social->getNbFriends();
}

PlumeoUserData* GameManager::getFriendAtIndex(int index) const {
    return m_social->getFriendAtIndex(index);
}

void GameManager::waitForFriends() {
    m_social->waitForFriends();
}

// Returns 1, 2 or 3, or -1 off the podium. The player is looked for in the friends' list itself,
// whose order is taken as the ranking: index 2 gives 3, while index 3 is not looked at. With fewer
// than three entries, the search stops at the end of the list.
int GameManager::getPlaceInTournament() const {
    for (int index = 0; index < std::min(kPodiumPlaces, getNbFriends()); ++index) {
        if (getFriendAtIndex(index)->getFacebookId() == getNID()) return index + 1;
    }
    return -1;
}

// Empty while there is no save, so an early call gets an answer that names nobody.
std::string GameManager::getNID() const {
    return m_saveGame ? m_saveGame->getNID() : "";
}

std::string GameManager::getUserName() const {
    return m_saveGame ? m_saveGame->getUserName() : "";
}

// Unlike `getUserName`, this asks the document that the connector holds at the moment, and has no
// empty name to fall back on, so a document must have been set.
std::string GameManager::getUsername() const {
    return cloud().getUserDataDocument()->getUserName();
}

}  // namespace plumeo
