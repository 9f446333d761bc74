#pragma once

namespace qv {

/// The "code" of an error reply. A call refused with any code not listed here is sent again.
enum QVCloudError {
    kCloudErrorMissingMethod = 6,
    kCloudErrorUnknownMethod = 7,
    kCloudErrorMissingArgument = 8,
    kCloudErrorInvalidToken = 9,
    kCloudErrorInvalidFBToken = 10,
};

}  // namespace qv
