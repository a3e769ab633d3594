#pragma once
// The rules of the Deletions page: the dates before which dividends of the
// Portfolio and entries of the Bank file may be deleted, each for every
// file of its kind or for the loaded file only.
#include <string>

#include "shell/OperOptionsHost.h"

namespace tw {

class TOptionsDeleRules {
 public:
  enum TWhich { Dividends, BankEntries };

  explicit TOptionsDeleRules(TOperOptionsHost& host) : host_(host) {}

  // The edit applies to every file, or to a loaded file of its kind.
  static bool Enabled(TWhich which);
  // Before filling: a date for the loaded file only is the file's own.
  void Fill();
  // What the edit shows: the date when enabled, else nothing.
  static std::string Shown(TWhich which);
  // The edit was left with a date.
  void LeaveDate(TWhich which, const std::string& date);
  // The apply-to-all box was clicked; returns what the edit shows now.
  std::string SetSame(TWhich which, bool same);

 private:
  void Changed(TWhich which);

  TOperOptionsHost& host_;
};

}  // namespace tw
