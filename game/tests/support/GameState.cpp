#include "game/tests/support/GameState.h"

#include "engine/src/core/Object.h"
#include "engine/tests/support/EngineTest.h"
#include "framework/tests/support/FrameworkTest.h"
#include "game/src/data/money/GainParserCredits.h"
#include "game/src/gameplay/GameSettings.h"
#include "game/src/gameplay/Player.h"
#include "game/src/gameplay/animation/AnimationManager.h"
#include "game/src/gameplay/backdrop/BackgroundFactory.h"
#include "game/src/gameplay/launch/VaraFactory.h"
#include "game/src/gameplay/obstacles/ColliderFactory.h"
#include "game/src/managers/GameManager.h"
#include "game/src/managers/online/GoogleAnalytics.h"
#include "game/src/managers/online/PlumeoCloudConnector.h"
#include "game/src/managers/online/WebServicesManager.h"
#include "game/src/screens/LayerRepository.h"
#include "game/src/screens/ScreenManager.h"
#include "game/src/utils/Scaler.h"
#include "game/src/utils/TimerManager.h"

namespace plumeo {

void resetGameState() {
    // The screens first, as they hold views that read the managers.
    ScreenManager::destroyInstanceForTests();
    LayerRepository::destroyInstanceForTests();
    GameManager::destroyInstanceForTests();
    TimerManager::destroyInstanceForTests();
    AnimationManager::destroyInstanceForTests();
    WebServicesManager::destroyInstanceForTests();
    GainParserCredits::destroyInstanceForTests();
    BackgroundEarthFactory::destroyInstanceForTests();
    BackgroundMarsFactory::destroyInstanceForTests();
    Background1900Factory::destroyInstanceForTests();
    ColliderEarthFactory::destroyInstanceForTests();
    ColliderMarsFactory::destroyInstanceForTests();
    Collider1900Factory::destroyInstanceForTests();
    VaraFactory::destroyInstanceForTests();
    GameSettings::destroyInstanceForTests();
    PlumeoCloudConnector::destroyForTests();
    engine::Object::releasePending();
    // A test may raise the item flags without taking the item off again, and the counts are the session's.
    Player::IS_GHOST = false;
    Player::IS_ELASTIQUE = false;
    GoogleAnalytics::NOMBRE_PARTIES_SESSION = 0;
    GoogleAnalytics::NOMBRE_JOUR_DEPUIS_INSCRIPTION = 0;
    // The start-up chooses the scales for the view, and a test may choose its own.
    Scaler::PixelScale = 1;
    Scaler::Scale = 1;
}

ProcessStateReset::~ProcessStateReset() {
    resetGameState();
    qv::resetFrameworkState();
    engine::resetEngineState();
}

}  // namespace plumeo
