/*
 * Runs the life of an options dialog around a single page. Showing tells the host and then makes
 * the active tab's page; a tab change replaces it and hiding frees it. OK, Cancel, Esc and the
 * title bar's close first let FinishPage store or drop what the page holds, then leave the rest to
 * the host. Two flags record that an answer was given, so that one closing isn't handled twice.
 */
#include "shell/ui/OptionsDialog.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/MessageBox.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/DialogHelp.h"
#include "shell/ui/OptionsPage.h"

namespace tw {

TOptionsDialog::TOptionsDialog(const QString& caption, std::vector<TOptionsTab> tabs,
                               TOptionsHost& host, QWidget* owner)
    : TPlacedDialog(owner), tabs_(std::move(tabs)), host_(host) {
  setWindowTitle(caption);
  SetDialogFont(this);
  auto* layout = new QVBoxLayout(this);
  pages_ = new QTabWidget(this);
  pages_->setObjectName("OptPages");
  for (const auto& tab : tabs_) {
    auto* sheet = new QWidget;
    sheet->setObjectName(tab.sheetName);
    const int index = pages_->addTab(sheet, tab.caption);
    // A tab without a maker is added and hidden, not left out, so an index into pages_ is also an
    // index into tabs_.
    pages_->setTabVisible(index, static_cast<bool>(tab.makePage));
  }
  layout->addWidget(pages_, 1);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("OKBtn");
  ok->setToolTip("Save ALL pages as the normal setup for the future");
  QPushButton* cancel = buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  cancel->setObjectName("CancelBtn");
  cancel->setToolTip("Cancel changes to ALL pages and revert to previous setup");
  // Takes the address, since the context changes with the tab.
  AddHelpButton(buttons, &helpContext_);
  layout->addWidget(buttons);
  connect(ok, &QPushButton::clicked, this, &TOptionsDialog::OkClicked);
  connect(cancel, &QPushButton::clicked, this, [this] {
    cancelPressed_ = true;
    Cancel();
    done(QDialog::Rejected);
  });
  connect(pages_, &QTabWidget::currentChanged, this, &TOptionsDialog::TabChanged);
  resize(600, 640);
}

// The keyboard's next and previous tab can land on a hidden tab; the tab
// beyond it in the same direction is taken instead.
void TOptionsDialog::TabChanged(int index) {
  if (index >= 0 && !pages_->isTabVisible(index)) {
    const int count = pages_->count();
    // Left of the last tab, wrapping round, means backwards. With eight tabs and 4 to 6 hidden,
    // going from 3 to 4 compares 4 with 2, steps forward and lands on 7; going from 7 to 6
    // compares 6 with 6, steps back and lands on 3.
    const int step = (index == (lastTab_ + count - 1) % count) ? -1 : 1;
    int next = index;
    do next = (next + step + count) % count;
    while (!pages_->isTabVisible(next) && next != index);
    // Comes back into TabChanged with a visible tab, which then records it and shows its page. The
    // loop ends at index itself if no tab is visible.
    pages_->setCurrentIndex(next);
    return;
  }
  lastTab_ = index;
  // Before the dialog is shown only the tab is remembered; showEvent makes the page.
  if (isVisible()) ShowActivePage();
}

void TOptionsDialog::SelectTab(int index) {
  if (index < 0 || index >= pages_->count() || !pages_->isTabVisible(index)) return;
  pages_->setCurrentIndex(index);
}

int TOptionsDialog::ActiveTab() const { return pages_->currentIndex(); }

void TOptionsDialog::showEvent(QShowEvent* event) {
  TPlacedDialog::showEvent(event);
  // Spontaneous events come from the window system, as when a minimized window returns; the page
  // and the user's entries must survive them.
  if (event->spontaneous()) return;
  okPressed_ = cancelPressed_ = false;
  host_.Shown();
  ShowActivePage();
}

void TOptionsDialog::hideEvent(QHideEvent* event) {
  TPlacedDialog::hideEvent(event);
  if (!event->spontaneous()) FreePage();
}

void TOptionsDialog::ShowActivePage() {
  const int index = pages_->currentIndex();
  ShowPage(index);
  SetPageHelpContext(index);
}

void TOptionsDialog::ShowPage(int index) {
  FreePage();
  if (index < 0 || index >= static_cast<int>(tabs_.size()) || !tabs_[index].makePage) return;
  QWidget* sheet = pages_->widget(index);
  page_ = tabs_[index].makePage();
  if (!page_) {
    TaskMsgDlg("Error", "Cannot show page", false, MsgKind::Warning, mbOK);
    return;
  }
  // The sheet outlives its pages, so its layout is made once and used again.
  auto* layout = sheet->layout() ? sheet->layout() : new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  page_->PlaceIn(sheet);
  layout->addWidget(page_);
  page_->FillPage();
  page_->show();
}

void TOptionsDialog::FreePage() {
  // Deleting the widget also takes it out of the sheet and its layout. The pointer is cleared
  // because FreePage may run again with no page.
  delete page_;
  page_ = nullptr;
}

void TOptionsDialog::SetPageHelpContext(int index) {
  if (index >= 0 && index < static_cast<int>(tabs_.size()) && tabs_[index].helpContext != 0)
    helpContext_ = tabs_[index].helpContext;
}

void TOptionsDialog::OkClicked() {
  okPressed_ = true;
  // A value typed but not yet left is taken first.
  if (QWidget* focus = focusWidget()) focus->clearFocus();
  // Before the host's OK, while the page still exists.
  FinishPage(true);
  host_.Ok();
  done(QDialog::Accepted);
}

// Esc is Cancel.
void TOptionsDialog::reject() {
  // An answer already given must not cancel the host a second time.
  if (okPressed_ || cancelPressed_) return TPlacedDialog::reject();
  cancelPressed_ = true;
  Cancel();
  TPlacedDialog::reject();
}

void TOptionsDialog::Cancel() {
  FinishPage(false);
  host_.Cancel();
}

// A page's values are stored only when the answer is to save them.
bool TOptionsDialog::CloseQuery() {
  const bool close = host_.CloseQuery([this] {
    const TCloseAnswer answer = AskOptionsFileModified();
    // Stored before the answer goes back, so the host has the page's values when it acts on it. If
    // the host refuses the close, the page is left as it is.
    if (answer == TCloseAnswer::Save) FinishPage(true);
    return answer;
  });
  if (close) FinishPage(false);
  return close;
}

void TOptionsDialog::closeEvent(QCloseEvent* event) {
  const bool pressed = okPressed_ || cancelPressed_;
  okPressed_ = cancelPressed_ = false;
  if (pressed) return event->accept();
  // An ignored event keeps the dialog open with its page.
  if (!CloseQuery()) return event->ignore();
  okPressed_ = true;  // the host has done what the close needs
  event->accept();
  done(QDialog::Rejected);
}

}  // namespace tw
