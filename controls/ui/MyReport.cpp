/*
 * Shows a report on screen with its own scroll bars, and prints or exports the same content.
 * Content, device and zoom give fonts and measures; these and the widget's size give the scroll
 * layout, from which the bars are set and the visible lines painted. Changes mostly just mark the
 * layout dirty, and EnsureLaidOut brings it up to date before painting, scrolling by key or wheel,
 * or exporting. Bars, keys and wheel all change the one scroll state, then repaint what moved.
 * Printing measures nothing here: it hands the content to PrintReport with a printer port and a
 * progress dialog.
 */
#include "controls/ui/MyReport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <chrono>
#include <cmath>
#include <memory>

#include "base/Clock.h"
#include "base/DiscNames.h"
#include "base/MessageBox.h"
#include "controls/ReportExport.h"
#include "controls/ui/PrintingDlg.h"
#include "controls/ui/ReportPainter.h"
#include "controls/ui/ReportPrinter.h"
#include "controls/ui/ReportQtDevice.h"

namespace tw {

namespace {

constexpr int kMinZoom = 60;
constexpr int kMaxZoom = 160;
constexpr int kBarPanelPixels = 19;
constexpr int kWhiteStrip = 75;
const QColor kSideColor(245, 245, 245);  // grey 128 tinted to 8 %

// Scales the panel from 96 dpi to the widget's: 19 pixels stay 19 at 96 dpi and become 24 at 120
// (23.75 rounded). The horizontal panel's height is not scaled.
int VerticalPanelWidth(const QWidget* widget) {
  return static_cast<int>(std::nearbyint(kBarPanelPixels * widget->logicalDpiX() / 96.0));
}

TScrollKey ScrollKeyOf(int key) {
  switch (key) {
    case Qt::Key_PageUp:
      return TScrollKey::PageUp;
    case Qt::Key_PageDown:
      return TScrollKey::PageDown;
    case Qt::Key_Up:
      return TScrollKey::Up;
    case Qt::Key_Down:
      return TScrollKey::Down;
    case Qt::Key_Left:
      return TScrollKey::Left;
    case Qt::Key_Right:
      return TScrollKey::Right;
    case Qt::Key_Home:
      return TScrollKey::Home;
    case Qt::Key_End:
      return TScrollKey::End;
    default:
      return TScrollKey::Other;
  }
}

// Signals are blocked because the state comes from the scroll model; otherwise setValue would come
// back through OnVerticalBar or OnHorizontalBar as if the user had moved the bar. The range goes
// in before the value, which Qt clamps to it.
void ApplyBar(QScrollBar* bar, const TReportScrollBar& state) {
  const QSignalBlocker quiet(bar);
  bar->setVisible(state.shown);
  bar->setRange(0, state.LastPosition());
  bar->setPageStep(state.page);
  bar->setSingleStep(1);
  bar->setValue(state.position);
}

// Flooring to the day leaves the time since midnight as the remainder, so 14:35:20 gives hour 14
// and minute 35; the seconds are dropped.
TCreationTime CreationTimeOf(LocalTime now) {
  using namespace std::chrono;
  const local_days day = floor<days>(now);
  const year_month_day date{day};
  const hh_mm_ss time{now - day};
  return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())),
          int(time.hours().count()), int(time.minutes().count())};
}

}  // namespace

TMyReport::TMyReport(QWidget* parent)
    : QAbstractScrollArea(parent),
      scroll_(VerticalPanelWidth(this), kBarPanelPixels),
      device_(std::make_unique<TReportQtDevice>(this)),
      vBar_(new QScrollBar(Qt::Vertical, this)),
      hBar_(new QScrollBar(Qt::Horizontal, this)),
      corner_(new QWidget(this)) {
  setFrameStyle(QFrame::NoFrame);
  // The scroll area's built-in bars stay off; vBar_ and hBar_ stand in the viewport margins that
  // LayOut reserves.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::WheelFocus);
  // Qt no longer erases the viewport before a paint, so paintEvent must cover every exposed pixel;
  // PaintBackground does that first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  for (QScrollBar* bar : {vBar_, hBar_}) {
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
  }
  connect(vBar_, &QScrollBar::valueChanged, this, &TMyReport::OnVerticalBar);
  connect(hBar_, &QScrollBar::valueChanged, this, &TMyReport::OnHorizontalBar);
  auto* cornerLine = new QWidget(corner_);
  cornerLine->setGeometry(0, 0, 1, kBarPanelPixels);
  cornerLine->setStyleSheet(QStringLiteral("background: black"));
  corner_->hide();
}

TMyReport::~TMyReport() = default;

// A zoom outside the limits is ignored and the old one stays. An accepted one shows only after the
// next Measure, which Redraw forces.
void TMyReport::SetZoom(int zoom) {
  if (zoom >= kMinZoom && zoom <= kMaxZoom) zoom_ = zoom;
}

