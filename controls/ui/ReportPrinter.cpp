/*
 * Runs a report print job on a QPrinter. The port borrows the printer and switches it to full page
 * when constructed; one QPainter then serves the job from BeginJob to EndJob, with DrawPage
 * painting on it and NewPage advancing the paper. Page sizes are read from the printer, so they
 * follow the full-page setting. A PDF is checked on disc once the painter has closed.
 */
#include "controls/ui/ReportPrinter.h"

#include <QPrinter>

#include "base/DiscNames.h"
#include "base/ui/PathText.h"
#include "controls/PrintedPdfCheck.h"
#include "controls/ui/ReportPainter.h"

namespace tw {

QPrinter& CurrentPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

namespace {

bool PrintsToPdfFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

}  // namespace

// Only the settings copied below carry over; a further one that a job depends on must be added
// here, or the new printer uses its default.
std::unique_ptr<QPrinter> PdfPrinterForJob(const QPrinter& chosen) {
  if (!PrintsToPdfFile(chosen)) return nullptr;
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(chosen.outputFileName());
  printer->setPageLayout(chosen.pageLayout());
  printer->setResolution(chosen.resolution());
  printer->setFullPage(chosen.fullPage());
  printer->setColorMode(chosen.colorMode());
  printer->setDocName(chosen.docName());
  printer->setCreator(chosen.creator());
  return printer;
}

TQtReportPrinter::TQtReportPrinter(QPrinter& printer)
    : printer_(printer), wasFullPage_(printer.fullPage()), device_(&printer) {
  printer_.setFullPage(true);
}

TQtReportPrinter::~TQtReportPrinter() {
  // The painter ends before the full-page mode goes back, so the layout does not change under an
  // open painter, even after a run left without EndJob.
  if (painter_.isActive()) painter_.end();
  printer_.setFullPage(wasFullPage_);
}

int TQtReportPrinter::DpiX() const { return printer_.logicalDpiX(); }

int TQtReportPrinter::PageWidth() const { return printer_.width(); }

int TQtReportPrinter::PageHeight() const { return printer_.height(); }

bool TQtReportPrinter::BeginJob(std::string& error) {
  if (painter_.begin(&printer_)) return true;
  error = "The printer could not start printing the report.";
  return false;
}

bool TQtReportPrinter::NewPage(std::string& error) {
  if (printer_.newPage()) return true;
  error = "The printer could not start a new page.";
  return false;
}

void TQtReportPrinter::DrawPage(const TPageDrawing& page) {
  const TReportPageFrame frame{page.area.left, page.area.right, page.area.top, page.area.bottom};
  TReportPainter painter(painter_, page.content, page.fonts, page.measures, frame);
  const TSideScroll unscrolled{false, page.content.LeadingColumns, 1};
  for (const TPlacedLine& line : page.lines) painter.Draw(line, unscrolled, page.todayText);
}

bool TQtReportPrinter::EndJob(bool cancelled, std::string& error) {
  // Abort comes before the painter ends, since ending it normally completes the job. The check
  // below needs the finished file, so it follows the end; a cancelled job returns true unchecked.
  if (cancelled) printer_.abort();
  if (painter_.isActive()) painter_.end();
  if (cancelled || !PrintsToPdfFile(printer_)) return true;
  const std::string file = PathBytes(printer_.outputFileName());
  const TStatus printed = CheckPrintedPdf(file);
  if (printed.ok()) return true;
  error =
      "The report was not printed whole to " + ShownDiscName(file) + ".\r\r" + printed.Sentence();
  return false;
}

}  // namespace tw
