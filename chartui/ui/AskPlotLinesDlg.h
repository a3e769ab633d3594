#pragma once
// "Draw Lines and Text": the texts and the grid of the active chart in
// this edition's list, and pages for the other drawn items that no row
// leads to. The chart window fills Model's copies and OnApply, calls
// SelectItem and sets Model.SpecExpanded, runs exec() and, on mrOk,
// applies Model's copies as OnApply would.
#include <array>

#include "chartui/AskPlotLines.h"
#include "chartui/ui/PlotListDlg.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tw {

class TColorComboBox;
class TDateEdit;
class TLineChoice;
class TNumberEdit;

class TAskPlotLinesDlg : public TPlotListDlg {
  Q_OBJECT
 public:
  explicit TAskPlotLinesDlg(QWidget* owner);

  TAskPlotLines Model;
  void SelectItem(const std::string& code) { Model.SelectItem(code); }
  void ShowPage(const std::string& code) {
    Model.ShowPage(code);
    Changed();
  }

  // The controls of a numbered kind's page.
  struct TItemControls {
    TNumberEdit* Number = nullptr;
    QCheckBox* Show = nullptr;
    TColorComboBox* Colour = nullptr;
  };
  const TItemControls& Controls(TAskPlotLines::TKind kind) const { return items_[kind]; }
  QLineEdit* TextEdit() const { return text_; }
  TNumberEdit* PriceEdit() const { return price_; }
  TDateEdit* DateEdit() const { return date_; }
  QComboBox* BackgroundBox() const { return background_; }
  TLineChoice* GridLineBtn() const { return gridLine_; }

 protected:
  int ModelPage() const override { return static_cast<int>(Model.Page()) - 1; }
  void PrepareModel() override { Model.Show(); }
  void LoadPages() override;
  void RowClicked(int row) override;

 private:
  // The number box, Show box and colour box every numbered page has.
  QGroupBox* ItemGroup(TAskPlotLines::TKind kind, const QString& caption);
  QWidget* TextPage();
  QWidget* ItemPage(TAskPlotLines::TKind kind, const QString& caption);
  QWidget* TrendPage();
  QWidget* BuySellPage();
  QWidget* TriggerPage();
  QWidget* GridPage();
  QWidget* LogoPage();
  void LoadText();
  void LoadOthers();

  std::array<TItemControls, TAskPlotLines::kKinds> items_{};
  QLineEdit* text_;
  TNumberEdit* price_;
  TDateEdit* date_;
  QComboBox* background_;
  QComboBox* trendPeriod_;
  std::array<QLineEdit*, 2> buySellText_{};
  std::array<TLineChoice*, 2> buySellLine_{};
  std::array<QLineEdit*, 2> triggerText_{};
  std::array<TLineChoice*, 2> triggerLine_{};
  std::array<QCheckBox*, 2> useOwnTrigger_{};
  TLineChoice* gridLine_;
  TColorComboBox* logoColour_;
  TNumberEdit* logoPercent_;
};

}  // namespace tw
