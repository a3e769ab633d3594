/*
 * Declares the page that edits margins, column widths and header options. Each control made by
 * Margin or Box leaves a function in fillers_, which Fill runs to show its record field.
 */
#pragma once
// The Report layout page of the Presentation options.
#include <QComboBox>

#include "controls/ui/NumberEdit.h"
#include "shell/OptionsMarginsRules.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

class TOptionsMargins : public TOptionsPage {
  Q_OBJECT
 public:
  explicit TOptionsMargins(TPresOptionsHost& host);

  QComboBox* ValueBox() const { return valueBox_; }
  // Index 0 is left, 1 right, 2 top and 3 bottom, the order in which the constructor makes them; i
  // must lie in that range.
  TNumberEdit* MarginEdit(int i) const { return margins_[i]; }

 protected:
  void Fill() override;

 private:
  TNumberEdit* Margin(QLayout* layout, const QString& label, const QString& hint, double& field);
  QCheckBox* Box(QLayout* layout, const QString& caption, bool& field);

  TOptionsMarginsRules rules_;
  std::vector<TNumberEdit*> margins_;
  QComboBox* valueBox_;
  TNumberEdit* charEdit_;
  std::vector<std::function<void()>> fillers_;
};

}  // namespace tw
