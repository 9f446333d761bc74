#pragma once

#include <array>
#include <map>

#include "game/src/utils/Bag.h"

namespace plumeo {

class PlumeoUserData;

/// Lists of players for an inbox, which the game does not offer. It does not hold the records.
class InboxManager {
public:
    virtual ~InboxManager();

private:
    std::array<Bag<PlumeoUserData*>, 4> m_lists;
    std::map<int, int> m_counts;
};

}  // namespace plumeo
