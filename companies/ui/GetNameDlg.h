#pragma once
// "Select Name": picks a security's name and code from the names of all
// Companies files or a data source's download list (companies/
// GetNameModel.h holds what it shows and does). One instance made at
// start-up serves the Security and Transaction dialogs and keeps its order
// between uses; other callers make their own.
#include <QStringList>

#include "base/ui/OkCancelDialog.h"
#include "companies/GetNameModel.h"
#include "portfolio/NamePicker.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QHeaderView;
class QLabel;
class QLineEdit;
class QListView;

namespace tw {

class TPickListModel;

class TGetNameDlg : public TOkCancelDialog, public TNamePicker {
  Q_OBJECT
 public:
  // A data source's names are shown through lists, the program's list.
  TGetNameDlg(QWidget* owner, TSelectedList& lists);
  ~TGetNameDlg() override;

  // Sets the source, name and code, shows the dialog modally and on OK
  // gives back the picked name, code and source.
  bool PickName(int& source, std::string& name, std::string& code) override;
  // The showing without the modal loop (PickName runs it).
  void Prepare(int source, const std::string& name, const std::string& code);

  TGetNameModel& Model() { return model_; }
  QListView* List() const { return list_; }
  QLineEdit* CodeEdit() const { return codeEdit_; }
  QComboBox* SourceBox() const { return sourceBox_; }
  QAbstractButton* LetterButton(const QString& text) const;
  QHeaderView* Heading() const { return heading_; }
  QLabel* PositionPanel() const { return position_; }
  QLabel* FilePanel() const { return file_; }

 protected:
  void OkClicked() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildSourceGroup();
  QWidget* BuildNameGroup();
  QWidget* BuildLetterBar();
  QWidget* BuildCodeGroup();
  void SetHeadings();
  // The list shows the model afresh, with its selection, and takes focus.
  void Refill();
  void ShowSelection();
  void UpdatePanels();
  void TakeFromList();
  // Enter in the list or the code: a name found is taken and OK has the
  // focus.
  void TakeSelectionToOk();

  TGetNameModel model_;
  TPickListModel* items_;
  QComboBox* sourceBox_;
  QButtonGroup* letters_;
  QHeaderView* heading_;
  QListView* list_;
  QLabel* position_;
  QLabel* file_;
  QLineEdit* codeEdit_;
};

}  // namespace tw
