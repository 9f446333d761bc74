#pragma once

#include <ctime>
#include <string>

namespace plumeo {

/// The wall clock in the player's time zone.
std::tm localTime();
/// As `strftime` writes it.
std::string formatTime(const char* format, const std::tm& time = localTime());

/// The week of the year, from 1 to 54. Weeks start on Monday, and the days before the first Monday are week 1.
int getWeek(const std::tm& time = localTime());
/// The number that the week of last New Year's Eve had. That week is also this year's week 1.
int getLastWeekOfLastYear();

}  // namespace plumeo