void TMyReport::SetSmartScroll(bool on) {
  scroll_.SetSmartScroll(on);
  // Measures do not depend on the scroll mode, so a new layout is enough; a dirty one is left to
  // the next EnsureLaidOut.
  if (layoutDirty_) return;
  LayOut();
  viewport()->update();
}

// The old device is destroyed here, and fonts and measures are taken from the new one at the next
// EnsureLaidOut. This does not ask for a repaint.
void TMyReport::SetDevice(std::unique_ptr<TReportDevice> device) {
  device_ = std::move(device);
  layoutDirty_ = true;
}

void TMyReport::Redraw() {
  layoutDirty_ = true;
  EnsureLaidOut();
  viewport()->update();
}

void TMyReport::EnsureLaidOut() {
  // A new generation means other content, so the old scroll positions no longer apply.
  if (content_.Generation() != generation_) {
    generation_ = content_.Generation();
    scroll_.ResetPositions();
    layoutDirty_ = true;
  }
  if (!layoutDirty_) return;
  Measure();
  LayOut();
  // Cleared last: the margins set in LayOut can resize the viewport, and resizeEvent skips its own
  // LayOut while the flag still stands.
  layoutDirty_ = false;
}

void TMyReport::Measure() {
  fonts_ = ScreenFonts(content_, *device_, zoom_);
  measures_ = MeasureReport(content_, *device_, fonts_, true);
}

void TMyReport::LayOut() {
  // The size is the whole widget's, not the viewport's, which already lacks the room of the panels
  // being decided here.
  scroll_.Layout(content_, measures_, width(), height());
  setViewportMargins(0, 0, scroll_.VerticalPanelShown() ? scroll_.VerticalPanelWidth() : 0,
                     scroll_.HorizontalPanelShown() ? scroll_.HorizontalPanelHeight() : 0);
  SyncBars();
}

void TMyReport::SyncBars() {
  const TReportScrollBar& v = scroll_.VerticalBar();
  const TReportScrollBar& h = scroll_.HorizontalBar();
  const int panelWidth = scroll_.VerticalPanelWidth();
  const int panelHeight = scroll_.HorizontalPanelHeight();
  ApplyBar(vBar_, v);
  ApplyBar(hBar_, h);
  vBar_->setGeometry(width() - panelWidth, v.top, panelWidth, v.length);
  hBar_->setGeometry(h.top, height() - panelHeight, h.length, panelHeight);
  const bool corner = scroll_.VerticalPanelShown() && scroll_.HorizontalPanelShown();
  corner_->setVisible(corner);
  corner_->setGeometry(width() - panelWidth, height() - panelHeight, panelWidth, panelHeight);
}

// The bar already stands at the value, so no SyncBars is needed; a move that changes nothing
// repaints nothing.
void TMyReport::OnVerticalBar(int value) {
  if (scroll_.ScrollVertical(value)) RepaintScrolled(true);
}

void TMyReport::OnHorizontalBar(int value) {
  if (scroll_.ScrollHorizontal(value)) RepaintScrolled(false);
}

// Smart scrolling leaves the title and heading blocks in place: only the
// body moves, and sideways the column titles with it.
void TMyReport::RepaintScrolled(bool vertical) {
  if (!scroll_.SmartMode()) return viewport()->update();
  int fixedLines = measures_.headingLines;
  if (!vertical) fixedLines -= int(content_.TitleLines().size());
  const int top = fixedLines * measures_.lineHeight;
  viewport()->update(0, top, viewport()->width(), viewport()->height() - top);
}

// True means the key was the report's, even when the report was already at its end and nothing
// moved; false leaves it to the caller. Shift does not stop a key from scrolling.
bool TMyReport::KeyScroll(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const TScrollKey scrollKey = ScrollKeyOf(key);
  if (scrollKey == TScrollKey::Other) return false;
  EnsureLaidOut();
  if (!scroll_.Key(scrollKey)) return true;
  // ApplyBar keeps the bars silent, so the repaint has to be asked for here.
  SyncBars();
  if (scrollKey == TScrollKey::Home || scrollKey == TScrollKey::End) {
    viewport()->update();
    return true;
  }
  RepaintScrolled(scrollKey != TScrollKey::Left && scrollKey != TScrollKey::Right);
  return true;
}

void TMyReport::WheelLines(int lines) {
  EnsureLaidOut();
  if (!scroll_.Wheel(lines)) return;
  SyncBars();
  RepaintScrolled(true);
}

void TMyReport::WheelSideways(int positions) {
  if (!scroll_.WheelSideways(positions)) return;
  SyncBars();
  RepaintScrolled(false);
}

