#pragma once

#include <string>

namespace qv {

/// The player's identity, shared by the online services.
class QVSharedInfos {
public:
    QVSharedInfos() = delete;

    static const std::string& getZPID() { return s_ZPID; }
    static void setZPID(const std::string& zpid) { s_ZPID = zpid; }
    static void setNID(const std::string& nid) { s_NID = nid; }
    static void setDevice(const std::string& device) { s_Device = device; }

    static inline std::string s_ZPID;    ///< The account, as the game server named it at login.
    static inline std::string s_NID;     ///< The device identifier, or the player's id on the social network.
    static inline std::string s_Device;  ///< What kind of identity `s_NID` is.
};

}  // namespace qv
