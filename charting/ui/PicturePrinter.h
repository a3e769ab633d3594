/*
 * Lets a print run drive a QPrinter through the TPicturePrinterPort interface, holding the painter
 * for the length of a job.
 */
#pragma once
// Printing chart pictures on a QPrinter: the printer side of a print run.
#include <QPainter>

#include "charting/PicturePrint.h"

class QPrinter;

namespace tw {

class TQtPicturePrinter : public TPicturePrinterPort {
 public:
  explicit TQtPicturePrinter(QPrinter& printer) : printer_(printer) {}
  ~TQtPicturePrinter() override;
  TQtPicturePrinter(const TQtPicturePrinter&) = delete;
  TQtPicturePrinter& operator=(const TQtPicturePrinter&) = delete;

  bool Landscape() const override;
  void SetLandscape(bool landscape) override;
  int PageWidth() const override;
  int PageHeight() const override;
  bool BeginJob(std::string& error) override;
  void DrawPicture(const TPageRect& rect, const TPicture& picture) override;
  void EndJob(bool cancelled) override;

 private:
  // Borrowed, not owned: the printer must outlive this object, whose destructor may still end a
  // painter that is active on it.
  QPrinter& printer_;
  QPainter painter_;
};

}  // namespace tw
