// The chart window's screen names: editing all of them at once, the
// active-name step and the price-history download of the screen's names.
#include <algorithm>

#include "chartwin/PlotChartModel.h"
#include "chartwin/PriceHistoryPort.h"
#include "chartwin/ScreenNamesModel.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "settings/SetupFile.h"

namespace tw {

// Edits the screen's names as a set, steps the active name and fetches price histories for the
// names. The dialog works on a copy: a cancel leaves the screen as it was, and on OK
// TakeScreenNames carries the copy over to the screen and its charts before the picture and the
// items are refreshed. A download gathers its request from the screen's names and, unless it
// failed, has their prices reloaded. Name slots count from 1, and editing or downloading ends the
// drawing tools first.
bool TPlotChartModel::EditScreenNames(bool startWithComparison) {
  CancelAllTools();
  if (!Links.ShowScreenNames || !NameDialog) return false;
  TScreenNamesModel names(*NameDialog);
  names.StartWithComparison = startWithComparison;
  names.ActiveIndex = screen_.GetActiveName();
  for (int n = 1; n <= TScreenData::kNames; ++n) names.ScreenNames[n] = screen_.Names[n].Record();
  if (!Links.ShowScreenNames(names)) return false;
  TakeScreenNames(names);
  screen_.RefreshScreen();
  UpdateItemChecks();
  UpdateItemStates();
  Repaint();
  return true;
}

// Items follow their names: a name that moved takes its items along, a
// name that left takes its items and legends with it, and a new name
// starts with none.
void TPlotChartModel::TakeScreenNames(const TScreenNamesModel& names) {
  const auto nameAt = [this](int slot) -> const std::string& {
    return screen_.Names[slot].Record().Name;
  };
  const auto forEachShownChart = [this](const auto& action) {
    for (int i = 1; i <= screen_.SafeCount(); ++i) action(screen_.Chart(i));
  };
  const auto inDialog = [&names](const std::string& name) {
    for (int j = 1; j <= TChartData::kNames; ++j)
      if (names.ScreenNames[j].Name == name) return true;
    return false;
  };
  for (int i = 1; i <= TChartData::kNames; ++i) {
    // A slot is cleared only when its name stands in none of the dialog's chart slots. A name that
    // merely moved stays where it is for the second pass to find.
    if (nameAt(i).empty() || inDialog(nameAt(i))) continue;
    screen_.Names[i].Clear();
    forEachShownChart([i](TChartData& chart) {
      chart.RemoveNameLegends(i);
      chart.NameItems[i].Reset();
      chart.ClearAndPaint();
    });
  }
  for (int i = 1; i <= TChartData::kNames; ++i) {
    const TNameRecord& arrived = names.ScreenNames[i];
    if (arrived.Name.empty() || arrived.Name == nameAt(i)) continue;
    int j = 1;
    while (j <= TChartData::kNames && nameAt(j) != arrived.Name) ++j;
    // Found in no slot, the name is new here: it gets a fresh record and its items are reset on
    // each shown chart, so it doesn't inherit those of the slot's former name.
    if (j > TChartData::kNames) {
      TNameData name;
      name.SetRecord(arrived);
      screen_.Names[i].Assign(name);
      forEachShownChart([i](TChartData& chart) { chart.NameItems[i].Reset(); });
    } else {
      // The two slots trade places on the screen and in each shown chart. With A, B on the screen
      // and B, A from the dialog, slot 1 finds B in slot 2 and swaps; slot 2 then already holds A
      // and is passed over.
      TNameData present;
      present.Assign(screen_.Names[i]);
      screen_.Names[i].Assign(screen_.Names[j]);
      screen_.Names[j].Assign(present);
      forEachShownChart([i, j](TChartData& chart) { chart.SwapPlotNameData(j, i); });
    }
  }
  // Takes the full records over last, which also empties slots and covers a name that kept its
  // slot but has other record fields.
  for (int n = 1; n <= TScreenData::kNames; ++n) screen_.Names[n].SetRecord(names.ScreenNames[n]);
  screen_.CopyNamesToCharts();
  screen_.SetActiveName(names.ActiveIndex);
  UpdateNameHint();
  UpdateNamesBar();
  // Without a compared name there is nothing to compare with, so the comparison is switched off
  // for each name on the shown charts.
  if (nameAt(TChartData::kComparedName).empty()) {
    forEachShownChart([](TChartData& chart) {
      for (int n = 1; n <= TChartData::kNames; ++n)
        chart.NameItems[n].Items.Comparison.Shown = false;
    });
  }
}

void TPlotChartModel::StepActiveName(int step) {
  const int active = screen_.GetActiveName();
  if (step > 0 && active > 1) screen_.SetActiveName(active - 1);
  // An empty next slot stops the step, so a gap is not jumped: with slots 1 and 3 filled and 2
  // empty, slot 1 stays active.
  if (step < 0 && active < TChartData::kNames && !screen_.Names[active + 1].Record().Name.empty())
    screen_.SetActiveName(active + 1);
  UpdateNameHint();
  UpdateNamesBar();
  UpdateItemChecks();
  ItemsChanged();
}

void TPlotChartModel::DownloadPriceHistory() {
  TPriceHistoryRequest request;
  for (int n = 1; n <= TScreenData::kNames; ++n)
    if (!screen_.Names[n].Record().Name.empty())
      request.Names.push_back(screen_.Names[n].Record().Name);
  const int active = screen_.GetActiveName();
  // With an active name out of range the request still carries the screen's names, but no active
  // name or Companies file.
  if (active >= 1 && active <= TScreenData::kNames) {
    request.ActiveName = screen_.Names[active].Record().Name;
    request.CompaniesFile = screen_.Names[active].Record().FileName;
  }
  CancelAllTools();
  if (!PriceHistory) return;
  const TPriceHistoryResult result = PriceHistory->Download(request);
  // Marked before the failure test, so changed credentials count as changed settings even when the
  // download failed.
  if (result.CredentialsChanged) SetupFile().Changed(scDownload) = true;
  if (!result.Failed) ReloadPrices();
}

void TPlotChartModel::DownloadHistory() { DownloadPriceHistory(); }

void TPlotChartModel::UpdateHistoryItem() {
  const TMasterFile* source = nullptr;
  // Sources count from 1; a current number outside 1 to Count leaves the pointer null, and the
  // item is hidden with an empty hint.
  if (MasterFiles.CurrentSource >= 1 && MasterFiles.CurrentSource <= MasterFiles.Count)
    source = &MasterFiles.Sources[MasterFiles.CurrentSource];
  const bool offered = gen_.DownSwitch.Bound() && source && source->Method == dmInternet &&
                       !source->HistsLocation.empty();
  State(TChartItem::History).Visible = offered;
  Hint(TChartItem::History,
       offered ? "Download price history of share from " + source->Name : std::string());
}

}  // namespace tw
