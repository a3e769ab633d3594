#pragma once
// The report control of every report window: shows a report as a white
// page on the screen with zoom, scrolls it with its own bars, keys and the
// wheel, and prints it or saves it to a file.
//
// Report windows build the report into Content() (see ReportContent.h),
// then call Redraw. With smart scrolling on, the title, heading blocks,
// column titles and the first LeadingColumns body columns stay in view.
#include <QAbstractScrollArea>
#include <filesystem>
#include <memory>

#include "controls/ReportContent.h"
#include "controls/ReportExportSettings.h"
#include "controls/ReportScroll.h"
#include "controls/ui/WheelInput.h"

class QScrollBar;

namespace tw {

class TMyReport : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TMyReport(QWidget* parent = nullptr);
  ~TMyReport() override;

  TReportContent& Content() { return content_; }
  const TReportContent& Content() const { return content_; }

  int Zoom() const { return zoom_; }
  // Percent; a zoom outside 60 to 160 is ignored. Takes effect at Redraw.
  void SetZoom(int zoom);
  bool SmartScroll() const { return scroll_.SmartScroll(); }
  // Switching starts the report again at its top left.
  void SetSmartScroll(bool on);
  // Measures the screen text with another device (tests use fixed metrics).
  void SetDevice(std::unique_ptr<TReportDevice> device);

  // Lays the report out again and repaints it; after building the report or
  // changing its fonts, colours, zoom or commas.
  void Redraw();
  // Scrolling keys (Qt key codes) with the modifiers held, also forwarded
  // by report windows; true when the key scrolls. A key held with Ctrl,
  // Alt or Meta is the window's or the menus', never a scroll; Shift
  // scrolls as the plain key does.
  bool KeyScroll(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Scrolls by a wheel or touchpad event, also forwarded by report windows;
  // small deltas add up to notches whichever of the two received them.
  void Wheel(const QWheelEvent& event);

  // With an empty file name prints `copies` copies on the current printer,
  // with the page margins of the report options (ReportMargins);
  // otherwise saves the report to the file, its format chosen by the
  // extension and the mode (see ReportExport.h). Returns 0 done (also when
  // the user declined or cancelled printing), 1 the file could not be
  // written or the report not printed, 2 the disc is full. Failures have
  // been shown to the user.
  int PrintOrSave(int mode, const std::filesystem::path& fileName, int copies);

  const TReportScroll& Scroll() const { return scroll_; }
  const TReportMeasures& Measures() const { return measures_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void EnsureLaidOut();
  void Measure();
  void LayOut();
  void SyncBars();
  void OnVerticalBar(int value);
  void OnHorizontalBar(int value);
  void RepaintScrolled(bool vertical);
  void WheelLines(int lines);
  void WheelSideways(int positions);
  void PaintBackground(QPainter& painter, const QRect& exposed) const;
  int Save(int mode, const std::filesystem::path& fileName);
  int Print(int copies);
  TReportExportSettings ExportSettings();

  TReportContent content_;
  TReportScroll scroll_;
  TReportFonts fonts_;
  TReportMeasures measures_;
  std::unique_ptr<TReportDevice> device_;
  TWheelInput wheel_;
  QScrollBar* vBar_;
  QScrollBar* hBar_;
  QWidget* corner_;
  int zoom_ = 100;
  bool layoutDirty_ = true;
  int generation_ = -1;
};

}  // namespace tw
