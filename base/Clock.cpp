/*
 * Supplies local wall-clock time and turns it into short date texts. Now() asks the installed
 * clock, or the system when there is none, and the texts for today, yesterday and the current year
 * all go through it. File times bypass the installed clock and are converted by SystemLocalTime.
 */
#include "base/Clock.h"

#include <ctime>
#include <thread>

#include "base/DateSerial.h"

namespace tw {
namespace {

LocalTime SystemLocalTime(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  localtime_r(&t, &tm);
  // std::tm counts years from 1900 and months from 0, so tm_year 113 with tm_mon 0 is January
  // 2013.
  return MakeLocalTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                       tm.tm_sec);
}

// A static inside the function is built on first use, so the clock can be set or read even while
// other globals are being initialised.
std::function<LocalTime()>& InstalledClock() {
  static std::function<LocalTime()> clock;
  return clock;
}

std::chrono::year_month_day DateOf(LocalTime time) {
  // floor goes to the earlier midnight for times before 1970 too. One second before 1970 gives 31
  // December 1969, where truncation would give 1 January.
  return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time));
}

}  // namespace

LocalTime Now() {
  const auto& clock = InstalledClock();
  return clock ? clock() : SystemLocalTime(std::chrono::system_clock::now());
}

void SetClock(std::function<LocalTime()> clock) { InstalledClock() = std::move(clock); }

LocalTime MakeLocalTime(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  // A day past the month's end runs on into the next month: 30 February 2013 becomes 2 March.
  const local_days date{std::chrono::year(year) / month / day};
  return date + hours(hour) + minutes(minute) + seconds(second);
}

std::string DateTimeToDateText(LocalTime time) {
  const auto date = DateOf(time);
  const int year = static_cast<int>(date.year());
  // Within these hundred years each two-digit ending names one year: 50 is 1950 and 49 is 2049.
  if (year < 1950 || year > 2049) return {};
  return TwoDigits(static_cast<int>(static_cast<unsigned>(date.day()))) +
         std::string(MonthAbbreviation(static_cast<int>(static_cast<unsigned>(date.month())))) +
         TwoDigits(year % 100);
}

std::string TodayText() { return DateTimeToDateText(Now()); }

std::string YesterdayText() { return DateTimeToDateText(Now() - std::chrono::days(1)); }

std::string CurrentYearText() { return std::to_string(static_cast<int>(DateOf(Now()).year())); }

std::string FileDateText(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code form reports a missing file through error instead of throwing.
  const auto written = std::filesystem::last_write_time(path, error);
  if (error) return {};
  return DateTimeToDateText(
      SystemLocalTime(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
          std::chrono::file_clock::to_sys(written))));
}

LocalTime LocalTimeOfFile(std::int64_t ns) {
  return SystemLocalTime(std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::nanoseconds(ns))));
}

void WaitSeconds(double seconds) {
  // Zero and negative waits return at once.
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace tw
