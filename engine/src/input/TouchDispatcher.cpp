/*
 * Routes an event through a snapshot of the listeners, which are kept in ascending order of
 * priority. A targeted layer claims a touch as it begins, and later phases reach it only for
 * touches it has claimed. A swallowing layer that follows a touch ends the search, and touches
 * nobody swallowed go on as one batch. Snapshot and list share the Listener records, so a layer
 * removed in mid-event shows up as null and is passed over.
 */
#include "engine/src/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/src/scene/Layer.h"

namespace engine {
namespace {

void tellAllAtOnce(Layer& layer, TouchPhase phase, std::span<const Touch> touches) {
    switch (phase) {
        case TouchPhase::Began:
            return layer.onTouchesBegan(touches);
        case TouchPhase::Moved:
            return layer.onTouchesMoved(touches);
        case TouchPhase::Ended:
            return layer.onTouchesEnded(touches);
        case TouchPhase::Cancelled:
            return layer.onTouchesCancelled(touches);
    }
}

}  // namespace

TouchDispatcher& TouchDispatcher::shared() {
    static auto& instance = *new TouchDispatcher;
    return instance;
}

void TouchDispatcher::add(Layer& layer) {
    const auto priority = [](const auto& listener) { return listener->layer->getTouchPriority(); };
    // A newcomer goes ahead of layers of equal priority: adding 0 to -1, 0, 5 gives -1, new 0, old
    // 0, 5. The binary search needs the list sorted by the priorities that the layers answer now.
    m_listeners.insert(std::ranges::lower_bound(m_listeners, layer.getTouchPriority(), {}, priority),
                       std::make_shared<Listener>(Listener{&layer, {}}));
}

std::vector<Touch> TouchDispatcher::remove(Layer& layer) {
    const auto place = std::ranges::find(m_listeners, &layer, [](const auto& listener) { return listener->layer; });
    if (place == m_listeners.end()) return {};

    const auto listener = *place;
    m_listeners.erase(place);
    // A dispatch under way may still hold this record in its snapshot.
    listener->layer = nullptr;
    return std::exchange(listener->claimed, {});
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const Touch> touches) {
    // A layer that starts listening during this event hears only the next.
    const Listeners listeners = m_listeners;

    std::vector<Touch> unswallowed;
    for (const Touch& touch : touches) {
        if (!offer(listeners, phase, touch)) unswallowed.push_back(touch);
    }
    if (unswallowed.empty()) return;

    for (const auto& listener : listeners) {
        // The reference keeps the layer alive while its handler runs, even if the handler drops it
        // from the scene.
        const Ref<Layer> layer = listener->layer;
        if (layer && layer->getTouchMode() == TouchMode::AllAtOnce) tellAllAtOnce(*layer, phase, unswallowed);
    }
}

void TouchDispatcher::dispatchWheel(Point location, Point notches) {
    const Listeners listeners = m_listeners;
    for (const auto& listener : listeners) {
        const Ref<Layer> layer = listener->layer;
        if (layer && layer->getTouchMode() != TouchMode::AllAtOnce && layer->onWheel(location, notches)) return;
    }
}

bool TouchDispatcher::offer(const Listeners& listeners, TouchPhase phase, const Touch& touch) {
    return std::ranges::any_of(listeners, [&](const auto& listener) {
        const Ref<Layer> layer = listener->layer;
        // The touch is followed before the mode is tested for swallowing, so a layer that does not
        // swallow still hears it and the search goes on.
        return layer && layer->getTouchMode() != TouchMode::AllAtOnce && follow(*listener, phase, touch) &&
               layer->getTouchMode() == TouchMode::Swallowing;
    });
}

bool TouchDispatcher::follow(Listener& listener, TouchPhase phase, const Touch& touch) {
    Layer& layer = *listener.layer;
    if (phase == TouchPhase::Began) {
        if (!layer.onTouchBegan(touch)) return false;
        // The handler may have removed its own layer. The touch was not yet among the claimed ones
        // that remove answered, so it is cancelled here.
        if (listener.layer) {
            listener.claimed.push_back(touch);
        } else {
            layer.onTouchCancelled(touch);
        }
        return true;
    }

    const auto claim = std::ranges::find(listener.claimed, touch.id, &Touch::id);
    if (claim == listener.claimed.end()) return false;

    if (phase == TouchPhase::Moved) {
        *claim = touch;
        layer.onTouchMoved(touch);
    } else {
        // Erased first, because a handler that removes its layer empties the list and would leave
        // this iterator dangling.
        listener.claimed.erase(claim);
        phase == TouchPhase::Ended ? layer.onTouchEnded(touch) : layer.onTouchCancelled(touch);
    }
    return true;
}

}  // namespace engine
