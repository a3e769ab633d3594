/*
 * Wraps one name-check page in a modal dialog with Close and Help. The page reports through two
 * callbacks: one changes the caption, the other stores the open request and accepts the dialog.
 * SetCheckKind turns a check number into the page's filter.
 */
#include "companies/ui/NameCheckDlg.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "base/FileKinds.h"
#include "base/ui/DialogHelp.h"
#include "companies/ui/CheckNamesPage.h"

namespace tw {

TNameCheckOpenRequest OpenRequestOf(TNameCheckKind kind, const TAllDataRec& entry) {
  // Of the entry's codes the first alone goes into the request.
  return {kind == TNameCheckKind::Companies ? fkCompanies : fkPortfolio, entry.File, entry.Name,
          entry.Codes[0]};
}

TNameCheckDlg::TNameCheckDlg(TNameCheckKind kind, int helpContext, QWidget* owner,
                             TSelectedList& lists)
    : TPlacedDialog(owner), helpContext_(helpContext) {
  setWindowTitle(tr("Check Names"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  page_ = kind == TNameCheckKind::Companies
              ? static_cast<TCheckNamesPage*>(new TCheckCompNames(lists, false, this))
              : new TCheckPortNames(lists, false, this);
  layout->addWidget(page_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  AddHelpButton(buttons, &helpContext_);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  page_->OnCaption = [this](const QString& caption) { setWindowTitle(caption); };
  page_->OnOpen = [this, kind](const TAllDataRec& entry) {
    // The request is copied from the entry before accept, so it is complete when exec returns.
    open_ = OpenRequestOf(kind, entry);
    accept();
  };
  resize(720, 480);
}

void TNameCheckDlg::SetCheckKind(int check) {
  TNameCheckState state;
  state.Filter = FilterOfCheck(page_->Model().Kind(), check);
  // Set for Portfolio pages and left off for Companies pages.
  state.Current = page_->Model().Kind() == TNameCheckKind::Portfolio;
  page_->SetState(state);
}

TCompNameCheckDlg::TCompNameCheckDlg(QWidget* owner, TSelectedList& lists)
    : TNameCheckDlg(TNameCheckKind::Companies, 8602, owner, lists) {}

TPortNameCheckDlg::TPortNameCheckDlg(QWidget* owner, TSelectedList& lists)
    : TNameCheckDlg(TNameCheckKind::Portfolio, 8601, owner, lists) {}

}  // namespace tw