// The scroll area's own key handling would move the bars for keys the
// report leaves alone.
void TMyReport::keyPressEvent(QKeyEvent* event) {
  if (!KeyScroll(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}

// A notch moves the desktop's number of lines down, or as many positions
// of the horizontal bar sideways.
void TMyReport::Wheel(const QWheelEvent& event) {
  EnsureLaidOut();
  const int lines = QApplication::wheelScrollLines();
  const TWheelMove move =
      wheel_.Take(event, QPoint(lines * measures_.charWidth, lines * measures_.lineHeight));
  if (move.down != 0) WheelLines(move.down * lines);
  if (move.right != 0) WheelSideways(move.right * lines);
}

void TMyReport::wheelEvent(QWheelEvent* event) {
  Wheel(*event);
  event->accept();
}

void TMyReport::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The size affects only the layout, not the measures. A dirty layout waits for the next paint.
  if (!layoutDirty_) LayOut();
}

void TMyReport::PaintBackground(QPainter& painter, const QRect& exposed) const {
  // The white reaches 75 pixels beyond the page on both sides: a page starting at 200 has grey up
  // to 125, while one starting at 60 has none on its left.
  const int left = scroll_.PageLeft() - kWhiteStrip;
  const int right = scroll_.PageRight() + kWhiteStrip;
  const int height = viewport()->height();
  painter.fillRect(exposed, Qt::white);
  if (left > 0) painter.fillRect(QRect(0, 0, left, height).intersected(exposed), kSideColor);
  if (right < viewport()->width())
    painter.fillRect(QRect(right, 0, viewport()->width() - right, height).intersected(exposed),
                     kSideColor);
}

void TMyReport::paintEvent(QPaintEvent* event) {
  EnsureLaidOut();
  QPainter painter(viewport());
  const QRect exposed = event->rect();
  PaintBackground(painter, exposed);
  const int height = viewport()->height();
  const TReportPageFrame frame{scroll_.PageLeft(), scroll_.PageRight(), 0, height};
  TReportPainter lines(painter, content_, fonts_, measures_, frame);
  const TSideScroll side = scroll_.SideScroll(content_.LeadingColumns);
  const int lh = measures_.lineHeight;
  for (const TPlacedLine& placed : scroll_.VisibleLines(content_, measures_, height)) {
    const int lineHeight = placed.part == TReportPart::Title ? measures_.titleHeight : lh;
    if (exposed.intersects(QRect(0, (placed.line - 1) * lh, viewport()->width(), lineHeight)))
      lines.Draw(placed, side, std::string());
  }
}

// An empty file name means print, and mode is then unused; otherwise the report is saved and
// copies is unused.
int TMyReport::PrintOrSave(int mode, const std::filesystem::path& fileName, int copies) {
  return fileName.empty() ? Print(copies) : Save(mode, fileName);
}

TReportExportSettings TMyReport::ExportSettings() {
  // The character width below comes from the screen measures, which must be current even if the
  // report was never painted.
  EnsureLaidOut();
  TReportExportSettings settings;
  settings.todayText = TodayText();
  settings.created = CreationTimeOf(Now());
  settings.screenCharWidth = measures_.charWidth;
  settings.margins = ReportMargins;
  // The widths of the rule characters are taken in the printer's font at zoom 1.0, so they do not
  // follow the screen zoom.
  const TReportQtDevice printer(&CurrentPrinter());
  const TReportFont font = PrinterFonts(content_, printer, 1.0).normal;
  settings.ruleChars = {printer.TextWidth(font, "8"), printer.TextWidth(font, "-"),
                        printer.TextWidth(font, "=")};
  return settings;
}

int TMyReport::Save(int mode, const std::filesystem::path& fileName) {
  const TStatus saved = ExportReport(content_, mode, fileName, ExportSettings());
  const std::string name = ShownDiscName(fileName.filename().string());
  // Results 1 and 2 are told to the user here; the caller gets the number in every case.
  const int result = saved.WriteResult();
  if (result == 1)
    TaskMsgDlg("Cannot Save Report",
               "The report could not be saved as " + name + ".\r\r" + saved.Sentence(), true,
               MsgKind::Error, mbOK);
  if (result == 2)
    TaskMsgDlg("Disc Full",
               "There is not enough room on the disc to save the report as " + name + ".", true,
               MsgKind::Error, mbOK);
  return result;
}

int TMyReport::Print(int copies) {
  // When a PDF printer is made for the job it replaces the current one. It is declared before the
  // port that refers to it, so it outlives that port.
  const std::unique_ptr<QPrinter> pdf = PdfPrinterForJob(CurrentPrinter());
  QPrinter& printer = pdf ? *pdf : CurrentPrinter();
  TQtReportPrinter port(printer);
  TPrintingDlg progress(window());
  progress.SetPrinterName(printer.printerName().isEmpty() ? printer.outputFileName()
                                                          : printer.printerName());
  TPrintRequest request;
  request.margins = ReportMargins;
  request.copies = copies;
  request.todayText = TodayText();
  return PrintReport(content_, port, progress, request);
}

}  // namespace tw
