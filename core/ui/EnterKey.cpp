/*
 * Lets an edit run an action on Enter through an event filter, which has the edit as its parent
 * and is deleted with it.
 */
#include "core/ui/EnterKey.h"

#include <QKeyEvent>

namespace tw {

namespace {

class TEnterKeyFilter : public QObject {
 public:
  TEnterKeyFilter(QObject* parent, std::function<void()> action)
      : QObject(parent), action_(std::move(action)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Qt reports the main key as Key_Return and the keypad's as Key_Enter.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    action_();
    return true;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

void OnEnterKey(QLineEdit* edit, std::function<void()> action) {
  edit->installEventFilter(new TEnterKeyFilter(edit, std::move(action)));
}

}  // namespace tw
