/*
 * Runs a screen that is a list of shared components, passing each screen event to them in list
 * order. Resources come in two steps: prepare fetches ahead, then display loads the cache and puts
 * the layers into the scene; revoke either disables the components or unloads and removes them.
 * Refreshing, entering, updating and leaving share one loop that skips components without a layer.
 * Leaving is asynchronous: a countdown holds back the caller's callback until the last component
 * has reported.
 */
#include "game/src/screens/ScreenLayers.h"

#include <utility>

#include "engine/src/core/Log.h"
#include "engine/src/scene/Layer.h"
#include "game/src/components/AtlasComponent.h"

namespace plumeo {

ScreenLayers::ScreenLayers(engine::Node* scene, int id, bool isPopup) : Screen(id, isPopup), m_scene(scene) {}

void ScreenLayers::add(ScreenLayerComponent* component) {
    if (component) m_components.emplace_back(component);
}

void ScreenLayers::addRegistered(ClassId type, std::string_view name) {
    ScreenLayerComponent* component = LayerRepository::getInstance()->get(type);
    // The name is only noted here, because add drops the null pointer without a trace.
    if (!component) m_unregistered.push_back(name);
    add(component);
}

std::set<std::string> ScreenLayers::getAtlases() const {
    std::set<std::string> atlases;
    for (const ScreenLayerComponent* component : m_components) {
        // Components that are not an AtlasComponent contribute nothing, and the set merges atlases
        // that several components name.
        if (const auto* holder = dynamic_cast<const AtlasComponent*>(component)) {
            atlases.insert(holder->getAtlases().begin(), holder->getAtlases().end());
        }
    }
    return atlases;
}

void ScreenLayers::prepare() {
    for (ScreenLayerComponent* component : m_components) component->fetchAhead();
}

void ScreenLayers::display() {
    // Said once, when the screen is first seen without it, rather than at every start of the game.
    for (const std::string_view name : std::exchange(m_unregistered, {})) {
        // A string_view need not end in a null character, so the precision limits how much is
        // printed.
        engine::logDebug("screen %i lists %.*s, which is not a registered component", getId(),
                         static_cast<int>(name.size()), name.data());
    }
    if (!m_scene) return;
    for (ScreenLayerComponent* component : m_components) {
        component->loadCache();
        engine::Layer* layer = component->getComponent();
        if (!layer) continue;
        // A layer that still has a parent is already in a scene, for example after revoke(true),
        // so it is enabled instead of being added a second time.
        if (layer->getParent()) {
            component->enable();
        } else {
            m_scene->addChild(layer);
        }
    }
}

void ScreenLayers::revoke(bool keepDisplayed) {
    if (!m_scene) return;
    for (ScreenLayerComponent* component : m_components) {
        if (keepDisplayed) {
            component->disable();
        } else {
            component->unloadCache();
            component->remove();
        }
    }
}

template <class Visitor>
void ScreenLayers::forEachWhileShown(Visitor visit) {
    // A component may switch screens, or ask for a refresh while those after it are still to be built.
    for (ScreenLayerComponent* component : m_components) {
        // The layer is tested just before each call and not once up front, since an earlier visit
        // in the same loop may have changed it.
        if (component->getLayer()) visit(*component);
    }
}

void ScreenLayers::refresh() {
    forEachWhileShown([](ScreenLayerComponent& component) { component.refresh(); });
}

void ScreenLayers::animationEnter() {
    forEachWhileShown([](ScreenLayerComponent& component) { component.animationEnter(); });
}

void ScreenLayers::updateScreen(float dt) {
    forEachWhileShown([dt](ScreenLayerComponent& component) { component.updateScreen(dt); });
}

void ScreenLayers::animationLeave(std::function<void()> onLeft) {
    m_pendingSwitch = std::move(onLeft);
    // The screen counts itself until every component has been asked, so that it is never taken away half-way.
    m_leaveCountdown = 1;
    forEachWhileShown([this](ScreenLayerComponent& component) {
        // Counted before the component is asked, as it may report back at once. With two
        // components that answer at once the count runs 1, 2, 1, 2, 1, and the closing call makes
        // it 0. If both answer later it runs 1, 2, 3, then 2 after the closing call, then 1 and 0.
        ++m_leaveCountdown;
        component.animationLeave([this] { finishAnimationLeave(); });
    });
    finishAnimationLeave();
}

void ScreenLayers::finishAnimationLeave() {
    // The callback is moved out of the member before it runs, so it can start another leave
    // without its new callback being wiped afterwards.
    if (--m_leaveCountdown == 0) std::exchange(m_pendingSwitch, nullptr)();
}

}  // namespace plumeo
