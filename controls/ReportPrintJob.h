#pragma once
// Printing a report: the width check with its offer to reduce the report to
// the paper, the margins, page breaks, copies and the progress box with its
// Cancel. The printer and the progress box are interfaces, so a whole print
// run can be followed in a test; the program plugs in a printer and the
// printing-progress box.
#include <string>
#include <vector>

#include "controls/ReportContent.h"
#include "controls/ReportMeasures.h"
#include "controls/ReportPagination.h"
#include "settings/OptPresentation.h"

namespace tw {

// The printable area of a page, in printer pixels.
struct TPrintArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// What a page is drawn from.
struct TPageDrawing {
  const TReportContent& content;
  const TReportFonts& fonts;
  const TReportMeasures& measures;
  const TPrintedPage& lines;
  TPrintArea area;
  std::string todayText;
};

class TReportPrinterPort {
 public:
  virtual ~TReportPrinterPort() = default;
  virtual int DpiX() const = 0;
  virtual int PageWidth() const = 0;  // pixels
  virtual int PageHeight() const = 0;
  // Measures text in the printer's fonts; its DpiY is the vertical resolution.
  virtual const TReportDevice& Device() const = 0;
  // Each answers false with the printer's error text when it fails.
  virtual bool BeginJob(std::string& error) = 0;
  virtual bool NewPage(std::string& error) = 0;
  virtual void DrawPage(const TPageDrawing& page) = 0;
  // Ends the job; a cancelled job is aborted instead of finished. False,
  // with the error text, when a finished job did not reach its output whole.
  virtual bool EndJob(bool cancelled, std::string& error) = 0;
};

// The printing-progress box as the print run sees it.
class TPrintProgress {
 public:
  virtual ~TPrintProgress() = default;
  virtual void SetCopyTotal(int total) = 0;
  virtual void SetCopyNumber(int number) = 0;
  virtual void SetPageTotal(int total) = 0;
  virtual void SetPageNumber(int number) = 0;
  virtual void SetShowPage(bool show) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // True once the user has pressed Cancel.
  virtual bool Cancelled() const = 0;
};

struct TPrintRequest {
  TOptReportMargins margins;  // the page margins (centimetres) are used
  int copies = 1;
  std::string todayText;  // printed on every page when the report shows the date
};

// Printer pixels of the margins: left and right by the horizontal
// resolution, top and bottom by the vertical one. A margin that leaves no
// page falls back to 0.
TPrintArea PrintAreaOf(const TOptReportMargins& margins, int dpiX, int dpiY, int pageWidth,
                       int pageHeight);

// Prints the report and returns 0 when it was printed, declined or
// cancelled, and 1 when it could not be printed (the page is too small for
// the report, or the printer failed); the user has been told why.
int PrintReport(const TReportContent& content, TReportPrinterPort& printer,
                TPrintProgress& progress, const TPrintRequest& request);

}  // namespace tw
