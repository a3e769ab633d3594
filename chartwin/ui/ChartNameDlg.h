#pragma once
// "Select Company Name": the chart-name dialog's widgets over its model
// (chartwin/ChartNameModel.h), which keeps the choice between showings.
// The source buttons choose where names come from, the file box and
// "Browse..." which file, the letter bar narrows the All Companies list,
// and typing a code (or a name, when names come second) selects the first
// row it begins. Enter in the code field chooses and closes.
#include "base/ui/OkCancelDialog.h"
#include "chartwin/ChartNameModel.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableView;

namespace tw {

class TChartNameRowsView;
class TLetterBar;

class TChartNameDlg : public TOkCancelDialog, public TChartNameView {
  Q_OBJECT
 public:
  TChartNameDlg(TChartNameModel& model, QWidget* parent);
  ~TChartNameDlg() override;

  // The screen names dialog when it opens this one: the next showing is
  // placed beside it.
  QWidget* CallerDialog = nullptr;

  bool ShowModal() override;

  TChartNameModel& Model() { return model_; }
  QRadioButton* SourceButton(int source) const;
  QComboBox* FileBox() const { return fileBox_; }
  QTableView* NameBox() const { return nameBox_; }
  QLineEdit* CodeEdit() const { return codeEdit_; }
  TLetterBar* LetterBar() const { return letters_; }
  QCheckBox* AllNamesButton() const { return allNames_; }
  QLabel* NumberPanel() const { return number_; }
  QLabel* CompFileLabel() const { return compFile_; }

 protected:
  void OkClicked() override;
  void Place() override;

 private:
  QWidget* BuildSource();
  QWidget* BuildFile();
  QWidget* BuildNames();
  void Connect();
  void ShowFiles();
  void ShowList();
  void ShowSelection();
  void ShowStatus();
  void ShowSourceState();
  void ShowTitles();
  void Focus(TNameFocus focus);
  void SourceClicked(int source);
  void FileChosen();
  void Browse();
  void RowClicked(int row);
  void TakeShownRow();
  void CodeTyped(const QString& text);
  void TitleClicked(int section);

  TChartNameModel& model_;
  QRadioButton* portBtn_ = nullptr;
  QRadioButton* compBtn_ = nullptr;
  QRadioButton* tipsBtn_ = nullptr;
  QRadioButton* fullBtn_ = nullptr;
  QComboBox* fileBox_ = nullptr;
  QLabel* pathLabel_ = nullptr;
  QCheckBox* allNames_ = nullptr;
  QTableView* nameBox_ = nullptr;
  TChartNameRowsView* rows_ = nullptr;
  QLineEdit* codeEdit_ = nullptr;
  TLetterBar* letters_ = nullptr;
  QLabel* number_ = nullptr;
  QLabel* compFile_ = nullptr;
  QAbstractButton* historyBtn_ = nullptr;
  bool filling_ = false;
};

}  // namespace tw
