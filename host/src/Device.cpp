/*
 * Prepares the process for an application, then starts it. The constructor takes the data folder,
 * checks the assets, applies the options to the engine's shared objects and connects the sandbox
 * last. The writable folder is set by then, and the services look their files up in it when
 * messages arrive.
 */
#include "host/src/Device.h"

#include <malloc.h>

#include "engine/src/core/Log.h"
#include "engine/src/files/Files.h"
#include "engine/src/scene/Application.h"
#include "engine/src/scene/Stage.h"
#include "host/src/DevelopmentSettings.h"

namespace host {
namespace {

void requireAssets() {
    const std::filesystem::path& root = engine::Files::shared().getAssetRoot();
    for (const char* folder : {"config", "data", "exports", "localization"}) {
        if (!std::filesystem::is_directory(root / folder)) {
            throw std::runtime_error("the assets are missing from " + root.string() + " (./play builds them)");
        }
    }
}

/// Left alone, the allocator soon puts pictures and textures in its heap, where the holes they leave are never given
/// back.
void keepPicturesOffTheHeap() {
    // 262144 bytes: blocks of this size or more get a mapping of their own, which returns to the
    // system when freed. Setting the threshold also stops glibc from raising it by itself.
    constexpr int kSmallestMappedBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
}

}  // namespace

// The data folder is taken in the initialiser list, so its failure is reported before that of
// missing assets.
Device::Device(const Options& options, Links links) : m_dataFolder(options.dataFolder) {
    requireAssets();
    keepPicturesOffTheHeap();
    engine::setLogVerbose(options.verbose);
    if (options.language) engine::setDeviceLanguage(*options.language);
    engine::Files::shared().setWritableFolder(m_dataFolder.getPath());
    engine::Stage::shared().setViewSize(options.viewSize);
    qv::setSettings(loadSettings());
    m_sandbox =
        std::make_unique<Sandbox>(SandboxSettings{.offline = options.offline, .opensLinks = links == Links::Opened});
}

void Device::launch(engine::Application& application) {
    if (!application.onLaunch()) throw std::runtime_error("the game could not start (--verbose may tell why)");
}

}  // namespace host
