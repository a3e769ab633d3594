/*
 * Edits the global MiscOper record for the initial windows and the sample file, with Set raising
 * the settings flag on a difference. ClampWindows belongs before the lists are filled, since the
 * stored numbers are used as item indexes. SampleFiles and SampleIndex work as a pair: the second
 * expects the placeholder the first puts at the front.
 */
#include "shell/OptionsOpenSaveRules.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/FileKinds.h"
#include "base/TextCompare.h"
#include "settings/MasterFiles.h"

namespace tw {

// The position of an item is what gets stored, so inserting or reordering items changes the
// meaning of saved settings.
const std::vector<std::string>& PortWindowItems() {
  static const std::vector<std::string> items = {"-",
                                                 "Update Prices",
                                                 "Enter Transactions",
                                                 "Enter Dividends",
                                                 "Current Summary",
                                                 "Historic Summary",
                                                 "Transactions Report",
                                                 "Dividends Report"};
  return items;
}

const std::vector<std::string>& CompWindowItems() {
  static const std::vector<std::string> items = {"-", "Enter Prices", "Enter Names"};
  return items;
}

const std::vector<std::string>& BankWindowItems() {
  static const std::vector<std::string> items = {"-", "Enter Transactions", "Transactions Report"};
  return items;
}

namespace {

void Clamp(int& field, const std::vector<std::string>& items) {
  // Falls back to the first item, not the nearest: a stored 3 in the three-item Companies list
  // becomes 0, not 2. No flag is raised.
  if (field < 0 || field >= static_cast<int>(items.size())) field = 0;
}

}  // namespace

void TOptionsOpenSaveRules::ClampWindows() {
  Clamp(MiscOper.PortWindow, PortWindowItems());
  Clamp(MiscOper.CompWindow, CompWindowItems());
  Clamp(MiscOper.BankWindow, BankWindowItems());
}

void TOptionsOpenSaveRules::SetWindow(int& field, int index) {
  // A negative index, as from a list with no selection, leaves the field alone. There is no upper
  // check here, so the index must come from the matching list.
  if (index >= 0) Set(field, index);
}

std::string TOptionsOpenSaveRules::SampleFolder() {
  std::error_code error;
  // The error code keeps this from throwing; a folder that cannot be examined counts as absent.
  if (std::filesystem::is_directory(DataPaths[fkPortfolio], error)) return DataPaths[fkPortfolio];
  return DataPaths[fkProgram];
}

std::vector<std::string> TOptionsOpenSaveRules::SampleFiles() {
  std::vector<std::string> files;
  const std::string extension = DottedExtension(fkPortfolio);
  std::error_code error;
  // If the folder cannot be opened the loop has no entries and only the placeholder is returned.
  for (const auto& entry : std::filesystem::directory_iterator(SampleFolder(), error)) {
    const auto& path = entry.path();
    if (entry.is_regular_file(error) && SameText(path.extension().string(), extension))
      files.push_back(path.filename().string());
  }
  std::sort(files.begin(), files.end(),
            [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
  // Added after the sort, which could otherwise move it away from index 0.
  files.insert(files.begin(), std::string(kNoFileName));
  return files;
}

int TOptionsOpenSaveRules::SampleIndex(const std::vector<std::string>& files) {
  // Skips the placeholder at 0, the index returned when the stored file is gone from the folder.
  for (std::size_t i = 1; i < files.size(); ++i)
    if (SameText(files[i], MiscOper.SampleFile)) return static_cast<int>(i);
  return 0;
}

void TOptionsOpenSaveRules::SetSampleFile(const std::string& text) {
  // Empty text means no choice and is ignored, whereas choosing the placeholder clears the stored
  // name. SampleIndex then finds no match and shows the placeholder again.
  if (text.empty()) return;
  Set(MiscOper.SampleFile, text == kNoFileName ? std::string() : text);
}

void TOptionsOpenSaveRules::Reset() {
  PresetMiscOperation(MiscOper, DataPaths);
  // Raised without comparing, so a reset counts as a change even if the presets were already in
  // force.
  host_.Flags.Settings = true;
}

bool TOptionsOpenSaveRules::ManualUpdating() { return MasterFiles.CurrentSource == 0; }

std::string TOptionsOpenSaveRules::ManualUpdatingHint() {
  return ManualUpdating() ? "" : "Applicable only if Normal Download Source is set to Manual";
}

}  // namespace tw
