#pragma once
// The frame of the options dialogs: a tab per page, OK, Cancel and Help.
// Only the page of the active tab exists: a tab change frees the old page
// and makes, places and fills the new one. What showing, OK, Cancel and the
// title bar's close do is the model host's (shell/OptionsHost.h).
#include <functional>
#include <vector>

#include "base/ui/PlacedDialog.h"
#include "shell/OptionsHost.h"

class QTabWidget;

namespace tw {

class TOptionsPage;

struct TOptionsTab {
  const char* sheetName;
  const char* caption;
  int helpContext;  // 0: the tab keeps the context it had
  // Makes the tab's page; empty for a tab hidden in this edition.
  std::function<TOptionsPage*()> makePage;
};

// A tab's maker for a page that takes the host.
template <class Page, class Host>
std::function<TOptionsPage*()> PageMaker(Host& host) {
  return [&host] { return new Page(host); };
}

class TOptionsDialog : public TPlacedDialog {
  Q_OBJECT
 public:
  // host: the dialog's model; it may be a member of the derived dialog,
  // not yet made, since it is first used when the dialog is shown.
  TOptionsDialog(const QString& caption, std::vector<TOptionsTab> tabs, TOptionsHost& host,
                 QWidget* owner);

  // Selects the tab of index before the dialog is shown; an index outside
  // the tabs, or of a hidden tab, leaves the selection as it is.
  void SelectTab(int index);
  int ActiveTab() const;
  // The page that exists now, if any.
  TOptionsPage* CurrentPage() const { return page_; }
  int HelpContext() const { return helpContext_; }

  // Esc: the same as Cancel.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Before the host's OK, Cancel or close: what a page holds apart from the
  // records is stored (keep) or dropped.
  virtual void FinishPage(bool /*keep*/) {}

 private:
  void TabChanged(int index);
  void ShowActivePage();
  void ShowPage(int index);
  void FreePage();
  void SetPageHelpContext(int index);
  void OkClicked();
  void Cancel();
  bool CloseQuery();

  std::vector<TOptionsTab> tabs_;
  TOptionsHost& host_;
  QTabWidget* pages_;
  TOptionsPage* page_ = nullptr;
  int helpContext_ = 0;
  int lastTab_ = 0;
  bool okPressed_ = false;
  bool cancelPressed_ = false;
};

}  // namespace tw
