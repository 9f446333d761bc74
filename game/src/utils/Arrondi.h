#pragma once

namespace plumeo {

/// Rounds to a multiple of `step`, which must not be 0. An exact half rounds down.
constexpr int arrondi(int value, int step) {
    return step * (value / step + (value % step > step / 2 ? 1 : 0));
}

}  // namespace plumeo
