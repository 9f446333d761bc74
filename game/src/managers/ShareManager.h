#pragma once

#include <string>

namespace plumeo {

/// Posts the result on show to the social network, and moves the screens on once the share dialog is done.
class ShareManager {
public:
    ShareManager();
    ~ShareManager();

    /// `kind` is a `ScreenId`: beat-a-friend, new record, next level or week result. Any other shares nothing.
    void share(int kind);
    /// The text of such a post, with the player's name and figures put in.
    static std::string getDescription(int kind);
    /// The local date, such as "2024-03-09".
    static std::string currentDateTime();
};

}  // namespace plumeo
