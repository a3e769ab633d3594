#pragma once
// TEnterBankCategories: the "Enter Bank Categories" window (tag 302) over
// the categories of the current Bank file (BankCategoriesModel.h).
#include "portfolio/BankCategoriesModel.h"
#include "portfolio/BankWindows.h"
#include "shell/ui/MenuEntryWindow.h"

namespace tw {

class TBankAccount;

class TEnterBankCategories : public TMenuEntryWindow, public TBankEntryWindow {
  Q_OBJECT
 public:
  explicit TEnterBankCategories(TBankAccount& account, QWidget* parent = nullptr);

  // What the Bank controller asks of its entry windows.
  void PrepareRaise() override { HideContents(); }
  void FinishRaise() override { ShowContents(); }
  void RefreshFromBankFile() override { RefreshFromDocument(); }
  void UpdateCaption() override { TEntryWindow::UpdateCaption(); }

  TBankCategoriesModel& Categories() const { return static_cast<TBankCategoriesModel&>(Model()); }
};

}  // namespace tw
