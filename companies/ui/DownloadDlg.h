#pragma once
// TDownloadDlg: "Update Portfolio files" / "Update Companies files", where
// the user picks one file or every file of a folder and, in Portfolio
// mode, where the prices come from and their date (DownloadDlgForm.h).
#include <optional>
#include <string>

#include "base/ui/OkCancelDialog.h"
#include "companies/DownloadDlgForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tw {

class TDatePrices;

class TDownloadDlg : public TOkCancelDialog {
  Q_OBJECT
 public:
  explicit TDownloadDlg(QWidget* parent = nullptr);

  TDownloadMode Mode = TDownloadMode::Companies;
  // The file to preselect, with its extension.
  std::string FileName;
  // Lays the dialog out for Mode; in Portfolio mode the dates offered are
  // the table's.
  void SetupForMode(const TDatePrices* dates = nullptr);
  // The folder's files that match the mask; the caller's file is chosen
  // when listed.
  void FillFileList();
  const TDownloadChoice& Choice() const { return choice_; }

  QComboBox* FileList() const { return files_; }
  QComboBox* DateList() const { return dates_; }
  QCheckBox* AllFilesBox() const { return allFiles_; }
  QRadioButton* ThisFileButton() const { return thisFile_; }
  QRadioButton* AllCompaniesButton() const { return allCompanies_; }
  QGroupBox* CopyFromGroup() const { return copyFrom_; }
  QGroupBox* DateGroup() const { return copyFor_; }
  QLabel* PathLabel() const { return path_; }

 protected:
  void OkClicked() override;
  void showEvent(QShowEvent* event) override;

 private:
  void ShowPath();
  void FileChosen();
  void Browse();

  QGroupBox* copyTo_;
  QLabel* path_;
  QComboBox* files_;
  QPushButton* browse_;
  QCheckBox* allFiles_;
  QGroupBox* copyFrom_;
  QRadioButton* thisFile_;
  QRadioButton* allCompanies_;
  QGroupBox* copyFor_;
  QComboBox* dates_;
  TDownloadDlgSetup setup_;
  TDownloadChoice choice_;
};

// Shows the dialog in a mode over owner, the file preselected; the choice
// on OK.
std::optional<TDownloadChoice> RunDownloadDlg(QWidget* owner, TDownloadMode mode,
                                              const std::string& fileName,
                                              const TDatePrices* dates = nullptr);

}  // namespace tw
