#pragma once
// The program's clock and the date texts taken from it. The platform
// date-time is the local wall-clock time, held as std::chrono::local_seconds.
// Tests replace the clock with SetClock so that nothing depends on the day
// the tests run.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace tw {

using LocalTime = std::chrono::local_seconds;

// The current local time, from the installed clock.
LocalTime Now();
// Installs a clock; an empty function restores the system's.
void SetClock(std::function<LocalTime()> clock);

// A local time from its calendar fields (no range checks).
LocalTime MakeLocalTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// Date text of the local time's date; empty when the year lies outside the
// two-digit window (1950..2049), where no date text could name it.
std::string DateTimeToDateText(LocalTime time);

std::string TodayText();
std::string YesterdayText();
// The current year in four digits ("2013").
std::string CurrentYearText();

// Date text of the file's modification date; empty when the file does not
// exist or its time cannot be read.
std::string FileDateText(const std::filesystem::path& path);

// The local time of a time the system keeps of a file (ns since 1970).
LocalTime LocalTimeOfFile(std::int64_t ns);

// Waits until that many seconds have passed, without processing messages.
void WaitSeconds(double seconds);

}  // namespace tw
