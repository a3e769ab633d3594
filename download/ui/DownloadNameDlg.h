#pragma once
// The download name dialog: the file and, for the entry commands, the
// entry the download-list window asks for, in the six modes of
// TDownloadNameModel. It draws the model's view after every change and
// hands every choice and typed value to the model. It grows as a chosen
// file shows its parts, and stays inside the screen as it does.
#include <array>

#include "base/ui/PlacedDialog.h"
#include "download/DownloadNameModel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tw {

class TNumberEdit;

class TDownloadNameDlg : public TPlacedDialog {
  Q_OBJECT
 public:
  // The model is prepared (TDownloadNameModel::Prepare) and outlives the
  // dialog.
  TDownloadNameDlg(TDownloadNameModel& model, QWidget* owner);

  // The controller's entry: the prepared model's dialog modal over the
  // owner; true after OK, with the results in the model. The model lets
  // its lists go when the dialog closes.
  static bool ShowModal(TDownloadNameModel& model, QWidget* owner);

  QComboBox* FileBox() const { return file_; }
  QComboBox* CodeBox() const { return code_; }
  QLineEdit* NameBox() const { return name_; }
  QCheckBox* AllFilesBox() const { return allFiles_; }
  QCheckBox* AllNamesBox() const { return allNames_; }
  QRadioButton* DateButton(bool next) const { return dates_[next]; }
  QRadioButton* KindButton(int kind) const { return kinds_[kind - nkPortfolio]; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  TNumberEdit* PriceBox(TNamePrice price) const { return prices_[price]; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QGroupBox* BuildSelect();
  QGroupBox* BuildNameType();
  QGroupBox* BuildKinds();
  QGroupBox* BuildDetails();
  void BuildButtons();
  void BindKeys();
  void OkClicked();
  // Runs the change, then draws the model again.
  void Apply(const std::function<void()>& change);
  void Draw();
  void DrawSelect();
  void DrawDetails();
  void FocusView();

  TDownloadNameModel& model_;
  QGroupBox* select_;
  QLabel* path_;
  QLabel* fileLabel_;
  QComboBox* file_;
  QCheckBox* allFiles_;
  QCheckBox* allNames_;
  QPushButton* browse_;
  QPushButton* view_;
  std::array<QRadioButton*, 2> dates_{};
  QGroupBox* nameType_;
  std::array<QRadioButton*, 2> layouts_{};  // code/price, code/name
  QGroupBox* kindsGroup_;
  std::array<QRadioButton*, 3> kinds_{};
  std::array<QLabel*, 3> kindLabels_{};
  QGroupBox* details_;
  QLabel* codeLabel_;
  QComboBox* code_;
  QLineEdit* codeEdit_;
  QLineEdit* name_;
  std::array<TNumberEdit*, kNamePrices> prices_{};
  std::array<QLabel*, kNamePrices> priceLabels_{};
  QGroupBox* findGroup_;
  QLineEdit* find_;
  QPushButton* ok_;
  QPushButton* cancel_;
  int helpContext_ = 0;
  bool drawing_ = false;
};

}  // namespace tw
