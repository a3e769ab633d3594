#pragma once
// The three children of a number edit: the bordered frame, the borderless
// edit inside it that holds the text and the number, and the spin buttons.
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "controls/NumberEditState.h"

class QToolButton;

namespace tw {

class TNumEdit2;

// A bordered edit that only shows the frame; a click in it focuses the
// inner edit.
class TEditFrame2 : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEditFrame2(QWidget* parent);
  // Pixels kept free for the spin at the right (0 while it is hidden).
  int SpinWidth = 0;
  TNumEdit2* Inner = nullptr;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// The edit that holds the number. All number properties of the panel live
// in its State.
class TNumEdit2 : public QLineEdit {
  Q_OBJECT

 public:
  explicit TNumEdit2(QWidget* parent);

  TNumberEditState State;
  // The frame that decimal alignment places the edit in (may be unset).
  QPointer<TEditFrame2> EditFrame;
  // Receives the focus after Enter on a valid text.
  QPointer<QWidget> FocusNext;
  // Steps the value from the Up and Down keys when set (the spin is shown).
  std::function<void(bool up)> OnArrowStep;
  // After every key-down, with the key's virtual-key code as the character.
  std::function<void(TNumEdit2* sender, char key)> OnKeyPress;
  // After the text was read on leaving the edit.
  std::function<void()> OnCommitted;

  // Reads the text (a text that does not read shows the previous value
  // again) and redisplays.
  void CommitText();
  // Shows the value with its decimals, aligned on the decimal point and
  // inside the frame.
  void Redisplay();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool AcceptsTyped(const QKeyEvent* event) const;
  void PressEnter();
  void PlaceInFrame(int integerWidth, int textWidth);
};

// The spin buttons at the frame's right edge. Holding a button repeats.
class TUpDownEdit2 : public QWidget {
  Q_OBJECT

 public:
  explicit TUpDownEdit2(QWidget* parent);
  // Called for each step (true up).
  std::function<void(bool up)> OnStep;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
};

// The virtual-key code of a key as the key-down handlers of the forms know
// it (13 Enter, 27 Escape, 38 Up, 'A' for A ...).
char VirtualKeyOf(const QKeyEvent* event);

}  // namespace tw
