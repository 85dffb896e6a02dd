#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// The system's one clock. Its millisecond count since start is "now" for
// every timeout, animation, block end and heartbeat; it runs on the
// platform's monotonic clock, so changing the time of day moves no timer.
// The calendar operations read the platform's calendar.
class TimeManager {
 public:
  // The local calendar as SetTime last stored it; month 1 to 12, day of
  // year from 0.
  struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfYear = 0;
  };

  static TimeManager* singleton();

  // Starts the millisecond count at 0 and stores the calendar.
  bool Init();
  // Milliseconds since Init, also stored as the current tick. Differences
  // are taken as unsigned 32-bit differences; the count wraps after about
  // 49.7 days.
  unsigned CurrentTime();
  // CurrentTime, then the current tick less the origin.
  unsigned RunTick();
  void SetTime();
  // Epoch seconds; refreshes the stored calendar.
  std::time_t GetANSITime();
  // The local date and time as the decimal number YYMMDDhhmm.
  unsigned Time2DWORD();
  // (year - 2000) * 1000 + day of the year from 0, of the local date now.
  int GetDayTime();
  // Appends "%d:%.2d:%.2d:%.2d", "%.2d:%.2d:%.2d" or "%.2d:%.2d" by the
  // largest unit present.
  static void LongTimeToStr(int seconds, std::string& out);

  const LocalTime& localTime() const { return local_; }
  unsigned currentTick() const { return tick_; }

 private:
  std::uint64_t startMs_ = 0;
  unsigned origin_ = 0;
  unsigned tick_ = 0;
  std::time_t stored_ = 0;
  LocalTime local_;
};
