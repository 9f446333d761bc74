/*
 * Looks up the sound file for an effect's name and plays it through the shared audio engine.
 */
#include "game/src/utils/Sounds.h"

#include "engine/src/audio/Audio.h"
#include "game/src/utils/ResourcesFinder.h"

namespace plumeo {

void playSound(std::string_view name) {
    engine::Audio::shared().playEffect(ResourcesFinder::getWavFile(name));
}

}  // namespace plumeo
