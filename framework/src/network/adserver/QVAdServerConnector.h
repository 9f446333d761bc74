#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/src/network/adserver/QVAdServerSlot.h"

namespace qv {

/// The client of our own ad server: it keeps the numbered slots. The game does not use it.
class QVAdServerConnector : public engine::Object {
public:
    using Slots = std::map<int, engine::Ref<QVAdServerSlot>>;

    /// Logs the slots' calls, responses and errors.
    static inline bool s_isLogEnabled = false;
    /// A whole header line, made by the first connector.
    static inline std::optional<std::string> s_userAgent;

    static bool getIsLogEnabled() { return s_isLogEnabled; }
    static const std::optional<std::string>& getUserAgent() { return s_userAgent; }

    /// Only after the framework's start-up. Adds the folder of the ads' own pictures to the search paths.
    QVAdServerConnector();

    /// An id that is taken keeps its slot.
    void addSlot(QVAdServerSlot* slot);
    bool doSlotExist(int id) const { return m_slots.contains(id); }
    /// Null for an unknown id.
    QVAdServerSlot* getSlot(int id) const;
    const Slots& getAvailableSlots() const { return m_slots; }

    /// False for an unknown id.
    bool startSlot(int id);
    /// Takes the slot's ad off the screen; one that waits to be shown is kept. False for an unknown id.
    bool stopSlot(int id);
    bool stopAllSlots();

private:
    Slots m_slots;
};

}  // namespace qv
