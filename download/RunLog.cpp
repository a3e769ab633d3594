/*
 * Collects the lines of a run, passes each on as it arrives and writes them out as one text; a
 * separate function makes the date line.
 */
#include "download/RunLog.h"

#include <chrono>

#include "base/Clock.h"
#include "base/DateSerial.h"
#include "base/SafeFile.h"
#include "download/ShownText.h"

namespace tw {

void TRunLog::Add(std::string_view line) {
  lines_.push_back(ShownText(line, std::string_view::npos));
  // The line is stored first, so the handler gets the text as kept and finds it already in
  // Lines().
  if (OnLine) OnLine(lines_.back());
}

TStatus TRunLog::WriteTo(const std::filesystem::path& file) const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\r\n";
  return WriteFileSafely(file, text);
}

std::string LogDateLine() {
  using namespace std::chrono;
  // Read once, so that the date and the time come from the same moment, even around midnight.
  const LocalTime now = Now();
  const local_days day = floor<days>(now);
  const year_month_day date(day);
  const hh_mm_ss time(now - day);
  return "Date: " + ZeroPad(static_cast<int>(static_cast<unsigned>(date.day())), 2) + "/" +
         ZeroPad(static_cast<int>(static_cast<unsigned>(date.month())), 2) + "/" +
         ZeroPad(static_cast<int>(date.year()), 4) +
         "  Time: " + ZeroPad(static_cast<int>(time.hours().count()), 2) + ":" +
         ZeroPad(static_cast<int>(time.minutes().count()), 2) + ":" +
         ZeroPad(static_cast<int>(time.seconds().count()), 2);
}

}  // namespace tw
