#pragma once
// The program's own Open File dialog: the files of one kind in a folder,
// each with its description read from the file while the program has
// nothing else to do. The user picks a row, types a name (a drop-down of
// matching names follows) or a mask, changes the filter, browses any
// folder, sends a file to the trash with Delete, or (for Companies files)
// finds the file holding a name of the download list.
//
// The caller sets the fields, runs exec() and on mrOk reads FileName: the
// folder and the file's name as the folder spells it. Cancel leaves
// FileName empty.
#include <optional>
#include <string>

#include "base/Wiring.h"
#include "base/ui/PlacedDialog.h"
#include "controls/OpenFileList.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace tw {

class TFileChooseList;

class TNewOpenFileDlg : public TPlacedDialog {
  Q_OBJECT
 public:
  explicit TNewOpenFileDlg(QWidget* parent = nullptr);
  ~TNewOpenFileDlg() override;

  std::string KindCaption;  // "Portfolio File"
  bool SelectMode = false;
  // Description and mask pairs separated by "|".
  std::string Filter;
  std::string FileName;
  int FileKind = 1;
  std::string Folder;
  std::string KindExtension;  // "ac7"
  int HelpContext = 2100;
  // The description of the chosen file, as the dialog showed it.
  std::string ChosenDescription;

  // Reads missing descriptions until the user is kept waiting; true once
  // every row has been visited since the list last changed. The dialog
  // runs it by itself while it is shown.
  bool FillDescriptions();

  // The Open File dialog that exists now, if any (for the idle work).
  static TNewOpenFileDlg* Current();

  // "Select name..." asks this for the Companies file (name without
  // extension, as the names index keeps it) that holds the name the user
  // picks; nothing when the user cancels. The program binds the Companies
  // side's.
  static THook<std::optional<std::string>()>& NamePicker();

  void done(int result) override;
  void reject() override;

  QTableWidget* FileGrid() const { return grid_; }
  QLineEdit* NameEdit() const { return nameEdit_; }
  QLabel* DescriptionLabel() const { return descLabel_; }
  QLabel* CountLabel() const { return filesFound_; }
  QLabel* PathLabel() const { return pathLabel_; }
  QComboBox* FilterBox() const { return filterBox_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* SelectNameButton() const { return selectName_; }
  TFileChooseList* DropDown() const { return dropDown_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void BuildLayout();
  void Connect();
  std::string ListFolder() const;
  void FillList();
  void SetMask(const std::string& mask);
  void SelectFilterOfMask(const std::string& mask);
  void SelectRowOfName(const std::string& name);
  void RowSelected(int row);
  void TakeHighlightedRow();
  void ShowPath();
  void NameTyped(const QString& text);
  void OkClicked();
  void BrowseClicked();
  void SelectNameClicked();
  void DeleteSelectedFile();
  std::string TypedName() const;

  TOpenFileList list_;
  std::string mask_;
  std::string listExtension_;  // ".ac7"
  bool suppressRowSelection_ = false;
  QLabel* pathLabel_;
  QTableWidget* grid_;
  QLabel* filesFound_;
  QLineEdit* nameEdit_;
  QLabel* descLabel_;
  QComboBox* filterBox_;
  QPushButton* ok_;
  QPushButton* selectName_;
  TFileChooseList* dropDown_;
  QTimer* descriptionTimer_;
};

}  // namespace tw
