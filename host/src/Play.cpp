#include "host/src/Play.h"

#include <random>

#include "engine/src/audio/SdlAudio.h"
#include "engine/src/core/Random.h"
#include "engine/src/files/FileWriter.h"
#include "engine/src/window/FrameLoop.h"
#include "game/src/core/GameApplication.h"
#include "host/src/Device.h"
#include "host/src/SampleApplication.h"

namespace host {

std::unique_ptr<engine::Application> createGame() {
    return std::make_unique<plumeo::GameApplication>();
}

std::unique_ptr<engine::Application> createApplication(const Options& options) {
    return options.sample ? std::make_unique<SampleApplication>(*options.sample) : createGame();
}

void play(engine::Application& application, const Options& options) {
    using Mode = engine::Window::Mode;

    Device device(options, Device::Links::Opened);
    engine::Window window("Plumeo", options.viewSize, options.fullscreen ? Mode::Fullscreen : Mode::Windowed);
    engine::Audio::install(engine::SdlAudio::open());
    engine::seedRandom(std::random_device()());

    device.launch(application);
    engine::FrameLoop(window, application).run();
    engine::Audio::install(nullptr);
    // However the window closed, what the game saved last is on disk before the process goes; the wait is that of
    // the writes alone.
    engine::FileWriter::shared().finish();
}

}  // namespace host
