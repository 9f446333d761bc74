/*
 * Keeps the slots by id and passes start and stop on to them. Creating a connector also prepares
 * what the ads need: the user agent line and the search path to pictures that suit the screen.
 */
#include "framework/src/network/adserver/QVAdServerConnector.h"

#include "engine/src/files/Files.h"
#include "framework/src/platform/QVDevice.h"
#include "framework/src/platform/QVInitializer.h"

namespace qv {
namespace {

// Both limits belong to the lower folder: 1.5 is still small and 3 is still large.
const char* pictureFolder(float screenScale) {
    if (screenScale <= 1.5f) return "data/adserver/small";
    return screenScale <= 3 ? "data/adserver/large" : "data/adserver/xlarge";
}

}  // namespace

QVAdServerConnector::QVAdServerConnector() {
    QVInitializer::requireInitialized();
    if (!s_userAgent) s_userAgent = "User-Agent: " + QVDevice::getUserAgent();

    std::vector<std::string> searchPaths = engine::Files::shared().getSearchPaths();
    // Appended after the existing paths, which keep their order.
    searchPaths.emplace_back(pictureFolder(QVDevice::getGLScale()));
    engine::Files::shared().setSearchPaths(std::move(searchPaths));
}

void QVAdServerConnector::addSlot(QVAdServerSlot* slot) {
    // try_emplace leaves an existing entry untouched, so a second slot with the same id is not
    // stored. A null slot is ignored.
    if (slot) m_slots.try_emplace(slot->getSlotID(), slot);
}

QVAdServerSlot* QVAdServerConnector::getSlot(int id) const {
    const auto entry = m_slots.find(id);
    return entry == m_slots.end() ? nullptr : entry->second.get();
}

bool QVAdServerConnector::startSlot(int id) {
    QVAdServerSlot* slot = getSlot(id);
    if (slot) slot->start();
    return slot != nullptr;
}

bool QVAdServerConnector::stopSlot(int id) {
    QVAdServerSlot* slot = getSlot(id);
    if (slot) slot->stop(true, false);
    return slot != nullptr;
}

bool QVAdServerConnector::stopAllSlots() {
    // Answers true even when there are no slots.
    for (const auto& [id, slot] : m_slots) stopSlot(id);
    return true;
}

}  // namespace qv
