/*
 * Configures one particle emitter from a numbered type and two points, then starts and stops it as
 * the item works. The constructor leaves the emitter stopped and detached, and the first
 * application hangs it on the item. A number without settings leaves the emitter null, which the
 * other methods check before they touch it. Stopping ends the emission, and the keep flag decides
 * whether particles already in the air stay visible.
 */
#include "game/src/strategies/effects/SEParticle.h"

#include <optional>

#include "engine/src/render/SpriteFrameCache.h"
#include "engine/src/widgets/ParticleEmitter.h"
#include "game/src/gameplay/Player.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {
namespace {

using engine::ParticleSettings;

constexpr const char* kPuffFrame = "game/pet.png";
constexpr float kJetSpeed = 250;    ///< points a second
constexpr float kCloudSpeed = 300;  ///< points a second
constexpr float kOpeningBurstSeconds = 0.15f;
constexpr int kBehindItem = -10;

ParticleSettings makePuffs() {
    ParticleSettings puffs = ParticleSettings::smoke();
    puffs.startColor = {0.7f, 0.7f, 0.7f, 1};
    puffs.endColor = {0.9f, 0.9f, 0.9f, 1};
    return puffs;
}

ParticleSettings makeGreenCloud() {
    ParticleSettings cloud = ParticleSettings::explosion(125);
    cloud.angle = 100;
    cloud.angleVariance = 45;
    cloud.startColor = {0, 0.4f, 0, 1};
    cloud.startColorVariance = {0, 0.2f, 0, 1};
    cloud.endColor = {1, 0.4f, 0.3f, 1};
    cloud.endColorVariance = {0, 0.1f, 0.1f, 1};
    cloud.lifeVariance = 0;
    return cloud;
}

std::optional<ParticleSettings> makeSettings(int type) {
    switch (type) {
        case SEParticle::kFire:
            return ParticleSettings::fire();
        case SEParticle::kSmoke:
            return ParticleSettings::smoke();
        case SEParticle::kPuffs:
            return makePuffs();
        case SEParticle::kGreenCloud:
            return makeGreenCloud();
        default:
            return std::nullopt;
    }
}

}  // namespace

// The green cloud has the keep flag forced on, whatever the caller passes.
SEParticle::SEParticle(int type, engine::Point p1, engine::Point p2, float life, GameObject* item, bool keepAfterPause)
    : m_item(item), m_keepAfterPause(keepAfterPause || type == kGreenCloud) {
    std::optional<ParticleSettings> settings = makeSettings(type);
    if (!settings) return;

    const bool isJet = type != kGreenCloud;
    const engine::Point nozzle = p2 - p1;
    // For p1 (10, 20) and p2 (10, 30) the nozzle is (0, 10), 10 long, so particles start up to 5
    // off the middle on each axis with a size of 20.
    settings->positionVariance = {nozzle.length() / 2, nozzle.length() / 2};
    settings->startSize = 2 * nozzle.length();
    settings->speed = isJet ? kJetSpeed : kCloudSpeed;
    settings->life = life;

    m_emitter = engine::makeRef<engine::ParticleEmitter>(*settings);
    m_emitter->stop();
    const engine::Point middle = (p1 + p2) / 2 * Scaler::PixelScale;
    // Design y grows downwards and node y upwards, hence the flip. With those points, a scale of
    // 0.5 and an item 100 high, the middle (10, 25) becomes (5, 12.5) and then (5, 87.5).
    m_emitter->setPosition({middle.x, item->getContentSize().height - middle.y});
    // A nozzle of (0, 10) has an angle of 90 degrees, so a jet with p2 straight below p1 needs no
    // rotation.
    if (isJet) m_emitter->setRotation(engine::toDegrees(std::atan2(nozzle.y, nozzle.x)) - 90);
    if (type == kPuffs || type == kGreenCloud)
        m_emitter->setFrame(engine::SpriteFrameCache::shared().getFrame(kPuffFrame));
}

SEParticle::~SEParticle() {
    if (m_emitter) m_emitter->removeFromParent();
}

void SEParticle::applyEffect(Player* player) {
    if (!m_emitter) return;
    const bool isBouncing = player->getState() == PLAYER_FLYING && player->getFlight().isBelowGround();
    // A running emitter is left alone, since a restart at each call would keep beginning the jet
    // again. Flying below ground level is the exception and does restart it.
    if (m_emitter->isActive() && !isBouncing) return;

    if (!m_emitter->getParent()) m_item->addChild(m_emitter, kBehindItem);
    m_emitter->setVisible(true);
    m_emitter->restart();
    // An item that works for a single frame stops the emitter before its first turn comes.
    m_emitter->burst(kOpeningBurstSeconds);
}

void SEParticle::stopEffect(Player*) {
    if (!m_emitter) return;
    if (!m_keepAfterPause) m_emitter->setVisible(false);
    m_emitter->stop();
}

void SEParticle::killEffect(Player*) {
    // This hides the particles even when the keep flag would let them finish.
    if (m_emitter) m_emitter->setVisible(false);
}

}  // namespace plumeo
