#pragma once
// The progress display of a download list's long command, for the
// command's lifetime: the other windows take no input and the floating
// progress dialog shows the command's title, the file being read and the
// item reached; both come back when it ends. A list run with nobody
// watching shows nothing.
#include <chrono>
#include <string>

#include "download/EnterMasterView.h"

namespace tw {

class TListProgress {
 public:
  TListProgress(TEnterMasterView& view, const std::string& caption, bool shown = true);
  ~TListProgress();
  TListProgress(const TListProgress&) = delete;
  TListProgress& operator=(const TListProgress&) = delete;

  // "i of n" and the file's name (its first 20 characters).
  void File(int i, int n, const std::string& name);
  void FileText(const std::string& count, const std::string& name);
  // "i of n" of the items.
  void Item(int i, int n);
  void ItemText(const std::string& text);
  // Whether a step of the command is to be shown: the first, then one
  // every tenth of a second at most, so that drawing the steps of a quick
  // command never costs more than the command.
  bool Due();

 private:
  static constexpr std::chrono::milliseconds kInterval{100};

  TEnterMasterView& view_;
  bool shown_;
  std::chrono::steady_clock::time_point lastShown_{};
  bool anyShown_ = false;
};

}  // namespace tw
