#pragma once
// The record of a connection or download run: the lines its dialog's event
// list shows, kept for the log file ("connect.log", "download.log") that
// the run writes through the safe writer when it ends. No password ever
// reaches it: the runs put none in, and no address with its user part.
// A control character in a line is written as "\xHH", so that text from a
// server can neither start a line of its own nor drive a terminal.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Status.h"

namespace tw {

class TRunLog {
 public:
  // Called with every line as it is added.
  std::function<void(const std::string&)> OnLine;

  void Add(std::string_view line);
  void AddBlank() { Add({}); }
  const std::vector<std::string>& Lines() const { return lines_; }

  // The lines as a text file with CR LF line ends, replacing the file.
  TStatus WriteTo(const std::filesystem::path& file) const;

 private:
  std::vector<std::string> lines_;
};

// The date and time of a log's first line: "Date: 19/03/2013  Time:
// 19:00:05" from the program's clock.
std::string LogDateLine();

}  // namespace tw
