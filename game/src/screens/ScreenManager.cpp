/*
 * Moves between registered screens in two phases. A request for a full screen is stored while the
 * current screen leaves, and finishSwitchScreen then revokes the old screen, records the history
 * and displays the new one. A popup skips the wait and leaves the screen below in place, which
 * m_covered remembers until a full screen follows. Going back and taking the next queued screen
 * only choose a class and then use the same path.
 */
#include "game/src/screens/ScreenManager.h"

#include <utility>

#include "game/src/components/AtlasComponent.h"
#include "game/src/data/ScreenId.h"

namespace plumeo {

void ScreenManager::startScreen(ClassId type) {
    Screen* screen = find(type);
    // Works only while no screen is current; later changes have to go through switchScreen.
    if (!screen || m_current) return;
    m_current = type;
    screen->display();
}

void ScreenManager::switchScreen(ClassId type, bool keepInHistory) {
    Screen* target = find(type);
    if (!target || !m_current || type == m_current) return;

    const ScreenManagerDataCallback request = {keepInHistory, type};
    if (target->isPopup()) {
        finishSwitchScreen(request);
        return;
    }
    // Stored before the leave starts, because a screen with nothing to animate may call back from
    // inside animationLeave.
    m_pendingSwitch = request;
    target->prepare();
    find(m_current)->animationLeave([this] {
        // Taking the request out makes a second callback find nothing, so one request cannot be
        // carried out twice.
        if (const auto pending = std::exchange(m_pendingSwitch, std::nullopt)) finishSwitchScreen(*pending);
    });
}

void ScreenManager::finishSwitchScreen(ScreenManagerDataCallback request) {
    Screen* left = find(m_current);
    Screen* target = find(request.screenType);
    const bool isBackMove = std::exchange(m_isBackMove, false);

    {
        // What the next screen would read again at once stays loaded.
        const AtlasComponent::Keep keep(target->getAtlases());
        if (!target->isPopup()) {
            // Going on from a popup also takes away the screen that stayed on show beneath it.
            Screen* covered = std::exchange(m_covered, nullptr);
            // Say popup P covers screen A. Going back to A leaves A's layers in the scene for
            // display to enable again. Going on to B revokes A in full here, and P just below.
            if (covered && !(isBackMove && covered == target)) covered->revoke(false);
        } else if (!left->isPopup()) {
            // Set only when a full screen is left, so a popup opened over another popup does not
            // replace the screen beneath them both.
            m_covered = left;
        }
        left->revoke(target->isPopup());
    }
    // Popups never enter the history, so back cannot reopen one.
    if (request.keepInHistory && !left->isPopup()) m_history.push_back(m_current);

    m_current = request.screenType;
    target->display();
    // A screen reached from a popup appears without its entrance.
    if (!left->isPopup()) target->animationEnter();
}

void ScreenManager::back() {
    if (m_history.empty()) return;
    const ClassId type = m_history.back();
    m_history.pop_back();
    m_isBackMove = true;
    switchScreen(type, false);
}

void ScreenManager::next(bool keepInHistory) {
    if (m_queue.empty()) return;
    const ClassId type = m_queue.front();
    m_queue.pop_front();
    switchScreen(type, keepInHistory);
}

void ScreenManager::clearHistory() {
    if (m_current) m_history.clear();
}

void ScreenManager::clearQueue() {
    m_queue.clear();
}

void ScreenManager::refresh() {
    if (Screen* current = find(m_current)) current->refresh();
}

void ScreenManager::updateScreen(float dt) {
    if (Screen* current = find(m_current)) current->updateScreen(dt);
}

int ScreenManager::getCurrentScreenId() const {
    const Screen* current = find(m_current);
    return current ? current->getId() : ScreenId::None;
}

ClassId ScreenManager::typeOf(int id) const {
    const auto entry = m_types.find(id);
    return entry == m_types.end() ? nullptr : entry->second;
}

ScreenRequests& screenRequests() {
    // Callers get the manager through the interface alone and need not know its class.
    return *ScreenManager::getInstance();
}

Screen* ScreenManager::find(ClassId type) const {
    const auto entry = m_screens.find(type);
    return entry == m_screens.end() ? nullptr : entry->second.get();
}

}  // namespace plumeo
