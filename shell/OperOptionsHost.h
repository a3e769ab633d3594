#pragma once
// The model of the "Options: Operation" dialog: the change flags its pages
// raise, the total-value file text of the File Info page, and what OK,
// Cancel and the title-bar close do with them. Pages write straight into
// the option records; the snapshot taken when the dialog is shown is what
// Cancel puts back, so that nothing outside the dialog's own records (the
// recent lists, the window's place, other categories) is touched and no
// settings file is read again.
#include <array>
#include <string>

#include "base/Globals.h"
#include "settings/OptOperation.h"
#include "shell/OptionsHost.h"

namespace tw {

struct TOperFlags {
  bool Settings = false;    // an Open/Save or Miscell setting
  bool Folders = false;     // a data folder
  bool NamesIndex = false;  // the Companies folder or the Companies file's lock
  bool PortData = false;    // the Portfolio's lock, total file or dividend deletion date
  bool CompData = false;    // the Companies file's lock
  bool BankData = false;    // the Bank file's lock or bank deletion date

  bool Any() const { return Settings || Folders || NamesIndex || PortData || CompData || BankData; }
  // The changes worth the question when the dialog is closed by its title bar.
  bool AskOnClose() const { return Settings || PortData || CompData || BankData; }
  bool operator==(const TOperFlags&) const = default;
};

// The records the Operation pages can change.
struct TOperSnapshot {
  TOptDataPaths Paths;
  TOptMiscOper Misc;
  TOptDelDates Dates;
  std::array<bool, 3> Locked{};  // Portfolio, Companies, Bank

  static TOperSnapshot Take();
  bool operator==(const TOperSnapshot&) const = default;
};

class TOperOptionsHost : public TOptionsHostOf<TOperFlags, TOperSnapshot> {
 public:
  using TOptionsHostOf::TOptionsHostOf;

  void Shown() override;

  // The total-value Companies file as the File Info page shows it (name
  // with extension, or "-"), and whether the page filled it this time.
  std::string TotalFile;
  bool TotalFileFilled = false;
  // The Deletions page changed the date or its apply-to-all box.
  bool DiviDateChanged = false;
  bool BankDateChanged = false;

  // OK: saves the Operation settings when anything changed and pushes the
  // changes into the loaded documents and windows.
  void Ok() override;
  // Cancel: the records as they were when the dialog was shown.
  void Cancel() override;

 private:
  bool AskOnClose() const override { return Flags.AskOnClose(); }
  void ApplyToDocuments();
  void ApplyTotalFile();
  void Refresh();
  // Each kind is marked modified once per OK.
  void MarkModified(int kind);

  std::array<bool, fkBank + 1> marked_{};
};

}  // namespace tw
