/*
 * Builds the three podium blocks and fills them once the friends have been ranked. create() makes
 * the medal label and the entries and then calls refresh(), which writes placeholders and
 * subscribes to the ranking notification. friendsReceived() ends that subscription, writes the
 * player's result, gives the prize and refreshes the entries. One subscription therefore pays at
 * most one prize, and the next needs another refresh().
 */
#include "game/src/views/social/SpecificWeekTournament.h"

#include "engine/src/core/NotificationCenter.h"
#include "engine/src/scene/ColorLayer.h"
#include "game/src/components/Pieces.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/online/FacebookManager.h"
#include "game/src/utils/ColorPalette.h"
#include "game/src/utils/Dictionaries.h"
#include "game/src/utils/Translation.h"

namespace plumeo {

namespace {

constexpr int kPrizeItemId = -42;

// In design pixels.
constexpr float kBlockWidth = 384;
constexpr float kBlockGap = 30;

struct Block {
    float height;
    /// Blocks to the right of the winner's.
    float column;
};
// In order of place: the winner in the middle, the second to the left, the third to the right.
constexpr Block kBlocks[] = {{616, 0}, {524, -1}, {498, 1}};

engine::Layer* makePodium(const Block& block) {
    const float unit = Scaler::PixelScale * Scaler::Scale;
    auto* podium = engine::make<engine::ColorLayer>(engine::ColorA{255, 255, 255, 255},
                                                    engine::Size{kBlockWidth, block.height} * unit);
    // Measured from the podium's centre. The second block starts at -1 * (384 + 30) - 192 = -606.
    // All blocks use the winner's height for y, -308, so they stand on one line whatever their own
    // heights.
    const engine::Point corner = {block.column * (kBlockWidth + kBlockGap) - kBlockWidth / 2, -kBlocks[0].height / 2};
    podium->setPosition(inView(0.5f, 0.45f) + corner * unit);
    return podium;
}

}  // namespace

SpecificWeekTournament::SpecificWeekTournament() : AtlasComponent({DictionaryComponents::NAME_PLIST}) {}

engine::Layer* SpecificWeekTournament::create() {
    m_medal = makeLabel(translate("TOURNAMENT_MEDAL_1"), 80, ColorPalette::COLOR_NAVY);
    engine::Layer* layer = layerOf({
        placed(scaled(makeLabel(translate("TOURNAMENT_RESULTS"), 80)), inView(0.5f, 0.95f)),
        placed(scaled(m_medal), inView(0.5f, 0.88f)),
        placed(scaled(engine::Sprite::fromFrame(DictionaryComponents::PLUMEO_WEEK)), inView(0.1f, 0.15f)),
    });
    for (int place = 0; place < SpecificWeekPlayer::kPlaces; ++place) {
        engine::Layer* podium = makePodium(kBlocks[place]);
        // The entry is not added to the layer, so m_entries is what keeps it alive.
        m_entries[place] = engine::make<SpecificWeekPlayer>(place, place + 1, podium);
        layer->addChild(podium);
    }
    // Must come last, as it writes to the medal label and to all three entries.
    refresh();
    return layer;
}

// The subscription goes first, since its callback uses the entries that are dropped next.
void SpecificWeekTournament::unloadCache() {
    m_friendsObservation.cancel();
    m_entries = {};
    AtlasComponent::unloadCache();
}

void SpecificWeekTournament::refresh() {
    // A new ranking refreshes the screen before its notification gets here, and would miss a renewed observer.
    if (!m_friendsObservation.isActive()) {
        m_friendsObservation = engine::NotificationCenter::shared().observe(
            FacebookManager::kFriendsRankedNotification, [this](engine::Object*) { friendsReceived(); });
    }
    m_medal->setText("Loading...");
    for (SpecificWeekPlayer* entry : m_entries) entry->loading();
}

void SpecificWeekTournament::friendsReceived() {
    m_friendsObservation.cancel();
    GameManager& game = *GameManager::getInstance();
    const int place = game.getPlaceInTournament();
    const bool isOnPodium = place >= 1 && place <= SpecificWeekPlayer::kPlaces;
    m_medal->setText(isOnPodium ? translateFormat("TOURNAMENT_PLACE_%d", place) : translate("TOURNAMENT_LOST"));
    // Places count from 1 here: the first gets 3 + 1 - 1 = 3 items and the third gets 1, the same
    // numbers that the blocks show.
    if (isOnPodium) game.giveItem(kPrizeItemId, SpecificWeekPlayer::kPlaces + 1 - place);
    for (SpecificWeekPlayer* entry : m_entries) entry->refresh();
}

}  // namespace plumeo
