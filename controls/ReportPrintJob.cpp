/*
 * Prints a report from the width check to the end of the job. PrintReport measures the content at
 * full size, lets the user choose when it is wider than the paper, paginates with the final fonts,
 * then draws the pages for each copy while a progress window is shown. Fonts, measures and pages
 * depend on each other in that order, so a change of scale means measuring again before
 * paginating.
 */
#include "controls/ReportPrintJob.h"

#include <algorithm>
#include <cmath>

#include "base/MessageBox.h"
#include "controls/ReportPrintedWidth.h"

namespace tw {

namespace {

constexpr int kMinPageLines = 5;
constexpr char kTooWideHeading[] = "Report Too Wide";

int MarginPixels(double centimetres, int dpi) {
  return static_cast<int>(std::nearbyint(centimetres / 2.54 * dpi));
}

// The half added before rounding lifts a fraction to the next percent: 12.3 becomes 12.8 and shows
// as 13.
std::string TooWideOpening(double excess) {
  const int percent = static_cast<int>(std::nearbyint(excess + 0.5));
  return "This report is " + std::to_string(percent) +
         "% too wide for the paper with the orientation, font size and margins as set.";
}

enum class TWidthChoice { FullSize, Reduce, Stop };

// Asks what to do with a report wider than the paper.
TWidthChoice CheckWidth(double ratio, double excess) {
  if (ratio < 0.5) {
    const int answer = TaskMsgDlg(kTooWideHeading,
                                  TooWideOpening(excess) +
                                      "\r\rOnly the left of the report will be visible."
                                      "\r\rDo you still want to print the report?",
                                  true, MsgKind::Confirmation, mbYesNo);
    return answer == mrYes ? TWidthChoice::FullSize : TWidthChoice::Stop;
  }
  if (ratio < 1) {
    const int answer = TaskMsgDlg(kTooWideHeading,
                                  TooWideOpening(excess) +
                                      "\r\rDo you want report size reduced to fit page width?"
                                      "\r\r[NB: This option may not work with all printers.]",
                                  true, MsgKind::Confirmation, mbYesNoCancel);
    if (answer == mrYes) return TWidthChoice::Reduce;
    return answer == mrNo ? TWidthChoice::FullSize : TWidthChoice::Stop;
  }
  return TWidthChoice::FullSize;
}

void ShowPrinterError(const std::string& error) {
  TaskMsgDlg("Error", error, true, MsgKind::Error, mbOK);
}

// Events are handled first so that a pending click on cancel is seen by the check that follows.
bool MayContinue(const TPrintProgress& progress) {
  Ui().ProcessEvents();
  return !progress.Cancelled();
}

}  // namespace

TPrintArea PrintAreaOf(const TOptReportMargins& margins, int dpiX, int dpiY, int pageWidth,
                       int pageHeight) {
  TPrintArea area;
  int left = MarginPixels(margins.LeftMargin, dpiX);
  int right = MarginPixels(margins.RightMargin, dpiX);
  int top = MarginPixels(margins.TopMargin, dpiY);
  int bottom = MarginPixels(margins.BottomMargin, dpiY);
  // A margin that doesn't fit is dropped to 0 instead of giving an area with crossed edges. The
  // right and bottom are tested against what the left and top leave: on a page 1000 wide, a left
  // of 700 and a right of 400 give an area from 700 to 1000.
  if (left > pageWidth) left = 0;
  if (right > pageWidth - left) right = 0;
  if (top > pageHeight) top = 0;
  if (bottom > pageHeight - top) bottom = 0;
  return {left, top, pageWidth - right, pageHeight - bottom};
}

// Returns 0 when the job ends normally, is cancelled, or is declined at the width question, and 1
// after an error or when the page holds too few lines.
int PrintReport(const TReportContent& content, TReportPrinterPort& printer,
                TPrintProgress& progress, const TPrintRequest& request) {
  const TReportDevice& device = printer.Device();
  const TPrintArea area = PrintAreaOf(request.margins, printer.DpiX(), device.DpiY(),
                                      printer.PageWidth(), printer.PageHeight());
  TReportFonts fonts = PrinterFonts(content, device, 1.0);
  TReportMeasures measures = MeasureReport(content, device, fonts, false);
  // The lower bound of 1 keeps the ratio below from dividing by zero.
  const double reportWidth =
      std::max(PrintedPixelWidth(content, device, fonts, measures, request.todayText), 1);
  const int printableWidth = area.right - area.left;
  const int printableHeight = area.bottom - area.top;
  const double ratio = printableWidth / reportWidth;

  // The excess is the share of the report's width that falls off the paper: 5000 pixels on 4000
  // give a ratio of 0.8 and an excess of 20.
  const TWidthChoice choice = CheckWidth(ratio, (reportWidth - printableWidth) / reportWidth * 100);
  if (choice == TWidthChoice::Stop) return 0;
  if (choice == TWidthChoice::Reduce) {
    fonts = PrinterFonts(content, device, ratio);
    // The smaller font has its own line height, and the lines per page below depend on it.
    measures = MeasureReport(content, device, fonts, false);
  }
  const int linesPerPage = printableHeight / measures.lineHeight;
  // Checked before the job begins, so a refusal sends nothing to the printer. The fixed floor
  // counts for short layouts: without headings or date lines the report itself needs just 1 line.
  if (linesPerPage < std::max(kMinPageLines, MinimumPageLines(content, measures.titleLines))) {
    TaskMsgDlg("Page Too Small",
               "The page has room for too few lines of this report with the font size and "
               "margins as set.\r\rNothing has been printed.",
               true, MsgKind::Warning, mbOK);
    return 1;
  }
  const std::vector<TPrintedPage> pages =
      PaginateReport(content, linesPerPage, measures.titleLines);

  const int copies = std::max(request.copies, 1);
  progress.SetShowPage(true);
  progress.SetCopyTotal(copies);
  progress.SetCopyNumber(1);
  progress.SetPageTotal(PrintedReportLines(content, measures.titleLines) / linesPerPage + 1);
  progress.SetPageNumber(1);
  progress.Show();
  Ui().ProcessEvents();

  std::string error;
  if (!printer.BeginJob(error)) {
    // The progress window is already up, so it is hidden before the message appears.
    progress.Hide();
    ShowPrinterError(error);
    return 1;
  }
  int result = 0;
  bool cancelled = false;
  for (int copy = 1; copy <= copies && !cancelled; ++copy) {
    progress.SetCopyNumber(copy);
    for (size_t p = 0; p < pages.size(); ++p) {
      // Asked before each page, so a cancel takes effect between pages and not within one.
      if (!MayContinue(progress)) {
        cancelled = true;
        break;
      }
      progress.SetPageNumber(int(p) + 1);
      // The first page of the first copy needs no NewPage, but the first page of a later copy
      // does: two copies of 3 pages make 5 calls.
      if ((copy > 1 || p > 0) && !printer.NewPage(error)) {
        ShowPrinterError(error);
        result = 1;
        break;
      }
      printer.DrawPage({content, fonts, measures, pages[p], area, request.todayText});
    }
  }
  // Once BeginJob has succeeded, EndJob is reached however the loops end, and it is told whether
  // the user cancelled. Its own failure gives 1 whatever the pages returned.
  const bool ended = printer.EndJob(cancelled, error);
  progress.Hide();
  if (ended) return result;
  ShowPrinterError(error);
  return 1;
}

}  // namespace tw
