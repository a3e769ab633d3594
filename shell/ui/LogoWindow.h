#pragma once
// The splash window shown while the program starts: the logo over a red
// rule and a progress bar that start-up steps, in a blue border, white,
// without a frame, on top and in the middle of the screen. Once shown it
// stays at least MinimumShowMs, so that it is not a flicker: freeing it
// earlier waits (the message loop keeps running) until that time is up.
// A modal window shown while it is up (a message, a question) sends it
// away first, so that nothing opens under it.
#include <QTimer>
#include <QWidget>

#include "services/Splash.h"

class QProgressBar;

namespace tw {

class TLogoWindow : public QWidget, public TSplashWindow {
  Q_OBJECT
 public:
  // 3 seconds; 0 leaves the minimum out (tests, benchmarks).
  static inline int MinimumShowMs = 3000;

  explicit TLogoWindow(QWidget* parent = nullptr);
  ~TLogoWindow() override;

  void SetMax(int n) override;
  void Step() override;
  void Repaint() override;

  QProgressBar* ProgressBar() const { return progressBar_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QProgressBar* progressBar_;
  QTimer logoTimer_;
};

}  // namespace tw
