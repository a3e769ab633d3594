#pragma once
// "Set Scale Defaults": the defaults of the chart background, scales, grid
// and texts, edited in the dialog's own copy of the chart defaults. The
// caller sets the caption, calls SelectItem, sets DefaultsCopy, runs
// exec() and, on mrOk, takes DefaultsCopy back.
#include <QCheckBox>
#include <QComboBox>

#include "base/ui/OkCancelDialog.h"
#include "chartui/AskDefaultScale.h"

class QFrame;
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
  QComboBox* ScalePosBox() const { return scalePos_; }
  QComboBox* DateStyleBox() const { return dateStyle_; }
  QComboBox* GridTypeBox() const { return gridType_; }
  QCheckBox* GridAlwaysBox() const { return gridAlways_; }
  QComboBox* TextBackBox() const { return textBack_; }
  QCheckBox* TextSameColorBox() const { return textSame_; }
  // The page shown: 0 background, 1 scales, 2 grid, 3 text, -1 none.
  int ShownPage() const { return static_cast<int>(Model.Page()) - 1; }

 protected:
  void showEvent(QShowEvent* event) override;
  void OkClicked() override;

 private:
  QWidget* BackPage();
  QWidget* ScalesPage();
  QWidget* GridPage();
  QWidget* TextPage();
  TColorComboBox* ColourBox(const char* name, int TOptChartDefaults::*field);
  QComboBox* List(const char* name, const QStringList& items, std::function<void(int)> store);
  QCheckBox* Box(const char* name, const QString& caption, bool TOptChartDefaults::*field);
  void Load();

  QStackedWidget* pages_;
  TColorComboBox* backColour_;
  TNumberEdit* backPercent_;
  QFrame* preview_;
  QComboBox* scalePos_;
  QComboBox* dateStyle_;
  QComboBox* gridType_;
  QCheckBox* gridAlways_;
  QComboBox* textBack_;
  QCheckBox* textSame_;
  std::vector<std::function<void()>> loaders_;
  bool loading_ = false;
};

}  // namespace tw
