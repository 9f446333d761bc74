/*
 * Builds one mission per row, in table order, each with a single objective and a single star
 * reward. getMissions stops at the first row that getMission refuses. Progress starts afresh here,
 * as every mission is made in the state MISSION_TODO.
 */
#include "game/src/data/missions/MissionCSVParser.h"

#include "engine/src/core/Log.h"
#include "game/src/data/missions/Mission.h"
#include "game/src/data/missions/MissionObjective.h"
#include "game/src/data/missions/MissionRewarder.h"
#include "game/src/utils/Saturating.h"
#include "game/src/utils/Translation.h"

namespace plumeo {

qv::QVBag<qv::QVMission*> MissionCSVParser::getMissions() {
    qv::QVBag<qv::QVMission*> missions;
    for (int row = 0; row < m_table.size(); ++row) {
        Mission* mission = getMission(row);
        if (!mission) break;
        engine::logDebug("MissionCSVParser::getMissions() > id = %i", mission->getId());
        missions.add(mission);
    }
    return missions;
}

Mission* MissionCSVParser::getMission(int row) const {
    enum Field { Id, Type, Comparator, Target, OneGame, Stars, FieldCount };
    const Table::Fields fields = m_table[row];
    // The count must match exactly, and it is checked before any field is read, so a short row is
    // never indexed past its end.
    if (fields.size() != FieldCount) {
        m_table.reportMalformed(row);
        return nullptr;
    }

    const int oneGame = leadingInt(fields[OneGame]);
    const int stars = leadingInt(fields[Stars]);
    // One star costs 1 diamond to skip, two cost 3 and three cost 5.
    const int price = 2 * stars - 1;
    // The mission type doubles as the text key: MISSION_SPEED with one game 1 gives
    // MISSION_SPEED_ONEGAME, and its title is under MISSION_SPEED_ONEGAME_TITLE.
    const std::string textKey = fields[Type] + (oneGame == 1 ? "_ONEGAME" : "");
    auto* mission = engine::make<Mission>(leadingInt(fields[Id]), Mission::MISSION_TODO, translate(textKey), price,
                                          translate(textKey + "_TITLE"));
    // Mission reads its objective at index 0 without a check, so it must be added before the
    // mission is handed out.
    mission->addObjective(engine::make<MissionObjective>(
        m_run, leadingInt(fields[Target]), qv::QVComparator::convertStringToQVComparatorType(fields[Comparator]),
        fields[Type], oneGame));
    mission->addReward(engine::make<MissionReward>(MissionRewarder::REWARD_TYPE_STAR, stars));
    return mission;
}

}  // namespace plumeo
