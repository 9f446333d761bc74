/*
 * Holds one player's identity, picture address and two distances for the friends ranking. The
 * texts are given at construction or through setters, while the distances start at 0 and have
 * setters only. Values are stored as they come, with no check for empty text or a negative
 * distance.
 */
#pragma once

#include <string>

#include "engine/src/core/Object.h"

namespace plumeo {

/// A player as the friends ranking sees them. Everything in it came from the network.
class PlumeoUserData : public engine::Object {
public:
    PlumeoUserData() = default;
    // The parameters are taken by value and moved into the fields, so a temporary costs no copy.
    // The distances keep their 0 until their setters run.
    PlumeoUserData(std::string facebookId, std::string firstName, std::string lastName, std::string picture)
        : m_facebookId(std::move(facebookId)),
          m_firstName(std::move(firstName)),
          m_lastName(std::move(lastName)),
          m_picture(std::move(picture)) {}

    static PlumeoUserData* create(const std::string& facebookId, const std::string& firstName,
                                  const std::string& lastName, const std::string& picture) {
        return engine::make<PlumeoUserData>(facebookId, firstName, lastName, picture);
    }

    // The text getters answer references into this object: they last no longer than it does, and
    // they show a later setter's change.
    const std::string& getFacebookId() const { return m_facebookId; }
    const std::string& getFirstName() const { return m_firstName; }
    const std::string& getLastName() const { return m_lastName; }
    /// Metres.
    int getMaxDistance() const { return m_maxDistance; }
    /// Metres; the ranking is ordered by it.
    int getCurrentTournamentDistance() const { return m_tournamentDistance; }
    /// A web address.
    const std::string& getPicture() const { return m_picture; }

    void setFacebookId(std::string id) { m_facebookId = std::move(id); }
    void setFirstName(std::string name) { m_firstName = std::move(name); }
    void setLastName(std::string name) { m_lastName = std::move(name); }
    void setMaxDistance(int metres) { m_maxDistance = metres; }
    void setCurrentTournamentDistance(int metres) { m_tournamentDistance = metres; }
    void setPicture(std::string address) { m_picture = std::move(address); }

private:
    std::string m_facebookId;
    std::string m_firstName;
    std::string m_lastName;
    int m_maxDistance = 0;
    int m_tournamentDistance = 0;
    std::string m_picture;
};

}  // namespace plumeo
