/*
 * Turns commands into work on the Bank windows. A tag picks a slot in refs_, IsOpen checks that
 * slot with the window registry, and Entry or Report then gives the window's interface or null,
 * which callers test before each use. Opening goes through MayOpen first, while refreshing loops
 * over the two tag lists and passes by whatever is not open.
 */
#include "portfolio/BankSwitch.h"

#include "base/CurrentFile.h"
#include "base/Globals.h"
#include "base/WindowTags.h"
#include "data/BankAccount.h"

namespace tw {

namespace {

// The loops below reach only the tags in these two lists, so a new Bank window has to be added
// here to be refreshed and re-captioned.
constexpr int kEntryTags[] = {wtEnterBankTransactions, wtEnterBankCategories};
constexpr int kReportTags[] = {wtBankTransactionsReport, wtBankCategoriesReport};

// Also the bounds check for refs_: tags 300 to 399 map to its 100 slots, 321 for example to slot
// 21.
constexpr bool IsBankTag(int tag) { return tag >= 300 && tag <= 399; }

}  // namespace

TBankSwitch::TBankSwitch(TGenSwitch& gen, TBankAccount& account, TBankWindows& windows,
                         TBankServices services)
    : Services(services), gen_(gen), account_(account), windows_(windows) {}

bool TBankSwitch::IsOpen(int tag) const {
  // The range test has to come first, as it keeps the index inside the array.
  return IsBankTag(tag) && gen_.Windows.IsWindowOpen(refs_[tag - 300], tag);
}

TBankEntryWindow* TBankSwitch::Entry(int tag) {
  return IsOpen(tag) ? windows_.EntryWindow(Ref(tag)) : nullptr;
}

TBankReport* TBankSwitch::Report(int tag) {
  return IsOpen(tag) ? windows_.Report(Ref(tag)) : nullptr;
}

// Commands that arrive while the program closes open nothing.
bool TBankSwitch::MayOpen(int tag) {
  // The window limit is asked last, so it is not consulted for a command that is refused anyway.
  return !gen_.Closing && windows_.Offers(tag) && gen_.Windows.CheckWindowLimit();
}

// --- Opening and raising windows.

void TBankSwitch::OpenEntryWindow(int tag) {
  if (!MayOpen(tag)) return;
  // A window already open but not maximised gets PrepareRaise before it is maximised and
  // FinishRaise after; a new one gets only FinishRaise.
  if (IsOpen(tag)) {
    if (TBankEntryWindow* window = Entry(tag); window && !windows_.IsMaximised(Ref(tag)))
      window->PrepareRaise();
  } else {
    Ref(tag) = windows_.Create(tag);
    // Stops here if the registry does not confirm the new window, so nothing below works on a
    // reference that failed.
    if (!IsOpen(tag)) return;
  }
  windows_.Maximise(Ref(tag));
  if (TBankEntryWindow* window = Entry(tag)) window->FinishRaise();
}

void TBankSwitch::OpenTransactions() { OpenEntryWindow(wtEnterBankTransactions); }
void TBankSwitch::OpenCategories() { OpenEntryWindow(wtEnterBankCategories); }

void TBankSwitch::OpenTransactionsReport(TClickSender sender) {
  constexpr int tag = wtBankTransactionsReport;
  if (!MayOpen(tag)) return;
  if (!IsOpen(tag)) {
    Ref(tag) = windows_.Create(tag);
    windows_.Maximise(Ref(tag));
    return;
  }
  if (!windows_.IsMaximised(Ref(tag))) {
    windows_.Maximise(Ref(tag));
    return;
  }
  // The report is looked up only after the dialog has closed, so no pointer to it is held while
  // the dialog runs.
  if (sender == TClickSender::Button && SpecifyTransactionsReport())
    if (TBankReport* report = Report(tag)) report->RebuildReport();
}

void TBankSwitch::OpenCategoriesReport() {
  constexpr int tag = wtBankCategoriesReport;
  if (!MayOpen(tag)) return;
  if (!IsOpen(tag)) Ref(tag) = windows_.Create(tag);
  windows_.Maximise(Ref(tag));
}

// --- Refreshing.

void TBankSwitch::Refresh() {
  // Windows cannot show a file that is not loaded, so they are released instead of refreshed.
  // ReloadAll is cleared either way.
  if (Current(fkBank).Loaded) {
    RefreshEntryWindows();
    RefreshReports();
  } else {
    gen_.Windows.ReleaseWindowsOfKind(fkBank);
  }
  ReloadAll = false;
}

void TBankSwitch::RefreshEntryWindows() {
  for (int tag : kEntryTags)
    if (TBankEntryWindow* window = Entry(tag)) window->RefreshFromBankFile();
}

void TBankSwitch::RefreshReports() {
  for (int tag : kReportTags)
    if (TBankReport* report = Report(tag)) report->RebuildReport();
}

void TBankSwitch::RefreshCaptions() {
  for (int tag : kEntryTags)
    if (TBankEntryWindow* window = Entry(tag)) window->UpdateCaption();
  for (int tag : kReportTags)
    if (TBankReport* report = Report(tag)) report->UpdateCaption();
}

// --- Reports.

bool TBankSwitch::SpecifyTransactionsReport() {
  return Services.Specify && Services.Specify->Execute();
}

void TBankSwitch::SpecifyActiveReport() {
  if (gen_.Windows.ChildCount() == 0 || gen_.Windows.ActiveTag() != wtBankTransactionsReport)
    return;
  if (!IsOpen(wtBankTransactionsReport)) return;
  if (SpecifyTransactionsReport())
    if (TBankReport* report = Report(wtBankTransactionsReport)) report->RebuildReport();
}

// Prints or saves the report whose reference equals the active child window. With an entry window
// active no tag matches and nothing happens.
void TBankSwitch::SaveActiveReport(int mode, const std::string& path, int copies) {
  if (!gen_.Windows.ActiveFormIsMDIChild()) return;
  const TWindowRef active = gen_.MainForm->ActiveChild();
  for (int tag : kReportTags) {
    if (Ref(tag) != active) continue;
    // The comparison above uses the bare reference; Report still confirms it with the registry.
    if (TBankReport* report = Report(tag)) report->PrintOrSave(mode, path, copies);
    return;
  }
}

void TBankSwitch::ApplyReportFonts() {
  for (int tag : kReportTags)
    if (TBankReport* report = Report(tag)) report->RefreshPresentation();
}

void TBankSwitch::ApplySmartScroll() {
  for (int tag : kReportTags)
    if (TBankReport* report = Report(tag)) report->ApplySmartScrolling();
}

void TBankSwitch::SetBankCurrency() {
  if (!Services.Currency) return;
  const std::optional<TCurrencyValues> edited =
      Services.Currency->Execute({account_.CurrencyName(), account_.CurrencySymbol(), {}});
  // Cancelling leaves the names, the modified mark and the windows alone.
  if (!edited) return;
  account_.SetCurrencyName(edited->Name);
  account_.SetCurrencySymbol(edited->Symbol);
  gen_.FileModified(fkBank);
  Refresh();
}

// Tells whether a command can be offered at all. For the Specify command this asks only for the
// dialog service; whether the right report is active is settled in SpecifyActiveReport.
bool TBankSwitch::Offers(TBankCall call) const {
  using B = TBankCall;
  switch (call) {
    case B::OpenTransactions:
      return windows_.Offers(wtEnterBankTransactions);
    case B::OpenCategories:
      return windows_.Offers(wtEnterBankCategories);
    case B::SetBankCurrency:
      return Services.Currency != nullptr;
    case B::OpenTransactionsReport:
      return windows_.Offers(wtBankTransactionsReport);
    case B::OpenCategoriesReport:
      return windows_.Offers(wtBankCategoriesReport);
    case B::SpecifyActiveReport:
      return Services.Specify != nullptr;
  }
  return false;
}

}  // namespace tw
