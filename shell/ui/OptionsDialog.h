#pragma once
// The frame of the options dialogs: a tab per page, OK, Cancel and Help.
// Only the page of the active tab exists: a tab change frees the old page
// and makes, places and fills the new one. What OK, Cancel and the title
// bar's close do is the model host's (shell/OperOptionsHost.h,
// shell/PresOptionsHost.h), reached through the three hooks below.
#include <QDialog>
#include <functional>
#include <vector>

#include "shell/OperOptionsHost.h"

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

class TOptionsDialog : public QDialog {
  Q_OBJECT
 public:
  TOptionsDialog(const QString& caption, std::vector<TOptionsTab> tabs, QWidget* owner);

  // Selects the tab of index before the dialog is shown; an index outside
  // the tabs, or of a hidden tab, leaves the selection as it is.
  void SelectTab(int index);
  int ActiveTab() const;
  // The page that exists now, if any.
  TOptionsPage* CurrentPage() const { return page_; }
  int HelpContext() const { return helpContext_; }

  // What the host model does.
  std::function<void()> OnShown;
  std::function<void()> OnOk;
  std::function<void()> OnCancel;
  std::function<bool()> OnCloseQuery;

  // Esc: the same as Cancel.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void TabChanged(int index);
  void ShowActivePage();
  void ShowPage(int index);
  void FreePage();
  void SetPageHelpContext(int index);
  void OkClicked();

  std::vector<TOptionsTab> tabs_;
  QTabWidget* pages_;
  TOptionsPage* page_ = nullptr;
  int helpContext_ = 0;
  int lastTab_ = 0;
  bool okPressed_ = false;
  bool cancelPressed_ = false;
};

}  // namespace tw
