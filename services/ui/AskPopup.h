#pragma once
// The base of the tool bar's drop-down popups: a borderless window of
// item bars below a button. Clicking an item, clicking elsewhere or Esc
// closes it, and then exactly one call of OnChosen follows, with the
// clicked item's code or 0 for none. The call is made once the popup has
// gone, so the command it runs may open dialogs of its own.
#include <QFrame>
#include <functional>

#include "services/AskPopups.h"

class QGridLayout;
class QToolButton;

namespace tw {

class TAskPopup : public QFrame {
  Q_OBJECT
 public:
  using TChosen = std::function<void(int code)>;

  // The popup frees itself when it closes.
  TAskPopup(TAskPopupKind kind, QWidget* owner);
  ~TAskPopup() override;

  // The code of the clicked item; 0 until an item is clicked.
  int Choice = 0;
  TChosen OnChosen;

  // Shows the popup at the screen position (below its button) and returns
  // at once.
  void PopupAt(const QPoint& screenPos);

  // The button of an item code (tests and screenshots).
  QToolButton* ItemButton(int code) const;

 protected:
  // The report and chart popups keep inside the screen when shown.
  void KeepInsideScreen();
  // Item buttons as wide as the given width at least.
  void SetItemMinimumWidth(int width, bool firstOfEachBarOnly);
  int PixelsPerInch() const;

  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Build();
  void Click(int code);
  void HandOver();

  TAskPopupKind kind_;
  QGridLayout* grid_ = nullptr;
  bool handedOver_ = false;
};

}  // namespace tw
