/*
 * Hangs an event filter on a field that swallows presses of Return and keypad Enter and runs a
 * stored action instead. The focus helpers are built on that filter, one link from field to field.
 */
#include "base/ui/EnterKey.h"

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
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    action_();
    return true;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

void OnEnterKey(QWidget* field, std::function<void()> action) {
  field->installEventFilter(new TEnterKeyFilter(field, std::move(action)));
}

void EnterFocuses(QWidget* field, QWidget* next) {
  // The lambda holds a bare pointer, so next must exist whenever Enter is pressed in field.
  OnEnterKey(field, [next] { next->setFocus(); });
}

void EnterOrder(std::initializer_list<QWidget*> fields, QWidget* after) {
  QWidget* field = nullptr;
  // For {a, b} and after c, Enter leads from a to b and from b to c; an empty list links nothing.
  for (QWidget* next : fields) {
    if (field) EnterFocuses(field, next);
    field = next;
  }
  if (field) EnterFocuses(field, after);
}

}  // namespace tw
