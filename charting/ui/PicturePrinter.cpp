/*
 * Carries a print run to a QPrinter through one QPainter that stays open from BeginJob to EndJob.
 * Each DrawPicture between them converts its picture to a QImage and passes it to PrintBitmap with
 * the page rectangle. Orientation and page size live in the printer, with no copy kept here.
 */
#include "charting/ui/PicturePrinter.h"

#include <QImage>
#include <QPrinter>

#include "base/ui/PrintBitmap.h"

namespace tw {

namespace {

// The picture's pixels as an image that shares nothing with it.
QImage ImageOf(const TPicture& picture) {
  QImage image(picture.Width(), picture.Height(), QImage::Format_RGB888);
  // Copied by rows because QImage pads scan lines to a multiple of 4 bytes: 5 pixels fill 15 bytes
  // of a 16-byte line.
  for (int y = 0; y < picture.Height(); ++y)
    std::copy_n(picture.Row(y), static_cast<std::size_t>(picture.Width()) * 3, image.scanLine(y));
  return image;
}

}  // namespace

TQtPicturePrinter::~TQtPicturePrinter() {
  if (painter_.isActive()) painter_.end();
}

bool TQtPicturePrinter::Landscape() const {
  return printer_.pageLayout().orientation() == QPageLayout::Landscape;
}

void TQtPicturePrinter::SetLandscape(bool landscape) {
  printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int TQtPicturePrinter::PageWidth() const { return printer_.width(); }

int TQtPicturePrinter::PageHeight() const { return printer_.height(); }

bool TQtPicturePrinter::BeginJob(std::string& error) {
  if (painter_.begin(&printer_)) return true;
  error = "The printer could not start printing the chart.";
  return false;
}

void TQtPicturePrinter::DrawPicture(const TPageRect& rect, const TPicture& picture) {
  PrintBitmap(painter_, QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top),
              ImageOf(picture));
}

void TQtPicturePrinter::EndJob(bool cancelled) {
  // Aborted while the painter is still open, since ending it first would complete the job.
  if (cancelled) printer_.abort();
  if (painter_.isActive()) painter_.end();
}

}  // namespace tw
