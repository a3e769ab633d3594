#pragma once
// Every key in every state of a window or dialog (KeyStrokes.h,
// WalkStates.h). A dialog or menu a key opens is closed at once, so that
// nothing waits for a user, and a crash says which window, state and key it
// came from.
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "KeyStrokes.h"
#include "WalkStates.h"

namespace tw::test {

// --- Naming a crash ----------------------------------------------------------

inline char crashNote[512];

// What runs now, for the crash message.
inline void NoteForCrash(const std::string& what) {
  std::snprintf(crashNote, sizeof crashNote, "%s", what.c_str());
}

inline void SayCrash(int signal) {
  constexpr char head[] = "\nCrashed during the key walk: ";
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, head, sizeof head - 1);
  written = write(STDERR_FILENO, crashNote, strnlen(crashNote, sizeof crashNote));
  written = write(STDERR_FILENO, "\n", 1);
  raise(signal);  // the default action, as SA_RESETHAND put it back
}

// A crash, a stack overflow too, prints the note before the program ends.
inline void NameCrashes() {
  static std::vector<char> stack(1 << 16);
  stack_t alternate{};
  alternate.ss_sp = stack.data();
  alternate.ss_size = stack.size();
  sigaltstack(&alternate, nullptr);
  struct sigaction action {};
  action.sa_handler = SayCrash;
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
    sigaction(signal, &action, nullptr);
}

// --- Dialogs that show -------------------------------------------------------

// Closes each menu, and each dialog that shows while a walk runs; a dialog
// that shows otherwise goes to OnDialog.
class DialogCatcher : public QObject {
 public:
  DialogCatcher() { qApp->installEventFilter(this); }
  ~DialogCatcher() override { qApp->removeEventFilter(this); }

  std::function<void(QDialog&)> OnDialog;
  bool Walking = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* shown = static_cast<QWidget*>(watched);
    if (!shown->isWindow()) return false;
    if (auto* menu = qobject_cast<QMenu*>(shown)) {
      QTimer::singleShot(0, menu, &QMenu::close);
    } else if (auto* dialog = qobject_cast<QDialog*>(shown)) {
      if (Walking || !OnDialog)
        QTimer::singleShot(0, dialog, &QDialog::reject);
      else
        QTimer::singleShot(0, dialog, [this, dialog] { OnDialog(*dialog); });
    }
    return false;
  }
};

// --- The walk ----------------------------------------------------------------

// Every key in every state of one window or dialog. A key that closes it
// ends a run; the next run, on the window opened again, goes on from the
// next key.
class KeyWalk {
 public:
  explicit KeyWalk(std::string name) : name_(std::move(name)) {}

  // True once the last key is sent; false when the target closed first.
  bool Run(QWidget& target) {
    const QPointer<QWidget> alive(&target);
    const std::vector<WalkState> states = StatesOf(target);
    const std::vector<Stroke>& keys = EveryKey();
    for (const WalkState& state : states) named_.insert(state.name);
    while (state_ < states.size()) {
      const WalkState& state = states[state_];
      const Stroke& stroke = keys[key_];
      NoteForCrash(name_ + ", " + state.name + ", key " + stroke.Name());
      if (++key_ == keys.size()) {
        key_ = 0;
        ++state_;
      }
      if (state.Enter()) {
        Strike(target, stroke);
        entered_.insert(state.name);
      }
      // What the key left to do later runs before the next key, as it
      // would between a user's keys.
      QCoreApplication::processEvents();
      if (!alive || !alive->isVisible()) return false;
    }
    Settle(target);
    NoteForCrash(name_ + ", after the keys");
    return done_ = true;
  }
  bool Done() const { return done_; }
  // The states no key could be sent in.
  std::vector<std::string> NeverEntered() const {
    std::vector<std::string> never;
    for (const std::string& name : named_)
      if (!entered_.contains(name)) never.push_back(name);
    return never;
  }

 private:
  std::string name_;
  std::size_t state_ = 0, key_ = 0;
  bool done_ = false;
  std::set<std::string> named_, entered_;
};

}  // namespace tw::test
