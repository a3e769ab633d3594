/*
 * Offers the sources in MasterFiles by name and hands back the chosen one's number, or nothing if
 * the dialog ends without OK.
 */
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

TUpdateDialog::TUpdateDialog(int offered, QWidget* parent)
    : TOkCancelDialog(parent), source_(new QComboBox(this)) {
  SetDialogFont(this);
  source_->setToolTip("Select source of prices");
  source_->setMinimumWidth(200);
  for (int n = 1; n <= MasterFiles.Count; ++n)
    source_->addItem(FromCp1252(MasterFiles.Sources[n].Name));
  // Sources count from 1 and list rows from 0, so offered 3 selects row 2; -1 selects nothing.
  source_->setCurrentIndex(offered >= 1 && offered <= MasterFiles.Count ? offered - 1 : -1);
  auto* row = new QFormLayout;
  row->addRow("&Source", source_);
  Body()->addLayout(row);
  OkButton()->setFocus();
}

// Without a selection the dialog warns and stays open, so after mrOk Chosen is at least 1, not the
// 0 that row -1 would give.
void TUpdateDialog::OkClicked() {
  if (source_->currentIndex() < 0) {
    source_->setFocus();
    ShowStandardWarning(2);
    return;
  }
  done(mrOk);
}

int TUpdateDialog::Chosen() const { return source_->currentIndex() + 1; }

std::optional<int> RunUpdateDialog(QWidget* owner, const std::string& caption, int helpContext,
                                   int offered) {
  TUpdateDialog dialog(offered, owner);
  dialog.setWindowTitle(FromCp1252(caption));
  dialog.HelpContext = helpContext;
  if (dialog.exec() != mrOk) return std::nullopt;
  return dialog.Chosen();
}

}  // namespace tw
