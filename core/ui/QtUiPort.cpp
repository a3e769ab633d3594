/*
 * Shows a message request as a modal Qt box and turns the clicked button into the program's result
 * code. The kButtons table serves both ways: its bits choose the buttons to add, and its rows give
 * the result of the one clicked. When no row matches, SafeAnswer decides.
 */
#include "core/ui/QtUiPort.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "core/ui/Cp1252.h"

namespace tw {

namespace {

QMessageBox::Icon IconOf(MsgKind kind) {
  switch (kind) {
    case MsgKind::Warning: return QMessageBox::Warning;
    case MsgKind::Error: return QMessageBox::Critical;
    case MsgKind::Information: return QMessageBox::Information;
    case MsgKind::Confirmation: return QMessageBox::Question;
    case MsgKind::Custom: break;
  }
  return QMessageBox::NoIcon;
}

// Paragraphs arrive separated by carriage returns.
QString Paragraphs(const std::string& text) {
  QString shown = FromCp1252(text);
  // The pair must go first; replacing lone carriage returns before it would turn one line end into
  // two.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

struct ButtonMap {
  unsigned bit;
  QMessageBox::StandardButton button;
  int result;
};

// Abort is offered as "Close", as the message box has always shown it.
constexpr ButtonMap kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes},       {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},          {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Close, mrAbort}, {mbRetry, QMessageBox::Retry, mrRetry},
};

}  // namespace

int QtUiPort::ShowMessage(const MessageRequest& request) {
  QMessageBox box(IconOf(request.kind), FromCp1252(request.title), FromCp1252(request.heading),
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setInformativeText(Paragraphs(request.text));
  for (const ButtonMap& map : kButtons)
    if (request.buttons & map.bit) box.addButton(map.button);
  // A request with none of the known bits still gets an OK button, and clicking it returns mrOk.
  if (box.buttons().isEmpty()) box.addButton(QMessageBox::Ok);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (const ButtonMap& map : kButtons)
    if (clicked && box.standardButton(clicked) == map.button) return map.result;
  return SafeAnswer(request.buttons);
}

void QtUiPort::Beep() { QApplication::beep(); }

void QtUiPort::ProcessEvents() { QApplication::processEvents(); }

}  // namespace tw
