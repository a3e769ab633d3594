/*
 * Holds a folder's files newest first and a chosen range of them as two positions: last_ is the
 * newer end with the smaller index, first_ the older end with the larger. Fill renews the list and
 * resets the range, the choosing methods move its ends, and Accept turns it into Files. The other
 * methods work on the list as the latest Fill left it, so a file that arrives later is not seen
 * before the next one.
 */
#include "download/DaysToUpdate.h"

#include <algorithm>

#include "base/DateParse.h"
#include "base/DateSerial.h"
#include "base/MessageBox.h"
#include "base/UiPort.h"
#include "download/DatedFiles.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

// The extension a mask "*.csv" asks for.
std::string_view MaskExtension(std::string_view mask) {
  const std::size_t dot = mask.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : mask.substr(dot + 1);
}

constexpr int kBrowseHelpContext = 2100;

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

}  // namespace

void TDaysToUpdateModel::Fill(const std::string& folder, const std::string& mask) {
  listed_ = ListDatedFiles(folder, MaskExtension(mask), DateStyle, DatedOnly);
  Available = static_cast<int>(listed_.size());
  // With both ends at -1 CountDays leaves Days as it was, so an empty folder does not clear the
  // number.
  last_ = first_ = listed_.empty() ? -1 : 0;
  LastFileName = listed_.empty() ? std::string() : listed_.front();
  CountDays();
}

// A list never loaded has no reference date: every day listed is new to it.
void TDaysToUpdateModel::Show() {
  Fill(Folder, FileMask);
  if (listed_.empty()) return;
  first_ = ReferenceName.empty() ? Available - 1
                                 : static_cast<int>(NextDateIndex(listed_, ReferenceName));
  CountDays();
}

void TDaysToUpdateModel::ChooseLast(int i) {
  last_ = i;
  LastFileName = listed_.at(static_cast<std::size_t>(i));
  // A larger index is an older file. If the last file moves to 4 while the first is at 2, the
  // first is pulled to 4 and Days becomes 1.
  if (first_ >= 0 && first_ < last_) first_ = last_;
  CountDays();
}

void TDaysToUpdateModel::ChooseFirst(int i) {
  // The same rule from the other end: choosing 1 while the last file is at 3 gives 3.
  first_ = last_ >= 0 ? std::max(i, last_) : i;
  CountDays();
}

void TDaysToUpdateModel::SetDays(int n) {
  // The typed number is kept even when no range fits it. With the last file at 2, 3 days put the
  // first at 4; if only 4 files are listed that is past the end, first_ becomes -1 and Accept
  // refuses.
  Days = n;
  if (last_ < 0) return;
  const int first = last_ + n - 1;
  first_ = n >= 1 && first < Available ? first : -1;
}

void TDaysToUpdateModel::CountDays() {
  if (first_ >= 0 && last_ >= 0) Days = first_ - last_ + 1;
}

bool TDaysToUpdateModel::Browse() {
  const std::string extension(MaskExtension(FileMask).substr(0, 3));
  FileNameRequest request;
  request.question = FileQuestion::Open;
  request.helpContext = kBrowseHelpContext;
  request.title = "Select File";
  request.filter =
      "Code/price file [*." + UpperCase(extension) + "]|*." + extension + "|Any file [*.*]|*.*";
  request.defaultExtension = extension;
  request.folder = Folder;
  FileNameAnswer answer;
  if (!Ui().AskFileName(request, answer)) return false;
  const std::filesystem::path chosen(answer.name);
  Folder = chosen.parent_path().string();
  Fill(Folder, FileMask);
  // Positions belong to the folder just listed, so the chosen file is looked up only after Fill.
  const auto found = std::find(listed_.begin(), listed_.end(), chosen.filename().string());
  if (found != listed_.end()) {
    ChooseLast(static_cast<int>(found - listed_.begin()));
  } else {
    // A file the listing left out has a name to show but no position, so ViewLastFile does nothing
    // and Accept refuses until a listed file is chosen.
    last_ = -1;
    LastFileName = chosen.filename().string();
  }
  return true;
}

void TDaysToUpdateModel::ViewLastFile() const {
  if (last_ >= 0)
    GenSwitch().Launchers.OpenInNotepad((std::filesystem::path(Folder) / LastFileName).string());
}

bool TDaysToUpdateModel::Accept() {
  if (listed_.empty()) {
    TaskMsgDlg("No Data Files", "There are no files available", true, MsgKind::Warning, mbOK);
    return false;
  }
  if (last_ < 0 || first_ < 0) {
    ShowStandardWarning(2);
    return false;
  }
  // last_ counts from 0, ListFiles from 1.
  ListFiles(last_ + 1, Days);
  return true;
}

void TDaysToUpdateModel::ListFiles(int p, int n) { Files = tw::ListFiles(listed_, p, n); }

void TDaysToUpdateModel::ListAllFiles(int n) {
  Fill(Folder, FileMask);
  ListFiles(Available, n);
}

std::vector<std::string> TDaysToUpdateModel::ListedAfter(std::string_view listDate, bool sameDay,
                                                         int& skipped) const {
  const double listSerial = DateTextToSerial(listDate);
  std::vector<std::string> files;
  skipped = 0;
  for (auto name = listed_.rbegin(); name != listed_.rend(); ++name) {
    // The extension must go before the name is read as a date. A name without a dot is taken
    // whole, as substr accepts npos for its length.
    const std::string_view stem = std::string_view(*name).substr(0, name->rfind('.'));
    const double serial = ParseNumericDate(DateStyle, stem);
    if (listSerial <= 0 || serial > listSerial || (sameDay && serial == listSerial))
      files.push_back(*name);
    else
      ++skipped;
  }
  return files;
}

}  // namespace tw
