/*
 * Prints a picture's copies one job after another, feeding the progress box and letting the user
 * interface handle events between the steps. The page rectangle is worked out once, after the
 * orientation is set, and serves every copy. The run stops at a cancel or at the first job that
 * does not start, and the progress box is hidden after either.
 */
#include "charting/PicturePrint.h"

#include <algorithm>
#include <cmath>

#include "base/UiPort.h"

namespace tw {

namespace {

int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

// Puts the printer back in its orientation however the run ends.
class TOrientationKept {
 public:
  explicit TOrientationKept(TPicturePrinterPort& printer)
      : printer_(printer), landscape_(printer.Landscape()) {}
  ~TOrientationKept() { printer_.SetLandscape(landscape_); }
  TOrientationKept(const TOrientationKept&) = delete;
  TOrientationKept& operator=(const TOrientationKept&) = delete;

 private:
  TPicturePrinterPort& printer_;
  bool landscape_;
};

// Lets the progress box's Cancel be pressed; true while it was not.
bool MayContinue(const TPrintProgress& progress) {
  Ui().ProcessEvents();
  return !progress.Cancelled();
}

}  // namespace

TPageRect PicturePageRect(int width, int height, bool landscape) {
  TPageRect rect;
  rect.Left = Nearest(width / 10.0);
  rect.Right = Nearest(width / 10.0 * 9);
  if (landscape) {
    rect.Top = Nearest(height / 10.0);
    rect.Bottom = Nearest(height / 10.0 * 9);
  } else {
    // A portrait page of 1000 by 1400 gives Left 100 and Right 900, a height of 566 (565.6
    // rounded), Top 417 and Bottom 983.
    const int pictureHeight = Nearest((rect.Right - rect.Left) * 0.707);
    rect.Top = Nearest((height - pictureHeight) / 2.0);
    rect.Bottom = rect.Top + pictureHeight;
  }
  return rect;
}

TStatus PrintPicture(const TPicture& picture, int copies, bool landscape,
                     TPicturePrinterPort& printer, TPrintProgress& progress) {
  // Must stand before SetLandscape, since its constructor reads the orientation to restore.
  const TOrientationKept kept(printer);
  copies = std::max(copies, 1);
  progress.SetShowPage(false);
  progress.SetCopyTotal(copies);
  progress.SetCopyNumber(1);
  progress.Show();
  printer.SetLandscape(landscape);
  const TPageRect rect = PicturePageRect(printer.PageWidth(), printer.PageHeight(), landscape);

  TStatus status;
  for (int copy = 1; copy <= copies && MayContinue(progress); ++copy) {
    progress.SetCopyNumber(copy);
    std::string error;
    if (!printer.BeginJob(error)) {
      status = TStatus::Of(StatusCode::IoError, error);
      break;
    }
    // A cancel during BeginJob finds the job already open, so it skips the drawing but still goes
    // through EndJob.
    const bool cancelled = !MayContinue(progress);
    if (!cancelled) printer.DrawPicture(rect, picture);
    printer.EndJob(cancelled);
  }
  progress.Hide();
  return status;
}

}  // namespace tw
