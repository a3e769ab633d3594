/*
 * Writes the page's choices straight into the program-wide records and raises the host flag that
 * tells OK what to do. Matching makes OK sort the price index again, and Sources makes it rebuild
 * the name index. Each setter clears the Reset tick before it checks for a change, so choosing the
 * value already set also unticks the box.
 */
#include "download/OptionsMiscDown.h"

#include "services/ControllerNotices.h"

namespace tw {

std::vector<std::string> TOptionsMiscDownModel::SourceItems() const {
  std::vector<std::string> items = {"Manual"};
  for (int n = 1; n <= MasterFiles.Count; ++n) items.push_back(MasterFiles.Sources[n].Name);
  return items;
}

int TOptionsMiscDownModel::SourceIndex() const {
  const int normal = MasterFiles.CurrentSource;
  return normal >= 0 && normal <= MasterFiles.Count ? normal : 0;
}

void TOptionsMiscDownModel::ChooseSource(int index) {
  resetTicked_ = false;
  // The comparison is with the stored number, not the shown item: with 3 sources and a stored 7
  // the page shows "Manual", and choosing "Manual" still stores 0.
  if (index < 0 || index > MasterFiles.Count || index == MasterFiles.CurrentSource) return;
  MasterFiles.CurrentSource = index;
  if (MiscOper.UpdateCount != 0) {
    MiscOper.UpdateCount = 0;
    host_.Setup().OperChanged = true;
  }
  host_.Flags.Sources = true;
  DownNotices().DoSourcesChanged();
}

void TOptionsMiscDownModel::SetUpdateByCode(bool byCode) {
  resetTicked_ = false;
  if (byCode == MiscDown.UpdateByCode) return;
  MiscDown.UpdateByCode = byCode;
  host_.Flags.Matching = true;
}

void TOptionsMiscDownModel::SetPromptOnStart(bool on) {
  resetTicked_ = false;
  if (on == MiscDown.PromptOnOpen) return;
  MiscDown.PromptOnOpen = on;
  host_.Flags.Settings = true;
}

void TOptionsMiscDownModel::SetPromptOnDownload(bool on) {
  resetTicked_ = false;
  if (on == MiscDown.PromptOnDownload) return;
  MiscDown.PromptOnDownload = on;
  host_.Flags.Settings = true;
}

const std::vector<std::string>& TOptionsMiscDownModel::NamesFrequencyItems() {
  static const std::vector<std::string> items = {
      "-", "1 day", "1 week", "2 weeks", "1 month", "2 months", "3 months", "6 months", "1 year"};
  return items;
}

int TOptionsMiscDownModel::NamesFrequencyIndex() const {
  const int code = MiscDown.NamesDownloadFreq;
  // The stored code is the item's position, so 2 shows "1 week"; reordering the items would change
  // what saved codes mean.
  return code >= 0 && code < static_cast<int>(NamesFrequencyItems().size()) ? code : 0;
}

void TOptionsMiscDownModel::ChooseNamesFrequency(int index) {
  resetTicked_ = false;
  if (index < 0 || index >= static_cast<int>(NamesFrequencyItems().size()) ||
      index == MiscDown.NamesDownloadFreq)
    return;
  MiscDown.NamesDownloadFreq = index;
  host_.Flags.Sources = true;
}

// The date of the last names update and the start value of earlier
// versions' scrambled passwords are no settings of the page, and stay.
void TOptionsMiscDownModel::Reset() {
  TOptMiscDown preset;
  PresetMiscDownload(preset, MasterFiles);
  preset.NamesDownloadDate = MiscDown.NamesDownloadDate;
  preset.ScramblerStart = MiscDown.ScramblerStart;
  // The Internet page holds a copy of the connection this picks, so a reset that switched it would
  // send that copy to the other connection.
  preset.UseSecondConnection = MiscDown.UseSecondConnection;
  // Compared before the presets overwrite the current value.
  if (preset.UpdateByCode != MiscDown.UpdateByCode) host_.Flags.Matching = true;
  MiscDown = preset;
  host_.Flags.Settings = true;
  resetTicked_ = true;
}

}  // namespace tw
