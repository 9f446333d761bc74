/*
 * Simulates and draws a spray of short-lived particles. On each frame update() ages and moves
 * those already out, emit() turns the time passed into new ones, and the expired are erased;
 * draw() then blends size, spin and colour by the share of life spent. Sizes, colours and life are
 * fixed at birth in makeParticle(), whereas gravity and spin are read from the settings on every
 * frame.
 */
#include "engine/src/widgets/ParticleEmitter.h"

#include <algorithm>
#include <random>

#include "engine/src/render/Picture.h"
#include "engine/src/render/SpriteFrame.h"
#include "engine/src/scene/Quads.h"

namespace engine {
namespace {

/// Particles draw on a stream of their own, so that how a run looks never changes how it goes.
float vary(float value, float variance) {
    // One sequence serves all emitters. It starts from the default seed, so the same order of
    // calls gives the same values in each run.
    static std::minstd_rand generator;
    return value + variance * std::uniform_real_distribution<float>(-1, 1)(generator);
}

ColorF vary(ColorF color, ColorF variance) {
    const auto channel = [](float value, float spread) { return std::clamp(vary(value, spread), 0.f, 1.f); };
    return {channel(color.r, variance.r), channel(color.g, variance.g), channel(color.b, variance.b),
            channel(color.a, variance.a)};
}

ColorA mix(ColorF start, ColorF end, float progress, float opacity) {
    const auto channel = [progress](float from, float to) {
        return static_cast<std::uint8_t>(std::lerp(from, to, progress) * 255);
    };
    return {channel(start.r, end.r), channel(start.g, end.g), channel(start.b, end.b),
            channel(start.a * opacity, end.a * opacity)};
}

SpriteFrame* makeSoftDot() {
    constexpr int kSide = 32;
    constexpr float kRadius = kSide / 2.f;
    Picture dot(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Depth is 1 at the centre, 0 at the rim and negative in the corners. Doubling and
            // clamping it leaves the inner half of the radius opaque and fades the rest: 12 pixels
            // out of 16 from the centre, depth is 0.25 and alpha 127.
            const float depth = 1 - std::hypot(x + 0.5f - kRadius, y + 0.5f - kRadius) / kRadius;
            dot.at(x, y) = withAlpha(kWhite, static_cast<std::uint8_t>(255 * std::clamp(2 * depth, 0.f, 1.f)));
        }
    }
    return SpriteFrame::create(Texture::create(dot), {{}, {kSide, kSide}});
}

}  // namespace

ParticleSettings ParticleSettings::smoke(int maxParticles) {
    // The rate is the count over the mean life, so births and deaths balance near the maximum: 200
    // particles that live 4 seconds need 50 a second.
    return {.maxParticles = maxParticles,
            .emissionRate = maxParticles / 4.f,
            .life = 4,
            .lifeVariance = 0.3f,
            .angleVariance = 6,
            .speed = 25,
            .speedVariance = 10,
            .positionVariance = {20, 0},
            .startSize = 60,
            .startSizeVariance = 8,
            .startColor = {0.85f, 0.85f, 0.85f, 0.9f},
            .startColorVariance = {0.02f, 0.02f, 0.02f, 0},
            .endColor = {0.55f, 0.55f, 0.6f, 0}};
}

ParticleSettings ParticleSettings::fire(int maxParticles) {
    return {.maxParticles = maxParticles,
            .emissionRate = maxParticles / 3.f,
            .life = 3,
            .lifeVariance = 0.1f,
            .angleVariance = 10,
            .speed = 60,
            .speedVariance = 20,
            .positionVariance = {40, 20},
            .startSize = 54,
            .startSizeVariance = 8,
            .endSize = 6,
            .startColor = {1, 0.85f, 0.2f, 1},
            .startColorVariance = {0, 0.12f, 0.1f, 0},
            .endColor = {0.95f, 0.2f, 0.05f, 0.3f}};
}

ParticleSettings ParticleSettings::explosion(int maxParticles) {
    constexpr float kBurstSeconds = 0.1f;
    // Owes the full count within a tenth of a second: 700 particles make a rate of 7000. An angle
    // variance of 180 sends them in every direction.
    return {.maxParticles = maxParticles,
            .emissionRate = maxParticles / kBurstSeconds,
            .duration = kBurstSeconds,
            .life = 2,
            .lifeVariance = 1,
            .angleVariance = 180,
            .speed = 70,
            .speedVariance = 40,
            .startSize = 20,
            .startSizeVariance = 8,
            .startColor = {1, 0.55f, 0.15f, 1},
            .startColorVariance = {0, 0.3f, 0.1f, 0},
            .endColor = {0.5f, 0.5f, 0.5f, 0}};
}

