#pragma once

#include "engine/src/scene/Node.h"

namespace engine {

class SpriteFrame;

/// A colour with channels from 0 to 1.
struct ColorF {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

/// How particles are born. Each variance is the most that a particle's value may differ either way.
struct ParticleSettings {
    static constexpr float kEndless = -1;
    static constexpr float kSameAsStartSize = -1;

    // The presets. Each fixes its emission rate from its own particle count and life.
    static ParticleSettings smoke(int maxParticles = 200);
    static ParticleSettings fire(int maxParticles = 250);
    static ParticleSettings explosion(int maxParticles = 700);
    static ParticleSettings firework(int maxParticles = 1500);

    int maxParticles = 0;
    float emissionRate = 0;     ///< particles a second
    float duration = kEndless;  ///< seconds of emission
    float life = 1;             ///< seconds
    float lifeVariance = 0;
    float angle = 90;  ///< degrees, anticlockwise from the right
    float angleVariance = 0;
    float speed = 0;  ///< points a second
    float speedVariance = 0;
    Point gravity;
    Point positionVariance;
    float startSize = 0;  ///< points
    float startSizeVariance = 0;
    float endSize = kSameAsStartSize;
    float endSizeVariance = 0;
    float startSpin = 0;  ///< degrees, clockwise
    float endSpin = 0;
    ColorF startColor;
    ColorF startColorVariance;
    ColorF endColor;
    ColorF endColorVariance;
};

/// Sprays particles, from the moment it is on stage. Those already out do not follow the emitter when it moves.
class ParticleEmitter : public Node {
public:
    explicit ParticleEmitter(const ParticleSettings& settings = {}) : m_settings(settings) {}

    /// Changes apply to the particles born from then on.
    ParticleSettings& settings() { return m_settings; }
    /// The picture of each particle; without one it is a soft round dot.
    void setFrame(SpriteFrame* frame);

    /// Whether it is emitting.
    bool isActive() const { return m_isActive; }
    /// Stops emitting; the particles already out finish their life.
    void stop() { m_isActive = false; }
    /// Drops every particle and emits afresh.
    void restart();
    /// Adds `seconds` worth of particles to the next frame, even if the emitter is stopped before then.
    void burst(float seconds) { m_backlog += m_settings.emissionRate * seconds; }
    std::size_t getParticleCount() const { return m_particles.size(); }

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(const DrawState& state) override;

private:
    struct Particle {
        Point position;
        Point velocity;
        Point birthplace;  ///< where the emitter stood in the view
        float age;
        float life;
        float startSize;
        float endSize;
        ColorF startColor;
        ColorF endColor;
    };

    void emit(float dt);
    Particle makeParticle(Point birthplace) const;

    ParticleSettings m_settings;
    Ref<SpriteFrame> m_frame;
    std::vector<Particle> m_particles;
    float m_elapsed = 0;
    /// Particles owed to the emission rate.
    float m_backlog = 0;
    bool m_isActive = true;
};

}  // namespace engine
