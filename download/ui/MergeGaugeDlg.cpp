/*
 * A modal window opened with show rather than exec, so the merge keeps running and feeds it. The
 * setters write a text and a percentage to one of three lines, and CancelPressed lets the window
 * handle its events and reports the cancel flag. That flag stays set until Resume clears it.
 */
#include "download/ui/MergeGaugeDlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/PathText.h"
#include "download/ui/PercentBar.h"

namespace tw {

namespace {

constexpr int kTextWidth = 180;

}  // namespace

TMergeGaugeDlg::TMergeGaugeDlg(QWidget* owner) : TPlacedDialog(owner) {
  setObjectName("MergeGaugeDlg");
  setWindowTitle("Merging files...");
  // The merge runs inside the command that started it: nothing else may
  // start meanwhile.
  setModal(true);
  SetDialogFont(this);
  auto* grid = new QGridLayout(this);
  const char* leads[] = {"Letter:", "File:", "Name:"};
  for (int line = 0; line < 3; ++line) {
    grid->addWidget(new QLabel(leads[line]), line, 0);
    texts_[line] = new QLabel;
    texts_[line]->setMinimumWidth(kTextWidth);
    grid->addWidget(texts_[line], line, 1);
    bars_[line] = new TPercentBar;
    grid->addWidget(bars_[line], line, 2);
  }
  cancel_ = new QPushButton("Cancel");
  grid->addWidget(cancel_, 3, 0, 1, 3, Qt::AlignCenter);
  connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
}

void TMergeGaugeDlg::showEvent(QShowEvent* event) {
  TPlacedDialog::showEvent(event);
  // A spontaneous show comes from the window system, such as restoring a minimised window, and
  // must not wipe the progress on display.
  if (event->spontaneous()) return;
  for (int line = 0; line < 3; ++line) SetLine(line, {}, 0);
}

void TMergeGaugeDlg::SetLine(int line, const QString& text, int percent) {
  texts_[line]->setText(text);
  bars_[line]->SetPercent(percent);
}

void TMergeGaugeDlg::SetLetter(char upperCaseLetter, int percent) {
  SetLine(0, QString(QChar(upperCaseLetter)), percent);
}

void TMergeGaugeDlg::SetFile(const std::string& fileName, int percent) {
  SetLine(1, PathText(fileName), percent);
}

void TMergeGaugeDlg::SetName(const std::string& name, int percent) {
  SetLine(2, FromCp1252(name), percent);
}

// Events run before the flag is read, so a click still waiting in the queue counts in this very
// call.
bool TMergeGaugeDlg::CancelPressed() {
  QApplication::processEvents();
  return cancelled_;
}

// After the Cancel button the window is still up and keeps its lines; after a close it was hidden,
// and showing it again restarts them at 0.
void TMergeGaugeDlg::Resume() {
  cancelled_ = false;
  if (!isVisible()) show();
}

// Closing the window asks, as Cancel does; the merge shows it again when
// the user goes on.
void TMergeGaugeDlg::reject() {
  cancelled_ = true;
  hide();
}

QString TMergeGaugeDlg::LineText(int line) const { return texts_[line]->text(); }

}  // namespace tw
