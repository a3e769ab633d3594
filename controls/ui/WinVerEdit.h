#pragma once
// TWinVerEdit: the common base of the date and time edits. The entry is
// read when the control is left and on Enter; an entry that does not read
// shows the previous value again, with no message. Enter never beeps; after
// a valid entry it moves the focus to FocusNext when that can take it.
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <string>

namespace tw {

class TWinVerEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TWinVerEdit(QWidget* parent = nullptr);

  QPointer<QWidget> FocusNext;
  // After the entry was read on leaving the control.
  std::function<void()> OnExit;

 protected:
  // Reads the user's entry; true when it was valid and taken.
  virtual bool CommitEntry(const std::string& text) = 0;
  virtual std::string DisplayText() const = 0;
  // Whether a typed character goes into the text; all by default.
  virtual bool AcceptsKey(char key) const { return true; }
  // Shows the held value.
  void Refresh();

  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace tw
