#pragma once
// TFocusReturn: a dialog or message box that closes while it holds the
// keyboard hands it back to the window that held it before. A desktop's
// window manager does that in its own time or not at all: with none
// running, or when a dialog closes straight after the message it showed,
// before the manager has given the keyboard back to the dialog, the
// keyboard would reach no window of the program. Installed on the
// application.
#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace tw {

class TFocusReturn : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Took(QWidget* window);
  // Gives the keyboard to the latest window before closed that still shows.
  void HandBack(QWidget* closed);

  // The program's windows in the order they last took the keyboard.
  std::vector<QPointer<QWidget>> taken_;
};

}  // namespace tw
