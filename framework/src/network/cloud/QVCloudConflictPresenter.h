#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/src/core/Subscription.h"
#include "framework/src/network/cloud/QVCloudSynchronization.h"

namespace qv {

/// Puts one synchronisation's conflict to the player: on its `kConflictNotification` it shows a `QVCloudConflictPopup`
/// over the running scene, in place of any it showed before, with each copy's date and, once the owner of the data
/// says how, what each copy holds. On its `kConflictWithdrawnNotification` it takes the popup down. The popup posts the
/// player's answer itself. Main thread only.
class QVCloudConflictPresenter {
public:
    /// The text that tells the player what a copy's "userData" holds. It is handed whatever the service sent.
    using Describer = std::function<std::string(const Json::Value& userData)>;

    /// Listens to `source` alone, which must outlive it. It shows nothing until allowed to.
    explicit QVCloudConflictPresenter(const QVCloudSynchronization& source);

    /// While false a conflict shows nothing; a withdrawal still takes a popup down.
    bool getCanShow() const { return m_canShow; }
    void setCanShow(bool canShow) { m_canShow = canShow; }
    /// Without one, the summaries stay as the layout has them.
    void setDescriber(Describer describer) { m_describer = std::move(describer); }

private:
    using Conflict = QVCloudSynchronization::Conflict;

    /// Null unless `object` is a conflict of this presenter's source.
    const Conflict* fromSource(engine::Object* object) const;
    void show(const Conflict& conflict) const;

    const QVCloudSynchronization* m_source;
    bool m_canShow = false;
    Describer m_describer;
    std::vector<engine::Subscription> m_observations;
};

}  // namespace qv
