/*
 * Sends one rendered chart screen to a file or to the current printer. For a print, monochrome is
 * settled before rendering because the callback needs to know it; MakeMonochrome then forces the
 * result to pure black and white.
 */
#include "charting/ui/PrintOrSavePicture.h"

#include <QPrinter>

#include "charting/PicturePrint.h"
#include "charting/pictures/PictureFile.h"
#include "charting/ui/PicturePrinter.h"
#include "controls/ui/PrintingDlg.h"
#include "controls/ui/ReportPrinter.h"
#include "settings/ChartDefaults.h"

namespace tw {

namespace {

// A printer set to grey prints no colours whatever it could.
int ColoursOf(const QPrinter& printer) {
  // 2 is below the 3 colours PrintsMonochrome asks for, so a grey printer gets the monochrome
  // form.
  return printer.colorMode() == QPrinter::GrayScale ? 2 : printer.colorCount();
}

}  // namespace

TStatus PrintOrSavePicture(const std::filesystem::path& file, int copies,
                           const TScreenRender& render) {
  if (!file.empty()) return SavePicture(file, render(false).Picture);

  QPrinter& printer = CurrentPrinter();
  const bool monochrome = PrintsMonochrome(false, ChartDefaults.Color, ColoursOf(printer));
  TScreenPicture picture = render(monochrome);
  if (monochrome) MakeMonochrome(picture);
  TQtPicturePrinter port(printer);
  TPrintingDlg progress;
  progress.SetPrinterName(printer.printerName());
  return PrintPicture(picture.Picture, copies, ChartDefaults.Landscape == 1, port, progress);
}

}  // namespace tw
