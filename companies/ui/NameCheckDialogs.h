#pragma once
// The name checks and the list of companies as the controllers run them:
// each dialog made with the main window as owner, shown modally and
// freed; an Open asked for in it is carried out once it has gone.
#include <optional>

#include "companies/CompWindows.h"
#include "companies/ui/NameCheckDlg.h"
#include "portfolio/PortServices.h"

class QWidget;

namespace tw {

class TCompSwitch;
class TPortSwitch;
class TSelectedList;

class TNameCheckDialogs : public TPortNameChecks {
 public:
  // lists: the program's download list, which the checks look names up
  // in.
  TNameCheckDialogs(QWidget* owner, TCompSwitch& comp, TPortSwitch& port, TSelectedList& lists)
      : owner_(owner), comp_(comp), port_(port), lists_(lists) {}

  // "List of Companies", "Name Check" on one check, "Check Names" on a page.
  void ShowCompaniesList();
  void ShowNameCheck(int check);
  void ShowCheckNames(int page);
  // The Portfolio controller's checks.
  void Execute(int check) override;

  // Loads the entry's file and shows the name in the names window or the
  // securities window.
  void Open(const std::optional<TNameCheckOpenRequest>& request);

 private:
  QWidget* owner_;
  TCompSwitch& comp_;
  TPortSwitch& port_;
  TSelectedList& lists_;
};

}  // namespace tw
