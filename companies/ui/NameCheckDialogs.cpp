/*
 * Runs each dialog modally in a block of its own, copies out what it asked to open, and acts on
 * that after the block has destroyed the dialog. The entry window therefore never opens under a
 * dialog that is still there.
 */
#include "companies/ui/NameCheckDialogs.h"

#include "base/FileKinds.h"
#include "companies/CompSwitch.h"
#include "companies/NameCheckActions.h"
#include "companies/ui/CheckNamesDlg.h"
#include "companies/ui/ListCompaniesDlg.h"
#include "data/PriceDataList.h"
#include "portfolio/PortSwitch.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

template <typename Dialog>
std::optional<TNameCheckOpenRequest> Run(Dialog& dialog) {
  // Returned by value, because OpenRequest refers to a member of the dialog, which the caller's
  // block is about to destroy.
  dialog.exec();
  return dialog.OpenRequest();
}

}  // namespace

void TNameCheckDialogs::ShowCompaniesList() {
  std::optional<TNameCheckOpenRequest> request;
  {
    TListCompaniesDlg dialog(NamesIndex(), comp_.LatestIndexDate(), owner_);
    request = Run(dialog);
  }
  Open(request);
}

void TNameCheckDialogs::ShowNameCheck(int check) {
  std::optional<TNameCheckOpenRequest> request;
  {
    TCompNameCheckDlg dialog(owner_, lists_);
    dialog.SetCheckKind(check);
    request = Run(dialog);
  }
  Open(request);
}

void TNameCheckDialogs::Execute(int check) {
  std::optional<TNameCheckOpenRequest> request;
  {
    TPortNameCheckDlg dialog(owner_, lists_);
    dialog.SetCheckKind(check);
    request = Run(dialog);
  }
  Open(request);
}

void TNameCheckDialogs::ShowCheckNames(int page) {
  std::optional<TNameCheckOpenRequest> request;
  {
    TCheckNamesDlg dialog(owner_, lists_);
    dialog.SetStartPage(page);
    request = Run(dialog);
  }
  Open(request);
}

void TNameCheckDialogs::Open(const std::optional<TNameCheckOpenRequest>& request) {
  // Closing a dialog without Open leaves the request empty, and nothing is loaded.
  if (!request) return;
  // Each target opens its window before selecting the name in it. The callbacks capture this and
  // are passed along with the request's kind and file.
  TNameCheckTargets targets;
  targets.ShowCompaniesName = [this](const std::string& name, const std::string& code) {
    comp_.OpenCompNamesWindow();
    comp_.SelectNameInNamesWindow(name, code);
  };
  targets.ShowSecurity = [this](const std::string& name, const std::string& code) {
    port_.OpenSecurities();
    port_.SelectSecurityInWindow(name, code);
  };
  OpenEntryFile(GenSwitch(), request->Kind, request->File, request->Name, request->Code, targets);
}

}  // namespace tw
