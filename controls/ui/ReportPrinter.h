#pragma once
// Printing reports on a QPrinter: the printer side of a print run.
#include <QPainter>
#include <memory>

#include "controls/ReportPrintJob.h"
#include "controls/ui/ReportQtDevice.h"

class QPrinter;

namespace tw {

// The printer that reports print on: the one the user chose in the printer
// set-up, created on first use and kept for the whole run.
QPrinter& CurrentPrinter();

// For a job that prints to a PDF file, a printer of its own with the chosen
// printer's file, page and resolution: the class library's PDF writer keeps
// the failure of one write (a full disc) for every later job of its
// printer, which would then leave empty files. Null for any other job,
// which prints on the chosen printer itself.
std::unique_ptr<QPrinter> PdfPrinterForJob(const QPrinter& chosen);

class TQtReportPrinter : public TReportPrinterPort {
 public:
  // Lays the page out from the paper's corner for the time of the run, so
  // the report's own margins are the only ones.
  explicit TQtReportPrinter(QPrinter& printer);
  ~TQtReportPrinter() override;
  TQtReportPrinter(const TQtReportPrinter&) = delete;
  TQtReportPrinter& operator=(const TQtReportPrinter&) = delete;

  int DpiX() const override;
  int PageWidth() const override;
  int PageHeight() const override;
  const TReportDevice& Device() const override { return device_; }
  bool BeginJob(std::string& error) override;
  bool NewPage(std::string& error) override;
  void DrawPage(const TPageDrawing& page) override;
  bool EndJob(bool cancelled, std::string& error) override;

 private:
  QPrinter& printer_;
  bool wasFullPage_;
  TReportQtDevice device_;
  QPainter painter_;
};

}  // namespace tw
