/*
 * Shows the days, hours, minutes and seconds left until the next Tuesday at midnight. The
 * constructor starts a timer for that span, and update reads it, starting a new one once it is
 * due. The timer has no callback, so the display depends on update being called.
 */
#include "game/src/views/home/WeekTournament.h"

#include "engine/src/widgets/Label.h"
#include "framework/src/utils/Strings.h"
#include "game/src/utils/LocalTime.h"
#include "game/src/utils/TimerManager.h"
#include "game/src/utils/Translation.h"
#include "game/src/views/layout/LayoutView.h"

namespace plumeo {

namespace {

// In seconds.
constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// As in tm_wday, where Sunday is 0.
constexpr int kTuesday = 2;

/// Names a unit of the countdown, and answers the label of its value.
engine::Label* prepareUnit(engine::Label* name, const char* key, engine::Label* value) {
    name->setText(translate(key));
    setTextSize(name, 30);
    setTextSize(value, 30);
    return value;
}

}  // namespace

void WeekTournament::assignTitle(engine::Label* label) {
    label->setText(translate("TOURNAMENT"));
    setTextSize(label, 40);
}

void WeekTournament::assignDays(engine::Label* name, engine::Label* value) {
    m_days = prepareUnit(name, "DATE_DAY", value);
}

void WeekTournament::assignHours(engine::Label* name, engine::Label* value) {
    m_hours = prepareUnit(name, "DATE_HOUR", value);
}

void WeekTournament::assignMin(engine::Label* name, engine::Label* value) {
    m_minutes = prepareUnit(name, "DATE_MINUTE", value);
}

void WeekTournament::assignSecs(engine::Label* name, engine::Label* value) {
    m_seconds = prepareUnit(name, "DATE_SECONDE", value);
}

void WeekTournament::update(float /*dt*/) {
    // The manager may already have stopped the due timer. getTimeLeft still counts from its
    // beginning, so the check holds either way.
    if (m_timer->getTimeLeft() <= 0) restart();
    // The fraction is dropped, then each remainder is split by the next smaller unit. 93784
    // seconds give 1 day, 02 hours, 03 minutes and 04 seconds.
    const int left = static_cast<int>(m_timer->getTimeLeft());
    m_days->setText(std::to_string(left / kDay));
    m_hours->setText(qv::createWithFormat("%.2d", left % kDay / kHour));
    m_minutes->setText(qv::createWithFormat("%.2d", left % kHour / kMinute));
    m_seconds->setText(qv::createWithFormat("%.2d", left % kMinute));
}

float WeekTournament::getTimeToNextTournament() {
    const std::tm now = localTime();
    // On a Tuesday or later the target is day 9, the Tuesday of next week. Thursday at 18:00 gives
    // 9 - 4 = 5 days less 64800 seconds, or 367200; Monday at 23:00 gives 3600.
    const int targetDay = now.tm_wday < kTuesday ? kTuesday : kTuesday + 7;
    const int sinceMidnight = now.tm_hour * kHour + now.tm_min * kMinute + now.tm_sec;
    return static_cast<float>((targetDay - now.tm_wday) * kDay - sinceMidnight);
}

void WeekTournament::restart() {
    // Destroys the old timer first, which takes its pointer off the manager's list. The new one
    // lies at the same address, so it must be added only afterwards.
    m_timer.emplace(getTimeToNextTournament());
    TimerManager::getInstance()->addTimer(&*m_timer);
    m_timer->beginTimer();
}

}  // namespace plumeo