ParticleSettings ParticleSettings::firework(int maxParticles) {
    // Against a gravity of -90, a particle launched straight up at 180 points a second turns after
    // 2 seconds and falls for the rest of its life.
    return {.maxParticles = maxParticles,
            .emissionRate = maxParticles / 3.5f,
            .life = 3.5f,
            .lifeVariance = 1,
            .angleVariance = 20,
            .speed = 180,
            .speedVariance = 50,
            .gravity = {0, -90},
            .startSize = 8,
            .startSizeVariance = 2,
            .startColor = {0.6f, 0.6f, 0.6f, 1},
            .startColorVariance = {0.4f, 0.4f, 0.4f, 0},
            .endColor = {0.3f, 0.3f, 0.3f, 0.2f}};
}

void ParticleEmitter::setFrame(SpriteFrame* frame) {
    m_frame = frame;
}

void ParticleEmitter::restart() {
    m_particles.clear();
    m_elapsed = 0;
    m_backlog = 0;
    m_isActive = true;
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleEmitter::update(float dt) {
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity += m_settings.gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // A stopped emitter still passes through here with no time added, so that particles owed by
    // burst() get out. Erasing comes afterwards, so a particle born with a life of 0 or less is
    // gone before draw() divides by it.
    emit(m_isActive ? dt : 0);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::emit(float dt) {
    m_backlog += m_settings.emissionRate * dt;
    const Point birthplace = m_backlog >= 1 ? toViewSpace({}) : Point();
    // Fractions carry over: at 50 a second and 0.03 seconds a frame, 1.5 are owed, one is born and
    // 0.5 waits. Once the maximum is reached, an owed particle is written off, not kept for later.
    for (; m_backlog >= 1; --m_backlog) {
        if (std::ssize(m_particles) < m_settings.maxParticles) m_particles.push_back(makeParticle(birthplace));
    }
    m_elapsed += dt;
    if (m_settings.duration != ParticleSettings::kEndless && m_elapsed > m_settings.duration) stop();
}

ParticleEmitter::Particle ParticleEmitter::makeParticle(Point birthplace) const {
    const ParticleSettings& s = m_settings;
    const float angle = toRadians(vary(s.angle, s.angleVariance));
    const float startSize = std::max(vary(s.startSize, s.startSizeVariance), 0.f);
    // Tested before any variance is applied, since a varied -1 would no longer match the marker.
    const bool keepsSize = s.endSize == ParticleSettings::kSameAsStartSize;
    return {.position = {vary(0, s.positionVariance.x), vary(0, s.positionVariance.y)},
            .velocity = Point{std::cos(angle), std::sin(angle)} * vary(s.speed, s.speedVariance),
            .birthplace = birthplace,
            .age = 0,
            .life = vary(s.life, s.lifeVariance),
            .startSize = startSize,
            .endSize = keepsSize ? startSize : std::max(vary(s.endSize, s.endSizeVariance), 0.f),
            .startColor = vary(s.startColor, s.startColorVariance),
            .endColor = vary(s.endColor, s.endColorVariance)};
}

void ParticleEmitter::draw(const DrawState& state) {
    if (m_particles.empty()) return;
    if (!m_frame) m_frame = makeSoftDot();

    Transform fromBirthplace = state.toView;
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / particle.life;
        const float spin = toRadians(std::lerp(m_settings.startSpin, m_settings.endSpin, progress));
        // The quad's first axis, as long as the particle is wide and turned clockwise by the spin.
        // The second axis is the same vector turned by 90 degrees, which keeps the quad square.
        const Point side =
            Point{std::cos(spin), -std::sin(spin)} * std::lerp(particle.startSize, particle.endSize, progress);
        // Only the origin goes back to the place of birth, so rotating or scaling the emitter
        // still affects particles already out.
        fromBirthplace.origin = particle.birthplace;
        drawTextureRect(fromBirthplace * Transform{side, {-side.y, side.x}, particle.position},
                        {{-0.5f, -0.5f}, {1, 1}}, *m_frame->getTexture(), m_frame->getRect(),
                        mix(particle.startColor, particle.endColor, progress, state.opacity));
    }
}

}  // namespace engine
