#pragma once
// The "Backup files" dialog in its two modes: a backup copies the ticked
// kinds of data file from their folders to the backup folder, a restore
// copies one kind back from there into its folder. The copy runs inside the
// dialog; Cancel stops it after the current file.
#include <array>
#include <vector>

#include "base/ui/OkCancelDialog.h"
#include "shell/BackupCopier.h"
#include "shell/BackupListing.h"
#include "shell/BackupTypes.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tw {

class TGenSwitch;

class TBackupDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  enum class TMode { Backup, Restore };
  TBackupDlg(TMode mode, TGenSwitch& gen, QWidget* parent);

  // For tests and the screenshots: the boxes as the user sees them.
  QAbstractButton* TypeBox(int type) const { return typeBoxes_[type]; }
  QCheckBox* AllTypesBox() const { return allTypes_; }
  QCheckBox* AllFilesBox() const { return allFiles_; }
  QListWidget* FileBox() const { return fileBox_; }
  QLineEdit* FromEdit() const { return fromEdit_; }
  QLineEdit* ToEdit() const { return toEdit_; }
  QComboBox* FilterBox() const { return filterBox_; }
  QGroupBox* FromGroup() const { return fromGroup_; }
  QLabel* SelectionLabel() const { return selectionLabel_; }
  QLabel* SizesLabel() const { return sizesLabel_; }
  const std::vector<TBackupFile>& Listed() const { return files_; }

  void reject() override;

 protected:
  void OkClicked() override;

 private:
  void BuildTypeGroup(QWidget* group);
  void BuildLists();
  QGroupBox* BuildFolderGroup(bool from);
  void StartBackup();
  void StartRestore();

  void TypeClicked(int type);
  void AllTypesClicked(bool on);
  void TicksChanged();
  void RestoreTypeChosen(int type);
  void FilterChosen();
  int TickedCount() const;
  int ChosenType() const;

  void FillFileList();
  void ShowCounts();
  void SelectAll();

  void FromEdited();
  void ToEdited();
  // Notes why a folder edit lost the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The folder edit just left lost the focus to a mouse press on OK.
  bool LeftForOk() const;
  // Whether the folder check shows a message for this text.
  static bool AskedAbout(const std::string& folder);
  void GoOnWithOk(bool folderTaken);
  void BrowseFrom();
  void BrowseTo();

  std::vector<TBackupFile> SelectedFiles() const;
  void RunCopy();
  void EnableWhileCopying(bool on);
  void TellSuccess(const TBackupRunReport& report);

  TMode mode_;
  TGenSwitch& gen_;
  std::array<QAbstractButton*, kBackupTypeCount> typeBoxes_{};
  std::array<bool, kBackupTypeCount> remembered_{};
  QCheckBox* allTypes_ = nullptr;
  QLabel* filterLabel_ = nullptr;
  QComboBox* filterBox_ = nullptr;
  QGroupBox* typeGroup_ = nullptr;
  QListWidget* fileBox_ = nullptr;
  QCheckBox* allFiles_ = nullptr;
  QLabel* selectionLabel_ = nullptr;
  QLabel* sizesLabel_ = nullptr;
  QLabel* copyingLabel_ = nullptr;
  QLabel* counterLabel_ = nullptr;
  QGroupBox* fromGroup_ = nullptr;
  QGroupBox* toGroup_ = nullptr;
  QLineEdit* fromEdit_ = nullptr;
  QLineEdit* toEdit_ = nullptr;
  QPushButton* fromBrowse_ = nullptr;
  QCheckBox* overwrite_ = nullptr;
  QCheckBox* askFirst_ = nullptr;

  std::string from_;
  std::string to_;
  std::vector<TBackupFile> files_;
  TBackupCopier copier_;
  bool copying_ = false;
  bool okPending_ = false;  // GoOnWithOk waits to press OK
  Qt::FocusReason leftBy_ = Qt::OtherFocusReason;
  bool changing_ = false;  // the dialog changes its own boxes
};

}  // namespace tw
