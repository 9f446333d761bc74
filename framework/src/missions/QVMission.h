#pragma once

#include <string_view>
#include <vector>

#include "engine/src/core/Ref.h"
#include "framework/src/missions/QVMissionObjective.h"
#include "framework/src/missions/QVMissionReward.h"
#include "framework/src/types/QVBag.h"

namespace qv {

/// Objectives to meet and the rewards they earn. It is counted, so that a view may hold one across a reload.
class QVMission : public engine::Object {
public:
    /// The states, as the save stores them.
    static constexpr int MISSION_TODO = 0;
    static constexpr int MISSION_CURRENT = 1;
    static constexpr int MISSION_DONE = 2;

    QVMission(int id, int state) : m_id(id), m_state(state) {}

    /// The mission holds what it is given, and ignores null and what it has already.
    void addObjective(QVMissionObjective* objective);
    void addReward(QVMissionReward* reward);

    /// Becomes done when every objective is complete.
    void check();
    /// Back to "to do", with no progress and nothing handed out.
    void reset();
    void select() { m_state = MISSION_CURRENT; }
    /// Becomes done whatever the objectives say.
    virtual void skipMission() { m_state = MISSION_DONE; }

    int getId() const { return m_id; }
    int getState() const { return m_state; }
    bool isSuccessful() const { return m_state == MISSION_DONE; }
    const QVImmutableBag<QVMissionObjective*>& getObjectives() const { return m_objectives; }
    const QVImmutableBag<QVMissionReward*>& getRewards() const { return m_rewards; }
    /// The first reward of that type, or null.
    QVMissionReward* getReward(std::string_view type) const;

private:
    template <class T>
    void addOnce(QVBag<T*>& bag, T* element);

    int m_id;
    int m_state;
    QVBag<QVMissionObjective*> m_objectives;
    QVBag<QVMissionReward*> m_rewards;
    std::vector<engine::Ref<engine::Object>> m_held;  ///< Keeps the elements of both bags alive.
};

}  // namespace qv
