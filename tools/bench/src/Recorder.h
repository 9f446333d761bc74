#pragma once

#include <functional>
#include <span>
#include <vector>

#include "tools/bench/src/Reference.h"
#include "tools/drive/src/Driver.h"

namespace bench {

/// What one frame cost, in milliseconds.
struct Frame {
    double undrawn;    ///< Touches, the step and the submitting of quads: all but the rasterising.
    double drawn;      ///< The same, and on until the last pixel is presented.
    double reference;  ///< The reference frame that followed it.
    int drawCalls;
    int screen;
    bool isSplash;
};

using Frames = std::vector<Frame>;

/// The value that this share of the frames, from 0 to 1, does not exceed.
double getQuantile(std::span<const Frame> frames, double Frame::*cost, double share);
inline double getMedian(std::span<const Frame> frames, double Frame::*cost) {
    return getQuantile(frames, cost, 0.5);
}

/// Draws and times a driver's frames. A reference frame follows each, so both meet the same load on the machine.
class Recorder {
public:
    explicit Recorder(Reference& reference) : m_reference(reference) {}

    /// Of every `stride` frames, one is drawn and timed.
    void start(drive::Driver& driver, int stride = 1);
    /// Answers the frames since `start`. Later frames are not drawn.
    Frames stop(drive::Driver& driver);
    /// The frames that `play` runs.
    Frames record(drive::Driver& driver, const std::function<void()>& play, int stride = 1);

    /// Every frame recorded so far.
    const Frames& getHistory() const { return m_history; }

private:
    void finishFrame(engine::Window& window);

    Reference& m_reference;
    Frames m_history;
    size_t m_firstFrame = 0;
    double m_frameStart = 0;
};

}  // namespace bench
