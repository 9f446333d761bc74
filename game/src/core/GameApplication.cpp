/*
 * Fits the game to the view, starts the framework, and shows the splash scene once the framework
 * reports that it is ready. The scales and the search path are set before the framework starts,
 * because the scenes depend on both. Going to the background stops the loop and then pauses the
 * stage; coming back undoes these in reverse order.
 */
#include "game/src/core/GameApplication.h"

#include "engine/src/core/NotificationCenter.h"
#include "engine/src/files/Files.h"
#include "engine/src/layout/LayoutReader.h"
#include "engine/src/scene/Stage.h"
#include "framework/src/platform/QVInitializer.h"
#include "game/src/core/SplashScene.h"
#include "game/src/utils/Locale.h"
#include "game/src/utils/Scaler.h"

namespace plumeo {

namespace {

constexpr float kDesignWidth = 1920;
constexpr double kFrameInterval = 1.0 / 60;

struct AssetSet {
    /// The set serves views whose size class is below this.
    float sizeClassLimit;
    const char* folder;
    float pixelScale;
};

// In rising order of limit, which chooseAssetSet() relies on, as it takes the first match.
constexpr AssetSet kSmallerAssetSets[] = {
    {1, "exports/resources-small", 0.25f},
    {1.5f, "exports/resources-medium", 0.375f},
    {4, "exports/resources-large", 0.5f},
};
constexpr AssetSet kLargestAssetSet = {INFINITY, "exports/resources-xlarge", 1};

// A view of 1920 by 1080 has the class (3.75 + 2.8125) / 2 = 3.28 and takes the large set. One of
// 2048 by 1536 has exactly 4, which is not below the last limit, and takes the largest set.
const AssetSet& chooseAssetSet(engine::Size view) {
    // 4 for a view of 2048 by 1536, and in proportion for the others.
    const float sizeClass = (view.width / 2048 * 4 + view.height / 1536 * 4) / 2;
    for (const AssetSet& set : kSmallerAssetSets) {
        if (sizeClass < set.sizeClassLimit) return set;
    }
    return kLargestAssetSet;
}

}  // namespace

bool GameApplication::onLaunch() {
    const engine::Size view = engine::viewSize();
    const AssetSet& assets = chooseAssetSet(view);
    Scaler::PixelScale = assets.pixelScale;
    // The design width shrinks with the set: a view 1920 wide with the 0.5 set gives 1920 / 960 =
    // 2.
    Scaler::Scale = view.width / (kDesignWidth * assets.pixelScale);
    engine::LayoutReader::setPixelScale(Scaler::PixelScale);
    engine::LayoutReader::setResolutionScale(Scaler::Scale);
    engine::Files::shared().setSearchPaths({assets.folder});

    selectTranslations();

    engine::Stage::shared().setFrameInterval(kFrameInterval);

    // Observed before init(), so that a notification sent during that call is not missed.
    m_frameworkObservation = engine::NotificationCenter::shared().observe(
        qv::QVInitializer::kFrameworkInitializedNotification, [this](engine::Object*) { onFrameworkLoaded(); });
    qv::QVInitializer::init();
    return true;
}

void GameApplication::onEnterBackground() {
    engine::Stage::shared().stopLoop();
    engine::Stage::shared().pause();
}

void GameApplication::onEnterForeground() {
    engine::Stage::shared().resume();
    engine::Stage::shared().startLoop();
}

void GameApplication::onFrameworkLoaded() {
    // Without this, a second notification would bring the splash scene back in the middle of the
    // game.
    m_frameworkObservation.cancel();
    splashScreen();
}

void GameApplication::splashScreen() {
    engine::Stage::shared().showScene(SplashScene::create());
}

}  // namespace plumeo
