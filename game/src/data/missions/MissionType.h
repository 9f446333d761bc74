/*
 * Names the statistics as text, because the same strings come from the mission table and are
 * compared with these in MissionObjective::update. They also serve as the stem of the translation
 * keys. Changing one therefore means changing the table and the texts with it. A type without a
 * branch of its own in update counts one per call.
 */
#pragma once

namespace plumeo {

/// The statistics that a mission can follow; report one with `GameManager::updateMission`.
struct MissionType {
    static constexpr const char* BOUNCES = "MISSION_BOUNCES";
    static constexpr const char* DISPLAYSHOP = "MISSION_DISPLAYSHOP";
    // Each update overwrites the progress with the run's score, so a shorter run lowers it.
    static constexpr const char* DISTANCE = "MISSION_DISTANCE";
    // Sums the scores of successive runs instead.
    static constexpr const char* DISTANCE_CUMULATED = "MISSION_DISTANCE_CUMULATED";
    static constexpr const char* DISTANCE_EXACT = "MISSION_DISTANCE_EXACT";
    static constexpr const char* GAMES = "MISSION_GAMES";
    static constexpr const char* GAMES_WORLD2 = "MISSION_GAMES_WORLD2";
    static constexpr const char* GAMES_WORLD3 = "MISSION_GAMES_WORLD3";
    // Grows by the coins the run earned, not by one per update.
    static constexpr const char* GETCREDITSPLAYING = "MISSION_GETCREDITSPLAYING";
    static constexpr const char* GETLIVES = "MISSION_GETLIVES";
    static constexpr const char* HEIGHT = "MISSION_HEIGHT";
    static constexpr const char* HITCONE = "MISSION_HITCONE";
    static constexpr const char* HITOBSTACLES_EGOUT = "MISSION_HITOBSTACLES_EGOUT";
    static constexpr const char* HITOBSTACLES_PANNEAU = "MISSION_HITOBSTACLES_PANNEAU";
    static constexpr const char* HITOBSTACLES_POUBELLE = "MISSION_HITOBSTACLES_POUBELLE";
    static constexpr const char* ROLLHEAD = "MISSION_ROLLHEAD";
    static constexpr const char* SENTGIFT = "MISSION_SENTGIFT";
    static constexpr const char* SPEED = "MISSION_SPEED";
    static constexpr const char* USEITEM_BACK = "MISSION_USEITEM_BACK";
    static constexpr const char* USEITEM_SPECIALS = "MISSION_USEITEM_SPECIALS";
    static constexpr const char* USESUPERSHOOT = "MISSION_USESUPERSHOOT";
};

}  // namespace plumeo
