#pragma once
// "Set Scale Defaults": the defaults of the chart background, scales, grid
// and texts (this edition's options pages), and of the logo, drawn lines,
// trend lines, buy/sell and trigger lines (reached by their codes), edited
// in the dialog's own copy of the chart defaults. The caller sets the
// caption, calls SelectItem, sets DefaultsCopy, runs exec() and, on mrOk,
// takes DefaultsCopy back.
#include <QCheckBox>
#include <QComboBox>

#include "base/ui/OkCancelDialog.h"
#include "chartui/AskDefaultScale.h"
#include "chartui/ui/DefaultsControls.h"

class QFrame;
class QLabel;
class QStackedWidget;

namespace tw {

class TColorComboBox;
class TNumberEdit;

class TAskDefaultScaleDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TAskDefaultScaleDlg(QWidget* owner);

  TAskDefaultScale Model;
  TOptChartDefaults& DefaultsCopy = Model.DefaultsCopy;
  void SelectItem(const std::string& code) { Model.SelectItem(code); }

  TColorComboBox* BackColorBox() const { return backColour_; }
  TNumberEdit* BackPercentEdit() const { return backPercent_; }
  QFrame* Preview() const { return preview_; }
  QFrame* LogoPreview() const { return logoPreview_; }
  QLabel* LogoSample() const { return logoSample_; }
  QComboBox* ScalePosBox() const { return scalePos_; }
  QComboBox* DateStyleBox() const { return dateStyle_; }
  QComboBox* GridTypeBox() const { return gridType_; }
  QCheckBox* GridAlwaysBox() const { return gridAlways_; }
  QComboBox* TextBackBox() const { return textBack_; }
  QCheckBox* TextSameColorBox() const { return textSame_; }
  // The page shown: the page's number less one (0 background, 1 scales
  // ...); -1 none.
  int ShownPage() const { return static_cast<int>(Model.Page()) - 1; }

 protected:
  void showEvent(QShowEvent* event) override;
  void OkClicked() override;

 private:
  QWidget* BackPage();
  QWidget* ScalesPage();
  QWidget* GridPage();
  QWidget* TextPage();
  QWidget* LogoPage();
  QWidget* LinePage();
  QWidget* TrendPage();
  QWidget* BuySellPage();
  QWidget* TriggerPage();
  // A panel in the background as the chart draws it, with the logo's
  // sample on it when the logo is shown and a sample text is given.
  QFrame* PreviewPanel(QLabel* sample);

  TDefaultsControls controls_{Model.DefaultsCopy};
  QStackedWidget* pages_;
  TColorComboBox* backColour_;
  TNumberEdit* backPercent_;
  QFrame* preview_;
  QFrame* logoPreview_;
  QLabel* logoSample_;
  QComboBox* scalePos_;
  QComboBox* dateStyle_;
  QComboBox* gridType_;
  QCheckBox* gridAlways_;
  QComboBox* textBack_;
  QCheckBox* textSame_;
  bool loading_ = false;
};

}  // namespace tw
