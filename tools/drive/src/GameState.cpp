#include "tools/drive/src/GameState.h"

#include "engine/src/core/Object.h"

namespace drive {

GameState readGameState() {
    return {.objects = engine::Object::getLiveCount()};
}

}  // namespace drive
