#pragma once
// The system's print dialog and page set-up on the printer that reports and
// charts print on (controls/ui/ReportPrinter.h). Printing to a file is the
// dialog's PDF printer.
#include "services/ReportOutput.h"

class QWidget;

namespace tw {

class TQtPrinterDialogs : public TPrinterDialogs {
 public:
  explicit TQtPrinterDialogs(QWidget* owner) : owner_(owner) {}

  // The reports print their copies themselves, so the printer is left at
  // one copy whatever the user chose.
  bool AskPrint(int& copies) override;
  void PrinterSetup() override;

 private:
  QWidget* owner_;
};

}  // namespace tw
