#include "companies/ui/UpdateDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/MessageBox.h"
#include "base/UiPort.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "settings/MasterFiles.h"

namespace tw {

TUpdateDialog::TUpdateDialog(QWidget* parent)
    : TOkCancelDialog(parent), source_(new QComboBox(this)) {
  SetDialogFont(this);
  source_->setToolTip("Select source of prices");
  source_->setMinimumWidth(200);
  for (int n = 1; n <= MasterFiles.Count; ++n)
    source_->addItem(FromCp1252(MasterFiles.Sources[n].Name));
  if (MasterFiles.ChosenSource < 0 || MasterFiles.ChosenSource > MasterFiles.Count)
    MasterFiles.ChosenSource = 0;
  source_->setCurrentIndex(MasterFiles.ChosenSource - 1);
  auto* row = new QFormLayout;
  row->addRow("&Source", source_);
  Body()->addLayout(row);
  OkButton()->setFocus();
}

void TUpdateDialog::OkClicked() {
  if (source_->currentIndex() < 0) {
    source_->setFocus();
    ShowStandardWarning(2);
    return;
  }
  MasterFiles.ChosenSource = source_->currentIndex() + 1;
  done(mrOk);
}

bool RunUpdateDialog(QWidget* owner, const std::string& caption, int helpContext) {
  TUpdateDialog dialog(owner);
  dialog.setWindowTitle(FromCp1252(caption));
  dialog.HelpContext = helpContext;
  return dialog.exec() == mrOk;
}

}  // namespace tw
