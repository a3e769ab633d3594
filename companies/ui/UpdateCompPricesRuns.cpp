/*
 * Runs the price updates that windows ask for: a chosen source's list into the loaded Companies
 * file, that file's prices into Portfolio files, and Portfolio prices into Companies files. Each
 * path asks in a dialog first and stops there if no choice comes back. The paths that build a
 * TCommandStart here do so after the dialog, and it clears CancelRequest. The progress box's
 * Cancel sets that same flag, which is how a press reaches the run.
 */
#include "companies/ui/UpdateCompPricesRuns.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/TextHelpers.h"
#include "base/ui/Cp1252.h"
#include "companies/CompSwitch.h"
#include "companies/UpdateCompPrices.h"
#include "companies/UpdateCompPricesFromPortfolio.h"
#include "companies/ui/DownloadDlg.h"
#include "companies/ui/EnterCompPrices.h"
#include "companies/ui/UpdateDialog.h"
#include "controls/CommandStart.h"
#include "data/Companies.h"
#include "data/SelectedList.h"
#include "portfolio/PortSwitch.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {

// "&Update these prices...": the chosen source's list into this file. The
// list stays selected, as the download list shows it after.
void UpdateThesePrices(TUpdateCompPrices& updater, TSelectedList& lists, TEnterCompPrices& window,
                       QWidget* owner) {
  const std::optional<int> source =
      RunUpdateDialog(owner, "Update prices", 2115, MasterFiles.ChosenSource);
  if (!source) return;
  window.SetInteractive(true);
  // Made only after the dialog's OK, since it stores the source as the chosen one: a cancelled
  // dialog leaves the earlier choice to be offered again.
  TCommandStart start(*source);
  // Must come before Day(), which reads the date of the list selected at that moment.
  lists.Select(*source);
  const TListDay day = lists.Day();
  const TPricesNotKept notKept = updater.FromDownloadList(start.Run(), window, day);
  // A locked file or a list without prices or date changed nothing.
  const bool changed = !start.Run().Cancel.Requested() && !Current(fkCompanies).Locked;
  if (changed) GenSwitch().FileModified(fkCompanies);
  std::string text = JoinWith(PricesNotKeptLines(notKept), "\r");
  if (notKept.TooLarge > 0)
    text += "\r\rGo to " + MenuPath(TMenuPlace::CompanyNames) + " and edit the range.";
  if (!text.empty()) TaskMsgDlg("Update prices", text, false, MsgKind::Warning, mbOK);
  // Runs even when changed is false. A hook that is set takes the place of the window's own
  // reload.
  if (updater.Hooks.FileChanged)
    updater.Hooks.FileChanged();
  else
    window.ReloadFromFile();
}

// "Update P&ortfolio files...": this file's prices at a date into
// Portfolio files; the Portfolio updater asks about a modified Portfolio.
void UpdatePortfolioFiles(QWidget* owner, TPortSwitch& port) {
  const TCurrentFile& portfolio = Current(fkPortfolio);
  // With no Portfolio loaded the dialog starts with an empty file name.
  const std::string preset =
      portfolio.Loaded ? portfolio.Name + DottedExtension(fkPortfolio) : std::string();
  const std::optional<TDownloadChoice> choice =
      RunDownloadDlg(owner, TDownloadMode::Portfolio, preset, Companies().Prices.get());
  if (!choice) return;
  port.UpdatePortfoliosFromCompanies(choice->DateText, choice->AllCompanies, choice->AllFiles,
                                     choice->FileName, choice->Folder);
}

}  // namespace

// The callbacks keep references to the window, updater, lists and portSwitch and a copy of the
// owner pointer, so all of these must live as long as the callbacks can be called.
void BindPricesWindowUpdates(TEnterCompPrices& window, QWidget* owner, TPortSwitch& portSwitch,
                             TUpdateCompPrices& updater, TSelectedList& lists) {
  window.OnUpload = [&updater, &lists, &window, owner] {
    UpdateThesePrices(updater, lists, window, owner);
  };
  window.OnDownload = [owner, &portSwitch] { UpdatePortfolioFiles(owner, portSwitch); };
}

TCompPricesUpdates::TCompPricesUpdates(QWidget& owner, QMdiArea& area, TCompSwitch& compSwitch,
                                       TUpdateCompPrices& updater)
    : owner_(owner), area_(area), compSwitch_(compSwitch), updater_(updater) {}

void TCompPricesUpdates::ShowProgress(const std::string& caption) {
  // The box is built once and reused. The QPointer turns null if the main window, its parent,
  // deletes it, so the other methods test it too.
  if (!progress_) {
    progress_ = new QProgressDialog(&owner_);
    // A range of 0 to 0 makes Qt show a busy bar, as no total is given.
    progress_->setRange(0, 0);
    progress_->setMinimumWidth(320);
    QObject::connect(progress_, &QProgressDialog::canceled, [] { CancelRequest = true; });
  }
  progress_->setWindowTitle(FromCp1252(caption));
  // Drops the last run's text, whose first two lines NameProgress would otherwise keep.
  progress_->setLabelText({});
  progress_->show();
}

void TCompPricesUpdates::Progress(const std::string& counter, const std::string& file) {
  if (progress_) progress_->setLabelText(FromCp1252(counter + "\n" + file));
}

void TCompPricesUpdates::NameProgress(const std::string& counter) {
  if (!progress_) return;
  // Keeps the two lines set by Progress, so a new count replaces the third line instead of adding
  // a fourth: "2\nA\n7" becomes "2\nA\n8".
  const QString file = progress_->labelText().section('\n', 0, 1);
  progress_->setLabelText(file + "\n" + FromCp1252(counter));
}

void TCompPricesUpdates::HideProgress() {
  if (progress_) progress_->hide();
}

// Null when no document window holds a prices window; qobject_cast skips the other kinds.
TEnterCompPrices* TCompPricesUpdates::PricesWindow() const {
  for (QMdiSubWindow* sub : area_.subWindowList())
    if (auto* prices = qobject_cast<TEnterCompPrices*>(sub->widget())) return prices;
  return nullptr;
}

void TCompPricesUpdates::UpdateCompaniesFiles() {
  const TCurrentFile& portfolio = Current(fkPortfolio);
  const std::optional<TDownloadChoice> choice = RunDownloadDlg(
      &owner_, TDownloadMode::Companies, portfolio.Name + DottedExtension(fkCompanies));
  if (!choice) return;
  // The updater's window is fetched by a callback, which opens the prices window before searching
  // for it; the other order could miss a window not yet open.
  TPortfolioToCompanies run{GenSwitch(), updater_, [this]() -> TCompPricesUpdaterPort* {
                              compSwitch_.OpenCompPricesWindow();
                              return PricesWindow();
                            }};
  TCommandStart start(TUpdateCompPrices::kFromPortfolio);
  CopyPortfolioPricesToCompanies(run, *choice, start.Run());
}

}  // namespace tw
