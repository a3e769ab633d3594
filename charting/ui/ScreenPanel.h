#pragma once
// The panel that shows a chart screen: it owns the off-screen picture the
// screen draws into, lays the screen out when it is resized, copies the
// picture in one step when painted and inverts the mouse tools' overlay
// over the copy (never into the picture, so an overlay goes with the next
// repaint). Mouse, double-click and arrow-key events go to the tool
// controller as they are; the panel shows the cursor and the typing edit
// the controller asks for.
#include <QImage>
#include <QWidget>
#include <memory>

#include "charting/ScreenData.h"
#include "charting/ScreenTools.h"
#include "charting/ui/ImageCanvas.h"

class QLineEdit;

namespace tw {

class TScreenPanel : public QWidget, public IScreenSurface {
  Q_OBJECT

 public:
  explicit TScreenPanel(QWidget* parent = nullptr);
  ~TScreenPanel() override;

  TScreenData& Screen() { return *screen_; }
  TScreenTools& Tools() { return *tools_; }
  QLineEdit* TextEdit() const { return edit_; }
  // The picture as the panel shows it: the screen with the overlay.
  QImage ShownPicture();

  int ClientWidth() const override { return width(); }
  int ClientHeight() const override { return height(); }
  int DisplayWidth() const override;
  ICanvas& ResizeBitmap(int width, int height) override;
  void DisplayBitmap() override;
  TPicture Picture() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Follows the controller's cursor and typing edit, and repaints.
  void AfterEvent();
  void PaintIfStale();

  QImage bitmap_;
  TImageCanvas canvas_;
  std::unique_ptr<TScreenData> screen_;
  std::unique_ptr<TScreenTools> tools_;
  QLineEdit* edit_ = nullptr;
  bool painting_ = false;
  bool painted_ = false;  // the screen has drawn into the picture since it was made
};

}  // namespace tw
