#pragma once
// The printing-progress box: which printer, which copy and which page, and
// a Cancel button that stops the print run at its next page.
#include "base/ui/PlacedDialog.h"
#include "controls/ReportPrintJob.h"

class QLabel;
class QPushButton;

namespace tw {

class TPrintingDlg : public TPlacedDialog, public TPrintProgress {
  Q_OBJECT

 public:
  explicit TPrintingDlg(QWidget* parent = nullptr);

  void SetPrinterName(const QString& name);

  void SetCopyTotal(int total) override;
  void SetCopyNumber(int number) override;
  void SetPageTotal(int total) override;
  void SetPageNumber(int number) override;
  void SetShowPage(bool show) override;
  // Shown, the box keeps the other windows of the program from input.
  void Show() override;
  void Hide() override;
  bool Cancelled() const override { return cancelled_; }

 private:
  void CancelBtnClick();
  void UpdateRows();
  static void SetCounter(QLabel* label, int number, int total);

  QLabel* printerName_;
  QLabel* copyCaption_;
  QLabel* copyCounter_;
  QLabel* pageCaption_;
  QLabel* pageCounter_;
  QPushButton* cancel_;
  int copyNumber_ = 1;
  int copyTotal_ = 1;
  int pageNumber_ = 1;
  int pageTotal_ = 1;
  bool showPage_ = false;
  bool cancelled_ = false;
};

}  // namespace tw
