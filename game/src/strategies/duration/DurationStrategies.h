#pragma once

#include "game/src/strategies/duration/SD.h"

namespace plumeo {

/// A budget that runs down to nothing.
class BudgetDuration : public SD {
public:
    explicit BudgetDuration(float budget) : m_budget(budget), m_remaining(budget) {}

    bool checkTime(float) override { return !isOver(); }
    bool isOver() const override { return m_remaining <= 0; }
    float getPourcentage() const override { return isOver() ? 0 : m_remaining / m_budget; }
    void reset() override { m_remaining = m_budget; }

protected:
    void spend(float amount) { m_remaining -= amount; }

private:
    float m_budget;
    float m_remaining;
};

/// A budget of seconds.
class SDTime : public BudgetDuration {
public:
    using BudgetDuration::BudgetDuration;

    void saveTime(float dt) override { spend(dt); }
};

/// A budget of frames in which the effects apply; for an item that works once a press, of presses.
class SDUses : public BudgetDuration {
public:
    using BudgetDuration::BudgetDuration;

    void saveTime(float) override { spend(1); }
};

class SDUnlimited : public SD {
public:
    bool checkTime(float) override { return true; }
    void saveTime(float) override {}
    bool isOver() const override { return false; }
    float getPourcentage() const override { return 1; }
    /// Changes nothing: an unlimited item cannot be ended.
    void deactivate() {}
};

/// Works for `period` frames and rests for as many, until it has worked `cycles` times.
class SDPlayAndWait : public SD {
public:
    SDPlayAndWait(int period, int cycles);

    bool checkTime(float dt) override;
    void saveTime(float) override {}
    bool isOver() const override { return m_phasesLeft <= 0 && !m_isPlaying; }
    /// What is left of the present phase.
    float getPourcentage() const override;
    void reset() final;

private:
    int m_period;
    int m_cycles;
    int m_framesLeft = 0;
    int m_phasesLeft = 0;
    bool m_isPlaying = true;
};

}  // namespace plumeo
