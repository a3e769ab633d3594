/*
 * Runs the print and page set-up dialogs on the shared printer that CurrentPrinter returns, so
 * what the user picks there stays on it for later printing, except the copy count and the
 * collation and page range that AskPrint sets afresh.
 */
#include "shell/ui/PrinterDialogs.h"

#include <QDialogButtonBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "base/ui/DialogHelp.h"
#include "controls/ui/ReportPrinter.h"

namespace tw {

namespace {

constexpr int kPrintHelpContext = 1060;

}  // namespace

bool TQtPrinterDialogs::AskPrint(int& copies) {
  QPrinter& printer = CurrentPrinter();
  printer.setCopyCount(1);
  printer.setCollateCopies(false);
  printer.setPrintRange(QPrinter::AllPages);
  QPrintDialog dialog(&printer, owner_);
  dialog.setOption(QAbstractPrintDialog::PrintToFile);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
    AddHelpButton(buttons, &kPrintHelpContext);
  const bool confirmed = dialog.exec() == QDialog::Accepted;
  // Read before the reset below and even after a cancel, so the caller gets at least 1 either way;
  // only the return value says whether to print.
  copies = std::max(1, printer.copyCount());
  printer.setCopyCount(1);
  return confirmed;
}

void TQtPrinterDialogs::PrinterSetup() {
  QPageSetupDialog dialog(&CurrentPrinter(), owner_);
  dialog.exec();
}

}  // namespace tw
