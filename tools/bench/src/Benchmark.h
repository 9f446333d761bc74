#pragma once

#include "tools/balance/src/Pilot.h"
#include "tools/bench/src/Recorder.h"
#include "tools/bench/src/Report.h"

namespace bench {

/// Plays one long game at 960x640, and prints what each part of it costs beside the reference loop.
class Benchmark {
public:
    Benchmark();

    /// Answers whether every target is met.
    bool run();

private:
    void measureLoading();
    void measureSwitches();
    void measureShop();
    void measureFlights();
    void measureWear();
    void measureMemory();

    Frames record(const std::function<void()>& play, int stride = 1) {
        return m_recorder.record(m_pilot.getDriver(), play, stride);
    }
    /// Reports the costliest stretch of the frames, with and without its rasterising.
    void reportBusiestStretch(const std::string& name, const Frames& frames);

    Reference m_reference;
    Recorder m_recorder{m_reference};
    balance::Pilot m_pilot;
    Report m_report;
};

}  // namespace bench
