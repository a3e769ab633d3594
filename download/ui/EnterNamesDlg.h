#pragma once
// The floating progress dialog of the download list's long commands:
// the command's title, the file being read and the item reached, with
// "Cancel" (which, confirmed, sets the program-wide CancelRequest that the
// command's run context takes over as its stop request) and "Minimise" (which hides the whole
// program while the command goes on). It stays above the program's windows.
//
// Made once at start-up over the main window and set in
// GenSwitch().EnterNamesDlg; the commands show and hide it through
// GenSwitch(). It is a child of the main window, so a command that keeps
// the other windows from input must disable the main window's children,
// not the main window itself, or this dialog is disabled with it.
#include <string>

#include "base/ui/PlacedDialog.h"
#include "services/GenSwitch.h"

class QLabel;
class QPushButton;

namespace tw {

class TEnterNamesDlg : public TPlacedDialog, public TFloatingDialog {
  Q_OBJECT
 public:
  explicit TEnterNamesDlg(QWidget* mainWindow);

  void ShowAndRepaint() override;
  void Hide() override;
  bool IsActive() const override;
  void SetCaption(const std::string& caption) override;
  void SetFileLine(const std::string& count, const std::string& file) override;
  void SetNameLine(const std::string& count) override;

  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* MinimiseButton() const { return minimise_; }
  // The file line ("2 of 5  prices.csv") and the item line.
  QString FileLineText() const;
  QString NameLineText() const;

  // Esc and the window's close box ask as "Cancel" does.
  void reject() override;

 private:
  void CancelClicked();
  void MinimiseClicked();

  QLabel* fileCount_;
  QLabel* file_;
  QLabel* nameCount_;
  QPushButton* cancel_;
  QPushButton* minimise_;
};

}  // namespace tw
