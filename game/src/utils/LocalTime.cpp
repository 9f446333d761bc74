#include "game/src/utils/LocalTime.h"

#include "engine/src/core/Clock.h"

namespace plumeo {

std::tm localTime() {
    const auto now = static_cast<std::time_t>(engine::wallTime());
    std::tm time = {};
    localtime_r(&now, &time);
    return time;
}

std::string formatTime(const char* format, const std::tm& time) {
    char text[64];
    return {text, std::strftime(text, sizeof text, format, &time)};
}

int getWeek(const std::tm& time) {
    return std::stoi(formatTime("%W", time)) + 1;
}

int getLastWeekOfLastYear() {
    // Day 0 of January is the last of December; mktime works out its place in the week and in the year.
    std::tm newYearsEve = {};
    newYearsEve.tm_year = localTime().tm_year;
    newYearsEve.tm_hour = 12;
    std::mktime(&newYearsEve);
    return getWeek(newYearsEve);
}

}  // namespace plumeo
