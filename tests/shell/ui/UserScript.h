#pragma once
// A user for the tests of the whole program: answers its modal windows as
// they show, and starts it a second time while the first one asks.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace tw::test {

// The modal windows that show now.
inline int ModalsShowing() {
  int showing = 0;
  for (const QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->isModal()) ++showing;
  return showing;
}

using TAnswer = std::function<void(QWidget* modal)>;

// Clicks a message box's button; any other dialog is closed.
inline TAnswer Press(QMessageBox::StandardButton button) {
  return [button](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box && box->button(button))
      box->button(button)->click();
    else if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
  };
}

// Plays the user while the program runs: each modal window, in the order
// they show, is noted ("title: text", with "inside" when another modal
// window was showing too) and answered once it is the topmost one, by the
// next answer (when they run out, a message box is cancelled and any other
// dialog closed). The first modal window starts the second starts of the
// program, one after the other, and nothing is answered before they have
// all ended.
class UserScript {
 public:
  explicit UserScript(std::vector<TAnswer> answers, std::vector<QStringList> secondStarts = {},
                      QString program = {})
      : answers_(std::move(answers)),
        starts_(std::move(secondStarts)),
        program_(std::move(program)) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    second_.setProcessEnvironment(environment);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Step(); });
    poll_.start(5);
  }
  ~UserScript() {
    second_.kill();
    second_.waitForFinished();
  }

  std::vector<std::string> Asked;
  std::vector<int> SecondExits;
  // For each answer: whether its window was the active one and in front
  // at its middle.
  std::vector<bool> InFrontAtAnswer;

  // All second starts have ended and `count` modal windows have shown and
  // gone.
  bool Done(std::size_t count) const {
    return SecondExits.size() == starts_.size() && Asked.size() >= count &&
           !QApplication::activeModalWidget();
  }

 private:
  void Step() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && !Contains(seen_, modal)) Note(modal);
    if (!SecondStartsDone()) return;
    if (!modal || !modal->isVisible() || Contains(answered_, modal)) return;
    const std::size_t index = std::find(seen_.begin(), seen_.end(), modal) - seen_.begin();
    answered_.push_back(modal);
    InFrontAtAnswer.push_back(
        QApplication::topLevelAt(modal->mapToGlobal(modal->rect().center())) == modal &&
        QApplication::activeWindow() == modal);
    (index < answers_.size() ? answers_[index] : Press(QMessageBox::Cancel))(modal);
  }

  void Note(QWidget* modal) {
    seen_.push_back(modal);
    auto* box = qobject_cast<QMessageBox*>(modal);
    std::string noted =
        (modal->windowTitle() + (box ? ": " + box->text() : QString())).toStdString();
    if (ModalsShowing() > 1) noted += " (inside)";
    Asked.push_back(noted);
  }

  // Starts the next second start once a modal window shows; true when all
  // have ended.
  bool SecondStartsDone() {
    if (second_.state() != QProcess::NotRunning) return false;
    if (started_ > SecondExits.size())
      SecondExits.push_back(second_.exitStatus() == QProcess::NormalExit ? second_.exitCode() : -1);
    if (started_ == starts_.size()) return true;
    if (!seen_.empty()) second_.start(program_, starts_[started_++]);
    return false;
  }

  static bool Contains(const std::vector<QPointer<QWidget>>& list, QWidget* widget) {
    return std::find(list.begin(), list.end(), widget) != list.end();
  }

  std::vector<TAnswer> answers_;
  std::vector<QStringList> starts_;
  QString program_;
  std::vector<QPointer<QWidget>> seen_, answered_;
  std::size_t started_ = 0;
  QProcess second_;
  QTimer poll_;
};

}  // namespace tw::test
