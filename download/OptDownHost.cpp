/*
 * Keeps the starting values when the dialog opens, then settles the records that the pages have
 * meanwhile changed in place. Shown has to come first, because Cancel writes its values back and
 * Ok compares with them. Ok does nothing unless a flag is raised.
 */
#include "download/OptDownHost.h"

#include "data/SelectedList.h"
#include "services/ControllerNotices.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

// The normal source is the same record: numbers move when sources are
// added, deleted or sorted before it.
bool SameNormalSource(const TMasterFiles& before, const TMasterFiles& now) {
  const int was = before.CurrentSource;
  const int is = now.CurrentSource;
  // Number 0 is Manual, which has no record to compare by name, so it equals only itself.
  if (was == 0 || is == 0) return was == is;
  return before.Sources[was].Name == now.Sources[is].Name;
}

}  // namespace

void TOptDownHost::Shown() {
  TOptionsHostOf::Shown();
  switchedToCodeNames_ = false;
  updateCount_ = MiscOper.UpdateCount;
  operChanged_ = setup_.OperChanged;
}

void TOptDownHost::Ok() {
  switchedToCodeNames_ = false;
  if (!Flags.Any()) return;
  if (Flags.Sources) services_.BuildNameIndex();
  int highlighted = 0;
  MasterFiles.SortSources(highlighted);
  switchedToCodeNames_ = SameNormalSource(snapshot_.Sources, MasterFiles) &&
                         MiscDown.UpdateByCode && !snapshot_.Misc.UpdateByCode;
  SelectInternetConnection(MiscDown.UseSecondConnection ? 2 : 1);
  setup_.DownChanged = true;
  services_.SaveCategory(scDownload);
  GenSwitch().Windows.ReleaseDownloadListWindows();
  services_.TrimWindowList(MiscOper.MaxWindows);
  if (Flags.Matching) {
    if (MiscDown.UpdateByCode)
      lists_.Prices().SortByCode();
    else
      lists_.Prices().SortByName();
  }
}

void TOptDownHost::Cancel() {
  snapshot_.Restore();
  // Choosing a normal source zeroes this count at once, so it is put back here; OperChanged
  // returns to its value at Shown, which keeps an earlier change marked.
  MiscOper.UpdateCount = updateCount_;
  setup_.OperChanged = operChanged_;
  Flags = {};
  DownNotices().DoSourceListChanged();
  DownNotices().DoSourcesChanged();
}

}  // namespace tw
