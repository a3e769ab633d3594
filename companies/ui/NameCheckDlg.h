#pragma once
// The "Check Names" dialogs: one name-check page showing one check, for
// Companies files (TCompNameCheckDlg, checks 1..5) or Portfolio files
// (TPortNameCheckDlg, checks 1..4). They always read the files afresh.
// Open closes the dialog and leaves the entry for the caller to open.
#include <optional>

#include "base/ui/PlacedDialog.h"
#include "companies/NameCheckPage.h"

namespace tw {

class TCheckNamesPage;
class TSelectedList;

// What Open asked for: the kind's file (1 Portfolio, 2 Companies) and the
// name and code to show in it.
struct TNameCheckOpenRequest {
  int Kind = 0;
  std::string File;
  std::string Name;
  std::string Code;
};
TNameCheckOpenRequest OpenRequestOf(TNameCheckKind kind, const TAllDataRec& entry);

class TNameCheckDlg : public TPlacedDialog {
  Q_OBJECT
 public:
  // Sets the page's filter from the check number; call before showing.
  void SetCheckKind(int check);
  TCheckNamesPage* Page() const { return page_; }
  const std::optional<TNameCheckOpenRequest>& OpenRequest() const { return open_; }

 protected:
  // lists: the program's download list, which the page's read looks the
  // entries up in.
  TNameCheckDlg(TNameCheckKind kind, int helpContext, QWidget* owner, TSelectedList& lists);

 private:
  TCheckNamesPage* page_;
  std::optional<TNameCheckOpenRequest> open_;
  int helpContext_;
};

class TCompNameCheckDlg : public TNameCheckDlg {
  Q_OBJECT
 public:
  TCompNameCheckDlg(QWidget* owner, TSelectedList& lists);
};

class TPortNameCheckDlg : public TNameCheckDlg {
  Q_OBJECT
 public:
  TPortNameCheckDlg(QWidget* owner, TSelectedList& lists);
};

}  // namespace tw
