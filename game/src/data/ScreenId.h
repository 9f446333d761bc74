#pragma once

namespace plumeo {

/// The number of each screen, as `ScreenManager::getCurrentScreenId` reports it.
struct ScreenId {
    enum : int {
        None = 0,
        Blue = 1,
        Black = 2,
        NoInternet = 3,
        ShopItem = 4,
        BeatFriend = 5,
        EndMission = 6,
        FriendsInvitation = 7,
        Game = 8,
        GetCoins = 9,
        GetDiamonds = 10,
        HomeLogo = 11,
        HomeScore = 12,
        NewRecord = 13,
        NextLevel = 14,
        NoEnergy = 15,
        Settings = 16,
        Shop = 17,
        WeekResult = 18,
    };
};

}  // namespace plumeo
