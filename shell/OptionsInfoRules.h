#pragma once
// The rules of the File Info page: the lock boxes of the loaded Portfolio,
// Companies and Bank files, and the Companies file that keeps the
// Portfolio's total value (held in the host until OK).
#include <string>
#include <vector>

#include "shell/OperOptionsHost.h"

namespace tw {

class TOptionsInfoRules {
 public:
  explicit TOptionsInfoRules(TOperOptionsHost& host) : host_(host) {}

  // "  name.ext" of the loaded file, "  -" when the kind has none.
  static std::string LockCaption(int kind);
  // Only a loaded file can be locked.
  static bool LockEnabled(int kind);
  // The lock takes effect at once on the file panel.
  void SetLocked(int kind, bool locked);

  // Fills the host's total-value text from the loaded Portfolio.
  void FillTotalFile();
  // "-" and the Companies files of the Companies folder, named as the
  // Portfolio keeps its total file (Windows-1252); a file whose name it
  // cannot spell is left out.
  static std::vector<std::string> TotalFiles();
  // The item showing the host's text ("-" when none matches).
  int TotalIndex(const std::vector<std::string>& files) const;
  // A file chosen from the list; returns the text the list shows after
  // (a full file is refused with "File Full" and "-" comes back).
  std::string ChooseTotalFile(const std::string& text);

 private:
  TOperOptionsHost& host_;
};

}  // namespace tw
