#pragma once
// TDateEdit: entry of a date as the seven-character date text (05Apr13),
// normalised from many typed forms (5/4/13, 5-apr-2013, 05APR2013) and kept
// within its century window and limits.
#include <string>

#include "controls/DateEditState.h"
#include "controls/ui/WinVerEdit.h"

namespace tw {

class TDateEdit : public TWinVerEdit {
  Q_OBJECT

 public:
  explicit TDateEdit(QWidget* parent = nullptr);

  const std::string& DateNow() const { return state_.DateNow(); }
  // From code; an empty text clears. A text that does not read keeps the
  // date and beeps when AllowBell.
  void SetDateNow(const std::string& date);
  const std::string& LoDate() const { return state_.LoDate(); }
  void SetLoDate(const std::string& date) { state_.SetLoDate(date); }
  const std::string& HiDate() const { return state_.HiDate(); }
  void SetHiDate(const std::string& date) { state_.SetHiDate(date); }
  int BaseYear() const { return state_.BaseYear(); }
  void SetBaseYear(int year) { state_.SetBaseYear(year); }
  int LeadSpaces() const { return state_.LeadSpaces(); }
  void SetLeadSpaces(int count);
  bool AllowBell() const { return state_.AllowBell; }
  void SetAllowBell(bool value) { state_.AllowBell = value; }
  // Result of the last reading of the entry.
  bool Valid() const { return state_.Valid; }

  QSize sizeHint() const override;

 protected:
  bool CommitEntry(const std::string& text) override { return state_.Commit(text); }
  std::string DisplayText() const override { return state_.DisplayText(); }

 private:
  TDateEditState state_;
};

}  // namespace tw
