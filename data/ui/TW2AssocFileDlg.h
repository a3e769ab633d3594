#pragma once
// "Create Separate Bank File": asked once per bank account while an old
// Portfolio file that kept its bank accounts inside is converted. It offers
// a numbered name and the account's name as description, lists the Bank
// files already there, and refuses a name that one of them carries.
#include <string>

#include "base/ui/PlacedDialog.h"
#include "data/BankConversionAsk.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tw {

class TTW2AssocFileDlg : public TPlacedDialog {
  Q_OBJECT
 public:
  explicit TTW2AssocFileDlg(QWidget* parent = nullptr);

  // Set before showing; after OK they hold what the user accepted.
  TBankFileProposal Proposal;
  TBankFileProposal Chosen() const;
  bool NameValid() const { return nameValid_; }

  int HelpContext = 0;

  void reject() override;

  QLineEdit* NameEdit() const { return nameEdit_; }
  QLineEdit* DescEdit() const { return descEdit_; }
  QListWidget* FileListBox() const { return fileList_; }
  QLabel* ExtensionLabel() const { return extension_; }
  QPushButton* OkButton() const { return ok_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void NameEdited(const QString& text);
  void NameEditExit();
  void NameEnter();
  void OkClicked();
  void FillFileList();

  bool nameValid_ = false;
  QLineEdit* nameEdit_;
  QLineEdit* descEdit_;
  QLabel* extension_;
  QListWidget* fileList_;
  QLabel* path_;
  QPushButton* ok_;
};

// Asks the conversion's question with the dialog; the program installs it
// (InstallBankConversionAsk) once its main window exists.
class TDialogBankConversionAsk : public BankConversionAsk {
 public:
  explicit TDialogBankConversionAsk(QWidget* parent) : parent_(parent) {}
  bool AskNewBankFile(const TBankFileProposal& proposal, TBankFileProposal& answer) override;

 private:
  QWidget* parent_;
};

}  // namespace tw
