/*
 * Shows a running command's progress in labels and lets the user ask to stop it or minimise the
 * program. The command pushes text in through the setters and calls ShowAndRepaint to bring it to
 * the screen; a confirmed cancel goes back the other way through the CancelRequest flag, and the
 * dialog hides without waiting for the command to end.
 */
#include "download/ui/EnterNamesDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/PathText.h"

namespace tw {

namespace {

constexpr int kLineWidth = 240;

}  // namespace

TEnterNamesDlg::TEnterNamesDlg(QWidget* mainWindow)
    : TPlacedDialog(mainWindow),
      fileCount_(new QLabel),
      file_(new QLabel),
      nameCount_(new QLabel),
      cancel_(new QPushButton("Cancel")),
      minimise_(new QPushButton("Minimise")) {
  setObjectName("EnterNamesDlg");
  setWindowTitle("Enter names");
  setWindowFlag(Qt::WindowStaysOnTopHint);
  SetDialogFont(this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(fileCount_, 0, 0);
  grid->addWidget(file_, 0, 1);
  grid->addWidget(nameCount_, 1, 0, 1, 2);
  file_->setMinimumWidth(kLineWidth);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel_);
  buttons->addWidget(minimise_);
  buttons->addStretch();
  grid->addLayout(buttons, 2, 0, 1, 2);
  connect(cancel_, &QPushButton::clicked, this, &TEnterNamesDlg::CancelClicked);
  connect(minimise_, &QPushButton::clicked, this, &TEnterNamesDlg::MinimiseClicked);
}

void TEnterNamesDlg::ShowAndRepaint() {
  show();
  raise();
  // repaint draws at once instead of queuing a paint event, so the text appears even if the caller
  // goes on working without returning to the event loop.
  repaint();
}

void TEnterNamesDlg::Hide() { hide(); }

bool TEnterNamesDlg::IsActive() const { return isVisible(); }

void TEnterNamesDlg::SetCaption(const std::string& caption) { setWindowTitle(FromCp1252(caption)); }

void TEnterNamesDlg::SetFileLine(const std::string& count, const std::string& file) {
  fileCount_->setText(FromCp1252(count));
  file_->setText(PathText(file));
}

void TEnterNamesDlg::SetNameLine(const std::string& count) {
  nameCount_->setText(FromCp1252(count));
}

QString TEnterNamesDlg::FileLineText() const {
  // Trimming drops the two-space separator when either label is empty: "" and "prices.csv" give
  // "prices.csv".
  return (fileCount_->text() + "  " + file_->text()).trimmed();
}

QString TEnterNamesDlg::NameLineText() const { return nameCount_->text(); }

// The base class's reject is not called, so answering No leaves the dialog on screen.
void TEnterNamesDlg::reject() { CancelClicked(); }

void TEnterNamesDlg::CancelClicked() {
  if (TaskMsgDlg("Cancel Update", "Do you want to cancel this update?", true, MsgKind::Confirmation,
                 mbYesNo) != mrYes)
    return;
  CancelRequest = true;
  hide();
}

// The dialog waits hidden while the program is minimised; the main window
// shows it again when it is restored (TGenSwitch::SetRestored).
void TEnterNamesDlg::MinimiseClicked() {
  // Focus moves off Minimise first, so the dialog comes back with Cancel focused.
  cancel_->setFocus();
  hide();
  // window() climbs to the top-level window, as the parent itself may be a widget inside it.
  if (QWidget* main = parentWidget()) main->window()->showMinimized();
}

}  // namespace tw
