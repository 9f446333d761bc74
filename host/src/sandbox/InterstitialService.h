#pragma once

#include "host/src/sandbox/Sandbox.h"

namespace host {

/// An ad network that has no advertisement, unless a test says what the player does with one.
class InterstitialService : public Service {
public:
    enum class Outcome { NoAd, Closed, Clicked };

    void setOutcome(Outcome outcome) { m_outcome = outcome; }
    void receive(const Json::Value& message) override;

private:
    Outcome m_outcome = Outcome::NoAd;
};

}  // namespace host
