#include "download/SourceSeries.h"

#include <algorithm>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/TextCompare.h"
#include "data/SelectedList.h"
#include "download/MergeRecovery.h"
#include "download/SeriesBuilder.h"
#include "download/SeriesMerger.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {

// The build's progress in the floating progress dialog, whose Cancel the
// run's progress hands to the run's stop request; nothing shows in a run
// nobody watches.
class TFloatingBuildProgress : public TSeriesBuildProgress {
 public:
  explicit TFloatingBuildProgress(TRunContext& run) : run_(run), shown_(!run.Batch) {
    if (!shown_) return;
    if (TFloatingDialog* dialog = GenSwitch().EnterNamesDlg) {
      dialog->SetCaption("Build Companies files");
      dialog->SetFileLine({}, {});
      dialog->SetNameLine({});
    }
    GenSwitch().ShowEnterNamesDlg();
  }
  ~TFloatingBuildProgress() override {
    if (shown_) GenSwitch().HideEnterNamesDlg();
  }
  TFloatingBuildProgress(const TFloatingBuildProgress&) = delete;
  TFloatingBuildProgress& operator=(const TFloatingBuildProgress&) = delete;

  void ShowFile(const std::string& fileName) override {
    if (TFloatingDialog* dialog = Dialog()) dialog->SetFileLine({}, fileName);
  }
  void ShowNameLine(const std::string& text) override {
    if (TFloatingDialog* dialog = Dialog()) dialog->SetNameLine(text);
  }
  void ShowEntry(int k, int count) override {
    ShowNameLine(std::to_string(k) + " of " + std::to_string(count));
  }
  bool Cancelled() override { return !RunGoesOn(run_, run_.Progress); }

 private:
  TFloatingDialog* Dialog() const { return shown_ ? GenSwitch().EnterNamesDlg.get() : nullptr; }

  TRunContext& run_;
  bool shown_;
};

void RecoverStoppedMergesOf(const TCompaniesSeries& series) {
  (void)TMergeRecovery(series.Folder(), series.Extension()).OnlySeries(series.Prefix()).Recover();
}

}  // namespace

TCompaniesSeries TSourceSeries::SeriesOf(int source) {
  const bool known = source >= 1 && source <= TMasterFiles::kCapacity;
  return TCompaniesSeries(DataPaths[fkCompanies], MasterFiles.Sources[known ? source : 0].Prefix,
                          std::string(FileExtension(fkCompanies)));
}

void TSourceSeries::RecoverStoppedMerges() {
  (void)TMergeRecovery(DataPaths[fkCompanies], std::string(FileExtension(fkCompanies))).Recover();
}

bool TSourceSeries::BuildFiles(TRunContext& run, TDownloadList& list) {
  const int source = run.Source;
  // A series half swapped would take again the names moved aside.
  RecoverStoppedMergesOf(SeriesOf(source));
  std::vector<TSeriesEntry> entries = TSeriesBuilder::EntriesOf(list);
  // The builder walks each letter's names in order.
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const TSeriesEntry& a, const TSeriesEntry& b) { return CompareText(a.Name, b.Name) < 0; });
  Enable(false);
  TSeriesBuildResult result;
  {
    TFloatingBuildProgress progress(run);
    TSeriesBuilder builder(SeriesOf(source), loaded_, progress);
    // The prices of the list built from, whichever source was selected.
    lists_.Select(source);
    result = builder.Build(entries, lists_.Prices());
  }
  Enable(true);
  return !result.Cancelled && result.Failure.ok();
}

void TSourceSeries::MergeFiles(TRunContext& run) {
  const int source = run.Source;
  int choice = TSeriesMerger::kAllLetters;
  if (!merge_.ChooseLetter(choice)) return;
  TGenSwitch& gen = GenSwitch();
  if (Current(fkCompanies).Loaded && !gen.Saver.AskSaveModified(fkCompanies)) return;
  RecoverStoppedMergesOf(SeriesOf(source));
  Enable(false);
  TMergeResult result;
  {
    const std::unique_ptr<TMergeGauge> gauge = merge_.ShowGauge();
    TSeriesMerger merger(SeriesOf(source), *gauge);
    result = merger.Merge(choice);
  }
  if (result.LettersMerged > 0) {
    // Its file may have been merged away: what it holds would overwrite
    // the merged files when saved.
    if (Current(fkCompanies).Loaded) {
      gen.Files.CloseFileOfKind(fkCompanies);
      gen.Windows.ReleaseWindowsOfKind(fkCompanies);
    }
    if (gen.CompSwitch) gen.CompSwitch->BuildNameIndex();
  }
  Enable(true);
}

}  // namespace tw
