#pragma once

#include <vector>

#include "tools/balance/src/Kit.h"
#include "tools/balance/src/Pilot.h"

namespace balance {

/// Measurements of one kind.
class Sample {
public:
    /// Keeps them sorted.
    void add(double value);

    double getMean() const;
    /// The standard error of the mean.
    double getError() const;
    /// The value that this share of the others, from 0 to 1, does not exceed.
    double getQuantile(double share) const;
    double getMedian() const { return getQuantile(0.5); }
    double getLargest() const { return m_values.back(); }

private:
    std::vector<double> m_values;
};

struct Trial {
    Sample metres;
    Sample seconds;
};

/// Flies a kit `flights` times, from the home screen and back. Every trial makes the same series of drags. Each flight
/// is called off once the bird is stopped, so it costs no life and pays nothing.
Trial runTrial(Pilot& pilot, const Kit& kit, int flights, const Drag& drag = kGoodDrag);

}  // namespace balance
