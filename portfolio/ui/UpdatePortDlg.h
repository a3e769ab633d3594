#pragma once
// "Update portfolio": the source of the prices that "Update these prices"
// copies (the Companies files, or one of the data sources' download lists)
// and, for the Companies files, the date to use.
#include <optional>
#include <string>

#include "base/ui/OkCancelDialog.h"
#include "portfolio/UpdateThesePrices.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace tw {

class TUpdatePortDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  // offered: the source shown first (0 the Companies files); one out of
  // range shows the Companies files.
  explicit TUpdatePortDlg(int offered, QWidget* parent = nullptr);

  // The date offered for "Earlier date": the index's latest date.
  void SetDate(const std::string& dateText);
  TUpdatePortChoice Choice() const { return choice_; }

  QComboBox* SourceList() const { return source_; }
  QGroupBox* DateGroup() const { return dateGroup_; }
  QRadioButton* LatestButton() const { return latest_; }
  QRadioButton* EarlierButton() const { return earlier_; }
  QLineEdit* DateBox() const { return date_; }

 protected:
  void OkClicked() override;

 private:
  void SourceChanged();

  QComboBox* source_;
  QGroupBox* dateGroup_;
  QRadioButton* latest_;
  QRadioButton* earlier_;
  QLineEdit* date_;
  TUpdatePortChoice choice_;
};

// Shows the dialog over owner with the offered source and the preset
// date; the choice on OK.
std::optional<TUpdatePortChoice> RunUpdatePortDlg(QWidget* owner, int offered,
                                                  const std::string& presetDate);

}  // namespace tw
