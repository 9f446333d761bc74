/*
 * Shows and removes the conflict popup in answer to the notifications of one synchronisation. Both
 * observers pass the notification's object through the same source check, then either fill a new
 * popup from the conflict or take the present one down. No pointer to the popup is kept: it is
 * found by its tag among the running scene's children, so a popup that the player has already
 * closed needs no bookkeeping.
 */
#include "framework/src/network/cloud/QVCloudConflictPresenter.h"

#include <ctime>

#include "engine/src/core/NotificationCenter.h"
#include "engine/src/scene/Scene.h"
#include "engine/src/scene/Stage.h"
#include "framework/src/network/cloud/QVCloudConflictPopup.h"

namespace qv {

namespace {

/// Above everything the game shows.
constexpr int kPopupZOrder = 5000000;
constexpr int kPopupTag = kPopupZOrder;
constexpr const char* kNoDate = "Timestamp seems\nunavailable.";

// Falls back to kNoDate when the time cannot be converted or the text does not fit, in which case
// strftime returns 0.
std::string formatDate(std::time_t time) {
    std::tm local;
    char text[100];
    return localtime_r(&time, &local) && std::strftime(text, sizeof text, "%d/%m/%Y\n%T", &local) ? text : kNoDate;
}

// Does nothing without a running scene or a popup in it. Only the scene's direct children are
// looked up, which is where show puts the popup.
void dismissPopup() {
    engine::Node* scene = engine::Stage::shared().getRunningScene();
    if (engine::Node* popup = scene ? scene->getChildByTag(kPopupTag) : nullptr) popup->removeFromParent();
}

}  // namespace

QVCloudConflictPresenter::QVCloudConflictPresenter(const QVCloudSynchronization& source) : m_source(&source) {
    engine::NotificationCenter& center = engine::NotificationCenter::shared();
    m_observations.push_back(
        center.observe(QVCloudSynchronization::kConflictNotification, [this](engine::Object* object) {
            if (const Conflict* conflict = fromSource(object)) show(*conflict);
        }));
    m_observations.push_back(
        center.observe(QVCloudSynchronization::kConflictWithdrawnNotification, [this](engine::Object* object) {
            if (fromSource(object)) dismissPopup();
        }));
}

const QVCloudConflictPresenter::Conflict* QVCloudConflictPresenter::fromSource(engine::Object* object) const {
    // The cast gives null for a null object as well as for one of another type, so both are
    // ignored.
    const auto* conflict = dynamic_cast<const Conflict*>(object);
    return conflict && conflict->getSource() == m_source ? conflict : nullptr;
}

void QVCloudConflictPresenter::show(const Conflict& conflict) const {
    engine::Node* scene = engine::Stage::shared().getRunningScene();
    if (!m_canShow || !scene) return;

    // Comes before the new popup is added, since both carry the same tag and the lookup could not
    // tell them apart.
    dismissPopup();
    QVCloudConflictPopup* popup = QVCloudConflictPopup::create();
    scene->addChild(popup, kPopupZOrder, kPopupTag);

    if (auto* label = popup->getLocalDateLabel()) label->setText(formatDate(conflict.getLocalTime()));
    const std::optional<std::int64_t> distantTime = conflict.getDistantTime();
    if (auto* label = popup->getDistantDateLabel()) label->setText(distantTime ? formatDate(*distantTime) : kNoDate);
    if (!m_describer) return;
    if (auto* label = popup->getLocalSummaryLabel()) label->setText(m_describer(conflict.getLocalData()));
    if (auto* label = popup->getDistantSummaryLabel()) label->setText(m_describer(conflict.getDistantData()));
}

}  // namespace qv
