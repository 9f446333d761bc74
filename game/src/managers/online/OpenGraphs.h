#pragma once

namespace plumeo {

class ItemShop;
class Mission;

/// The stories that the game posts to the social network, through the cloud. Without a session, nothing is sent.
class OpenGraphs {
public:
    static void sendOpenGraphBestScore(int score);
    static void sendOpenGraphScore(int score);
    static void sendOpenGraphLevelUp(int level);
    static void sendOpenGraphBuyItem(const ItemShop* item);
    /// Some missions are too slight to tell anyone about.
    static void sendOpenGraphMissionDone(const Mission* mission);
};

}  // namespace plumeo
