#pragma once
// What the batch price updater asks of the open prices window while it
// fills the loaded Companies file through it.
#include <string>

namespace tw {

class TCompPricesUpdaterPort {
 public:
  virtual ~TCompPricesUpdaterPort() = default;
  virtual void ShowContents() = 0;
  virtual void ReloadFromFile() = 0;
  // The header of the new-date column, as the last visible column.
  virtual void GoToNewestDates() = 0;
  // The current header's text taken as a date.
  virtual void EnterHeaderDate(const std::string& text) = 0;
  // Scrolls the name row into view and selects it.
  virtual void ShowNameRow(int row) = 0;
  virtual void RefillCells() = 0;
  virtual void RenewCommands() = 0;
  virtual bool Interactive() const = 0;
  virtual void SetInteractive(bool on) = 0;
};

}  // namespace tw
