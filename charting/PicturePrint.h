#pragma once
// Printing a chart screen's picture on whole pages: where the picture goes
// on a page, and the print run of its copies. The printer is an interface,
// so a whole run can be followed in a test; the program plugs in a
// QPrinter and the printing-progress box.
#include <string>

#include "base/Status.h"
#include "charting/pictures/Picture.h"
#include "controls/ReportPrintJob.h"

namespace tw {

// A page rectangle in printer pixels; Right and Bottom lie just outside it.
struct TPageRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TPageRect&) const = default;
};

// Where the picture is printed on a page of width × height pixels: a
// tenth of the width in from either side; in landscape a tenth of the
// height from top and bottom, in portrait a landscape-shaped band (0.707
// as high as it is wide) centred on the page. Halves round to even.
TPageRect PicturePageRect(int width, int height, bool landscape);

class TPicturePrinterPort {
 public:
  virtual ~TPicturePrinterPort() = default;
  virtual bool Landscape() const = 0;
  virtual void SetLandscape(bool landscape) = 0;
  // The page in printer pixels, in the orientation set.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  // False with the printer's reason when no job can start.
  virtual bool BeginJob(std::string& error) = 0;
  // The picture stretched into the rectangle of the job's page.
  virtual void DrawPicture(const TPageRect& rect, const TPicture& picture) = 0;
  // Ends the job; a cancelled job is aborted instead.
  virtual void EndJob(bool cancelled) = 0;
};

// Prints copies (at least one) of the picture, each as a print job of its
// own, in landscape or portrait. The progress box shows the copy being
// printed and lets the user work its Cancel, which aborts the job in hand
// and starts no further copy. On every way out the printer is back in the
// orientation it had. A cancelled print is no failure; a job that cannot
// start fails with the printer's reason.
TStatus PrintPicture(const TPicture& picture, int copies, bool landscape,
                     TPicturePrinterPort& printer, TPrintProgress& progress);

}  // namespace tw
