#pragma once
// TTimeEdit: entry of a time of day as HH:MM ("9" is 09:00, "1745" 17:45).
// Midnight and an empty time show as a dash.
#include <string>

#include "controls/TimeEditState.h"
#include "controls/ui/WinVerEdit.h"

namespace tw {

class TTimeEdit : public TWinVerEdit {
  Q_OBJECT

 public:
  explicit TTimeEdit(QWidget* parent = nullptr);

  const std::string& TimeNow() const { return state_.TimeNow(); }
  void SetTimeNow(const std::string& time);
  int LeadSpaces() const { return state_.LeadSpaces(); }
  void SetLeadSpaces(int count);
  bool AllowBell() const { return state_.AllowBell; }
  void SetAllowBell(bool value) { state_.AllowBell = value; }
  bool Valid() const { return state_.Valid; }

  QSize sizeHint() const override;

 protected:
  bool CommitEntry(const std::string& text) override { return state_.Commit(text); }
  std::string DisplayText() const override { return state_.DisplayText(); }
  bool AcceptsKey(char key) const override { return AcceptsTimeKey(key); }

 private:
  TTimeEditState state_;
};

}  // namespace tw
