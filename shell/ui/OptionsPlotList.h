#pragma once
// The base of the Basic charts and Chart scales pages: the chart defaults
// as a list of items, each row drawn with its line samples, the "Set
// defaults" button (or a double click) that edits the selected item in
// the page's default dialog, and the Reset box, ticked exactly while the
// chart defaults are all at their built-in values.
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <optional>

#include "shell/OptionsPlotRows.h"
#include "shell/OptionsPlotRules.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

class TOptionsPlotList : public TOptionsPage {
  Q_OBJECT
 public:
  QListWidget* ItemListBox() const { return list_; }
  QCheckBox* ResetBox() const { return reset_; }
  QPushButton* SetDefaultBtn() const { return setDefault_; }

  // Edits the selected item; nothing without a selection.
  void SetDefaultBtnClick();
  // Runs a default dialog modally; tests replace it.
  std::function<int(QDialog&)> RunDialog;

 protected:
  TOptionsPlotList(TPresOptionsHost& host, const QString& title, const QString& group,
                   const std::vector<TPlotListItem>& items);
  // The page's strip colour and whether it is the scales page.
  void UseDelegate(std::function<int()> strip, bool scales);

  // The row texts of the chart defaults.
  virtual std::vector<std::string> Rows(const TOptChartDefaults& defaults) const = 0;
  // Runs the item's dialog on a copy of the chart defaults; the edited
  // copy when the user pressed OK.
  virtual std::optional<TOptChartDefaults> EditItem(const TPlotListItem& item, int instance) = 0;

  void Fill() override;
  void showEvent(QShowEvent* event) override;

 private:
  TOptionsPlotRules rules_;
  const std::vector<TPlotListItem>& items_;
  QListWidget* list_;
  QPushButton* setDefault_;
  QCheckBox* reset_;
};

}  // namespace tw
