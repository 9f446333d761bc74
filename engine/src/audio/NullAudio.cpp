#include "engine/src/audio/NullAudio.h"

#include <algorithm>

namespace engine {

/// This backend also serves a whole evening's play on a machine without sound, so its memory is bounded.
constexpr size_t kRememberedEffects = 1000;

int NullAudio::getPlayCount(const std::string& path) const {
    return static_cast<int>(std::ranges::count(m_effects, path, &Effect::path));
}

EffectId NullAudio::playEffect(const std::string& path, bool loop) {
    if (m_effects.size() == kRememberedEffects) m_effects.pop_front();
    m_effects.push_back({++m_lastId, path, loop, State::Playing});
    return m_lastId;
}

void NullAudio::setState(EffectId id, State state) {
    const auto effect = std::ranges::find(m_effects, id, &Effect::id);
    if (effect != m_effects.end() && effect->state != State::Stopped) effect->state = state;
}

}  // namespace engine
