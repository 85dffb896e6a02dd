/*
 * Counts milliseconds on the monotonic clock and keeps a broken-down copy of the local calendar.
 * The first call of singleton() makes the object and runs Init, which fixes the start of the
 * count; running Init again restarts it. GetANSITime and Time2DWORD refresh the stored calendar
 * through SetTime before they answer, while GetDayTime reads the clock directly and leaves the
 * stored fields as they were.
 */
#include "ClientCore/time/TimeManager.h"

#include <cstdio>

#include "Platform/core/Clock.h"

namespace {

constexpr int kBaseYear = 2000;
constexpr int kTmBaseYear = 1900;
constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

}  // namespace

TimeManager* TimeManager::singleton() {
  static TimeManager* clock = [] {
    auto* made = new TimeManager();
    made->Init();
    return made;
  }();
  return clock;
}

bool TimeManager::Init() {
  origin_ = 0;
  tick_ = 0;
  startMs_ = platform::Clock::current().monotonicMs();
  SetTime();
  return true;
}

unsigned TimeManager::CurrentTime() {
  std::uint64_t now = platform::Clock::current().monotonicMs();
  tick_ = static_cast<unsigned>(now - startMs_);
  return tick_;
}

unsigned TimeManager::RunTick() {
  CurrentTime();
  return tick_ - origin_;
}

void TimeManager::SetTime() {
  const platform::Clock& clock = platform::Clock::current();
  stored_ = static_cast<std::time_t>(clock.epochSeconds());
  std::tm calendar = clock.localTime();
  local_.year = calendar.tm_year + kTmBaseYear;
  local_.month = calendar.tm_mon + 1;
  local_.day = calendar.tm_mday;
  local_.hour = calendar.tm_hour;
  local_.minute = calendar.tm_min;
  local_.second = calendar.tm_sec;
  local_.dayOfYear = calendar.tm_yday;
}

std::time_t TimeManager::GetANSITime() {
  SetTime();
  return stored_;
}

unsigned TimeManager::Time2DWORD() {
  SetTime();
  // Each step moves the value two decimal digits up: year 2024, month 3, day 5 grows as 24, 2403,
  // 240305. Ten digits fit 32 unsigned bits through year 2042.
  unsigned value = static_cast<unsigned>(local_.year - kBaseYear);
  value = value * 100 + static_cast<unsigned>(local_.month);
  value = value * 100 + static_cast<unsigned>(local_.day);
  value = value * 100 + static_cast<unsigned>(local_.hour);
  return value * 100 + static_cast<unsigned>(local_.minute);
}

int TimeManager::GetDayTime() {
  std::tm calendar = platform::Clock::current().localTime();
  // Day numbers reach 365 in a leap year, so the factor 1000 keeps them apart from the year: the
  // last day of 2024 gives 24365.
  return (calendar.tm_year + kTmBaseYear - kBaseYear) * 1000 + calendar.tm_yday;
}

void TimeManager::LongTimeToStr(int seconds, std::string& out) {
  // 3725 seconds split into 0 days, 1 hour, 2 minutes and 5 seconds and read 01:02:05; 90061
  // seconds read 1:01:01:01.
  int days = seconds / kSecondsPerDay;
  int hours = seconds / kSecondsPerHour % 24;
  int minutes = seconds / kSecondsPerMinute % 60;
  int rest = seconds % 60;
  char text[48];
  if (days > 0) {
    std::snprintf(text, sizeof text, "%d:%.2d:%.2d:%.2d", days, hours, minutes, rest);
  } else if (hours > 0) {
    std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", hours, minutes, rest);
  } else {
    std::snprintf(text, sizeof text, "%.2d:%.2d", minutes, rest);
  }
  out += text;
}
