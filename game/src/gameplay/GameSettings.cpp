/*
 * Fills the static physics constants from a JSON dictionary whose values are read as text and
 * turned into numbers.
 */
#include "game/src/gameplay/GameSettings.h"

#include "engine/src/core/Values.h"
#include "framework/src/engine-extensions/data/json/QVJsonParser.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

void GameSettings::load() {
    // Holds the parsed tree for the whole method, since values is only a raw pointer to it.
    const engine::Ref<engine::Object> root = qv::QVJsonParser::parseFile("config/settings.json");
    // A root that is null or no dictionary gives null here, and every setting then reads 0.
    const auto* values = dynamic_cast<engine::Dictionary*>(root.get());
    const auto read = [values](const char* key) {
        const auto* text = values ? values->get<engine::String>(key) : nullptr;
        return text ? static_cast<float>(text->toDouble()) : 0.f;
    };

    BOUNCE_X = read("BOUNCE_X");
    BOUNCE_Y = read("BOUNCE_Y");
    FRICTION = read("FRICTION");
    GLIDING_COEFF = read("GLIDING_COEFF");
    GRAVITATION = read("GRAVITATION");
    GROUND_FRICTION = read("GROUND_FRICTION");
    POWER_OF_SHOOT = read("POWER_OF_SHOOT") * Scaler::PixelScale;
    SLIDING_VELOCITY = read("SLIDING_VELOCITY");
}

}  // namespace plumeo
