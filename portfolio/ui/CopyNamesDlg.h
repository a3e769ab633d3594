#pragma once
// The copy-from-file dialog: a file of the copy kind's folder (or one
// browsed to), then one of its names or "&All entries"; OK copies into the
// open file of the kind. The rules are TCopyNamesModel's.
#include "base/ui/OkCancelDialog.h"
#include "portfolio/CopyNamesModel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tw {

class TEntryWindow;

class TCopyNamesDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  TCopyNamesDlg(int kind, QWidget* parent = nullptr);

  TCopyNamesModel& Model() { return model_; }

  QLabel* PathLabel() const { return path_; }
  QComboBox* FileBox() const { return files_; }
  QPushButton* BrowseBtn() const { return browse_; }
  QGroupBox* SelectBox() const { return nameGroup_; }
  QComboBox* NameBox() const { return names_; }
  QCheckBox* AllEntriesBox() const { return all_; }
  QCheckBox* CopyTransBox() const { return copyTransactions_; }
  QCheckBox* CopyDivisBox() const { return copyDividends_; }
  QPushButton* HistoryBtn() const { return history_; }

 protected:
  void OkClicked() override;
  void showEvent(QShowEvent* event) override;

 private:
  void FillFiles();
  void FillNames();
  void UpdateStates();
  void Focus(TCopyField field);
  void FileChanged(int index);
  void NameChanged(int index);
  void Browse();

  TCopyNamesModel model_;
  QLabel* path_;
  QComboBox* files_;
  QPushButton* browse_;
  QGroupBox* nameGroup_;
  QComboBox* names_;
  QCheckBox* all_;
  QCheckBox* copyTransactions_;
  QCheckBox* copyDividends_;
  QPushButton* history_;
  bool filling_ = false;
};

// The dialog over owner for one use; true when it closed with OK. prices
// is where kind 6 copies; history, when given, tells whether the dialog
// closed through "&History...".
bool RunCopyNamesDlg(QWidget* owner, int kind, TCopyPricesTarget* prices = nullptr,
                     bool* history = nullptr);

// Copy in an entry window: the dialog of the kind over owner; on OK the
// grid reloads in full and the window's file counts as modified.
void OfferCopyFromFile(TEntryWindow& window, int kind, QWidget* owner);

}  // namespace tw
