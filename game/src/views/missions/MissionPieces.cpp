/*
 * Compares shown missions with the current ones, formats the level, and measures and lines up star
 * sprites.
 */
#include "game/src/views/missions/MissionPieces.h"

#include <algorithm>

#include "framework/src/utils/Strings.h"
#include "game/src/components/Pieces.h"
#include "game/src/managers/GameManager.h"

namespace plumeo {

bool areOutdated(const Missions& shown) {
    // With no mission to tell by, the level may still have changed.
    return shown.empty() || shown != GameManager::getInstance()->getCurrentMissions();
}

std::string formatLevel() {
    return qv::createWithFormat("%.2i", GameManager::getInstance()->getLevel());
}

engine::Size measureFrame(const char* frameName, float factor) {
    return scaled(engine::Sprite::fromFrame(frameName), factor)->getBoundingBox().size;
}

engine::Layer* makeStarLine(int count, float factor, const std::function<const char*(int index)>& frameAt) {
    // The first frame sets the pitch for the whole line, and frameAt(0) is called even for a count
    // of 0.
    const engine::Size star = measureFrame(frameAt(0), factor);
    auto* line = engine::make<engine::Layer>();
    for (int i = 0; i < count; ++i) {
        line->addChild(placed(scaled(engine::Sprite::fromFrame(frameAt(i)), factor), {i * star.width, 0}), 0, i);
    }
    // Four stars 10 wide give 30, from the first centre to the last. The max keeps a count of 0
    // from giving a negative width.
    line->setContentSize({std::max(count - 1, 0) * star.width, star.height});
    line->setIgnoresAnchorForPosition(false);
    return line;
}

}  // namespace plumeo
