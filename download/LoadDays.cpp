/*
 * Works out which daily price files to download. Fill builds three lists sharing one index: the
 * file names, whether each is in Folder, and whether each is chosen. It must run before Select,
 * whose at() throws on an index outside the list. Accept copies the chosen names into Files.
 */
#include "download/LoadDays.h"

#include <algorithm>
#include <filesystem>

#include "base/FileOps.h"
#include "base/MessageBox.h"

namespace tw {

void TLoadDaysModel::Fill() {
  names_ = DayNames();
  present_.clear();
  for (const std::string& name : names_)
    present_.push_back(!name.empty() && tw::Files().Exists(std::filesystem::path(Folder) / name));
  SetLoadAll(true);
}

void TLoadDaysModel::Select(int i, bool on) {
  selected_.at(static_cast<std::size_t>(i)) = on;
  loadAll_ = ChoiceIsMissingFiles();
}

void TLoadDaysModel::SelectAll() {
  selected_.assign(names_.size(), true);
  loadAll_ = ChoiceIsMissingFiles();
}

void TLoadDaysModel::SetLoadAll(bool on) {
  loadAll_ = on;
  if (!on) return;
  selected_.clear();
  for (bool present : present_) selected_.push_back(!present);
}

int TLoadDaysModel::ThisDownload() const {
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

bool TLoadDaysModel::ChoiceIsMissingFiles() const {
  // Chosen must be the opposite of present for every file: with present {yes, no}, only the choice
  // {no, yes} passes.
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (selected_[i] == present_[i]) return false;
  return true;
}

bool TLoadDaysModel::Accept() {
  if (ThisDownload() == 0) {
    TaskMsgDlg("Select Date", "No date has been selected", true, MsgKind::Warning, mbOK);
    return false;
  }
  Files.clear();
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (selected_[i]) Files.push_back(names_[i]);
  return true;
}

}  // namespace tw
